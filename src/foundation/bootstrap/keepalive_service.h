#pragma once

#include "foundation/bootstrap/service_base.h"

/// Reports at a fixed interval that the app is still running. The service host does not register it.
class KeepaliveService : public ServiceBaseOf<KeepaliveService> {
public:
    float KeepAliveIntervalSeconds = 60;

    void Awake() override { lastKeepaliveTime_ = 0; }
    void Update() override;

private:
    float lastKeepaliveTime_ = 0;
};
