/*
 * Advances the listed particle systems and draws each live particle as one textured quad.
 * `PaintSystem` evaluates the look's curves at the particle's share of life, skips what can't be
 * seen, and has `CardOf` turn the rest into a centre and two half edges, from which the four
 * corners follow.
 */
#include "engine/particles/particles.h"

#include "engine/particles/particle_system.h"
#include "engine/render/picture.h"

namespace rebloom {

namespace {

/// A particle's place in the world, and the ways from there to its right and its top edge.
struct Card {
    Vec3 center;
    Vec3 right;
    Vec3 up;
};

Card CardOf(const Particle& particle, Vec3 center, float size, const ParticleLook& look,
            const View& view) {
    const bool lies = look.facing == Facing::Ground;
    const Vec3 right = lies ? axis::right : view.Right();
    const Vec3 up = lies ? axis::forward : view.Up();
    // For `Travel` the angle runs from the card's up toward its right, so the top points along the
    // flight: straight right gives atan2(1, 0), 90 degrees, and the top edge lies to the right.
    // The particle's own angle is then ignored.
    const float angle = look.facing == Facing::Travel ? std::atan2(Dot(particle.Velocity(), right),
                                                                   Dot(particle.Velocity(), up))
                                                      : glm::radians(particle.Angle());
    const float half = size * 0.5f;
    const float sine = std::sin(angle) * half;
    const float cosine = std::cos(angle) * half;
    if (!lies) {
        // Drawn a little nearer than it is, so that the ground doesn't slice it.
        center += Normalized(view.Position() - center) * half;
    }
    // The edges turn clockwise as the angle grows. Stretch applies to the height alone.
    return {center, right * cosine - up * sine, (up * cosine + right * sine) * look.stretch};
}

void PaintSystem(const ParticleSystem& system, const PaintTarget& target) {
    const ParticleLook& look = system.look;
    const ParticleSprite* sprite = look.sprite;
    const DrawStyle style{sprite && sprite->sheet ? &sprite->sheet->AsTexture() : nullptr};
    const Vec3 origin = system.Origin();
    for (const Particle& particle : system.LiveParticles()) {
        // Stays below 1, as `MoveParticles` removes a particle once its age reaches its lifetime.
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * look.sizeOverLife(life);
        const Vec3 center = origin + particle.Position();
        // The longer side sets the bound, so that a tall sprite isn't dropped while its end is
        // still in view.
        if (size <= 0.0f || !target.view.MaySee(center, size * std::max(look.stretch, 1.0f))) {
            continue;
        }
        const Card card = CardOf(particle, center, size, look, target.view);
        const Color shade = look.colors.empty() ? colors::white : look.colors[particle.shade];
        Color color = shade * look.colorOverLife(life);
        // A curve may overshoot 0..1, which alpha must not.
        color.a *= Clamp01(look.alphaOverLife(life));
        const auto corner = [&](float x, float y) {
            // Rows count from the top while y points up, hence the flip. In a 4 by 4 grid, the
            // lower left corner of cell (2, 1) gets (2 + 0) / 4 and (1 + 1) / 4, so (0.5, 0.5).
            const Vec2 inCell = Vec2(1.0f + x, 1.0f - y) * 0.5f;
            return DrawVertex{.position = card.center + card.right * x + card.up * y,
                              .uv = sprite ? (sprite->cell + inCell) / sprite->grid : inCell,
                              .color = color,
                              .glow = look.glow};
        };
        target.world.AddQuad(style, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    }
}

}  // namespace

void Particles::Update(float seconds) {
    // `Advance` can take its system off this very list, so the walk has to allow removals.
    systems.ForEach([&](ParticleSystem& system) { system.Advance(seconds); });
}

void Particles::Paint(const PaintTarget& target) {
    systems.ForEach([&](const ParticleSystem& system) { PaintSystem(system, target); });
}

}  // namespace rebloom
