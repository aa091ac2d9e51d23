#pragma once

#include <map>
#include <span>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/renderer/Gl.h"

namespace engine {

/// So many fit into the uniforms that every driver offers.
inline constexpr std::size_t mostInstances = 12;

/// The switches that a shader is compiled with, so that a pixel pays only for what it uses.
struct ShaderFeatures {
    bool colorMap = false;
    bool emissionMap = false;
    bool lightmap = false;
    bool vertexLight = false;  ///< Baked. With neither, the light is an `ObjectLight`.
    bool liveLights = false;
    bool cutout = false;
    bool blended = false;
    bool skinned = false;
    bool dissolving = false;
    bool nearFade = false;       ///< Gone near the eye, in a pattern of pixels.
    bool instanced = false;      ///< Poses and light are arrays of `mostInstances`.
    bool premultiplied = false;  ///< The tint is, and so the colour map must be made so.

    friend auto operator<=>(const ShaderFeatures&, const ShaderFeatures&) = default;
};

/// The texture unit that each of the shaders' maps is read from.
enum class MapUnit : GLuint { color, emission, light };

/// A linked pair of the files in `shaders/`. Uniforms can be set while it is in use.
class Program {
public:
    /// Raises a `FatalError` if the driver refuses it.
    Program(std::string_view name, ShaderFeatures features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }

    /// `uniform` must be a literal. One that this variant lacks is skipped.
    void Set(const char* uniform, float value) { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, const Vec2& value) { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vec3& value) { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vec4& value) { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, std::span<const glm::mat3> values) {
        glUniformMatrix3fv(Find(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
    }
    void Set(const char* uniform, std::span<const Mat4> values) {
        glUniformMatrix4fv(Find(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
    }
    void Set(const char* uniform, const Mat4& value) {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }
    void Set(const char* uniform, std::span<const Vec3> values) {
        glUniform3fv(Find(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
    }
    void Set(const char* uniform, std::span<const Vec4> values) {
        glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
    }

private:
    GLint Find(const char* uniform);

    GLuint program;
    std::map<const char*, GLint> locations;
};

/// The variants of one shader, each compiled when it is first asked for.
class Shader {
public:
    explicit Shader(std::string_view fileName) : name(fileName) {}

    Program& With(ShaderFeatures features) {
        return variants.try_emplace(features, name, features).first->second;
    }

private:
    std::string_view name;
    std::map<ShaderFeatures, Program> variants;
};

}  // namespace engine
