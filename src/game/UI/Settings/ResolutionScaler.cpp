#include "game/UI/Settings/ResolutionScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/world/Screen.h"

namespace game {
namespace {

constexpr float smallestScale = 1.0F;
constexpr float largestScale = 12.0F;

/// Halves go to the even neighbour.
int Reduce(int pixels, float scale) {
    return std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(pixels) / scale)));
}

}  // namespace

void ResolutionScaler::Describe(Type<ResolutionScaler>& type) {
    type.FIELD(scale).FIELD(camera).READ_ONLY(textureSize, TextureSize).OPERATION(CreateTexture);
}

void ResolutionScaler::CreateTexture() {
    // A stored scale that is not a number would survive the clamp, and make no size.
    scale = std::isnan(scale) ? smallestScale : std::clamp(scale, smallestScale, largestScale);
    const auto& screen = Use<Screen>();
    texture = std::make_shared<RenderTarget>(
        RenderTarget{Reduce(screen.width, scale), Reduce(screen.height, scale)});
    camera = Object().Get<Camera>();
}

void ResolutionScaler::OnOutput(RenderTarget& source, CameraOutput& destination) {
    source.filter = Filter::point;
    destination.CopyFrom(source);
}

}  // namespace game
