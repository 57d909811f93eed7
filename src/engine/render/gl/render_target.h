#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/handle.h"

namespace rebloom::gl {

/// A picture to draw into. One with samples smooths its edges, and has depth and a stencil.
class RenderTarget {
public:
    explicit RenderTarget(int samples) : samples(samples) {}

    /// Drawing goes here from now on.
    void Use(Vec2 pixels);
    /// Copies its colours to wherever drawing goes.
    void CopyToCurrent() const;
    Bitmap ReadPixels() const;

private:
    void Attach(const RenderbufferHandle& buffer, GLenum format, GLenum attachment) const;

    int samples;
    int width = 0;
    int height = 0;
    FramebufferHandle framebuffer;
    RenderbufferHandle color;
    RenderbufferHandle depthAndStencil;
};

}  // namespace rebloom::gl
