#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace rebloom {

class MeshRenderer;
class View;
struct Sunlight;

/// A corner that is projected and lit, but for the choice between its two tones.
struct SurfaceVertex {
    Vec4 clipPosition;
    Vec2 uv;
    /// Multiplied by its alpha.
    Pixel sunny;
    /// Its alpha tells how squarely the corner faces the sun: 128 is edge on.
    Pixel shaded;
};

/// Models' triangles for one frame, in one buffer. They are placed, culled and lit here, on the
/// processor, so that any number of different small parts costs one draw call, and so that a
/// renderer without a graphics card never meets the half that faces away.
class SurfaceList {
public:
    /// In drawing order. The ground is every triangle that lies low, and takes the shadows.
    enum Pass { ground, standing, blendedGround, blended, passCount };

    /// Adds what the view sees of one material slot.
    void Add(const MeshRenderer& renderer, int slot, const View& view, const Sunlight& sun);
    void Clear();

    std::span<const SurfaceVertex> Vertices() const { return vertices; }
    const IndexList& Triangles(Pass pass) const { return passes[pass]; }

private:
    struct Emitted {
        uint32_t index;
        /// A bit for each edge of the screen that it lies beyond, and one for lying low.
        uint32_t flags;
    };

    std::vector<SurfaceVertex> vertices;
    std::array<IndexList, passCount> passes;
    /// By vertex of the mesh that is being added.
    std::vector<Emitted> emitted;
};

}  // namespace rebloom
