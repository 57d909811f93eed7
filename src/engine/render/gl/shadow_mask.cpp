/*
 * Prepares a reduced picture for shadows to be drawn into between Begin and End, and leaves it on
 * a texture unit of its own for the surface shader to read.
 */
#include "engine/render/gl/shadow_mask.h"

namespace rebloom::gl {
namespace {

constexpr float maskHeight = 320.0f;

}  // namespace

void ShadowMask::Begin(Vec2 screenSize) {
    // Never enlarges: 1280 by 640 becomes 640 by 320, while a screen 300 high keeps its size.
    const Vec2 wanted = glm::ceil(screenSize * std::min(maskHeight / screenSize.y, 1.0f));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    if (size != wanted) {
        size = wanted;
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        glBindTexture(GL_TEXTURE_2D, texture.Id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // TextureCache binds to whichever unit is active, and would otherwise replace the mask.
        glActiveTexture(GL_TEXTURE0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(),
                               0);
    }
    glViewport(0, 0, size.x, size.y);
    // White changes nothing when multiplied in, and any tint wins over it under GL_MIN.
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendEquation(GL_MIN);
}

void ShadowMask::End() const {
    glBlendEquation(GL_FUNC_ADD);
}

}  // namespace rebloom::gl
