/*
 * Owns the root objects and decides when hooks, destructions and loads happen. A component that
 * wakes is enlisted once, gets `Start` in the next pass in which it is live, and from then on
 * receives the frame hooks it overrides. Destruction and loading are only queued during the frame;
 * `EndFrame` carries them out, destructions first. The lists hold `Ref`s, so entries whose
 * component has ended are skipped and swept out later.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"

std::vector<GameObject*> Scene::roots_;

namespace {

struct PendingLoad {
    std::string name;
    LoadMode mode;
    CompletionSource<> done;
};

std::map<std::string, std::function<void()>> builders;
std::vector<std::string> loadedScenes;
std::vector<PendingLoad> pendingLoads;
// While true, new roots are marked as being built and stay inactive until `LoadNow` releases them
// together.
bool buildingScene = false;

using ComponentList = std::vector<Ref<Component>>;
ComponentList woken;
ComponentList unstarted;
// Indexed by `Component::FrameHook`.
std::array<ComponentList, 4> hookLists;

ComponentList doomedComponents;
std::vector<Ref<GameObject>> doomedObjects;

void ForgetEnded(ComponentList& list) {
    std::erase_if(list, [](const Ref<Component>& component) { return !component; });
}

}  // namespace

void Scene::Register(std::string name, std::function<void()> build) {
    builders[std::move(name)] = std::move(build);
}

Task<> Scene::Load(std::string name, LoadMode mode) {
    if (!builders.contains(name)) throw std::invalid_argument("There is no scene named '" + name + "'");
    pendingLoads.push_back({std::move(name), mode, {}});
    return pendingLoads.back().done.GetTask();
}

const std::string& Scene::ActiveName() {
    static const std::string none;
    return loadedScenes.empty() ? none : loadedScenes.front();
}

void Scene::MakeActive(std::string_view name) {
    const auto scene = std::ranges::find(loadedScenes, name);
    // The front entry is the active scene. Making C active in A, B, C gives C, B, A.
    if (scene != loadedScenes.end()) std::iter_swap(loadedScenes.begin(), scene);
}

bool Scene::IsLoaded(std::string_view name) {
    return std::ranges::find(loadedScenes, name) != loadedScenes.end();
}

GameObject& Scene::Create(std::string name) {
    return *new GameObject(std::move(name), nullptr, buildingScene);
}

GameObject& Scene::Build(std::string name, GameObject* parent,
                         const std::function<void(GameObject&)>& build) {
    // Being built keeps the object inactive, and with it every child added below, so nothing in
    // the branch wakes during `build`.
    GameObject& object = *new GameObject(std::move(name), parent, true);
    try {
        build(object);
    } catch (...) {
        // The half-built object is still marked as being built, so it never wakes, and goes with
        // the next destructions.
        object.Destroy();
        throw;
    }
    // During a scene load a root stays held back until the whole scene is built. A child needs no
    // such hold, since it is inactive as long as its parent is.
    object.beingBuilt_ = buildingScene && !parent;
    GameObject::UpdateActivity({&object});
    return object;
}

GameObject* Scene::Find(std::string_view name) {
    for (GameObject* root : roots_) {
        if (GameObject* found = root->name == name ? root : root->Find(name)) return found;
    }
    return nullptr;
}

void Scene::RunFixedUpdates() {
    RunFrameHook(Component::kFixedUpdate, &Component::FixedUpdate);
}

void Scene::RunUpdates() {
    RunFrameHook(Component::kUpdate, &Component::Update);
}

void Scene::RunLateUpdates() {
    RunFrameHook(Component::kLateUpdate, &Component::LateUpdate);
}

void Scene::RunGui() {
    RunFrameHook(Component::kGui, &Component::OnGui);
}

void Scene::Broadcast(const std::function<void(Component&)>& hook) {
    // Iterates over a copy, because a hook may wake components and so add to `woken`.
    for (const Ref<Component>& component : ComponentList(woken)) {
        if (component && component->live_) Log::Guarded([&] { hook(*component); });
    }
}

void Scene::EndFrame() {
    DestroyDoomed();
    // Takes the queue first: a load requested while these run waits for the next `EndFrame`. A
    // failed load reports through its own task and does not stop the others.
    for (const PendingLoad& load : std::exchange(pendingLoads, {})) {
        try {
            LoadNow(load.name, load.mode);
            load.done.SetResult();
        } catch (...) {
            load.done.SetException(std::current_exception());
        }
    }
    Scheduler::DestroyEndedRoutines();
}

void Scene::Shutdown() {
    // Repeats because destroy hooks may create new roots.
    while (!roots_.empty()) {
        for (GameObject* root : roots_) root->Destroy();
        DestroyDoomed();
    }
    builders.clear();
    loadedScenes.clear();
    pendingLoads.clear();
}

void Scene::Enlist(Component& component) {
    static_assert(std::tuple_size_v<decltype(hookLists)> == Component::kFrameHookCount);
    woken.emplace_back(component);
    unstarted.emplace_back(component);
    for (std::size_t hook = 0; hook < hookLists.size(); ++hook) {
        // A component that overrides `Update` and `LateUpdate` has the bits 2 and 4 and enters the
        // lists 1 and 2.
        if (component.frameHooks_ & (1u << hook)) hookLists[hook].emplace_back(component);
    }
}

void Scene::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

void Scene::Doom(GameObject& object) {
    doomedObjects.emplace_back(object);
}

void Scene::RunStarts() {
    // By index: a start may create components, which start in this same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // A disabled component stays in the list and starts in a later pass, once it is enabled.
        if (!component || !component->live_) continue;
        // Set before the call, so that a `Start` that throws is not repeated.
        component->started_ = true;
        Log::Guarded([component] { component->Start(); });
    }
    // Erased only after the loop, as erasing inside it would shift the indices.
    std::erase_if(unstarted, [](const Ref<Component>& waiting) { return !waiting || waiting->started_; });
}

void Scene::RunFrameHook(Component::FrameHook hook, void (Component::*call)()) {
    // A component that wakes during the loop below may join the list, but it has not started and
    // so is passed over until the next hook run.
    RunStarts();
    const ComponentList& list = hookLists[hook];
    // By index: a hook may add to the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component && component->live_ && component->started_) Log::Guarded([&] { (component->*call)(); });
    }
}

void Scene::DestroyDoomed() {
    if (doomedComponents.empty() && doomedObjects.empty()) return;
    // Destroy hooks may doom further components and objects; these go in the same call.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        DestroyDoomedComponents();
        DestroyDoomedObjects();
    }
    ForgetEnded(woken);
    for (ComponentList& list : hookLists) ForgetEnded(list);
}

void Scene::DestroyDoomedComponents() {
    // The queue is swapped out because the hooks may add to it. A component doomed twice is found
    // ended the second time.
    for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
        Component* component = doomed.Get();
        if (!component) continue;
        component->RunDestroyHooks();
        component->EndLife();
        // Must come before the component is freed, since what an ended routine still holds may
        // refer to it.
        Scheduler::DestroyEndedRoutines();
        std::erase_if(component->object_->components_,
                      [component](const auto& other) { return other.get() == component; });
    }
}

// Works in phases: first the destroy hooks of the whole batch, while all its objects still exist,
// then detaching and ending, and deletion last.
void Scene::DestroyDoomedObjects() {
    const auto batch = std::exchange(doomedObjects, {});
    for (const Ref<GameObject>& object : batch) {
        if (!object) continue;
        for (Component* component : object->FindAllInChildren<Component>(Inactive::Include)) {
            component->RunDestroyHooks();
        }
    }

    std::vector<GameObject*> detached;
    for (const Ref<GameObject>& doomed : batch) {
        GameObject* object = doomed.Get();
        // When a parent and its child are both doomed, nothing is deleted twice. If the parent
        // comes first, `EndBranch` has already ended the child, which goes with it; if the child
        // comes first, it has left the parent's list.
        if (!object) continue;
        std::erase(object->Siblings(), object);
        object->EndBranch();
        detached.push_back(object);
    }

    // The scopes of an ended routine may still touch their object.
    Scheduler::DestroyEndedRoutines();
    for (const GameObject* object : detached) delete object;
}

void Scene::LoadNow(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) {
        for (GameObject* root : roots_) {
            // Only queues, so `roots_` does not change under the loop.
            if (!root->persistent_) root->Destroy();
        }
        // The old objects are gone before the builder runs, so it cannot find them by name.
        DestroyDoomed();
        loadedScenes.clear();
    }
    loadedScenes.push_back(name);

    buildingScene = true;
    try {
        builders.at(name)();
    } catch (...) {
        // Without this, roots created after a failed load would stay inactive.
        buildingScene = false;
        throw;
    }
    buildingScene = false;

    // All roots are released before the single update, so that `WakeOrder` holds across the whole
    // scene. Roots kept from before do not change their flag and get no hooks.
    for (GameObject* root : roots_) root->beingBuilt_ = false;
    GameObject::UpdateActivity(roots_);
}
