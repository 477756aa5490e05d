#include "platform/sdk/deep_link_sdk.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "engine/async/scheduler.h"
#include "platform/platform.h"

namespace {

/// Undoes form-style escaping; a "%" without two hex digits stands for itself.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

/// Removes and returns the text up to the first `separator`, which goes too.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::map<std::string, std::string> QueryPairs(std::string_view url) {
    std::string_view query = TakeUntil(url, '#');
    TakeUntil(query, '?');
    std::map<std::string, std::string> pairs;
    while (!query.empty()) {
        std::string_view pair = TakeUntil(query, '&');
        const std::string_view key = TakeUntil(pair, '=');
        if (!key.empty()) pairs[Unescape(key)] = Unescape(pair);
    }
    return pairs;
}

class DesktopDeepLinkSdk final : public DeepLinkSdk {
public:
    void InitSession(SessionCallback callback) override {
        LinkObject link;
        LinkProperties properties;
        if (const std::string& url = Platform::Options().openUrl; !url.empty()) {
            link.customMetadata = QueryPairs(url);
            link.customMetadata[kReferringLinkKey] = url;
            properties.controlParams["$deeplink_path"] = url.substr(0, url.find_first_of("?#"));
        }
        Scheduler::Post(
            [callback = std::move(callback), link, properties] { callback(link, properties, {}); });
    }
};

}  // namespace

std::unique_ptr<DeepLinkSdk> DeepLinkSdk::CreateDesktop() {
    return std::make_unique<DesktopDeepLinkSdk>();
}
