/*
 * Keeps a framebuffer whose storage follows the size asked for in Use, to be drawn into and then
 * copied on or read back. Use has to come first, as the other methods work with the size it
 * stored.
 */
#include "engine/render/gl/render_target.h"

#include "engine/base/log.h"

namespace rebloom::gl {

void RenderTarget::Use(Vec2 pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    if (pixels != Vec2(width, height)) {
        width = static_cast<int>(pixels.x);
        height = static_cast<int>(pixels.y);
        Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        if (samples > 0) {
            Attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            LogWarning("Can't draw a picture of {} by {} pixels", width, height);
        }
    }
    glViewport(0, 0, width, height);
}

void RenderTarget::CopyToCurrent() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    // Only the read side was rebound, so the caller's draw framebuffer is the destination. The two
    // rectangles must be equal for samples to be merged.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Works only on a target without samples, since the context refuses to read multisampled pixels
// directly.
Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The context gives the bottom row first, a bitmap starts at the top. Of 5 rows, 0 and 4 swap,
    // then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        Pixel* row = &bitmap.At(0, y);
        std::swap_ranges(row, row + width, &bitmap.At(0, height - 1 - y));
    }
    for (Pixel& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}

void RenderTarget::Attach(const RenderbufferHandle& buffer, GLenum format,
                          GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace rebloom::gl
