#include "platform/json_text.h"

#include <stdexcept>

namespace {

constexpr int kMaxDepth = 64;

void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString && c == '\\') {
            ++i;
        } else if (c == '"') {
            inString = !inString;
        } else if (!inString && (c == '[' || c == '{')) {
            if (++depth > kMaxDepth) throw std::runtime_error("JSON text is nested too deeply");
        } else if (!inString && (c == ']' || c == '}')) {
            --depth;
        }
    }
}

}  // namespace

Json ParseJsonText(std::string_view text) {
    CheckDepth(text);
    return Json::parse(text);
}

std::optional<Json> TryParseJsonText(std::string_view text) {
    try {
        return std::make_optional(ParseJsonText(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
