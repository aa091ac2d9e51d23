#pragma once

#include "engine/world/Component.h"

namespace engine {

enum class LightKind : std::uint8_t { directional, point, spot };

/// Shines from its object's position, along its forward direction. The bake puts it into the scene's
/// lightmaps and probes, after which moving or switching it changes nothing, unless it is `live`.
class Light : public Component {
public:
    /// How many live lights shine at once: those nearest to the camera.
    static constexpr std::size_t maxLive = 2;
    static constexpr int maxSets = 4;

    static void Describe(Type<Light>& type);
    void Validate() const override;

    LightKind kind = LightKind::point;
    Color color{1};
    float intensity = 1.0F;   ///< At 1 a white surface that faces it from close by shows `color`.
    float range = 10.0F;      ///< Metres at which a point or a spot has faded to nothing.
    float spotAngle = 60.0F;  ///< The cone's whole width.
    /// How blurred baked shadows are: the lamp's radius in metres, or degrees for a directional light.
    float softness = 0.2F;
    /// Computed as it is drawn, without shadows, and dear while it is on: a muzzle flash, headlights.
    bool live = false;
    /// Bakes it into only that one of the sets of light that `Environment::lightSet` picks from.
    std::optional<int> lightSet;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
