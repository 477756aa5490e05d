/*
 * Awaits the additive load of a scene that is not loaded yet, then makes it active on request,
 * even if it was loaded before.
 */
#include "foundation/helpers/scene_utils.h"

#include "engine/async/scheduler.h"
#include "engine/scene/scene.h"

Task<std::string> SceneUtils::LoadSceneAdditiveIfNeeded(std::string name, bool setActive, bool async) {
    if (!Scene::IsLoaded(name)) {
        co_await Scene::Load(name, LoadMode::Additive);
        if (!async) co_await NextFrame();
    }
    if (setActive) Scene::MakeActive(name);
    co_return name;
}
