#pragma once

#include "engine/graphics/RenderTarget.h"
#include "engine/world/Component.h"

namespace engine {

/// For components on a camera's object. They are only called when a frame is drawn, which a run may never
/// do, so they must change nothing that the game depends on.
class CameraListener {
public:
    virtual ~CameraListener() = default;

    virtual void OnBeforeRender() {}
    virtual void OnAfterRender() {}
    /// Comes last, if the camera drew into a target. The screen shows only what is copied to it here.
    virtual void OnOutput(RenderTarget& /*source*/, CameraOutput& /*destination*/) {}
};

/// Looks along its object's forward direction. Of the live cameras, the one that was enabled last is drawn.
class Camera : public Component {
public:
    /// Objects on this layer are drawn over all others, so that held things never poke through walls.
    static constexpr int nearLayer = 10;

    static void Describe(Type<Camera>& type);
    void Validate() const override;

    /// Pixels from the screen's lower left, and in z the metres ahead of the camera. A point behind it has a
    /// negative z and comes out mirrored through the screen's centre.
    Vec3 WorldToScreen(Vec3 point) const;

    /// How far the view reaches to the right and upwards, one metre ahead.
    Vec2 HalfExtent() const;

    /// Degrees from bottom to top on a 16:9 screen. A wider screen sees more at the sides, a narrower one
    /// more above and below: whatever shows at 16:9 shows on all.
    float fieldOfView = 60.0F;
    float nearClip = 0.1F;
    float farClip = 500.0F;
    Color background{0, 0, 0, 1};          ///< Shows in a scene without an `Environment`.
    std::shared_ptr<RenderTarget> target;  ///< None for the screen.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
