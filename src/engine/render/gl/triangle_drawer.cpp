/*
 * Keeps two sets of buffers, for surfaces and for paint, whose vertex layouts the constructor
 * describes once. Both public `Draw` methods bind their set and end in the private one, which
 * sends the indices and issues a call for each batch. `Load` must come before the surface passes,
 * since those send indices alone. Counts gather in `stats` until `EndFrame` hands them over.
 */
#include "engine/render/gl/triangle_drawer.h"

#include <cstddef>
#include <utility>

namespace rebloom::gl {
namespace {

struct Attribute {
    size_t offset;
    GLint count;
    GLenum type = GL_FLOAT;
};

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Locations are numbered by the order of the list, so that order must match the shader's inputs.
// Whatever isn't a float is normalised: a byte of 255 arrives as 1.0.
void DescribeVertex(size_t size, std::initializer_list<Attribute> attributes) {
    GLuint location = 0;
    for (const auto& [offset, count, type] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, size,
                              BufferOffset(offset));
    }
}

void Stream(GLenum target, auto items) {
    glBufferData(target, items.size_bytes(), items.data(), GL_STREAM_DRAW);
}

}  // namespace

// The vertex array goes first, because the index buffer's binding is stored in whichever vertex
// array is bound. The vertex buffer has to be bound too, as `Stream` writes to the bound target.
void TriangleDrawer::Buffers::Bind() const {
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
}

TriangleDrawer::TriangleDrawer() {
    surfaces.Bind();
    DescribeVertex(sizeof(SurfaceVertex), {{offsetof(SurfaceVertex, clipPosition), 4},
                                           {offsetof(SurfaceVertex, uv), 2},
                                           {offsetof(SurfaceVertex, sunny), 4, GL_UNSIGNED_BYTE},
                                           {offsetof(SurfaceVertex, shaded), 4, GL_UNSIGNED_BYTE}});
    paint.Bind();
    DescribeVertex(sizeof(DrawVertex), {{offsetof(DrawVertex, position), 3},
                                        {offsetof(DrawVertex, uv), 2},
                                        {offsetof(DrawVertex, color), 4},
                                        {offsetof(DrawVertex, grey), 2}});
}

void TriangleDrawer::Draw(const IndexList& list, const Programs& programs, const Mat4& toClip,
                          GLenum depthTest) {
    if (list.Indices().empty()) {
        return;
    }
    // Every batch reads from this one upload. Offsets are in bytes, so a batch whose first index
    // is 6 starts at byte 24.
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    for (const auto& [style, firstIndex, indexCount] : list.Batches()) {
        if (style.texture) {
            textures.Bind(*style.texture);
        }
        (style.texture ? programs.textured : programs.plain).Use(toClip);
        // Set anew for each batch, so that an `onTop` batch doesn't leave its depth test to the
        // next.
        glDepthFunc(style.onTop ? GL_ALWAYS : depthTest);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += indexCount / 3;
    }
}

void TriangleDrawer::Load(const SurfaceList& list) {
    surfaces.Bind();
    Stream(GL_ARRAY_BUFFER, list.Vertices());
}

void TriangleDrawer::Draw(const SurfaceList& list, SurfaceList::Pass pass) {
    const bool isGround = pass == SurfaceList::ground || pass == SurfaceList::blendedGround;
    surfaces.Bind();
    // The identity matrix leaves `clipPosition` as it was loaded.
    Draw(list.Triangles(pass), isGround ? groundPrograms : standingPrograms, Mat4(1.0f), GL_LEQUAL);
}

void TriangleDrawer::Draw(const DrawList& list, const Mat4& toClip, GLenum depthTest) {
    paint.Bind();
    Stream(GL_ARRAY_BUFFER, list.Vertices());
    Draw(list, paintPrograms, toClip, depthTest);
}

DrawStats TriangleDrawer::EndFrame() {
    textures.EndFrame();
    return std::exchange(stats, {});
}

}  // namespace rebloom::gl
