#pragma once

#include <string>
#include <utility>

/// Names the resource `audio/<name>.wav`, which is read on first use. The default clip is unset.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    explicit operator bool() const { return !name_.empty(); }
    const std::string& Name() const { return name_; }

    /// Seconds at pitch 1; 0 for a clip that is unset, missing or unreadable.
    double Length() const;

    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
};
