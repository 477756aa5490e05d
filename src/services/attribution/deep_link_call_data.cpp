#include "services/attribution/deep_link_call_data.h"

#include <array>

#include "foundation/storage/json_optional.h"

void to_json(Json& json, const DeepLinkCallData& data) {
    constexpr std::array kTypeNames = {"NoDeepLink", "DeferredOpenenr", "NonDeferredOpener",
                                       "NonDeferredDuringRun"};
    json = {{"invocation_type", kTypeNames.at(static_cast<size_t>(data.invocation_type))},
            {"url", OrNull(data.url)},
            {"startup_url", OrNull(data.startup_url)},
            {"action", OrNull(data.action)},
            {"props", data.props},
            {"meta_props", data.meta_props},
            {"config_props", data.config_props},
            {"state_props", data.state_props},
            {"other_custom_meta", data.other_custom_meta},
            {"buo", data.buo ? Json{{"customMetadata", data.buo->customMetadata}} : Json()},
            {"blp", data.blp ? Json{{"controlParams", data.blp->controlParams}} : Json()}};
}
