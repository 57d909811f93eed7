#pragma once

#include "engine/base/math.h"
#include "engine/render/gl/handle.h"

namespace rebloom::gl {

/// A small picture of the screen that holds the tint of the shadows, for the ground to multiply in.
/// Shadows that overlap in it grow no darker, and enlarging it softens them.
class ShadowMask {
public:
    static constexpr GLint textureUnit = 1;

    /// Clears it; drawing goes here, and keeps the darker colour, until `End`.
    void Begin(Vec2 screenSize);
    void End() const;

private:
    Vec2 size{0.0f};
    FramebufferHandle framebuffer;
    TextureHandle texture;
};

}  // namespace rebloom::gl
