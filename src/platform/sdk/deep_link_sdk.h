#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/sdk.h"

/// A link's keys and values in the order in which they arrived, each key once.
using LinkData = std::vector<std::pair<std::string, std::string>>;

/// The content that a link points to.
struct LinkObject {
    LinkData customMetadata;
};

/// How a link was delivered. The control parameters are empty when there was no link.
struct LinkProperties {
    LinkData controlParams;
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
