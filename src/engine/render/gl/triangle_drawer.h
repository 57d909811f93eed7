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
    /// The buffers and programs for one kind of vertex.
    struct Pipeline {
        explicit Pipeline(const ShaderSource& source)
            : plain(source, false), textured(source, true) {}

        void Bind() const;

        VertexArrayHandle layout;
        BufferHandle vertices;
        BufferHandle indices;
        Program plain;
        Program textured;
    };

    void Draw(const Pipeline& pipeline, const IndexList& list, const Mat4& toClip,
              GLenum depthTest);

    Pipeline surfaces{surfaceShader};
    Pipeline paint{paintShader};
    TextureCache textures;
    DrawStats stats;
};

}  // namespace rebloom::gl
