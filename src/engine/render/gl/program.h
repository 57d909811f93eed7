#pragma once

#include "engine/base/math.h"
#include "engine/render/gl/handle.h"

namespace rebloom::gl {

struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

/// Draws `SurfaceVertex` triangles in two tones.
extern const ShaderSource surfaceShader;
/// Draws `DrawVertex` triangles.
extern const ShaderSource paintShader;

struct Features {
    bool isTextured = false;
    bool isShadowed = false;
};

/// A linked pair of shaders. Every one puts out colours that are multiplied by their alpha.
class Program {
public:
    Program(const ShaderSource& source, Features features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use(const Mat4& toClip) const;

private:
    GLuint id;
    GLint toClipLocation;
};

}  // namespace rebloom::gl
