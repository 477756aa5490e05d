#pragma once

#include "engine/scene/component.h"

/// Marks the look of a portal; `Game` does the teleporting.
class Portal final : public Component {
public:
    Ref<Portal> Other;
};
