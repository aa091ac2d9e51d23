/*
 * Moves the test body in the physics step and turns it and its camera after the frame.
 * `OnPhysicsStep` fills the vectors from the chosen scheme and walks at once; `OnLook` then uses
 * the latest look vector each frame, whether or not a physics step came between.
 */
#include "game/core/Player/Test/PlayerMovement.h"

#include "engine/world/Clock.h"
#include "engine/world/Reflect.h"

namespace game {

void PlayerMovement::Describe(Type<PlayerMovement>& type) {
    type.FIELD(controlSchemes).FIELD(moveSpeed).FIELD(lookSpeed).FIELD(joysticksControlPanel);
    type.FIELD(inputMoveVector).FIELD(inputLookVector).FIELD(playerCameraTransform).FIELD(anglePlayerCamera);
    type.FIELD(playerRigidbody);
    type.OPERATION(OnMove).OPERATION(OnLook);
}

void PlayerMovement::Validate() const {
    // `OnMove` and `OnJump` use the body without testing it.
    if (!Object().Find<RigidBody>()) throw Fault("the test body needs a RigidBody");
}

void PlayerMovement::OnCreate() {
    playerRigidbody = Object().Find<RigidBody>();
    playerInputActions = std::make_unique<PlayerInputActions>();
    playerInputActions->Player.Enable(GetWorld());
    playerInputActions->Jump.OnPerformed(*this, [this](const Action& /*jump*/) { OnJump(); });
}

// The keyboard and the gamepad only walk: nothing of theirs looks, so the look vector stays as it was.
void PlayerMovement::OnPhysicsStep() {
    if (controlSchemes == ControlSchemes::Mobile) {
        inputMoveVector = joysticksControlPanel->inputMoveVector;
        inputLookVector = joysticksControlPanel->inputLookVector;
    } else {
        inputMoveVector = playerInputActions->Movement.ReadVector();
    }
    OnMove();
}

void PlayerMovement::OnMove() {
    SceneObject& body = playerRigidbody->Object();
    // Walks along the body's own axes, so the direction turns with it. At a speed of 3 and a step
    // of 0.02 s, the vector (0, 1) moves it 0.06 m forward.
    const Vec3 heading = body.Forward() * inputMoveVector.y + body.Right() * inputMoveVector.x;
    body.SetPosition(body.Position() + heading * moveSpeed * Clock::physicsStep);
}

void PlayerMovement::OnLook() {
    const float turn = lookSpeed * DeltaTime();
    // The pitch is kept in a field and set whole, which lets it be clamped; the yaw has no limit
    // and is multiplied onto the body's rotation. At a look speed of 2, x = 50 over 0.02 s turns
    // the body by 2 degrees.
    anglePlayerCamera =
        std::clamp(anglePlayerCamera - inputLookVector.y * turn, -steepestPitch, steepestPitch);
    playerCameraTransform->SetLocalEuler({anglePlayerCamera, 0, 0});
    if (inputLookVector.x != 0)
        Object().SetLocalRotation(Object().LocalRotation() * FromEuler({0, inputLookVector.x * turn, 0}));
}

void PlayerMovement::OnJump() { playerRigidbody->AddImpulse({0, jumpImpulse, 0}); }

}  // namespace game
