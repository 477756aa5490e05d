#include "platform/json_text.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxValues = 100'000;
/// `Json` compares each new key with all earlier ones of its object. This allows one object of 4,000 members.
constexpr size_t kMaxKeyComparisons = 8'000'000;

/// Refuses, in one pass, what the parser would need too much stack or time for.
void CheckEffort(std::string_view text) {
    std::vector<size_t> membersByDepth;
    size_t values = 0;
    size_t keyComparisons = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            membersByDepth.push_back(0);
            ++values;
        } else if (c == ',') {
            ++values;
        } else if (!membersByDepth.empty()) {
            if (c == ':') keyComparisons += membersByDepth.back()++;
            if (c == ']' || c == '}') membersByDepth.pop_back();
        }
        if (membersByDepth.size() > kMaxDepth) throw std::runtime_error("JSON text is nested too deeply");
        if (values > kMaxValues || keyComparisons > kMaxKeyComparisons)
            throw std::runtime_error("JSON text has too many members");
    }
}

}  // namespace

Json ParseJsonText(std::string_view text) {
    CheckEffort(text);
    return Json::parse(text);
}

std::optional<Json> TryParseJsonText(std::string_view text) {
    try {
        return std::make_optional(ParseJsonText(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
