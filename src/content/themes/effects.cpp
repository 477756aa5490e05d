/*
 * Turns a theme's sprites and colours into templates for short particle effects. Each maker
 * composes ParticleSettings from a few shared recipes, adjusts them where needed and passes the
 * list to Effect, which wraps it in a template. The look is read only while the template is made;
 * building an object later uses just the settings stored with it. The place in the list matters,
 * since the first system sits on the root object and governs when the whole effect goes away.
 */
#include "content/themes/effects.h"

#include <string>
#include <utility>
#include <vector>

#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/render/particle_system.h"

namespace {

// These colours are the same in every theme; a maker that should follow the theme takes its
// colours from look.colors instead.
constexpr Color kGold = Color::Hex(0xFFCF33);
constexpr Color kPaleGold = Color::Hex(0xFFF3A8);
constexpr Color kCrimson = Color::Hex(0xEE2F4F);
constexpr Color kEmber = Color::Hex(0xFF8A4D);
constexpr Color kWater = Color::Hex(0xB5ECFF);
constexpr Color kSmoke = Color::Hex(0xFFF6E6, 0.8f);
constexpr Vec2 kFall{0, -14};

/// The first system ends the effect, after waiting for the others.
ObjectTemplate Effect(std::string name, std::vector<ParticleSettings> systems) {
    // The list must hold at least one system, as front() of an empty vector is undefined. The flag
    // is set before the list moves into the lambda, which can't change its copy.
    systems.front().destroyWhenDone = true;
    return {std::move(name), [systems = std::move(systems)](GameObject& root) {
                root.Add<ParticleSystem>(systems.front(), Sorting::kEffect);
                // The other systems get a child object each, so StarCollect's three become one on
                // the root and two on children.
                for (std::size_t i = 1; i < systems.size(); ++i) {
                    root.AddChild("Particles").Add<ParticleSystem>(systems[i], Sorting::kEffect);
                }
            }};
}

/// Particles that fly apart and shrink, coming to rest about `reach` cells away.
ParticleSettings Burst(const Sprite& sprite, int count, float reach, float size, std::vector<Color> colors) {
    // A particle slowed by drag travels about its speed divided by the drag, so speeds are the
    // reach times the drag, and half that for the slowest. A reach of 0.5 gives speeds from 1.5 to
    // 3 and lifetimes from 0.3 to 0.5, long enough to come almost to rest.
    constexpr float kDrag = 6;
    return {.sprite = sprite,
            .burst = count,
            .lifetime = {0.25f + reach * 0.1f, 0.4f + reach * 0.2f},
            .radius = 0.1f,
            .speed = {reach * kDrag * 0.5f, reach * kDrag},
            .drag = kDrag,
            .size = {size * 0.6f, size},
            .rotation = {0, 360},
            .spin = {-180, 180},
            .colors = std::move(colors),
            .sizeOverLife = {{0, 1}, {1, 0, Ease::InQuad}}};
}

ParticleSettings Sparks(const ThemeLook& look, int count, float reach, float size,
                        std::vector<Color> colors) {
    return Burst(look.Sprite("effects/spark"), count, reach, size, std::move(colors));
}

ParticleSettings Smoke(const ThemeLook& look, int count, float reach, float size) {
    return Burst(look.Sprite("effects/puff"), count, reach, size, {kSmoke});
}

/// A ring that grows to that many cells across.
ParticleSettings Ring(const ThemeLook& look, float diameter, Color color) {
    // One particle that stays in place and fades as it grows from 0.3 of its size to all of it.
    // Wider rings last longer: 1.3 cells take about 0.28 and 4.5 cells 0.47.
    return {.sprite = look.Sprite("effects/ring"),
            .burst = 1,
            .lifetime = 0.2f + diameter * 0.06f,
            .speed = 0,
            .size = diameter,
            .colors = {color},
            .sizeOverLife = {{0, 0.3f}, {1, 1, Ease::OutQuad}},
            .alphaOverLife = {{0, 0.9f}, {1, 0}}};
}

// Works on a copy, so the settings passed in stay as they were. A smaller cone gives a tighter
// jet: 22 for the warning stream against 150 for confetti.
ParticleSettings Upward(ParticleSettings settings, float cone) {
    settings.cone = cone;
    return settings;
}

ParticleSettings Falling(ParticleSettings settings) {
    // The drag is halved but the launch speed is kept, so particles fly further than the reach
    // given to Burst before they drop. The lifetime is replaced too, and no longer depends on the
    // reach.
    settings.gravity = kFall;
    settings.drag /= 2;
    settings.lifetime = {0.6f, 1};
    return settings;
}

}  // namespace

ObjectTemplate Effects::DotCollect(const ThemeLook& look) {
    return Effect("DotCollect", {Sparks(look, 3, 0.5f, 0.7f, {kPaleGold, Colors::kWhite})});
}

ObjectTemplate Effects::BigDotCollect(const ThemeLook& look) {
    const Color accent = Color::Hex(look.colors.accent);
    return Effect("BigDotCollect",
                  {Sparks(look, 7, 0.9f, 0.9f, {kPaleGold, accent}), Ring(look, 1.3f, accent)});
}

ObjectTemplate Effects::CoinCollect(const ThemeLook& look) {
    // The coin starts at rest and is lifted by a gravity that points up. Leaving drag aside, it
    // rises 14 / 2 * 0.45 * 0.45, about 1.4 units, and starts to fade halfway through its life.
    const ParticleSettings risingCoin{.sprite = look.Sprite("items/coin"),
                                      .burst = 1,
                                      .lifetime = 0.45f,
                                      .speed = 0,
                                      .gravity = {0, 14},
                                      .alphaOverLife = {{0.5f, 1}, {1, 0}}};
    return Effect("CoinCollect", {Sparks(look, 6, 0.8f, 0.9f, {kGold, kPaleGold}), risingCoin});
}

ObjectTemplate Effects::StarCollect(const ThemeLook& look) {
    return Effect("StarCollect",
                  {Sparks(look, 12, 1.8f, 1.2f, {kGold, kPaleGold, Colors::kWhite}),
                   Burst(look.Sprite("items/star"), 5, 1.4f, 0.5f, {}), Ring(look, 2.8f, kGold)});
}

ObjectTemplate Effects::BubblePop(const ThemeLook& look) {
    return Effect("BubblePop", {Burst(look.Sprite("effects/drop"), 9, 0.9f, 0.9f, {kWater, Colors::kWhite}),
                                Ring(look, 1.4f, kWater)});
}

ObjectTemplate Effects::StartMove(const ThemeLook& look) {
    return Effect("StartMove", {Smoke(look, 4, 0.45f, 0.9f)});
}

ObjectTemplate Effects::EndMove(const ThemeLook& look) {
    ParticleSettings dust = Smoke(look, 6, 0.4f, 0.55f);
    // Born around the hero, whose face would otherwise be hidden at every stop.
    dust.radius = 0.45f;
    return Effect("EndMove", {dust});
}

ObjectTemplate Effects::GoalReach(const ThemeLook& look) {
    // Two of the colours are fixed and two come from the theme, so the confetti suits each level.
    const std::vector<Color> confetti{kGold, kWater, Color::Hex(look.colors.accent),
                                      Color::Hex(look.colors.liningLight)};
    // Upward and Falling set different fields, so their order is free, but both must wrap Burst,
    // whose drag Falling halves from 6 to 3.
    return Effect("GoalReach",
                  {Falling(Upward(Burst(look.Sprite("effects/drop"), 36, 2.6f, 1.2f, confetti), 150)),
                   Sparks(look, 16, 2.8f, 1.5f, {kPaleGold, Colors::kWhite}), Ring(look, 4.5f, kPaleGold)});
}

ObjectTemplate Effects::PlayerDie(const ThemeLook& look) {
    ParticleSettings quills = Burst(look.Sprite("effects/quill"), 12, 2, 1.1f, {});
    // Burst gives a random rotation and spin; both are cleared here because they would turn the
    // quills away from their line of flight.
    quills.alignToVelocity = true;
    quills.rotation = 0;
    quills.spin = 0;
    // Straight up at speed 8 against a gravity of 22.4, and without drag, the hero peaks after
    // about 0.36 and is back at its starting height after about 0.71. That is also when the fade
    // starts, at 0.75 of the 0.95 lifetime, so it vanishes while falling past that point.
    const ParticleSettings tumblingHero{.sprite = look.Sprite("hero/dying"),
                                        .burst = 1,
                                        .lifetime = 0.95f,
                                        .cone = 24,
                                        .speed = 8,
                                        .gravity = kFall * 1.6f,
                                        .spin = 200,
                                        .sizeOverLife = {{0, 1}, {0.3f, 1.4f}},
                                        .alphaOverLife = {{0.75f, 1}, {1, 0}}};
    return Effect("PlayerDie",
                  {Smoke(look, 8, 0.9f, 1.4f), quills, Ring(look, 2.6f, kCrimson), tumblingHero});
}

ObjectTemplate Effects::Splash(const ThemeLook& look) {
    return Effect("Splash", {Upward(Sparks(look, 6, 0.7f, 0.8f, {kEmber, kGold, kCrimson}), 130)});
}

ObjectTemplate Effects::Poof(const ThemeLook& look) {
    return Effect("Poof", {Smoke(look, 9, 0.8f, 1.5f), Sparks(look, 5, 1.1f, 0.8f, {kCrimson})});
}

ObjectTemplate Effects::Rubble(const ThemeLook& look) {
    // The crumbs have the colours of the wall's inside and border, so they look like pieces of it.
    const std::vector<Color> crumbs{Color::Hex(look.colors.body), Color::Hex(look.colors.lining)};
    return Effect("Rubble",
                  {Falling(Upward(Burst(look.Sprite("effects/puff"), 9, 0.9f, 0.6f, crumbs), 110))});
}

ObjectTemplate Effects::Warning(const ThemeLook& look) {
    // A count of 0 means no opening burst; the sparks come from the rate alone. Because the system
    // loops, destroyWhenDone takes effect only after something stops it.
    ParticleSettings stream = Upward(Sparks(look, 0, 2.2f, 1.3f, {kCrimson, kEmber}), 22);
    stream.rate = 36;
    stream.duration = 1;
    stream.loop = true;
    return Effect("Warning", {stream});
}
