#include "screens/map/level_avatar.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"

void LevelAvatar::Start() {
    avatarImage->sprite = girlAvatarSprite;
}

void LevelAvatar::Update() {
    // With time frozen the phase stands still, and the same step would carry the avatar off the map.
    if (!floating || Time::Delta() == 0) return;
    GameObject& object = GetObject();
    object.SetPosition(object.Position() + Vec2{0, std::sin(runningTime + Time::Delta()) * FloatStrength});
    runningTime += 2 * Time::Delta();
}
