/*
 * Adds decoration to windows: particles, endless gentle motion, and a showpiece that combines
 * them. The particle effects pass through AddParticles, and the motion through KeepSwaying, which
 * turns a tween of any kind into an endless one. Siblings added later are drawn in front, so the
 * order of the calls decides what covers what.
 */
#include "content/kit/flourishes.h"

#include <string>
#include <utility>

#include "content/kit/widgets.h"
#include "engine/canvas/renderer_on_canvas.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"

namespace Kit {

ParticleSystem& AddParticles(GameObject& parent, std::string name, Vec2 position, ParticleSettings settings) {
    GameObject& object = AddBox(parent, std::move(name), {.position = position});
    // Overrides what the caller set, and has to come before the settings are moved into the
    // component.
    settings.localSpace = true;
    ParticleSystem& particles = object.Add<ParticleSystem>(std::move(settings));
    object.Add<RendererOnCanvas>();
    return particles;
}

void AddSparkles(GameObject& parent, Vec2 position, float size) {
    // At 5 stars a second that live about 0.9 s, some four or five are visible at once. Prewarming
    // fills the square from the first frame, and with speed 0 each star stays where it appears.
    AddParticles(parent, "Sparkles", position,
                 {.sprite = Icon("sparkle"),
                  .rate = 5,
                  .duration = 1,
                  .loop = true,
                  .prewarm = true,
                  .lifetime = {0.7f, 1.1f},
                  .area = Vec2(size),
                  .speed = 0,
                  .size = {28, 60},
                  .spin = {-50, 50},
                  .colors = {Colors::kWhite, Color::Hex(0xfff3a8)},
                  .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                  .alphaOverLife = {}});
}

void AddConfetti(GameObject& parent, Vec2 position) {
    // All 70 pieces start at once. Drag and gravity soon turn their flight into a fall, and in the
    // last quarter of their life they shrink to nothing.
    AddParticles(parent, "Confetti", position,
                 {.sprite = Icon("confetti"),
                  .burst = 70,
                  .lifetime = {1.2f, 2},
                  .radius = 60,
                  .cone = 220,
                  .speed = {400, 1300},
                  .gravity = {0, -900},
                  .drag = 2.2f,
                  .size = {22, 38},
                  .rotation = {0, 360},
                  .spin = {-400, 400},
                  .colors = {kGold, kGreen, kBlue, kRed, Colors::kWhite},
                  .sizeOverLife = {{0, 1}, {0.75f, 1}, {1, 0}},
                  .alphaOverLife = {}});
}

void KeepSwaying(const Tween& tween, Ease ease) {
    // Yoyo plays each second pass backwards, so the value returns to its start without a jump, and
    // a full cycle takes twice the tween's duration.
    tween.SetEase(ease).SetLoops(Tween::kForever, LoopType::Yoyo).SetUnscaled();
}

void KeepBreathing(GameObject& object) {
    // 0.8 s each way, so one breath lasts 1.6 s.
    KeepSwaying(Tweens::Scale(object, 1.06f, 0.8f));
}

Image& AddShowpiece(GameObject& parent, Vec2 position, float size, Sprite sprite, Color rays) {
    // Rays first, then sparkles, then the picture in front. For a size of 200 the rays get 370 and
    // the sparkles 300, so both reach beyond the picture.
    AddRays(parent, position, size * 1.85f, rays);
    AddSparkles(parent, position, size * 1.5f);
    Image& picture = AddIcon(parent, "Showpiece", position, size, std::move(sprite));
    KeepBreathing(picture.GetObject());

    return picture;
}

}  // namespace Kit
