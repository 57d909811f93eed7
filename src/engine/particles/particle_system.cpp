#include "engine/particles/particle_system.h"

#include "engine/particles/particles.h"

namespace rebloom {

REGISTER_COMPONENT(ParticleSystem);

template <class Visit>
void ParticleSystem::ForEachSystem(Visit visit) const {
    Object().ForEachObject(Search::ActiveOnly, [&](const SceneObject& object) {
        auto* system = object.GetComponent<ParticleSystem>();
        if (system && system->IsEnabled() && object.IsActive()) {
            visit(*system);
        }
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
    bool isAlive = false;
    ForEachSystem([&](const ParticleSystem& system) {
        isAlive = isAlive || system.isEmitting || !system.particles.empty();
    });
    return isAlive;
}

void ParticleSystem::Check(Problems& problems) const {
    problems.Require(lifetime.x > 0.0f && lifetime.y > 0.0f, "lifetime", "must be above 0");
    problems.Require(maxParticles > 0, "maxParticles", "must be above 0");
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

void ParticleSystem::BeginEmitting() {
    if (loop && isEmitting) {
        return;
    }
    particles.reserve(maxParticles);
    clock = -delay;
    owedParticles = 0.0f;
    isBurstDue = isEmitting = true;
    if (!std::exchange(isListed, true)) {
        GetScene().Get<Particles>().systems.Add(*this);
    }
}

void ParticleSystem::Retire() {
    if (std::exchange(isListed, false)) {
        GetScene().Get<Particles>().systems.Remove(*this);
    }
}

void ParticleSystem::Advance(float seconds) {
    MoveParticles(seconds);
    if (isEmitting) {
        EmitDue(seconds);
    }
    if (isEmitting || !particles.empty()) {
        return;
    }
    if (!deactivatesAtEnd) {
        Retire();
    } else if (!IsAlive()) {
        Object().SetActive(false);
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    const Vec3 push = force * (Scale() * seconds);
    const float keptSpeed = std::exp(-drag * seconds);
    const float floor = -Origin().y;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = particle.velocity * keptSpeed + push;
        particle.position += particle.velocity * seconds;
        if (bounce && particle.position.y < floor && particle.velocity.y < 0.0f) {
            particle.position.y = floor;
            particle.velocity *= Vec3(*bounce, -*bounce, *bounce);
            particle.spin *= *bounce;
        }
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float before = std::max(clock, 0.0f);
    clock += seconds;
    if (clock < 0.0f) {
        return;
    }
    owedParticles += rate * ((loop ? clock : std::min(clock, duration)) - before);
    const int streamed = static_cast<int>(owedParticles);
    owedParticles -= static_cast<float>(streamed);
    Emit(streamed + (std::exchange(isBurstDue, false) ? burst : 0));
    if (clock >= duration) {
        clock = duration > 0.0f ? Repeat(clock, duration) : 0.0f;
        isBurstDue = isEmitting = loop;
    }
}

void ParticleSystem::Emit(int count) {
    Random& random = GetScene().looks;
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const float scale = Scale();
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        const EmitterShape::Birth birth = shape.Pick(random);
        particles.push_back({
            .position = Object().TransformPoint(birth.position) - Origin(),
            .velocity = Object().Rotation() * birth.direction * (within(speed) * scale),
            .color = look.colors.empty() ? colors::white : random.Pick(look.colors),
            .size = within(size) * scale,
            .angle = within(angle),
            .spin = within(spin),
            .lifetime = within(lifetime),
        });
    }
}

}  // namespace rebloom
