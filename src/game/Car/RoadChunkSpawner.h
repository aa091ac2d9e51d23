#pragma once

#include "engine/assets/SceneFile.h"
#include "game/Prelude.h"

namespace game {

/// Lays the road's chunks end to end, in the order in which they are asked for. The last one created is the
/// `instance`.
class RoadChunkSpawner final : public Component {
public:
    static inline Ref<RoadChunkSpawner> instance;
    static void Describe(Type<RoadChunkSpawner>& type);

    /// The chunk is there once it is loaded. One that fails to load leaves a gap.
    Task SpawnChunk(int numberChunk);
    /// Counts in the order of spawning. A chunk that is still loading never arrives; any other number is
    /// ignored.
    void DestroyChunk(int numberChunk);

private:
    struct Chunk {
        static void Describe(Type<Chunk>& type);

        Load<Template> load;
        Ref<SceneObject> object;
        bool released = false;
    };

    void OnCreate() override { instance = this; }
    void OnStart() override { SpawnChunk(1); }

    List<Chunk> spawnedChunks;
    Vec3 position{0};  ///< Of the last one.
};

}  // namespace game
