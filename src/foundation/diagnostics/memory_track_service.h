#pragma once

#include <limits>

#include "foundation/bootstrap/service_base.h"

/// Reports the memory in use at the configured interval. The service host does not register it.
class MemoryTrackService : public ServiceBaseOf<MemoryTrackService> {
public:
    /// Sends "memory.stats", in MiB.
    static void CollectAndReport();

    void Awake() override { lastTime_ = std::numeric_limits<float>::lowest(); }
    void Update() override;

private:
    float lastTime_ = 0;
};
