#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/surface_list.h"

namespace rebloom::gl {

/// Streams lists of triangles to the graphics context and draws them, a call for each batch.
class TriangleDrawer {
public:
    TriangleDrawer();

    /// Sends the vertices, whose passes can then be drawn.
    void Load(const SurfaceList& list);
    void Draw(const SurfaceList& list, SurfaceList::Pass pass);
    void Draw(const DrawList& list, const Mat4& toClip, GLenum depthTest);
    /// What was drawn since the last call.
    DrawStats EndFrame();

private:
    /// The buffers for one kind of vertex.
    struct Buffers {
        void Bind() const;

        VertexArrayHandle layout;
        BufferHandle vertices;
        BufferHandle indices;
    };

    struct Programs {
        Programs(const ShaderSource& source, bool isShadowed)
            : plain(source, {false, isShadowed}), textured(source, {true, isShadowed}) {}

        Program plain;
        Program textured;
    };

    /// Draws from the buffers that are bound.
    void Draw(const IndexList& list, const Programs& programs, const Mat4& toClip,
              GLenum depthTest);

    Buffers surfaces;
    Buffers paint;
    Programs standingPrograms{surfaceShader, false};
    Programs groundPrograms{surfaceShader, true};
    Programs paintPrograms{paintShader, false};
    TextureCache textures;
    DrawStats stats;
};

}  // namespace rebloom::gl
