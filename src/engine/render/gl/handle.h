/*
 * Ties the name of a graphics object to a C++ lifetime: made in the constructor, deleted in the
 * destructor. The context must be current at both moments.
 */
#pragma once

#include <GLES3/gl3.h>

namespace rebloom::gl {

/// Owns one object of the graphics context.
template <void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { generate(1, &id); }
    ~Handle() { destroy(1, &id); }
    // A copy would hold the same name, and the second destructor would delete it again.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace rebloom::gl
