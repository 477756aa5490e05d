#pragma once

#include <string>

#include "engine/scene/component.h"

/// Puts a text key into its object's label at start.
/// An empty or unusable key warns and leaves the label alone.
class ABLabelText final : public Component {
public:
    std::string conf_key;

    void Start() override;
};
