#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/scene/game_object.h"

enum class LoadMode { Single, Additive };

/// The tree of all objects, and the calling of their hooks.
class Scene {
public:
    /// Names a scene. `build` creates its objects, none of which wakes before it has returned.
    static void Register(std::string name, std::function<void()> build);
    /// Loads at the end of the frame; `Single` first destroys all that is not kept across scenes.
    /// Throws for an unknown name.
    static Task<> Load(std::string name, LoadMode mode = LoadMode::Single);
    /// The scene last loaded with `LoadMode::Single` or made active since.
    static const std::string& ActiveName();
    /// Does nothing for a scene that is not loaded.
    static void MakeActive(std::string_view name);
    static bool IsLoaded(std::string_view name);

    /// A new root object.
    static GameObject& Create(std::string name);
    /// A new last child of `parent` (or a root), whose components wake together once `build` has returned.
    static GameObject& Build(std::string name, GameObject* parent,
                             const std::function<void(GameObject&)>& build);

    /// The first object of that name, active or not; null when there is none.
    static GameObject* Find(std::string_view name);

    /// Every `T` in the scene. Walks the whole tree.
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        for (const GameObject* root : roots_) {
            if (root->ActiveSelf() || inactive == Inactive::Include) root->Collect(all, inactive);
        }
        return all;
    }

    /// The first of them, or null.
    template <class T>
    static T* FindFirst(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> all = FindAll<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

    // For the frame loop.
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunGui();
    /// Calls the hook on every active and enabled component, in the order they woke.
    static void Broadcast(const std::function<void(Component&)>& hook);
    /// Carries out the destructions and loads asked for so far.
    static void EndFrame();
    static void Shutdown();

private:
    friend class Component;
    friend class GameObject;

    static void Enlist(Component& component);
    static void Doom(Component& component);
    static void Doom(GameObject& object);
    static void RunStarts();
    static void RunFrameHook(Component::FrameHook hook, void (Component::*call)());
    static void DestroyDoomed();
    static void DestroyDoomedComponents();
    static void DestroyDoomedObjects();
    static void LoadNow(const std::string& name, LoadMode mode);

    static std::vector<GameObject*> roots_;
};
