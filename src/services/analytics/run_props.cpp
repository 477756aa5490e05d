/*
 * Collects one flat property bag about the device, the renderer, the app and the screen. Four
 * helpers each build a part, and GetRunProps merges them under one profiling section. Part of the
 * values are read from the engine and platform at the time of the call, and the rest are constants
 * that fill a fixed set of keys. A failure while collecting replaces the whole bag with a single
 * error entry, so a reader has to expect either shape.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "foundation/helpers/os_utils.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/analytics/bag_value.h"
#include "services/analytics/vantrel_analytics.h"

namespace VantrelAnalytics {
namespace {

// The uptime is the one key here with the prefix "time_"; the others share "sys_" with
// GraphicsFacts, so a new key must not repeat one from there, or the later bag would overwrite it.
// The operating system family and the sensor flags are constants, and audio counts as supported
// whenever the engine is not headless.
Json DeviceFacts() {
    return {{"time_realtimeSinceStartup", BagValue(static_cast<float>(Time::Realtime()))},
            {"sys_deviceUniqueIdentifier", Device::UniqueIdentifier()},
            {"sys_batteryLevel", BagValue(Device::BatteryLevel())},
            {"sys_batteryStatus", Device::BatteryStatus()},
            {"sys_operatingSystem", Device::OperatingSystem()},
            {"sys_operatingSystemFamily", "Linux"},
            {"sys_processorType", Device::ProcessorType()},
            {"sys_processorFrequency", Device::ProcessorFrequencyMhz()},
            {"sys_processorCount", Device::ProcessorCount()},
            {"sys_systemMemorySize", Device::SystemMemoryMb()},
            {"sys_deviceModel", Device::Model()},
            {"sys_supportsAccelerometer", false},
            {"sys_supportsGyroscope", false},
            {"sys_supportsLocationService", false},
            {"sys_supportsVibration", false},
            {"sys_supportsAudio", !Engine::IsHeadless()},
            {"sys_deviceType", Device::kTypeName}};
}

/// These describe the engine's sprite renderer, which offers none of the 3D features whatever the hardware.
Json GraphicsFacts() {
    // Only the device type and the largest texture side are asked for at run time; the other
    // entries are constants. A change in what the renderer can do therefore has to be entered here
    // by hand. Zero, an empty string and "None" keep a key present where there is nothing to
    // report.
    return {{"sys_graphicsMemorySize", 0},
            {"sys_graphicsDeviceName", ""},
            {"sys_graphicsDeviceVendor", ""},
            {"sys_graphicsDeviceID", 0},
            {"sys_graphicsDeviceVendorID", 0},
            {"sys_graphicsDeviceType", Engine::IsHeadless() ? "Memory" : "Window"},
            {"sys_graphicsUVStartsAtTop", true},
            {"sys_graphicsDeviceVersion", ""},
            {"sys_graphicsShaderLevel", 0},
            {"sys_graphicsMultiThreaded", false},
            {"sys_renderingThreadingMode", "Direct"},
            {"sys_hasHiddenSurfaceRemovalOnGPU", false},
            {"sys_hasDynamicUniformArrayIndexingInFragmentShaders", false},
            {"sys_supportsShadows", false},
            {"sys_supportsRawShadowDepthSampling", false},
            {"sys_supportsMotionVectors", false},
            {"sys_supports3DTextures", false},
            {"sys_supports2DArrayTextures", false},
            {"sys_supports3DRenderTextures", false},
            {"sys_supportsCubemapArrayTextures", false},
            {"sys_copyTextureSupport", "None"},
            {"sys_supportsComputeShaders", false},
            {"sys_supportsGeometryShaders", false},
            {"sys_supportsTessellationShaders", false},
            {"sys_supportsInstancing", false},
            {"sys_supportsHardwareQuadTopology", false},
            {"sys_supports32bitsIndexBuffer", true},
            {"sys_supportsSparseTextures", false},
            {"sys_supportedRenderTargetCount", 1},
            {"sys_supportsSeparatedRenderTargetsBlend", false},
            {"sys_supportedRandomWriteTargetCount", 0},
            {"sys_supportsMultisampledTextures", 0},
            {"sys_supportsMultisampleAutoResolve", false},
            {"sys_supportsTextureWrapMirrorOnce", 0},
            {"sys_usesReversedZBuffer", false},
            {"sys_npotSupport", "Full"},
            {"sys_maxTextureSize", Display::LargestTextureSide()},
            {"sys_maxCubemapSize", 0},
            {"sys_maxComputeBufferInputsVertex", 0},
            {"sys_maxComputeBufferInputsFragment", 0},
            {"sys_maxComputeBufferInputsGeometry", 0},
            {"sys_maxComputeBufferInputsDomain", 0},
            {"sys_maxComputeBufferInputsHull", 0},
            {"sys_maxComputeBufferInputsCompute", 0},
            {"sys_maxComputeWorkGroupSize", 0},
            {"sys_maxComputeWorkGroupSizeX", 0},
            {"sys_maxComputeWorkGroupSizeY", 0},
            {"sys_maxComputeWorkGroupSizeZ", 0},
            {"sys_supportsAsyncCompute", false},
            {"sys_supportsGraphicsFence", false},
            {"sys_supportsAsyncGPUReadback", false},
            {"sys_supportsRayTracing", false},
            {"sys_supportsSetConstantBuffer", false},
            {"sys_minConstantBufferOffsetAlignment", false},
            {"sys_hasMipMaxLevel", false},
            {"sys_supportsMipStreaming", false},
            {"sys_usesLoadStoreActions", false}};
}

Json AppFacts() {
    // The install mode follows from the installer name: an empty name gives "DeveloperBuild", any
    // other gives "Store". The target frame rate is the inverse of the fixed frame time, rounded
    // because the division seldom lands on a whole number: a frame time of 0.0167 s gives 59.88
    // and is reported as 60. Focus, reachability and the installer name are asked for on each
    // call, while entries such as "app_isPlaying" and "app_runInBackground" are constants.
    return {{"app_isPlaying", true},
            {"app_isFocused", Engine::IsFocused()},
            {"app_buildGUID", ""},
            {"app_runInBackground", true},
            {"app_isBatchMode", Engine::IsHeadless()},
            {"app_absoluteURL", Platform::Options().openUrl},
            {"app_corevoVersion", Device::kAppVersion},
            {"app_installerName", Device::InstallerName()},
            {"app_installMode", Device::InstallerName().empty() ? "DeveloperBuild" : "Store"},
            {"app_sandboxType", "Unknown"},
            {"app_targetFrameRate", std::lround(1 / Time::kFrameSec)},
            {"app_backgroundLoadingPriority", "Normal"},
            {"app_platform", OSUtils::RuntimePlatformName()},
            {"app_isMobilePlatform", false},
            {"app_isConsolePlatform", false},
            {"app_systemLanguage", Device::LocaleLanguage()},
            {"app_internetReachability", Device::IsInternetReachable() ? "Reachable" : "NotReachable"},
            {"app_isEditor", Platform::IsEditor()}};
}

Json ScreenFacts() {
    // The plain width and height come from Display::PixelSize, whereas the "currentResolution"
    // pair comes from Display::DesktopSize, so the two may differ. Brightness, orientation,
    // full-screen state and sleep timeout are constants and say nothing about the actual screen.
    return {{"screen_brightness", 1.0},
            {"screen_dpi", BagValue(Display::Dpi())},
            {"screen_height", Display::PixelSize().y},
            {"screen_orientation", "Portrait"},
            {"screen_width", Display::PixelSize().x},
            {"screen_currentResolution_height", Display::DesktopSize().y},
            {"screen_currentResolution_width", Display::DesktopSize().x},
            {"screen_currentResolution_refreshRate", Display::RefreshRate()},
            {"screen_fullScreen", false},
            {"screen_sleepTimeout", 0},
            {"screen_autorotateToPortrait", false},
            {"screen_fullScreenMode", "Windowed"}};
}

}  // namespace

// It is all or nothing: when one helper throws, the parts already built are dropped and the caller
// gets only "err". Nothing is cached here, so a second call collects again and has a later uptime.
// Exceptions not derived from std::exception pass through to the caller.
Json GetRunProps() {
    try {
        // The scope object lives until the try block is left, so it spans the four helpers and the
        // merge, also when one of them throws.
        const ProfileScope section = ProfilingUtils::ProfileSection("VantrelAnalytics.GetRunProps().Sync");
        // A braced list is evaluated from left to right, so the helpers run in this order.
        // MergeAll lets a later bag win on an equal key; the keys of these four do not overlap, so
        // the order does not affect the values.
        return MergeAll({DeviceFacts(), GraphicsFacts(), AppFacts(), ScreenFacts()});
    } catch (const std::exception& failure) {
        // The same text goes to the log and into the bag, so the two can be matched.
        const std::string warning = fmt::format("Failed to collect system props: {}", failure.what());
        DebugX::LogWarning(warning);
        return {{"err", warning}};
    }
}

}  // namespace VantrelAnalytics
