#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Renderer;
enum class GreenScreenType;

/// Shows the plain backdrop that is stored for screen recordings.
class GreenScreen : public Component {
public:
    std::vector<Ref<Renderer>> MRs;
    /// Active while a colour is chosen.
    Ref<GameObject> Root;
    Color Black = Colors::kBlack;
    Color Green{0, 1, 0};
    Color Magenta{1, 0, 1};
    Color Blue{0, 0, 1};
    Color Red{1, 0, 0};
    Color Gray{0.5f, 0.5f, 0.5f};

    void Start() override;

private:
    void Show(GreenScreenType type) const;
    Color ColorOf(GreenScreenType type) const;
};
