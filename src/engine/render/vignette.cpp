/*
 * Draws a darkening frame as rings of quads whose opacity grows outwards. The component is on the
 * stage's list only while enabled.
 */
#include "engine/render/vignette.h"

#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/render/stage.h"

namespace rebloom {

REGISTER_COMPONENT(Vignette);

// Rings of triangles leave the middle of the screen untouched, which a full-screen pass would not.
void Vignette::Paint(Vec2 screenSize, DrawList& screen) const {
    constexpr int rings = 4;
    constexpr int spokes = 24;
    // In units of half the screen a corner lies at (1, 1), the root of 2 from the centre; the rest
    // is a small margin.
    constexpr float pastCorners = 1.02f * std::numbers::sqrt2_v<float>;
    if (amount <= 0.0f) {
        return;
    }

    const auto corner = [&](int ring, int spoke) {
        const float depth = static_cast<float>(ring) / rings;
        const float radius = pastCorners * Lerp(1.0f - Clamp01(softness), 1.0f, depth);
        const float angle = 2.0f * pi * spoke / spokes;
        const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * radius;
        // Squaring the depth makes a gentle start: with an amount of 0.25, the middle ring gets
        // 0.25 * 0.5 * 0.5 = 0.0625 of the colour's alpha.
        return DrawVertex{.position = {(offset + 1.0f) * screenSize / 2.0f, 0.0f},
                          .color = color.WithAlpha(color.a * Clamp01(amount) * depth * depth)};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int spoke = 0; spoke < spokes; ++spoke) {
            screen.AddQuad({}, {corner(ring, spoke), corner(ring, spoke + 1),
                                corner(ring + 1, spoke + 1), corner(ring + 1, spoke)});
        }
    }
}

void Vignette::OnEnable() {
    GetScene().Get<Stage>().vignettes.Add(*this);
}

void Vignette::OnDisable() {
    GetScene().Get<Stage>().vignettes.Remove(*this);
}

}  // namespace rebloom
