#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "platform/sdk/deep_link_sdk.h"

enum class DeepLinkInvocationType {
    NoDeepLink = 0,
    /// The link led to the install, and only the deep-link service knows of it.
    DeferredOpenenr = 1,
    NonDeferredOpener = 2,
    NonDeferredDuringRun = 3,
};

/// One answer of the deep-link client, its metadata sorted by prefix, each kind in the order of arrival.
struct DeepLinkCallData {
    using Props = LinkData;

    DeepLinkInvocationType invocation_type = DeepLinkInvocationType::NoDeepLink;
    std::optional<std::string> url;
    /// The address that the system opened the app with.
    std::optional<std::string> startup_url;
    std::optional<std::string> action;
    Props props;
    Props meta_props;
    Props config_props;
    Props state_props;
    Props other_custom_meta;
    std::optional<LinkObject> buo;
    std::optional<LinkProperties> blp;
};

void to_json(Json& json, const DeepLinkCallData& data);
