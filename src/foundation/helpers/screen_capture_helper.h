#pragma once

#include "engine/scene/component.h"

/// Gives a scene's controls a screenshot action.
class ScreenCaptureHelper final : public Component {
public:
    /// Saves the frame among the data files, under its frame number.
    static void CaptureScreenshot();
};
