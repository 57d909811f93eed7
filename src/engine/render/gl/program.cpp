#include "engine/render/gl/program.h"

#include <array>

#include "engine/base/log.h"

namespace rebloom::gl {

const ShaderSource surfaceShader{
    R"(
    layout(location = 0) in vec4 clipPosition;
    layout(location = 1) in vec2 cornerUv;
    layout(location = 2) in vec4 cornerSunny;
    layout(location = 3) in vec4 cornerShaded;
    out vec2 uv;
    out vec4 sunny;
    out vec4 shaded;

    void main() {
        gl_Position = clipPosition;
        uv = cornerUv;
        sunny = cornerSunny;
        shaded = cornerShaded;
    })",
    R"(
    const float shadeEnds = 0.53;
    const float sunBegins = 0.59;
    uniform sampler2D picture;
    in vec2 uv;
    in vec4 sunny;
    in vec4 shaded;
    out vec4 result;

    void main() {
        float sunshine = clamp((shaded.a - shadeEnds) / (sunBegins - shadeEnds), 0.0, 1.0);
        result = vec4(mix(shaded.rgb, sunny.rgb, sunshine), sunny.a);
    #if TEXTURED
        result *= texture(picture, uv);
    #endif
    })"};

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

void AttachShader(GLuint program, GLenum kind, const char* body, bool isTextured) {
    const std::array lines{"#version 300 es\nprecision highp float;\n",
                           isTextured ? "#define TEXTURED 1\n" : "#define TEXTURED 0\n", body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, lines.size(), lines.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const ShaderSource& source, bool isTextured) : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, source.vertex, isTextured);
    AttachShader(id, GL_FRAGMENT_SHADER, source.fragment, isTextured);
    glLinkProgram(id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        LogError("A shader does not build: {}", reason.data());
    }
    toClipLocation = glGetUniformLocation(id, "toClip");
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::Use(const Mat4& toClip) const {
    glUseProgram(id);
    glUniformMatrix4fv(toClipLocation, 1, GL_FALSE, &toClip[0][0]);
}

}  // namespace rebloom::gl
