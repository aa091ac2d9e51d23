#pragma once

#include "engine/assets/SceneFile.h"
#include "game/Prelude.h"

// Components that no level uses in play.

namespace game {

class MonologueSystem : public Component {
public:
    static inline Ref<MonologueSystem> instance;
    static void Describe(Type<MonologueSystem>& /*type*/) {}

private:
    void OnCreate() override;
};

/// Tries out loading: the key T makes a copy of a template, and U destroys `instance`.
class TestAssetLoad : public Component {
public:
    static void Describe(Type<TestAssetLoad>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    Task MakeCopy();

    AssetAddress<Template> testPrefab;
    Load<Template> handle;
    Ref<SceneObject> instance;
};

/// Loads one of two scenes.
class Manager : public Component {
public:
    static void Describe(Type<Manager>& type);

    void SceneHouse1() { Go("SceneHouse1", sceneHouse1); }
    void SceneHouse2() { Go("SceneHouse2", sceneHouse2); }

private:
    void Go(std::string_view operation, const AssetAddress<SceneFile>& scene) const;

    AssetAddress<SceneFile> sceneHouse1;
    AssetAddress<SceneFile> sceneHouse2;
};

}  // namespace game
