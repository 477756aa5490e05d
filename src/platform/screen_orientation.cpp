/*
 * Remembers the last orientation asked for, portrait until then, and does nothing else with it.
 */
#include "platform/screen_orientation.h"

namespace Device {
namespace {

ScreenOrientation requested = ScreenOrientation::Portrait;

}  // namespace

ScreenOrientation Orientation() {
    return requested;
}

void SetOrientation(ScreenOrientation orientation) {
    requested = orientation;
}

}  // namespace Device
