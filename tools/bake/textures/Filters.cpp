/*
 * Works on whole planes of pixels: blurs or warps shades, and lights a picture or spreads its
 * colours. Blurred and Warped return new shades, while Emboss and BleedColors change the picture
 * in place. Neighbours past an edge are read through the plane itself, so its `tiles` flag goes
 * along with each new plane.
 */
#include "bake/textures/Filters.h"

#include <deque>
#include <numeric>

namespace bake {
namespace {

Shades BlurredAlong(const Shades& shades, Pixel direction, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<float> weights;
    for (int i = -reach; i <= reach; ++i)
        weights.push_back(std::exp(-3 * static_cast<float>(i * i) / (radius * radius)));
    // Dividing by the total keeps even areas at their shade. A radius of 2 gives the weights 0.05,
    // 0.47, 1, 0.47 and 0.05, which add up to about 2.04.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);

    Shades blurred(shades.size, shades.tiles);
    blurred.ForEach([&](Pixel at, float& value) {
        int i = -reach;
        for (const float weight : weights) value += weight / total * shades[at + direction * i++];
    });
    return blurred;
}

}  // namespace

// The bell is a product of one curve across and one down, so two passes along lines give the full
// blur. A radius of 0 skips its pass, which would divide by it.
Shades Blurred(Shades shades, Vec2 radius) {
    if (radius.x > 0) shades = BlurredAlong(shades, {1, 0}, radius.x);
    if (radius.y > 0) shades = BlurredAlong(shades, {0, 1}, radius.y);
    return shades;
}

Shades Warped(const Shades& shades, const Shades& across, const Shades& down, Vec2 reach) {
    Shades warped(shades.size, shades.tiles);
    warped.ForEach([&](Pixel at, float& value) {
        // A shade of 0.5 fetches from the pixel's own centre, 0 from a full `reach` back and 1
        // from a full `reach` ahead.
        value = shades.Sample(Vec2(at) + 0.5F + reach * (2.0F * Vec2(across[at], down[at]) - 1.0F));
    });
    return warped;
}

void Emboss(Picture& picture, const Shades& height, float depth) {
    constexpr Vec3 light{-0.4F, -0.6F, 1};
    picture.ForEach([&](Pixel at, Color& color) {
        const auto rise = [&](Pixel way) { return (height[at + way] - height[at - way]) * depth / 2; };
        const Vec3 normal = glm::normalize(Vec3(-rise({1, 0}), -rise({0, 1}), 1));
        // On level ground the normal is (0, 0, 1), and its product with the light is exactly 1.
        // That is why the light is not scaled to unit length.
        color = {glm::clamp(Vec3(color) * glm::dot(normal, light), 0.0F, 1.0F), color.a};
    });
}

void BleedColors(Picture& picture) {
    constexpr float leastOpacity = 0.5F / 255;
    Plane<int> coloured(picture.size, picture.tiles);
    std::deque<Pixel> frontier;
    picture.ForEach([&](Pixel at, const Color& color) {
        if (color.a < leastOpacity) return;
        coloured[at] = 1;
        frontier.push_back(at);
    });
    for (; !frontier.empty(); frontier.pop_front()) {
        const Pixel from = frontier.front();
        for (const Pixel way : {Pixel(1, 0), Pixel(-1, 0), Pixel(0, 1), Pixel(0, -1)}) {
            // Pixels are marked when they are queued, so none is filled twice, and the queue's
            // order brings the nearest colour first.
            if (std::exchange(coloured[from + way], 1) == 1) continue;
            picture[from + way] = {Vec3(picture[from]), 0};
            frontier.push_back(from + way);
        }
    }
}

}  // namespace bake
