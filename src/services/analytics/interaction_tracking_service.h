#pragma once

#include <optional>
#include <string>

#include "foundation/bootstrap/service_base.h"

/// Writes a trace of the touch positions and sends it as "app.touches": at an interval, and for each level.
class InteractionTrackingService final : public ServiceBaseOf<InteractionTrackingService> {
public:
    void Awake() override;
    void Update() override;

    /// Sends the trace so far as that level's; -1 stands for the active level.
    void FlushTouches(int levelNum = -1);

private:
    void Record(int nowMs);

    /// Entries of the form "ms,x,y|", with one pair for each finger and none for a release.
    std::string trace_;
    std::optional<std::string> lastFrameInput_;
    int lastFlushTimeMs_ = 0;
};
