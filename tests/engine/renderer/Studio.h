#pragma once

#include <gmock/gmock.h>

#include "engine/display/Display.h"
#include "engine/geometry/Model.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/particles/ParticlesModule.h"
#include "engine/renderer/Renderer.h"
#include "engine/world/Screen.h"
#include "support/Stage.h"

namespace engine {

/// A colour, give or take the rounding of eight bits.
MATCHER_P3(Shows, r, g, b, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(arg) - glm::ivec3(r, g, b)), glm::ivec3(2)));
}

/// A world with a real renderer. It has the model "Card", and the unlit materials "Red", "Green" and "Blue".
class Studio : public Stage {
protected:
    static constexpr int width = 160;
    static constexpr int height = 90;

    Studio() {
        world.services.Add<Screen>(width, height);
        AddGraphics(world);
        AddParticles(world);
        renderer.emplace(world);
        Write("models/Card.glb", Model{{Card()}}.Encode());
        Write("materials/Red.yaml", "{color: '#ff0000', unlit: true}");
        Write("materials/Green.yaml", "{color: '#00ff00', unlit: true}");
        Write("materials/Blue.yaml", "{color: '#0000ff', unlit: true}");
    }

    /// A white square of one metre around `middle`, which faces a camera that looks along +z.
    static Mesh Card(Vec3 middle = Vec3(0)) {
        Mesh card{.indices = {0, 1, 2, 0, 2, 3}};
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            card.vertices.push_back(
                {middle + Vec3(uv.x - 0.5F, 0.5F - uv.y, 0), -axis::forward, uv, Color(1), uv});
        }
        return card;
    }

    /// Red and green above, blue and a hole below.
    static Texture Quarters() {
        constexpr int size = 16;
        const std::array<Texel, 4> colors{
            {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}}};
        Texture texture = Texture::Filled(size, size, Texel(0));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                texture.At(x, y) = colors[(y < size / 2 ? 0U : 2U) + (x < size / 2 ? 0U : 1U)];
            }
        }
        return texture;
    }

    /// Loads the objects after a camera at the origin, and draws them.
    void Shoot(std::string_view objects) {
        LoadScene(fmt::format("- {{name: Eye, Camera: {{}}}}\n{}", objects));
        Draw();
    }

    void Draw() {
        stats = renderer->Draw();
        picture = renderer->ReadScreen();
    }

    /// Counted from the lower left.
    Texel Pixel(int x, int y) const { return picture.At(x, height - 1 - y); }
    Texel Middle() const { return Pixel(width / 2, height / 2); }

    /// Where the camera says that the point is.
    Texel At(Vec3 point) const {
        const glm::ivec2 place(world.Use<Graphics>().cameras.Latest()->WorldToScreen(point));
        return Pixel(place.x, place.y);
    }

    void Set(const std::string& path, const std::string& value) {
        ReadAs<FieldPath>(Node::Scalar(path), {&world}).Assign(Node::Scalar(value));
    }

    Display display = Display::Offscreen(width, height);
    std::optional<Renderer> renderer;
    DrawStats stats;
    Texture picture;
};

}  // namespace engine
