#pragma once

#include <memory>

#include "engine/physics/RigidBody.h"
#include "game/Prelude.h"
#include "game/core/Player/Test/JoysticksControlPanel.h"
#include "game/core/Player/Test/PlayerInputActions.h"

namespace game {

/// A test body apart from the levels' player: it walks a rigid body and turns its camera, from the on-screen
/// sticks of a `JoysticksControlPanel` or from the keyboard or a gamepad, and jumps from either of those.
class PlayerMovement : public Component {
public:
    /// Scenes name them so.
    enum class ControlSchemes : std::uint8_t { Mobile, PC };  // NOLINT(readability-identifier-naming)

    static void Describe(Type<PlayerMovement>& type);

    void OnMove();
    void OnLook();

    Vec2 inputMoveVector{0};  ///< x to the right, y forward; at most 1 long.
    Vec2 inputLookVector{0};  ///< x turns the body to the right, y tips the camera down.

private:
    static constexpr float jumpImpulse = 5.0F;  // newton seconds, upwards
    static constexpr float steepestPitch = 90.0F;

    void Validate() const override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override { OnLook(); }
    void OnJump();

    ControlSchemes controlSchemes = ControlSchemes::Mobile;
    float moveSpeed = 0.0F;  ///< Metres a second.
    float lookSpeed = 0.0F;  ///< Degrees a second for each unit of the look vector.
    Ref<JoysticksControlPanel> joysticksControlPanel;
    Ref<SceneObject> playerCameraTransform;
    float anglePlayerCamera = 0.0F;  ///< The camera's pitch in degrees; positive looks down.
    Ref<RigidBody> playerRigidbody;
    std::unique_ptr<PlayerInputActions> playerInputActions;
};

}  // namespace game
