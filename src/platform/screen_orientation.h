#pragma once

enum class ScreenOrientation { Portrait, Landscape, AutoRotation };

namespace Device {

/// The way of holding the device that the app asks for. A desktop window stays upright whatever it is.
ScreenOrientation Orientation();
void SetOrientation(ScreenOrientation orientation);

}  // namespace Device
