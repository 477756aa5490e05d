/*
 * Writes one deep-link answer as a JSON object with a fixed set of keys. Each metadata list passes
 * through ObjectOf and becomes a nested object, while a missing buo or blp is written as null.
 */
#include "services/attribution/deep_link_call_data.h"

#include <array>

#include "foundation/storage/json_optional.h"

namespace {

/// An object with the members in the order of the pairs.
Json ObjectOf(const LinkData& pairs) {
    // Starting from an object, not a null value, makes an empty list come out as {}.
    Json object = Json::object();
    // If a key occurs twice, the later value replaces the earlier one.
    for (const auto& [key, value] : pairs) object[key] = value;
    return object;
}

}  // namespace

void to_json(Json& json, const DeepLinkCallData& data) {
    // Indexed by the enum's value, so the names must stay in the order of DeepLinkInvocationType;
    // at() throws for a value above 3.
    constexpr std::array kTypeNames = {"NoDeepLink", "DeferredOpenenr", "NonDeferredOpener",
                                       "NonDeferredDuringRun"};
    json = {{"invocation_type", kTypeNames.at(static_cast<size_t>(data.invocation_type))},
            {"url", OrNull(data.url)},
            {"startup_url", OrNull(data.startup_url)},
            {"action", OrNull(data.action)},
            {"props", ObjectOf(data.props)},
            {"meta_props", ObjectOf(data.meta_props)},
            {"config_props", ObjectOf(data.config_props)},
            {"state_props", ObjectOf(data.state_props)},
            {"other_custom_meta", ObjectOf(data.other_custom_meta)},
            {"buo", data.buo ? Json{{"customMetadata", ObjectOf(data.buo->customMetadata)}} : Json()},
            {"blp", data.blp ? Json{{"controlParams", ObjectOf(data.blp->controlParams)}} : Json()}};
}
