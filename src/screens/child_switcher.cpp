/*
 * Start leaves only the first child on, and an Update that sees a tap count of 2 on the first
 * finger advances by one.
 */
#include "screens/child_switcher.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"

void ChildSwitcher::Start() {
    const std::vector<GameObject*> children = GetObject().Children();
    for (GameObject* child : children) child->SetActive(false);
    children.at(0)->SetActive(true);
}

void ChildSwitcher::Update() {
    if (!Input::Fingers().empty() && Input::Fingers().front().tapCount == 2) ShowNextChild();
}

void ChildSwitcher::ShowNextChild() const {
    const std::vector<GameObject*> children = GetObject().Children();
    auto child = std::ranges::find_if(children, &GameObject::ActiveSelf);
    // The increment steps past the child just hidden; after the last one, the first follows.
    if (child != children.end()) (*child++)->SetActive(false);
    (child != children.end() ? *child : children.at(0))->SetActive(true);
}
