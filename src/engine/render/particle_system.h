#pragma once

#include <vector>

#include "engine/render/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// A number drawn anew for each particle.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Lengths are in the units of the system's object, times in scaled seconds and angles in degrees.
struct ParticleSettings {
    Sprite sprite;
    /// Particles at the start of each round.
    int burst = 0;
    /// Particles per second during a round.
    float rate = 0;
    /// Of one round.
    float duration = 0;
    bool loop = false;
    /// Starts a loop as if it had been running for long.
    bool prewarm = false;

    Spread lifetime = 0.5f;
    /// The size of the rectangle around the object in which particles are born.
    Vec2 area{0, 0};
    /// How far along its way a particle is born.
    float radius = 0;
    /// The middle of the cone, anticlockwise from the object's up.
    float direction = 0;
    /// The cone's whole opening.
    float cone = 360;
    Spread speed = 1;
    /// An acceleration, along the world's axes unless `localSpace` is set.
    Vec2 gravity{0, 0};
    /// The rate at which the speed dies down, per second.
    float drag = 0;

    /// A factor on the sprite's own size.
    Spread size = 1;
    Spread rotation = 0;
    /// Per second.
    Spread spin = 0;
    /// Measures `rotation` from the way it flies, for a sprite that points up.
    bool alignToVelocity = false;
    /// Each particle takes one of these; white when there are none.
    std::vector<Color> colors;
    /// Factors over a life from 0 to 1.
    Curve<float> sizeOverLife;
    Curve<float> alphaOverLife;

    /// Particles move with the object, in place of staying behind in the world.
    bool localSpace = false;
    bool playOnEnable = true;
    /// Destroys the object once emission has ended and its particles, and those of its children, are gone.
    bool destroyWhenDone = false;
};

/// Emits, moves and draws many copies of one sprite. It leaves the game's random source untouched.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, int order = 0);

    ParticleSettings settings;

    /// Starts a round, here and in the systems of the object's children.
    void Play();
    /// Ends emission, here and in the children; the particles live on.
    void Stop();
    void Clear() { particles_.clear(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch, const Rect& view) const override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    void BeginRound();
    void Simulate(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    bool IsDone() const;
    /// From the space that the particles live in to the world.
    Affine ParticlesToWorld() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool played_ = false;
    /// The burst waits for the late update, by when the object has been placed.
    bool burstDue_ = false;
    bool prewarmDue_ = false;
    float roundTime_ = 0;
    float particlesOwed_ = 0;
};
