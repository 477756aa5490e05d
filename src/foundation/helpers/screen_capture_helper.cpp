/*
 * Asks `StorageUtils` for a .png file name built from the frame counter and has `Display` save the
 * screenshot there.
 */
#include "foundation/helpers/screen_capture_helper.h"

#include <string>

#include "engine/core/time.h"
#include "engine/render/display.h"
#include "foundation/storage/storage_utils.h"

void ScreenCaptureHelper::CaptureScreenshot() {
    Display::SaveScreenshot(
        StorageUtils::GetFilename("corevo_screenshot_" + std::to_string(Time::FrameCount()), ".png"));
}
