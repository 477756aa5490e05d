#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

/// An endless flat ground for rays to hit. It runs through its object and faces the object's up direction.
class Surface final : public Component {
public:
    explicit Surface(std::string layerName) : layer(std::move(layerName)) {}

    std::string layer;
};
