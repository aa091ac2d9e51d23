#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace engine::gl {

/// Owns one OpenGL object of a kind that is made and deleted by the array.
template <auto generate, auto release>
class Object {
public:
    Object() { generate(1, &name); }
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Object() { release(1, &name); }

    GLuint Name() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Sampler : public Object<glGenSamplers, glDeleteSamplers> {
public:
    Sampler(GLint minifying, GLint wrap) {
        glSamplerParameteri(Name(), GL_TEXTURE_MIN_FILTER, minifying);
        glSamplerParameteri(Name(), GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(Name(), GL_TEXTURE_WRAP_T, wrap);
    }
};

/// The `location`s of the vertex shaders' inputs.
enum class Input : GLuint { position, uv, color, normal, lightmapUv, storedLight, influence };

/// Feeds an input from the bound buffer of `Layout`s. Whole numbers arrive scaled to 0..1 or -1..1.
template <class Layout>
void Feed(Input input, GLint size, GLenum type, std::size_t offset) {
    const auto location = static_cast<GLuint>(input);
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Layout), start);
}

template <class Container>
void Fill(GLenum kind, const Buffer& buffer, const Container& data, GLenum usage) {
    glBindBuffer(kind, buffer.Name());
    glBufferData(kind, static_cast<GLsizeiptr>(data.size() * sizeof(data[0])), data.data(), usage);
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace engine::gl
