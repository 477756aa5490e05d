#include "app/app.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "config/remote_config_base.h"
#include "content/main_scene.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/edition/v.h"
#include "platform/data_folder.h"
#include "platform/native_alert.h"
#include "platform/platform.h"

namespace {

constexpr const char* kMainScene = "Main";
constexpr const char* kAlreadyRunningTitle = "Already Running";

/// Runs the window until the player has dismissed the alert, or closed the window.
void AlertInTheWindow(const std::string& title, const std::string& message) {
    const std::optional<Task<int>> answer = NativeAlert::Show(title, message);
    if (!answer) return;
    answer->WhenDone([] { Engine::Quit(); });
    Engine::Run();
}

/// Set to 1, it has every frame drawn whole, so that one build can show that drawing only what changed gives
/// the same pictures.
bool WholeFramesAsked() {
    const char* value = std::getenv("QUILLOMAR_WHOLE_FRAMES");
    return value && std::string_view(value) == "1";
}

}  // namespace

App::App(const LaunchOptions& options, Mode mode) {
    try {
        Engine::Start(
            {.title = "Quillomar", .headless = mode == Mode::Headless, .wholeFrames = WholeFramesAsked()});
        Platform::Start(options);
    } catch (const DataFolder::InUseError& error) {
        // Someone who started the game from its icon has no terminal to read the reason on.
        if (!Engine::IsHeadless())
            Log::Guarded([&error] { AlertInTheWindow(kAlreadyRunningTitle, error.what()); });
        Engine::Shutdown();
        Platform::Shutdown();
        throw;
    } catch (...) {
        Engine::Shutdown();
        Platform::Shutdown();
        throw;
    }
}

App::~App() {
    Engine::Shutdown();
    Platform::Shutdown();
}

void App::StartGame() {
    V::EssentialInit();
    V::RemoteConfigBase().ThrowIfUnusable();
    V::DisableCorevoAnalytics();
    Display::SetTitle(AppInfo::game_name);
    Display::SetIcon(Sprite("icon"));

    Scene::Register(kMainScene, BuildMainScene);
    const Task<> load = Scene::Load(kMainScene);
    Scene::EndFrame();
    load.Result();
}
