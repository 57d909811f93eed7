#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"

namespace rebloom {

/// A bitmap to draw with. It lives in memory, with or without a window; a renderer keeps its own
/// copy and brings that up to date with the rows written since.
class Texture {
public:
    enum class Sampling {
        /// Bilinear, clamped at the edges: for an atlas that is drawn near its own size.
        Atlas,
        /// Mipmapped and repeating.
        Tile,
    };

    struct Rows {
        int begin = 0;
        int end = 0;
    };

    Texture(Bitmap bitmap, Sampling sampling);
    /// All clear, and meant to be drawn from only where it has been written since: a renderer
    /// sends no other rows, which spares it most of a large page that is filled bit by bit.
    Texture(int width, int height, Sampling sampling);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Copies `patch`, which must fit, with its top left corner at (x, y).
    void Write(int x, int y, const Bitmap& patch);
    void Clear();

    const Bitmap& Pixels() const { return bitmap; }
    Sampling GetSampling() const { return sampling; }
    /// Never shared by two textures of one process.
    uint64_t Id() const { return id; }
    /// Grows with every change.
    size_t Version() const { return changes.size(); }
    Rows ChangedSince(size_t version) const;

private:
    Bitmap bitmap;
    Sampling sampling;
    uint64_t id;
    std::vector<Rows> changes;
};

}  // namespace rebloom
