/*
 * Picks a sprite by the text of a configuration key and puts it into the object's `Image`. Each
 * `Start` reads its key, by plain name or through a property reference, and passes the text to its
 * base's `Show`, which leaves the choice to `Choose`. A key without usable text still leads to a
 * random variant, so the image changes whenever there is at least one.
 */
#include "config/bound/ab_image.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/rc_base.h"
#include "engine/canvas/image.h"
#include "engine/scene/game_object.h"
#include "foundation/helpers/collection_extensions.h"

namespace {

// Gives nothing, without a warning of its own, for an unknown key or a value that is not text;
// `Choose` warns later, when no variant matches.
std::optional<std::string> TextOf(const std::string& key) {
    const Json value = RCBase::GetValue(key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

/// The variant named `value`, else a random one after a warning about `subject`; nothing when there are none.
template <class Item>
std::optional<Item> Choose(const std::vector<Item>& variants, const std::optional<std::string>& value,
                           const std::string& subject) {
    // An absent `value` equals no string, not even an empty variant name, so it falls through to
    // the random choice. With duplicate names the first variant wins.
    const auto match =
        std::ranges::find_if(variants, [&value](const Item& item) { return item.variant == value; });
    if (match != variants.end()) return *match;
    WarnOfConfigBinding("ab.missing_variant", subject + " not found in Variants. Choosing random.");
    return CollectionExtensions::Random(variants);
}

}  // namespace

void ABImageBase::Random() {
    // With no variants the sprite stays as it is and only the warning is sent.
    if (const auto item = CollectionExtensions::Random(Variants)) {
        GetObject().Get<Image>().sprite = item->sprite;
    } else {
        WarnOfConfigBinding("ab.missing_variant", GetObject().name + " has no Variants");
    }
}

void ABImageBase::Show(const std::string& key, const std::optional<std::string>& value) {
    // The empty text stands in for an absent value in the message only; `Choose` still receives
    // the absent value itself.
    const std::string subject = fmt::format("conf_key: [{}], configVal: [{}]", key, value.value_or(""));
    if (const auto item = Choose(Variants, value, subject)) GetObject().Get<Image>().sprite = item->sprite;
}

void ABImage::Start() {
    Show(conf_key, TextOf(conf_key));
}

void ABImageString::Start() {
    // An unusable key warns twice here: once in `GetValue`, for the key, and once in `Choose`, for
    // the variant that was not found.
    Show(ConfKey.SerializedName, ConfKey.GetValue());
}

// Works like `ABImageBase::Show`, but on items that keep their sprite in `Texture`, and with a
// message that has no brackets.
void ABRawImageBase::Show(const std::string& key, const std::optional<std::string>& value) {
    const std::string subject = fmt::format("conf_key: {}, configVal: {}", key, value.value_or(""));
    if (const auto item = Choose(Variants, value, subject)) GetObject().Get<Image>().sprite = item->Texture;
}

void ABRawImage::Start() {
    Show(conf_key, TextOf(conf_key));
}

void ABRawImageString::Start() {
    Show(ConfKey.SerializedName, ConfKey.GetValue());
}
