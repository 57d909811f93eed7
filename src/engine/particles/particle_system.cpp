/*
 * Runs one particle system: playing it, emitting by rate and burst, moving its particles and
 * taking it off the service's list when it has played out. `BeginEmitting` puts the system on the
 * `Particles` list, and `Advance` then moves the live particles, emits what is due and checks for
 * the end. The public operations walk the object's subtree through `AnySystem`, while stepping
 * concerns this system alone. Positions are stored relative to `Origin`.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particles.h"

namespace rebloom {

REGISTER_COMPONENT(ParticleSystem);

namespace {

/// Whether `test` holds for an active system on `object` or below it. Stops at the first.
template <class Test>
bool AnySystem(const SceneObject& object, const Test& test) {
    auto* system = object.GetComponent<ParticleSystem>();
    if (system && system->IsEnabled() && object.IsActive() && test(*system)) {
        return true;
    }
    return std::ranges::any_of(object.Children(), [&](const SceneObject* child) {
        // A child that is switched off hides its whole branch, so the walk doesn't enter it.
        return child->IsActiveSelf() && AnySystem(*child, test);
    });
}

}  // namespace

// Answers false for each system, so that the search never stops early and visits them all.
template <class Visit>
void ParticleSystem::ForEachSystem(Visit visit) const {
    AnySystem(Object(), [&](ParticleSystem& system) {
        visit(system);
        return false;
    });
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) { system.BeginEmitting(); });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
    return AnySystem(Object(), [](const ParticleSystem& system) {
        return system.isEmitting || !system.particles.empty();
    });
}

void ParticleSystem::Check(Problems& problems) const {
    problems.Require(lifetime.x > 0.0f && lifetime.y > 0.0f, "lifetime", "must be above 0");
    problems.Require(maxParticles > 0, "maxParticles", "must be above 0");
    // With no duration the clock would reach the end at every step, and a burst would follow each
    // frame.
    problems.Require(!loop || burst == 0 || duration > 0.0f, "duration",
                     "must be above 0 for a burst that repeats");
}

void ParticleSystem::OnEnable() {
    if (playsWhenEnabled) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    particles.clear();
    isEmitting = false;
    Retire();
}

// Starts the clock below zero for the delay. A system that isn't looping begins again even while
// it emits, with its burst due once more.
void ParticleSystem::BeginEmitting() {
    if (loop && isEmitting) {
        return;
    }
    // `Emit` stays within this number, so adding particles doesn't reallocate while the limit is
    // unchanged.
    particles.reserve(maxParticles);
    clock = -delay;
    owedParticles = 0.0f;
    isBurstDue = isEmitting = true;
    // The system may still be listed with its last particles in the air; listing it again would
    // advance it twice a frame.
    if (!std::exchange(isListed, true)) {
        GetScene().Get<Particles>().systems.Add(*this);
    }
}

void ParticleSystem::Retire() {
    if (std::exchange(isListed, false)) {
        GetScene().Get<Particles>().systems.Remove(*this);
    }
}

// Moves before it emits, so new particles are first drawn at their birthplace with age 0.
void ParticleSystem::Advance(float seconds) {
    if (!particles.empty()) {
        MoveParticles(seconds);
    }
    if (isEmitting) {
        EmitDue(seconds);
    }
    if (isEmitting || !particles.empty()) {
        return;
    }
    if (!deactivatesAtEnd) {
        // A system that is to switch its object off stays listed after its own end, since it has
        // to keep asking whether those below have finished.
        Retire();
    } else if (!IsAlive()) {
        Object().SetActive(false);
    }
}

// Ages and moves the particles and closes the gaps of the expired in the same pass. Drag decays
// exponentially, so frame length doesn't change what it keeps: a drag of 2 over half a second
// leaves exp(-1), about 0.37 of the speed.
void ParticleSystem::MoveParticles(float seconds) {
    // Without drag all speed is kept, and without a force the push is that same zero: neither
    // needs working out, nor the scale looking up.
    const float keptSpeed = drag == 0.0f ? 1.0f : std::exp(-drag * seconds);
    const Vec3 push = force == Vec3(0.0f) ? force : force * (Scale() * seconds);
    // The spin rides along unchanged: times 1, plus -0, which keeps even a -0 as it is.
    const Lanes keptMotion{keptSpeed, keptSpeed, keptSpeed, 1.0f};
    const Lanes pushedMotion{push.x, push.y, push.z, -0.0f};
    // Survivors slide down to `kept` in their old order. If the second of three expires, the third
    // is copied into its place and the tail is erased.
    auto kept = particles.begin();
    for (Particle& particle : particles) {
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            continue;
        }
        // The velocity changes first and the new one moves the particle.
        particle.motion = particle.motion * keptMotion + pushedMotion;
        particle.placement += particle.motion * seconds;
        if (&*kept != &particle) {
            *kept = particle;
        }
        ++kept;
    }
    particles.erase(kept, particles.end());
    if (bounce) {
        Rebound(*bounce);
    }
}

void ParticleSystem::Rebound(float keptShare) {
    // Positions count from the origin, so for a system that follows its object at height 3 the
    // world's height 0 is at -3.
    const float floor = -Origin().y;
    const Lanes rebounded{keptShare, -keptShare, keptShare, keptShare};
    for (Particle& particle : particles) {
        // Those already rising are left alone, or a second flip would send them back down. With a
        // share of 0.5, a fall at 4 becomes a rise at 2.
        if (particle.placement[1] < floor && particle.motion[1] < 0.0f) {
            particle.placement[1] = floor;
            particle.motion *= rebounded;
        }
    }
}

void ParticleSystem::EmitDue(float seconds) {
    // Time within the delay earns no particles. From a clock of -0.25, a step of 0.5 at a rate of
    // 10 earns 2.5: two are emitted and 0.5 stays owed.
    const float before = std::max(clock, 0.0f);
    clock += seconds;
    if (clock < 0.0f) {
        return;
    }
    // A single run earns nothing past its duration. A loop counts the overshoot now, and the
    // wrapped clock then starts behind it, so no time counts twice.
    owedParticles += rate * ((loop ? clock : std::min(clock, duration)) - before);
    const int streamed = static_cast<int>(owedParticles);
    owedParticles -= static_cast<float>(streamed);
    Emit(streamed + (std::exchange(isBurstDue, false) ? burst : 0));
    if (clock >= duration) {
        // Keeps the overshoot, so that loops don't drift: 2.5 of a duration of 2 goes on at 0.5.
        // The next burst comes with the next step.
        clock = duration > 0.0f ? Repeat(clock, duration) : 0.0f;
        isBurstDue = isEmitting = loop;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not postponed: `EmitDue` has already taken them off
    // what is owed.
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    if (count <= 0) {
        return;
    }
    Random& random = GetScene().looks;
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const float scale = Scale();
    for (; count > 0; --count) {
        // Drawn in this order, so that one seed gives the same particles.
        const EmitterShape::Birth birth = shape.Pick(random);
        const float birthSpeed = within(speed) * scale;
        const int shade =
            look.colors.empty() ? 0 : random.Range(0, static_cast<int>(look.colors.size()));
        const float birthSize = within(size) * scale;
        const float birthAngle = within(angle);
        const float birthSpin = within(spin);
        const float birthLifetime = within(lifetime);
        const Vec3 position = Object().TransformPoint(birth.position) - Origin();
        // Takes the object's rotation without its scale, which `birthSpeed` already contains.
        const Vec3 velocity = Object().Rotation() * birth.direction * birthSpeed;
        particles.push_back({
            .placement = Lanes{position.x, position.y, position.z, birthAngle},
            .motion = Lanes{velocity.x, velocity.y, velocity.z, birthSpin},
            .lifetime = birthLifetime,
            .size = birthSize,
            .shade = shade,
        });
    }
}

}  // namespace rebloom
