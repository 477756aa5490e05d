/*
 * Flips the effect's x scale once, at start, if the object's own x scale is negative.
 */
#include "gameplay/themes/decor/decoration_artifact.h"

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

void DecorationArtifact::Start() {
    if (PE && GetObject().localScale.x < 0) PE->GetObject().localScale.x *= -1;
}
