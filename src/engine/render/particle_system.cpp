/*
 * Spawns, moves, ages and draws sprite particles. Starting a round just sets flags; LateUpdate
 * does the work, running any prewarm steps and then one step of the frame's length. Each step
 * moves the living particles, emits what is due and then removes the expired. Positions are kept
 * in the object's space or the world's, as the settings say, and emission, drawing and bounds must
 * agree on which.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/game_object.h"

namespace {

constexpr float kPrewarmStepSec = 0.1f;

/// Apart from the game's source, so that a change of looks never changes how a seeded run plays.
std::mt19937 generator;

float Pick(Spread spread) {
    return spread.min + (spread.max - spread.min) * std::uniform_real_distribution<float>()(generator);
}

float Within(float width) {
    return Pick({-width / 2, width / 2});
}

// Counter-clockwise is positive: up gives 0, left (-1, 0) gives 90 and right (1, 0) gives -90.
float DegreesFromUp(Vec2 direction) {
    return glm::degrees(std::atan2(-direction.x, direction.y));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int order) : settings(std::move(settings)) {
    sortingOrder = order;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().FindAllInChildren<ParticleSystem>()) system->BeginRound();
}

// Ends emission but not the living particles, which go on moving until their lifetimes run out.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().FindAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

Rect ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return Rect::Around(GetObject().Position(), {0, 0});
    // The sprite's whole diagonal, so that the bounds hold it however it is turned.
    const float reach = glm::length(settings.sprite.Size());
    Rect bounds{particles_.front().position, particles_.front().position};
    for (const Particle& particle : particles_) {
        bounds.min = glm::min(bounds.min, particle.position - reach * particle.size);
        bounds.max = glm::max(bounds.max, particle.position + reach * particle.size);
    }
    return Enclose(bounds, ParticlesToWorld());
}

void ParticleSystem::Draw(SpriteBatch& batch, const Rect&) const {
    const Affine toWorld = ParticlesToWorld();
    for (const Particle& particle : particles_) {
        // Stays below 1 and never divides by zero, since each step ends by removing particles
        // whose age has reached their lifetime, even a lifetime of zero.
        const float life = particle.age / particle.lifetime;
        const float heading = settings.alignToVelocity ? DegreesFromUp(particle.velocity) : 0;
        const Vec2 scale(particle.size * settings.sizeOverLife.At(life, 1));
        const Color color = particle.color.WithAlpha(particle.color.a * settings.alphaOverLife.At(life, 1));
        batch.Draw(settings.sprite,
                   toWorld * Affine::From(particle.position, heading + particle.rotation, scale),
                   Tinted(color));
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnEnable) BeginRound();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting_ = false;
    Clear();
}

void ParticleSystem::LateUpdate() {
    if (std::exchange(prewarmDue_, false)) {
        // Covers the longest lifetime, so that a loop first appears already under way: 2.55
        // seconds gives 25 steps.
        const int steps = static_cast<int>(settings.lifetime.max / kPrewarmStepSec);
        for (int step = 0; step < steps; ++step) Simulate(kPrewarmStepSec);
    }
    Simulate(Time::Delta());
    // A system that has never begun a round also counts as done, so without played_ it would
    // destroy its object at once.
    if (settings.destroyWhenDone && played_ && IsDone() &&
        std::ranges::all_of(GetObject().FindAllInChildren<ParticleSystem>(), &ParticleSystem::IsDone)) {
        GetObject().Destroy();
    }
}

void ParticleSystem::BeginRound() {
    emitting_ = played_ = burstDue_ = true;
    prewarmDue_ = settings.prewarm && settings.loop;
    roundTime_ = 0;
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two half steps slow a particle
    // by the same factor as one whole step.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    if (emitting_) EmitDue(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    // The fraction left over is carried to the next step, or low rates would emit nothing: at 1.25
    // particles a step, four steps emit 1, 1, 1 and 2.
    particlesOwed_ += settings.rate * seconds;
    const int due = static_cast<int>(particlesOwed_);
    particlesOwed_ -= static_cast<float>(due);
    Emit(due + (std::exchange(burstDue_, false) ? settings.burst : 0));

    roundTime_ += seconds;
    if (roundTime_ < settings.duration) return;
    roundTime_ = 0;
    emitting_ = settings.loop;
    // With a duration of zero every step ends a round, so a loop would otherwise repeat its burst
    // each frame.
    burstDue_ = settings.duration > 0;
}

void ParticleSystem::Emit(int count) {
    if (count == 0) return;
    // In world space the object's transform is applied once, at birth, so particles stay behind
    // when it moves; in local space ParticlesToWorld applies it later.
    const Affine birth = settings.localSpace ? Affine{} : GetObject().LocalToWorld();
    const std::vector<Color>& colors = settings.colors;
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = Rotated({0, 1}, settings.direction + Within(settings.cone));
        const Vec2 spot{Within(settings.area.x), Within(settings.area.y)};
        // An aligned particle leaves out the object's turn, because its velocity already carries
        // it and Draw takes the heading from that.
        particles_.push_back({
            .position = birth.Point(spot + direction * settings.radius),
            .velocity = birth.Vector(direction * Pick(settings.speed)),
            .age = 0,
            .lifetime = Pick(settings.lifetime),
            .size = Pick(settings.size) * glm::length(birth.yAxis),
            .rotation = Pick(settings.rotation) + (settings.alignToVelocity ? 0 : DegreesFromUp(birth.yAxis)),
            .spin = Pick(settings.spin),
            .color = colors.empty() ? Colors::kWhite : colors[generator() % colors.size()],
        });
    }
}

bool ParticleSystem::IsDone() const {
    return !emitting_ && particles_.empty();
}

Affine ParticleSystem::ParticlesToWorld() const {
    return settings.localSpace ? GetObject().LocalToWorld() : Affine{};
}
