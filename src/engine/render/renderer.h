#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace rebloom {

class Scene;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws scenes with OpenGL ES 3.0. A `Window` must be open for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws at the screen size of the scene's `Input`, into a picture of its own.
    DrawStats Draw(const Scene& scene);
    /// Copies the last picture to the window.
    void Present();
    /// Waits until the last picture is complete.
    void Finish();
    Bitmap ReadPixels();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace rebloom
