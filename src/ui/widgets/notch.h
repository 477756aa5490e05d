/*
 * Infers a notch on iOS from a safe area shorter than the screen.
 */
#pragma once

#include "engine/render/screen.h"
#include "foundation/helpers/os_utils.h"

namespace Vantrel::Tessikit::UIUtils {

inline bool HasiOSNotch() {
    return OSUtils::IsIos() && Screen::kSafeArea.Size().y < Screen::kSize.y;
}

}  // namespace Vantrel::Tessikit::UIUtils
