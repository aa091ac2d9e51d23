#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/SceneFile.h"
#include "engine/graphics/Texture.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

class EnemyPart;
class InteractableItem;
class InteractableObject;
class PlayerCamera;
struct Gun;

/// The aim: it turns with the camera, finds what the player looks at, shows the reticle and the prompt for
/// it, and drives the held weapon at an enemy.
class PlayerTrigger : public Component {
public:
    static inline Ref<PlayerTrigger> instance;
    static void Describe(Type<PlayerTrigger>& type);

    // The fire, take and interact buttons.
    void Shot();
    void PickUpItem();
    void InteractObject();
    void PressedE();
    void CloseBug() {}

    void InventoryDown() { inventoryAnimation->Play("Inventory Down"); }
    void InventoryUp() { inventoryAnimation->Play("Inventory Up"); }
    void SetInteractObjectText(const std::string& text) { interactObjectText->text = text; }

    /// A copy of the blood effect below `parent`; none while the effect is still loading.
    void SpawnBloodUnder(SceneObject& parent) const;

    bool gunpointState = false;  ///< An enemy's hit box is aimed at, within the guns' range.
    bool attackState = false;    ///< A blow, a shot or the chainsaw is under way: no other may begin.
    Ref<InteractableObject> currentInteractableObject;
    Load<Template> handleBlood;

private:
    static constexpr int handReticle = 1;
    static constexpr int weaponReticle = 2;
    static constexpr int plainReticle = 3;

    struct Blade;
    static const Blade* HeldBlade();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { handleBlood = {}; }

    void LowerHandsAtWalls();
    void CastAimRay();
    bool IsInReach() const { return raycastCurrentDistance < raycastMinDistance; }
    void Idle();

    // PlayerTriggerPrompts.cpp
    void ShowPrompt();
    /// Returns the picture that goes with it; none for a kind without a prompt.
    std::optional<std::string_view> ShowObjectPrompt(const InteractableObject& aimed);
    void SetActiveAim(int aimNumber);
    void SetImageAim1(const std::string& imageName);
    void SetImageAim2(const Asset<Texture>& sprite, Color tint);

    // PlayerTriggerAttacks.cpp
    void CheckTakenWeapon();
    void ShowIdleReticle();
    void ShowWeaponReticle(int sprite, Color tint);
    void Strike(const Blade& blade);
    bool CanFire(const Gun& gun) const;
    void Fire(const Gun& gun);
    void CheckMisfire(const Gun& gun);
    Routine FlashHitMarker(Ref<SceneObject> marker);
    void ChainsawStop();
    void GetDamageEnemy(int headDamage, int bodyDamage);
    void SpawnBlood();
    void SetActiveTrueAim2_1Hit() { aim2_1Hit->SetActive(true); }
    void SetActiveFalseAim2_1Hit() { aim2_1Hit->SetActive(false); }
    void SetActiveTrueAim2_2Hit() { aim2_2Hit->SetActive(true); }
    void SetActiveFalseAim2_2Hit() { aim2_2Hit->SetActive(false); }

    bool misfireState = false;  ///< A gun that has run dry may click once.
    bool inventoryDownState = false;
    bool triggerEnterState = false;  ///< It is pressed against a wall.
    LayerMask triggerEnterLayers;
    Ref<SceneObject> playerTransform;
    Ref<PlayerCamera> playerCamera;

    Ref<SceneObject> raycastStartPoint;
    Ref<SceneObject> raycastEndPointer;   ///< Lies where the ray last met an enemy.
    float raycastMinDistance = 1.5F;      ///< The reach of hands and blades, from body to target's origin.
    float raycastMaxDistance = 20.0F;     ///< The range of the guns.
    float raycastCurrentDistance = 0.0F;  ///< To the latest target.
    LayerMask raycastLayers;
    Ref<EnemyPart> currentEnemyPart;
    Ref<InteractableItem> currentInteractableItem;

    Ref<SceneObject> aim1;
    Ref<SceneObject> aim2;
    Ref<SceneObject> aim3;
    Ref<SceneObject> aim2_1Hit;
    Ref<SceneObject> aim2_2Hit;
    List<Asset<Texture>> aim2Sprites;  ///< The usual reticle, and the shotgun's.
    Ref<SceneObject> hand1Image;
    Ref<SceneObject> hand2Image;
    Ref<SceneObject> doorImage;
    Ref<SceneObject> eyeImage;
    Ref<SceneObject> bookImage;
    Ref<SceneObject> keyImage;
    Ref<SceneObject> lockImage;
    Ref<SceneObject> ADSImage;
    Ref<SceneObject> pickUpItemButton;
    Ref<SceneObject> interactObjectButton;
    Ref<Label> interactObjectText;
    Ref<SceneObject> tutorialHandImage1;
    AssetAddress<Template> bloodPrefab;
    Ref<ClipPlayer> inventoryAnimation;
};

}  // namespace game
