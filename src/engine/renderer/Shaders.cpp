/*
 * Compiles and links GLSL programs from sources that are built into the binary. A `Program` puts a
 * preamble of defines before the vertex and the fragment source of one name, compiles both, links
 * them and ties the map samplers to their texture units. If the driver refuses a step, a
 * `FatalError` carries its log. Uniform locations are looked up when first set and then kept.
 */
#include "engine/renderer/Shaders.h"

#include "engine/animation/Rig.h"
#include "engine/base/Errors.h"
#include "engine/graphics/Light.h"
#include "engine/scenery/StoredLight.h"

namespace engine {
namespace {

std::string_view SourceOf(const std::string& file) {
    static const std::map<std::string_view, std::string_view> sources{
#include "ShaderSources.inc"
    };
    // A file that is not in the table makes `at` throw std::out_of_range.
    return sources.at(file);
}

/// Full precision throughout: half precision is slower in software, and too coarse for a large ground's uv.
std::string Preamble(ShaderFeatures features) {
    return fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
        "#define COLOR_MAP {:d}\n#define EMISSION_MAP {:d}\n#define LIGHTMAP {:d}\n"
        "#define VERTEX_LIGHT {:d}\n#define LIVE_LIGHTS {:d}\n#define CUTOUT {:d}\n#define BLENDED {:d}\n"
        "#define PREMULTIPLIED {:d}\n#define SKINNED {:d}\n#define DISSOLVING {:d}\n#define NEAR_FADE {:d}\n"
        "#define MOST_BONES {}\n#define INSTANCES {}\n#define MAX_LAMPS {}\n#define BRIGHTEST_LIGHT "
        "{:f}\n#line 1\n",
        features.colorMap, features.emissionMap, features.lightmap, features.vertexLight, features.liveLights,
        features.cutout, features.blended, features.premultiplied, features.skinned, features.dissolving,
        features.nearFade, Rig::mostBones, features.instanced ? mostInstances : 1, Light::maxLive,
        brightestLight);
}

/// The driver's complaint about a shader or a program, on one line.
std::string LogOf(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 512> text{};
    // The size includes the terminating zero, so a log beyond 511 characters is cut.
    read(object, text.size(), nullptr, text.data());
    std::ranges::replace(text, '\n', ' ');
    return text.data();
}

void Attach(GLuint program, GLenum stage, const std::string& file, ShaderFeatures features) {
    const std::string source = Preamble(features).append(SourceOf(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw FatalError("the graphics driver refuses {}: {}", file, LogOf(shader, glGetShaderInfoLog));
}

}  // namespace

Program::Program(std::string_view name, ShaderFeatures features) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, fmt::format("{}.vert", name), features);
    Attach(program, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), features);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw FatalError("the graphics driver refuses {}: {}", name, LogOf(program, glGetProgramInfoLog));

    // `glUniform1i` writes to the program in use, so this must come first.
    Use();
    glUniform1i(Find("colorMap"), static_cast<GLint>(MapUnit::color));
    glUniform1i(Find("emissionMap"), static_cast<GLint>(MapUnit::emission));
    glUniform1i(Find("lightmap"), static_cast<GLint>(MapUnit::light));
}

// The cache compares pointers, not text. A uniform that this variant lacks yields -1, which is
// cached as well and which `glUniform*` ignores.
GLint Program::Find(const char* uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(program, uniform);
    return entry->second;
}

}  // namespace engine
