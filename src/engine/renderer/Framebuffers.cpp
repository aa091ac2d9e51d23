/*
 * Binds the screen or a render target for drawing, and moves finished pictures out of them.
 * Colours are held multiplied by their opacity: the clear colour is multiplied on the way in, and
 * `ReadScreen` divides it out again.
 */
#include "engine/renderer/Framebuffers.h"

#include "engine/base/Errors.h"

namespace engine {
namespace {

void Begin(Color color) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The depth mask must be on before the clear, as `glClear` leaves the depth alone while it is
    // off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Blending leaves colours multiplied by their opacity.
Texel Unmultiplied(Texel texel) {
    // Zero opacity would divide by zero, and full opacity changes nothing. Otherwise 64 at opacity
    // 128 becomes 64 * 255 / 128 = 127.
    if (texel.a == 0 || texel.a == 255) return texel;
    return {glm::min(glm::ivec3(texel) * 255 / int{texel.a}, 255), texel.a};
}

}  // namespace

void Framebuffers::UseScreen() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.width, screen.height);
}

void Framebuffers::BeginScreen(Color background) const {
    UseScreen();
    Begin(background);
}

void Framebuffers::BeginTarget(const std::shared_ptr<const RenderTarget>& target, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, memory.targets.Of(target).framebuffer.Name());
    glViewport(0, 0, target->width, target->height);
    Begin(background);
}

void Framebuffers::CopyFrom(const RenderTarget& source) {
    const GpuTarget* copy = memory.targets.Find(source);
    if (!copy) throw Fault("nothing has been drawn into this render target");
    UseScreen();
    // Must follow `UseScreen`, which binds the screen for reading as well as drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy->framebuffer.Name());
    glBlitFramebuffer(0, 0, source.width, source.height, 0, 0, screen.width, screen.height,
                      GL_COLOR_BUFFER_BIT, source.filter == Filter::point ? GL_NEAREST : GL_LINEAR);
}

Texture Framebuffers::ReadScreen() const {
    Texture upsideDown = Texture::Filled(screen.width, screen.height, Texel(0));
    UseScreen();
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.texels.data());

    Texture picture = upsideDown;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            // OpenGL's first row is the lowest, so the rows are taken in reverse.
            picture.At(x, y) = Unmultiplied(upsideDown.At(x, screen.height - 1 - y));
        }
    }
    return picture;
}

}  // namespace engine
