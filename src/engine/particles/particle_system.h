#pragma once

#include "engine/particles/emitter_shape.h"
#include "engine/particles/particle_look.h"
#include "engine/scene/component.h"

namespace rebloom {

/// Four floats that each operation takes in one step.
using Lanes = float __attribute__((vector_size(16)));

/// The angle rides along with the position and the spin with the velocity, so that a particle
/// moves in two four-wide steps.
struct Particle {
    Lanes placement;  // the position, then the angle in degrees
    Lanes motion;     // the velocity, then the spin in degrees a second
    float age = 0.0f;
    float lifetime;
    float size;
    int shade;  // which of the look's colors

    Vec3 Position() const { return {placement[0], placement[1], placement[2]}; }
    float Angle() const { return placement[3]; }
    Vec3 Velocity() const { return {motion[0], motion[1], motion[2]}; }
};

/// Emits and moves particles on scaled time (see docs/particles.md). A `Vec2` is the range from
/// which each particle draws its own value. Lengths grow with the object's scale. The operations
/// take in the active systems below this one; switching an object off clears its particles.
class ParticleSystem : public Component {
public:
    /// How long it emits, in seconds; with `loop`, the time from one burst to the next.
    float duration = 0.0f;
    bool loop = false;
    float delay = 0.0f;
    /// Particles a second.
    float rate = 0.0f;
    /// Particles at the start.
    int burst = 0;
    int maxParticles = 64;
    EmitterShape shape;

    Vec2 lifetime{1.0f};
    Vec2 speed{0.0f};
    Vec2 size{1.0f};
    Vec2 angle{0.0f};
    Vec2 spin{0.0f};  // degrees a second
    /// An acceleration, such as gravity, lift or wind.
    Vec3 force{0.0f};
    /// How quickly speed is lost, per second.
    float drag = 0.0f;
    /// With a value, particles rebound from the height 0 with this share of their speed.
    std::optional<float> bounce;
    /// Particles move along with the object, where else they stay behind.
    bool follows = false;
    ParticleLook look;

    bool playsWhenEnabled = false;
    /// Switches the object off once it and the systems below it have played out.
    bool deactivatesAtEnd = false;

    FIELDS(duration, loop, delay, rate, burst, maxParticles, shape, lifetime, speed, size, angle,
           spin, force, drag, bounce, follows, look, playsWhenEnabled, deactivatesAtEnd)

    /// Starts emitting anew, keeping the live particles. A loop that is emitting just goes on.
    void Play();
    /// Stops emitting; the live particles play out.
    void Stop();
    /// Removes the live particles; emitting goes on.
    void Clear();
    /// Whether anything is still emitting or in the air.
    bool IsAlive() const;

    /// This system's own.
    std::span<const Particle> LiveParticles() const { return particles; }
    /// What a particle's position counts from.
    Vec3 Origin() const { return follows ? Position() : Vec3(0.0f); }

    void Check(Problems& problems) const override;

private:
    friend class Particles;

    void OnEnable() override;
    void OnDisable() override;

    template <class Visit>
    void ForEachSystem(Visit visit) const;
    float Scale() const { return std::abs(Object().WorldScale().y); }
    void BeginEmitting();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    /// Turns back those that have sunk below the height 0 on their way down.
    void Rebound(float keptShare);
    void EmitDue(float seconds);
    void Emit(int count);
    void Retire();

    std::vector<Particle> particles;
    float clock = 0.0f;  // negative during the delay
    float owedParticles = 0.0f;
    bool isBurstDue = false;
    bool isEmitting = false;
    bool isListed = false;
};

}  // namespace rebloom
