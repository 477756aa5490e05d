#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/sdk.h"

/// The content that a link points to.
struct LinkObject {
    std::map<std::string, std::string> customMetadata;
};

/// How a link was delivered. The control parameters are empty when there was no link.
struct LinkProperties {
    std::map<std::string, std::string> controlParams;
};

/// Resolves the links that open the app.
class DeepLinkSdk : public Sdk<DeepLinkSdk> {
public:
    /// The metadata key that holds the link's own address.
    static constexpr const char* kReferringLinkKey = "~referring_link";

    using SessionCallback = std::function<void(const LinkObject&, const LinkProperties&,
                                               const std::optional<std::string>& error)>;

    /// Delivers the address given with `--open`, its query's pairs as the metadata.
    static std::unique_ptr<DeepLinkSdk> CreateDesktop();

    /// `callback` runs when the session has started, and again for each link that arrives later.
    virtual void InitSession(SessionCallback callback) = 0;
};
