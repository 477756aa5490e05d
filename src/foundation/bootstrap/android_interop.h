#pragma once

#include <string>

#include "engine/scene/component.h"

/// The scene's receiver for messages from the Android side of the app.
class AndroidInterop final : public Component {
public:
    /// Stores and reports the install referrer.
    void OnInstallReceived(const std::string& param);
};
