#pragma once

#include <unordered_map>

#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace rebloom::gl {

/// The graphics context's copies of textures, with their colours multiplied by their alpha so that
/// filtering leaves no dark fringe.
class TextureCache {
public:
    /// Brings its copy up to date first.
    void Bind(const Texture& texture);
    /// Drops the copies that have long been unused, whose textures may be gone.
    void EndFrame();

private:
    struct Copy {
        TextureHandle handle;
        size_t version = 0;
        int idleFrames = 0;
    };

    std::unordered_map<uint64_t, Copy> copies;
};

}  // namespace rebloom::gl
