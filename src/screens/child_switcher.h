#pragma once

#include "engine/scene/component.h"

/// A development aid: shows one child of its object at a time, and the next on a double tap.
class ChildSwitcher final : public Component {
public:
    /// Throws when there is no child.
    void Start() override;
    void Update() override;

private:
    void ShowNextChild() const;
};
