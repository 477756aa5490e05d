#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/bootstrap/service_base.h"
#include "services/attribution/deep_link_call_data.h"

/// Receives deep links, applies the overrides they carry, and makes new links. Runs behind the consent gate.
class BranchService final : public ServiceBaseOf<BranchService> {
public:
    static constexpr char customPropPrefix[] = "qdc_";
    static constexpr char customMetaPropPrefix[] = "qdcm_";
    static constexpr char customConfigPrefix[] = "qdcc_";
    static constexpr char customStatePrefix[] = "qdcs_";

    void Start() override;

    void RegisterForDeepLink(const Object& owner, std::function<void(const DeepLinkCallData&)> handler);
    void UnregisterFromDeepLink(const Object& owner);

    /// The client's answer, at the start of its session and for each later link.
    void CallbackWithBranchUniversalObject(const LinkObject& buo, const LinkProperties& linkProps,
                                           const std::optional<std::string>& error);

    /// A short link to `https://<hostname>/<alias>` that carries the action and the members of `args`.
    /// Uses the launch settings `deeplink_host` and `deeplink_key`; throws when no link comes back.
    static Task<std::string> CreateDeepLink(std::string action, std::string hostname,
                                            std::optional<std::string> alias, std::string linkTitle,
                                            Json args);

private:
    DeepLinkCallData ReadAnswer(const LinkObject& buo, const LinkProperties& linkProps) const;

    Event<const DeepLinkCallData&> registrations_;
    int deepLinksResults_ = 0;
    bool someResponseReported_ = false;
};
