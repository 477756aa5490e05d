#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "foundation/bootstrap/service_base.h"

class ObjectTemplate;

/// The developer log: the newest records of this run, in memory. The static functions are thread safe and
/// never write to the console.
class LoggingService : public ServiceBaseOf<LoggingService> {
public:
    static constexpr int kMaxRecords = 201;

    /// Raised in a frame when error records have arrived since the last one.
    Event<> OnNewErrorLogRecords;

    /// `level` is "debug", "info", "warn", "error", or empty for an uncoloured record.
    static void AddLogRecord(std::string_view styledLogStr, std::string_view level);
    /// The text, cut to `maxLength` characters, inside the level's colour tag.
    static std::string WrapInLevelColor(std::string_view str, std::string_view level, int maxLength);

    /// The colour-tagged records, oldest first.
    static std::vector<std::string> LogStrings();
    /// Records added at level "error" in this run.
    static int ErrorCount();

    /// Adds the log and profiling pages to the developer panel; the template holds the label that they fill.
    void AddAdminUIPanels(const ObjectTemplate& viewTemplate);

    void Update() override;

private:
    int errorCountAtLastUpdate_ = 0;
};
