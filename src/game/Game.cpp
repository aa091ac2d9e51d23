/*
 * Prepares a world for the game: it sets which physics layers meet and what counts as ground, then
 * registers the component classes group by group and adds the sound event service. `AddGame` does
 * all of it in one pass and keeps no state of its own, as everything is stored in the world it is
 * given.
 */
#include "game/Game.h"

#include "engine/navigation/Navigation.h"
#include "engine/world/Reflect.h"
#include "engine/world/World.h"
#include "game/Car/ActivatorWheelPhysicMaterial.h"
#include "game/Car/Barrel.h"
#include "game/Car/CarCamera.h"
#include "game/Car/CarSimpleConfig.h"
#include "game/Car/RoadChunkSpawner.h"
#include "game/Enemies/Demonspor.h"
#include "game/Enemies/DifficultyLevelController.h"
#include "game/Enemies/Enemies.h"
#include "game/Enemies/EnemyPart.h"
#include "game/Enemies/Fungmoon.h"
#include "game/Enemies/Snailfreak.h"
#include "game/Enemies/Snooplian.h"
#include "game/Enemies/Zombie.h"
#include "game/Layers.h"
#include "game/SoundScripts/Drosk1SoundScript.h"
#include "game/SoundScripts/Emitters.h"
#include "game/SoundScripts/FootstepSounds.h"
#include "game/SoundScripts/GunTails.h"
#include "game/SoundScripts/MenuUiSounds.h"
#include "game/SoundScripts/SoundBanksLoader.h"
#include "game/SoundScripts/SoundEvents.h"
#include "game/SoundScripts/ZombieSoundScript.h"
#include "game/UI/PasswordManager.h"
#include "game/UI/RatePanel.h"
#include "game/UI/Settings/Settings.h"
#include "game/UI/Shop/Hints.h"
#include "game/UI/Shop/ProductSlot.h"
#include "game/UI/Shop/Shop.h"
#include "game/UI/Shop/ShopPanel2.h"
#include "game/UI/TextWriting.h"
#include "game/UI/UIManager.h"
#include "game/core/Functions.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/PausePlay.h"
#include "game/core/Player/PlayerCamera.h"
#include "game/core/Player/PlayerController.h"
#include "game/core/Player/PlayerTrigger.h"
#include "game/core/Player/Test/PlayerMovement.h"
#include "game/core/Player/Weapons/ChainSaw_Chain_Move.h"
#include "game/core/Player/Weapons/Chainsaw.h"
#include "game/core/Player/Weapons/EdgedWeapon.h"
#include "game/core/Player/Weapons/FireWeapon.h"
#include "game/level/CutsceneManager.h"
#include "game/level/Markers.h"
#include "game/level/Objects/AutomaticDoor.h"
#include "game/level/Objects/FingerprintScanner.h"
#include "game/level/Objects/Switches.h"
#include "game/level/PlayerMessage.h"
#include "game/level/PlayerStats.h"
#include "game/level/TaskSystem.h"
#include "game/level/Tasks/Tasks.h"
#include "game/level/Trials.h"
#include "game/render/LightmapsData.h"
#include "game/render/ObjectOutline.h"
#include "game/render/SceneEffects.h"
#include "game/services/ADS.h"
#include "game/services/ADSShow.h"
#include "game/services/AnalyticsDependencies.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/CrashReportTester.h"
#include "game/services/GameServicesInitialization.h"
#include "game/services/OutsideLevelSetup.h"
#include "game/services/ProcessDeepLinkManager.h"
#include "game/services/StoreInfo.h"
#include "game/wiring/Hazard.h"
#include "game/wiring/ItemFollower.h"
#include "game/wiring/Moments.h"
#include "game/wiring/When.h"

namespace game {

// The world must already hold `Physics` and `Navigation`, since the first two lines use them. A
// new component class needs its header included above and an entry in one of the groups below.
void AddGame(World& world) {
    // The table names each pair of layers once, under one of the two. The car and the enemy hands
    // meet through the hands' row, for example, and the car's own row does not mention them. When
    // looking up what a layer meets, search the other rows too. A layer that appears nowhere in
    // the table, such as `picks`, meets nothing.
    world.Use<Physics>().SetMeetings(layers::meetings);
    // Ground is `world`, `used`, `floors` and `barricades`. The meetings table spells out the same
    // four layers instead of using `solid`, so a new kind of ground has to be added in both
    // places.
    world.Use<Navigation>().SetGroundLayers(layers::solid);

    // A reference, so that the entries land in the world's own registry and not in a copy.
    ComponentClasses& classes = world.classes;

    // core
    classes.COMPONENT(Functions).COMPONENT(PausePlay);
    // Each entry gives back something that takes the next one, so the calls chain. The split into
    // statements is only for reading.
    classes.COMPONENT(PlayerController).COMPONENT(PlayerCamera).COMPONENT(Surface);
    classes.COMPONENT(PlayerTrigger).COMPONENT(InteractableObject);
    // The first letter of `Сhainsaw` is a Cyrillic one. Typed with a Latin C it is a different
    // identifier, and a text search for it finds nothing here.
    classes.COMPONENT(EdgedWeapon).COMPONENT(FireWeapon).COMPONENT(Сhainsaw).COMPONENT(ChainSaw_Chain_Move);
    classes.COMPONENT(PlayerInventory).COMPONENT(InteractableItem);
    classes.COMPONENT(InventorySlots).COMPONENT(ItemSlot).COMPONENT(InventoryClosedSlot);
    classes.COMPONENT(PlayerMovement).COMPONENT(JoysticksControlPanel);  // a test body, apart from the levels

    // Enemies
    classes.COMPONENT(Zombie).COMPONENT(EnemyDamageTrigger).COMPONENT(EnemyPart);
    // The bases `Creature` and `Enemy` have no entry. `Snooplian` and `Zombie` name them through
    // `Extends` in their own `Describe`.
    classes.COMPONENT(Snailfreak).COMPONENT(Snooplian).COMPONENT(Fungmoon);
    classes.COMPONENT(Demonspor).COMPONENT(DemonsporAttack);
    classes.COMPONENT(Enemies).COMPONENT(DifficultyLevelController);

    // level
    classes.COMPONENT(PlayerMessage).COMPONENT(PlayerStats);
    // The groups do not follow the folders strictly: the header of `TextWriting` lies under UI.
    classes.COMPONENT(Tasks).COMPONENT(TextWriting);
    classes.COMPONENT(Markers).COMPONENT(TaskSystem).COMPONENT(CutsceneManager);
    classes.COMPONENT(AutomaticDoor).COMPONENT(FingerprintScanner).COMPONENT(BreakingObject);
    classes.COMPONENT(DisableObject).COMPONENT(SetActiveObject).COMPONENT(Doorknock);
    classes.COMPONENT(MonologueSystem).COMPONENT(TestAssetLoad).COMPONENT(Manager);

    // render
    classes.COMPONENT(ObjectOutline).COMPONENT(LightmapsData);
    classes.COMPONENT(Character)
        .COMPONENT(GpuInctancingEnabler)
        .COMPONENT(AnimationStopTimer)
        .COMPONENT(LookAt);

    // Car
    classes.COMPONENT(CarSimpleConfig).COMPONENT(Barrel).COMPONENT(RoadChunkSpawner);
    classes.COMPONENT(ActivatorWheelPhysicMaterial).COMPONENT(CarCamera);

    // SoundScripts
    world.services.Add<SoundEvents>();
    // `SoundEvents`, added just above, is a service and not a component. Scripts such as
    // `SweepoSoundScript` reach it through `Use<SoundEvents>()`, so it has to be in the world
    // before they play an event.
    classes.COMPONENT(SoundBanksLoader).COMPONENT(SoundObjectsActivator).COMPONENT(FootstepSounds);
    // `AudioEmmiter` serves as a component and also as the base of `SweepoSoundScript`, so both
    // are entered. `SoundZone` and `Occludable` are only shared bases here and have no entry.
    classes.COMPONENT(AudioEmmiter).COMPONENT(AudioEmmiterWithOcclusion).COMPONENT(SimpleOcclusion);
    classes.COMPONENT(SweepoSoundScript).COMPONENT(AudioObjectCollision).COMPONENT(ZombieSoundScript);
    classes.COMPONENT(ChekRoom).COMPONENT(TailGunScript).COMPONENT(RevolverShotScript);
    classes.COMPONENT(Drosk1SoundScript).COMPONENT(MenuUiSounds);

    // wiring
    classes.COMPONENT(When).COMPONENT(WhenEntered).COMPONENT(WhenEnabled).COMPONENT(WhenDestroyed);
    classes.COMPONENT(WhenUsed).COMPONENT(WhenStored).COMPONENT(Hazard).COMPONENT(ItemFollower);

    // UI
    classes.COMPONENT(Settings).COMPONENT(ResolutionScaler).COMPONENT(UIManager).COMPONENT(PasswordManager);
    classes.COMPONENT(Shop)
        .COMPONENT(ProductSlot)
        .COMPONENT(ShopPanel2)
        .COMPONENT(Hints)
        .COMPONENT(RatePanel);

    // services
    classes.COMPONENT(AnalyticsEvents).COMPONENT(AnalyticsDependencies).COMPONENT(CrashReportTester);
    classes.COMPONENT(StoreInfo).COMPONENT(ProcessDeepLinkManager).COMPONENT(GameServicesInitialization);
    classes.COMPONENT(ADS).COMPONENT(AdsInitialization).COMPONENT(ADSShow).COMPONENT(ADSRewarded);
    classes.COMPONENT(OutsideLevelSetup);
}

}  // namespace game
