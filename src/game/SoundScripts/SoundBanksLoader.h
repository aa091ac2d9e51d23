#pragma once

#include "game/Prelude.h"

namespace game {

struct SoundBank;

/// Loads the scene's banks one after another, and only then switches on the objects that need them.
class SoundBanksLoader final : public Component {
public:
    /// The one created last.
    static inline Ref<SoundBanksLoader> instance;
    static void Describe(Type<SoundBanksLoader>& type);

    bool loadBanksState = false;  ///< All are loaded.

private:
    void OnCreate() override { instance = *this; }
    void OnStart() override;
    void OnDestroy() override;

    Task LoadBanks();

    List<AssetAddress<SoundBank>> banks;
    List<Ref<SceneObject>> soundObjects;
    List<std::string> unloadBankNames;
    bool banksOutliveScene = false;
};

/// Switches its objects on when it starts.
class SoundObjectsActivator final : public Component {
public:
    static void Describe(Type<SoundObjectsActivator>& type);

    List<Ref<SceneObject>> soundObjects;

private:
    void OnStart() override;
};

}  // namespace game
