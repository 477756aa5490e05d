#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Records, in order and from any thread, the flushes and renames that this process makes in one folder while
/// it lives: "sync NAME" and "rename NAME", the name relative to the folder, and "." for the folder itself.
/// One at a time.
class DiskCallLog {
public:
    explicit DiskCallLog(const std::filesystem::path& folder);
    DiskCallLog(const DiskCallLog&) = delete;
    DiskCallLog& operator=(const DiskCallLog&) = delete;
    ~DiskCallLog();

    /// The calls since the last `Take`.
    std::vector<std::string> Take() const;
};
