#include "engine/render/renderer.h"

#include "engine/render/frame.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shadow_mask.h"
#include "engine/render/gl/triangle_drawer.h"

namespace rebloom {
namespace {

constexpr int edgeSamples = 4;

/// Every list is in premultiplied alpha. Each pass that blends sets this up for itself, whatever
/// the frame before left: a context starts with blending off, and a screen with no world in it
/// draws no other pass before its interface.
void UseBlending() {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GLenum DepthTestOf(OutlineMode mode) {
    switch (mode) {
        case OutlineMode::visibleParts:
            return GL_LEQUAL;
        case OutlineMode::hiddenParts:
            return GL_GREATER;
        case OutlineMode::whole:
            break;
    }
    return GL_ALWAYS;
}

/// Each outline stamps its object's shape, and then its own line, into the stencil: the line stays
/// outside the shape, and never blends over itself.
void DrawOutlines(const Frame& frame, gl::TriangleDrawer& drawer) {
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    GLint stamp = 0;
    for (const Frame::Outline& outline : frame.outlines) {
        glStencilFunc(GL_NOTEQUAL, ++stamp, 0xff);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawer.Draw(outline.mask, frame.worldToClip, GL_ALWAYS);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        drawer.Draw(outline.line, frame.worldToClip, DepthTestOf(outline.mode));
    }
    glDisable(GL_STENCIL_TEST);
}

void DrawWorld(const Frame& frame, gl::TriangleDrawer& drawer) {
    glDepthMask(GL_TRUE);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    drawer.Load(frame.surfaces);
    // The ground is many pixels and the rest is many triangles. A renderer on the processor fills
    // the one on its other cores while this thread sets up the other.
    drawer.Draw(frame.surfaces, SurfaceList::ground);
    glFlush();
    drawer.Draw(frame.surfaces, SurfaceList::standing);
    glFlush();

    glDepthMask(GL_FALSE);
    UseBlending();
    drawer.Draw(frame.surfaces, SurfaceList::blendedGround);
    drawer.Draw(frame.surfaces, SurfaceList::blended);
    DrawOutlines(frame, drawer);
    drawer.Draw(frame.world, frame.worldToClip, GL_LEQUAL);
}

void DrawScreen(const Frame& frame, gl::TriangleDrawer& drawer) {
    const Mat4 pixelsToClip = Compose({-1.0f, -1.0f, 0.0f}, Yaw(0.0f), {2.0f / frame.size, 0.0f});
    glDisable(GL_DEPTH_TEST);
    UseBlending();
    drawer.Draw(frame.screen, pixelsToClip, GL_ALWAYS);
}

}  // namespace

struct Renderer::State {
    Frame frame;
    gl::TriangleDrawer drawer;
    gl::ShadowMask shadows;
    gl::RenderTarget world{edgeSamples};
    /// The world with its samples merged, and the interface, whose edges are soft already.
    gl::RenderTarget picture{0};
};

Renderer::Renderer() : state(std::make_unique<State>()) {
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(const Scene& scene) {
    auto& [frame, drawer, shadows, world, picture] = *state;
    frame.Compose(scene);

    // A screen with no world in it, such as a loading screen, needs neither the shadows nor the
    // many samples, whose first use costs a renderer on the processor more than the rest.
    if (frame.HasWorld()) {
        shadows.Begin(frame.size);
        drawer.Draw(frame.shadows, frame.worldToClip, GL_ALWAYS);
        shadows.End();

        world.Use(frame.size);
        DrawWorld(frame, drawer);
        picture.Use(frame.size);
        world.CopyToCurrent();
    } else {
        picture.Use(frame.size);
        glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawScreen(frame, drawer);
    return drawer.EndFrame();
}

void Renderer::Present() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    state->picture.CopyToCurrent();
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadPixels() {
    return state->picture.ReadPixels();
}

}  // namespace rebloom
