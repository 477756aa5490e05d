#pragma once

#include <functional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"
#include "ui/windows/v_window.h"

/// A closed window with one button, named after it: "ShopBtn" in "Shop". `decorate` runs before it wakes.
template <class T = VWindow>
T& AddWindow(const std::string& name, const std::function<void(GameObject&)>& decorate = {}) {
    const auto build = [&](GameObject& object) {
        object.SetActive(false);
        object.Add<Canvas>(10000);
        object.Add<T>();
        AddBox(object, name + "Btn", {.position = {0, 100}}).Add<Button>();
        if (decorate) decorate(object);
    };
    return Scene::Build(name, nullptr, build).template Get<T>();
}

inline Button& ButtonOf(const Component& window) {
    return *window.GetObject().FindInChildren<Button>(Inactive::Include);
}

/// Runs frames until the task has an outcome, and answers how many unscaled seconds that took.
template <class T>
float SecondsUntilDone(const Task<T>& task) {
    const float start = Time::UnscaledNow();
    EXPECT_TRUE(RunUntil([&task] { return task.HasOutcome(); }));
    return Time::UnscaledNow() - start;
}

/// The tolerance for a time measured in frames.
inline constexpr float kFewFramesSec = 0.055f;
