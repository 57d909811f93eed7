#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace rebloom {

/// A renderer with a context of its own and no display, for tools and tests.
class OffscreenRenderer {
public:
    /// Null when OpenGL ES 3.0 is missing, which `error` tells.
    static std::unique_ptr<OffscreenRenderer> Open(std::string& error) {
        std::unique_ptr<Window> context = Window::OpenOffscreen(error);
        return context ? std::make_unique<OffscreenRenderer>(std::move(context)) : nullptr;
    }

    explicit OffscreenRenderer(std::unique_ptr<Window> context) : context(std::move(context)) {}

    DrawStats Draw(const Scene& scene) { return renderer.Draw(scene); }
    void Finish() { renderer.Finish(); }
    Bitmap ReadPixels() { return renderer.ReadPixels(); }

private:
    std::unique_ptr<Window> context;
    Renderer renderer;
};

}  // namespace rebloom
