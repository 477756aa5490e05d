/*
 * Starts and stops the platform services in a fixed order and ties them to the engine's events.
 * `Start` ends by creating `running`, the owner of the event subscriptions, whose presence also
 * tells `Shutdown` that there is something to stop. Between the two, each frame polls HTTP and
 * updates the preferences. Losing focus saves them, and quitting saves them and then gives pending
 * requests a short while to finish.
 */
#include "platform/platform.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/async/scheduler.h"
#include "engine/async/worker.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/raster_cache.h"
#include "platform/data_folder.h"
#include "platform/http.h"
#include "platform/launch_settings.h"
#include "platform/preferences.h"
#include "platform/resources.h"

namespace {

/// Long enough for the last beacons to leave, short enough that closing the window feels instant.
constexpr std::chrono::seconds kQuitDrainTime{1};
constexpr double kDrainStepSec = 0.01;

LaunchOptions launchOptions;
std::optional<Lifetime> running;

void OpenSavedData(const std::filesystem::path& dataDir) {
    DataFolder::Open(dataDir.empty() ? DataFolder::DefaultRoot() : dataDir);
    try {
        Preferences::Open(DataFolder::Root() / "prefs.json");
    } catch (const std::system_error& error) {
        // The folder was opened just above; it is closed again so that a failed start does not
        // keep it.
        DataFolder::Close();
        throw std::runtime_error(
            fmt::format("{}; repair it or choose another folder with --data-dir.", error.what()));
    }
}

/// `$XDG_CACHE_HOME/quillomar/rasters`, or the same under `~/.cache`; empty when neither is known.
std::filesystem::path RasterFolder() {
    const std::filesystem::path inApp = std::filesystem::path("quillomar") / "rasters";
    // A relative or empty `XDG_CACHE_HOME` is ignored, and `HOME` is tried instead.
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome == '/')
        return cacheHome / inApp;
    if (const char* home = std::getenv("HOME"); home && *home) return home / (".cache" / inApp);
    return {};
}

/// Answers are still delivered, since the last batch of beacons may be waiting for the one before it.
void FinishRequests() {
    const auto deadline = std::chrono::steady_clock::now() + kQuitDrainTime;
    // Ends as soon as nothing is pending. The deadline is tested between rounds only, so a round
    // that has begun runs to its end.
    while (Http::HasPending() && std::chrono::steady_clock::now() < deadline) {
        Http::Drain(kDrainStepSec);
        Time::BeginFrame();  // an answer is never delivered in the frame that asked
        Http::Poll();
        // Waiting here first lets whatever the worker's jobs post run in this same round.
        Worker::WaitUntilIdle();
        Scheduler::RunPosted();
    }
}

void FollowEngine(const Object& owner) {
    Engine::OnFrameStart().Subscribe(owner, [] {
        // Polled before the update, so that preferences changed by an answer are seen in the same
        // frame.
        Http::Poll();
        Preferences::Update(Time::UnscaledDelta());
    });
    Engine::OnFocus().Subscribe(owner, [](bool focused) {
        // Saved at once, without the delay that `Update` waits for.
        if (!focused) Log::Guarded(Preferences::Flush);
    });
    Engine::OnQuit().Subscribe(owner, [] {
        // Saving comes first, so that it does not wait for slow requests.
        Log::Guarded(Preferences::Flush);
        FinishRequests();
    });
}

}  // namespace

namespace Platform {

void Start(const LaunchOptions& options) {
    launchOptions = options;
    // Set before the settings load, since those are themselves read as a resource.
    Resources::SetOverrideFolder(options.resourcesDir);
    Assets::SetOpener(Resources::Open);
    LaunchSettings::Load(options.settingsFile);
    OpenSavedData(options.dataDir);
    RasterCache::SetFolder(RasterFolder());
    // Last, so that when an earlier step throws, `running` stays empty and no event handler is
    // left subscribed.
    FollowEngine(running.emplace());
}

void Shutdown() {
    if (!running) return;
    // Ends the subscriptions before the services they call are closed.
    running.reset();
    // Needed before `Close`, which drops values not yet written. The data folder closes after
    // both, as the preferences file lies in it.
    Log::Guarded(Preferences::Flush);
    Preferences::Close();
    DataFolder::Close();
    Http::Shutdown();
}

const LaunchOptions& Options() {
    return launchOptions;
}

bool IsEditor() {
    return launchOptions.editor;
}

}  // namespace Platform
