/*
 * Builds stars from three parts: a burst of sparks, a mount, and a picture inside the mount. A
 * component on the picture looks at the sprite in each late update and compares it with what it
 * saw last time. On the change from unlit to lit it plays the sparks and makes the mount jump, so
 * a caller lights a star just by assigning the lit sprite to the returned image.
 */
#include "content/kit/stars.h"

#include <utility>

#include "content/kit/flourishes.h"
#include "content/kit/widgets.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"

namespace Kit {
namespace {

/// Watches its star, so that a window only has to change the picture.
class StarPop final : public Component {
public:
    explicit StarPop(ParticleSystem& sparks) : sparks_(sparks) {}

    // Counts the star as lit until an update has seen it unlit, so one that is already lit when it
    // appears does not jump.
    void OnEnable() override { wasLit_ = true; }

    void LateUpdate() override {
        const bool lit = GetObject().Get<Image>().sprite == litSprite_;
        // The new state is stored before the test, so going dark is remembered too and the next
        // lighting counts again.
        if (std::exchange(wasLit_, lit) || !lit) return;
        sparks_->Play();
        GameObject& mount = *GetObject().Parent();
        // A jump still running is finished first, so that the new one, which starts at 1.9 and
        // returns to the present scale, does not settle on a size from halfway.
        Tweens::KillAll(mount, Completion::Complete);
        Tweens::Scale(mount, 1.9f, 0.35f).From().SetEase(Ease::OutBack).SetUnscaled();
    }

private:
    Ref<ParticleSystem> sparks_;
    Sprite litSprite_ = Icon("star_on");
    bool wasLit_ = true;
};

}  // namespace

Image& AddStar(GameObject& parent, std::string name, Vec2 position, float size) {
    ParticleSystem& sparks = AddParticles(parent, "Sparks", position,
                                          {.sprite = Icon("star_on"),
                                           .burst = 12,
                                           .lifetime = {0.45f, 0.7f},
                                           .radius = size * 0.3f,
                                           .speed = {size * 1.8f, size * 3},
                                           .drag = 3.5f,
                                           .size = {size * 0.16f, size * 0.28f},
                                           .spin = {-300, 300},
                                           .colors = {},
                                           .sizeOverLife = {{0.5f, 1}, {1, 0}},
                                           .playOnEnable = false});
    // The sparks are a sibling of the mount, not its child, so the jump does not scale them.
    GameObject& mount = AddBox(parent, "StarMount", {.position = position, .size = Vec2(size)});
    Image& star = AddIcon(mount, std::move(name), {0, 0}, size, Icon("star_off"));
    star.GetObject().Add<StarPop>(sparks);
    return star;
}

std::tuple<Image&, Image&, Image&> AddStarArch(GameObject& parent, Vec2 position) {
    GameObject& arch = AddBox(parent, "Stars", {.position = position, .size = {480, 180}});
    Image& left = AddStar(arch, "Star1", {-162, -18}, 140);
    Image& middle = AddStar(arch, "Star2", {0, 4}, 172);
    Image& right = AddStar(arch, "Star3", {162, -18}, 140);
    // The tilt is on the picture while the jump scales the mount, so neither disturbs the other.
    left.GetObject().localRotation = 14;
    right.GetObject().localRotation = -14;
    return {left, middle, right};
}

}  // namespace Kit
