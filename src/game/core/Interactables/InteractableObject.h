#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Material.h"
#include "game/Prelude.h"

namespace game {

/// For components on an interactable's object.
class UseListener {
public:
    virtual ~UseListener() = default;

    /// The interaction was not refused, and is about to take effect.
    virtual void OnUsed() = 0;
};

/// Something in the world that the player acts on. Its kind decides what it needs, what it does and what the
/// entries of its lists mean: see docs/interactables.md.
class InteractableObject : public Component {
public:
    enum class Objects : std::int32_t {
        empty,
        revolverBullets,
        shotgunBullets,
        chainsawFuel,
        moneyCase,
        money,
        letter,
        smartphone,
        passwordPanel,
        door,
        laptop,
        generator,
        deadBody,
        backpack,
        pickupLeftDoor,
        socket,
        snowbank,
        pistolBullets,
        crowbarGold,
        weaponsCase,
        securityComputer,
        IDCardScanner,  // NOLINT(readability-identifier-naming)
    };

    static void Describe(Type<InteractableObject>& type);

    void InteractObject();
    /// Opens a collectable case after so many real milliseconds, and counts it once.
    Task OpenCase(int timeDelay);

    void ChangeLayer(int layerNumber) { Object().SetLayer(layerNumber); }
    /// In its parent's space; `rotation` in degrees.
    void SetPositionAndRotation(Vec3 position, Vec3 rotation);
    void NewPlayerPosition(Vec3 newPosition);
    void CutsceneTransitionStart();
    void CutsceneTransitionEnd();

    Objects thisObject = Objects::empty;
    List<bool> states;  ///< Others set the first to unlock or power it.
    List<int> numbers;
    List<Ref<SceneObject>> gameObjects;
    List<Asset<Material>> materials;
    List<Asset<Texture>> textures;
    List<Asset<Texture>> sprites;
    List<Ref<AudioSource>> sounds;

private:
    // The numbers of the two card scanners that work.
    static constexpr int ambushScanner = 2;
    static constexpr int lastScanner = 3;

    void OnStart() override;
    void Act();
    /// Takes it out of the aim's reach and ends its highlight.
    void MarkDone();
    static void SetHighlight(SceneObject& object, bool on);
    void Show(std::initializer_list<int> entries, bool shown = true);
    void Hide(std::initializer_list<int> entries) { Show(entries, false); }
    InteractableObject& Related(int entry) const { return gameObjects[entry]->Get<InteractableObject>(); }

    // InteractableObjectNeeds.cpp
    /// Whether it can be used now. If not, the player is told why, or shown the backpack.
    bool CheckNeeds();
    void AskForWeaponsCase();

    // InteractableObjectPickUps.cpp
    void TakeRounds(int& spare);
    void ReadLetter();
    void TakeBackpack();
    void TakeGoldenCrowbar();
    void OpenWeaponsCase();

    // InteractableObjectMechanisms.cpp
    void SwitchKeypad();
    void OpenDoor();
    void PryDoor();
    Task StartGenerator();
    void PlugSocket();
    void FeedPower(int partner, int fed, int hidden);
    void Dig();
    void UseComputer();
    void ScanCard();
};

}  // namespace game
