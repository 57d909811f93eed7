/*
 * Holds the sources of two shader pairs and builds them into programs. One source serves several
 * variants: the features become preprocessor defines ahead of each body, and the constructor
 * compiles, links and sets the sampler that never changes. Afterwards Use selects the program and
 * hands it the matrix.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/base/log.h"
#include "engine/render/gl/shadow_mask.h"

namespace rebloom::gl {

// The alpha of `shaded` carries the light rather than opacity: up to 0.53 the shaded colour shows,
// from 0.59 the sunny one, and 0.56 mixes them half and half. `textureProj` divides by the third
// part of `screenPoint`, so clip x from -w to w becomes 0 to 1 across the shadow picture.
const ShaderSource surfaceShader{
    R"(
    layout(location = 0) in vec4 clipPosition;
    layout(location = 1) in vec2 cornerUv;
    layout(location = 2) in vec4 cornerSunny;
    layout(location = 3) in vec4 cornerShaded;
    out vec2 uv;
    out vec4 sunny;
    out vec4 shaded;
    out vec3 screenPoint;

    void main() {
        gl_Position = clipPosition;
        uv = cornerUv;
        sunny = cornerSunny;
        shaded = cornerShaded;
        screenPoint = vec3(clipPosition.xy + clipPosition.w, 2.0 * clipPosition.w);
    })",
    R"(
    const float shadeEnds = 0.53;
    const float sunBegins = 0.59;
    uniform sampler2D picture;
    uniform sampler2D shadows;
    in vec2 uv;
    in vec4 sunny;
    in vec4 shaded;
    in vec3 screenPoint;
    out vec4 result;

    void main() {
        float sunshine = clamp((shaded.a - shadeEnds) / (sunBegins - shadeEnds), 0.0, 1.0);
        result = vec4(mix(shaded.rgb, sunny.rgb, sunshine), sunny.a);
    #if TEXTURED
        result *= texture(picture, uv);
    #endif
    #if SHADOWED
        result.rgb *= textureProj(shadows, screenPoint).rgb;
    #endif
    })"};

// Glow takes away alpha but not colour: at alpha 0.5 and glow 1 the colour is halved and the alpha
// is 0, so premultiplied blending adds it without dimming what lies behind.
const ShaderSource paintShader{
    R"(
    uniform mat4 toClip;
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec2 cornerUv;
    layout(location = 2) in vec4 color;
    layout(location = 3) in vec2 greyAndGlow;
    out vec3 uvAndGrey;
    out vec4 tint;

    void main() {
        gl_Position = toClip * vec4(position, 1.0);
        uvAndGrey = vec3(cornerUv, greyAndGlow.x);
        tint = vec4(color.rgb, 1.0 - greyAndGlow.y) * color.a;
    })",
    R"(
    uniform sampler2D picture;
    in vec3 uvAndGrey;
    in vec4 tint;
    out vec4 result;

    void main() {
        result = tint;
    #if TEXTURED
        result *= texture(picture, uvAndGrey.xy);
    #endif
        result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), uvAndGrey.z);
    })"};

namespace {

void AttachShader(GLuint program, GLenum kind, const char* body, Features features) {
    const std::string head = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define SHADOWED {:d}\nprecision highp float;\n",
        features.isTextured, features.isShadowed);
    // The head must come first, as GLSL wants `#version` before all else.
    const std::array lines{head.c_str(), body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, lines.size(), lines.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const ShaderSource& source, Features features) : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, source.vertex, features);
    AttachShader(id, GL_FRAGMENT_SHADER, source.fragment, features);
    glLinkProgram(id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    // Compiling isn't checked by itself, but a shader that fails to compile makes the link fail
    // too, and so ends up here.
    if (!isLinked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        LogError("A shader does not build: {}", reason.data());
    }
    // The surface shader has no such uniform, as its vertices are already in clip space. The
    // location is then -1, which setting a uniform silently ignores.
    toClipLocation = glGetUniformLocation(id, "toClip");
    // A uniform is set on the program in use, so this has to precede the next line.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "shadows"), ShadowMask::textureUnit);
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::Use(const Mat4& toClip) const {
    glUseProgram(id);
    glUniformMatrix4fv(toClipLocation, 1, GL_FALSE, &toClip[0][0]);
}

}  // namespace rebloom::gl
