#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

/// Mirrors a decoration's effect when the decoration is mirrored.
class DecorationArtifact : public Component {
public:
    Ref<ParticleSystem> PE;

    void Start() override;
};
