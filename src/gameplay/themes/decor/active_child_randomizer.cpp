/*
 * Draws one index per enabling and sets every child by it, so the previous choice needs no
 * undoing; without children nothing is set.
 */
#include "gameplay/themes/decor/active_child_randomizer.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"

void ActiveChildRandomizer::OnEnable() {
    const std::vector<GameObject*> children = GetObject().Children();
    const int count = static_cast<int>(children.size());
    const int chosen = Random::Range(0, count);
    for (int i = 0; i < count; ++i) children[i]->SetActive(i == chosen);
}
