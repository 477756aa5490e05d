/*
 * Turns the address given at launch into a link for the session callback. The address loses its
 * fragment, its query is split into pairs, and each key and value is unescaped. The callback is
 * posted once per `InitSession`, with empty data and no error when there was no address.
 */
#include "platform/sdk/deep_link_sdk.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>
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
        // The length test keeps both digits inside the text, and the pointer test demands that
        // both were used. "%41" becomes "A", while "%4" and "%4G" stay as they are.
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
    // The minimum covers a missing separator. "a=b" leaves "b", but "abc" is taken whole, and
    // removing 4 of its 3 characters would be undefined.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// The query's pairs, and last the link itself. A key given again takes the later value and keeps its place.
LinkData Metadata(const std::string& url) {
    std::string_view link = url;
    // The fragment goes first because a "?" behind "#" belongs to it: "x?a=1#b?c" leaves "x?a=1",
    // and the next step leaves "a=1". Without a "?" that step leaves nothing.
    std::string_view query = TakeUntil(link, '#');
    TakeUntil(query, '?');
    LinkData pairs;
    std::unordered_map<std::string, size_t> places;
    const auto set = [&](std::string key, std::string value) {
        // An existing key keeps its index, so "a=1&b=2&a=3" gives a=3, then b=2.
        const auto [place, isNew] = places.try_emplace(key, pairs.size());
        if (isNew) {
            pairs.emplace_back(std::move(key), std::move(value));
        } else {
            pairs[place->second].second = std::move(value);
        }
    };
    while (!query.empty()) {
        std::string_view pair = TakeUntil(query, '&');
        const std::string_view key = TakeUntil(pair, '=');
        // Unescaping waits until the pair is split, so an escaped "&" or "=" stays part of its key
        // or value. "=5" is skipped, and "a" gets an empty value.
        if (!key.empty()) set(Unescape(key), Unescape(pair));
    }
    set(DeepLinkSdk::kReferringLinkKey, url);
    return pairs;
}

class DesktopDeepLinkSdk final : public DeepLinkSdk {
public:
    void InitSession(SessionCallback callback) override {
        LinkObject link;
        LinkProperties properties;
        if (const std::string& url = Platform::Options().openUrl; !url.empty()) {
            link.customMetadata = Metadata(url);
            // "shop?id=3" gives "shop"; with neither mark the whole address is the path.
            properties.controlParams.emplace_back("$deeplink_path", url.substr(0, url.find_first_of("?#")));
        }
        Scheduler::Post(
            [callback = std::move(callback), link, properties] { callback(link, properties, {}); });
    }
};

}  // namespace

std::unique_ptr<DeepLinkSdk> DeepLinkSdk::CreateDesktop() {
    return std::make_unique<DesktopDeepLinkSdk>();
}
