/*
 * Loads road chunks by number and spawns each at a place fixed when it was asked for, so loads may
 * finish in any order.
 */
#include "game/Car/RoadChunkSpawner.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"

namespace game {
namespace {

constexpr float chunkLength = 1001.0F;

}  // namespace

void RoadChunkSpawner::Chunk::Describe(Type<Chunk>& type) { type.FIELD(object).FIELD(released); }

void RoadChunkSpawner::Describe(Type<RoadChunkSpawner>& type) {
    type.FIELD(spawnedChunks).FIELD(position).OPERATION(SpawnChunk).OPERATION(DestroyChunk);
}

Task RoadChunkSpawner::SpawnChunk(int numberChunk) {
    // Chunk 1 stays at the starting position; chunks 2 and 3 then lie 1001 and 2002 further along
    // z.
    if (numberChunk != 1) position.z += chunkLength;
    const Vec3 place = position;
    // An index outlasts the wait, whereas a reference could dangle when the list grows.
    const std::size_t entry = spawnedChunks.size();
    const Load<Template> load = Use<Assets>().Request<Template>({fmt::format("Road Chunk {}", numberChunk)});
    spawnedChunks.push_back({.load = load});
    co_await load;
    if (load.Result() && !spawnedChunks[entry].released)
        spawnedChunks[entry].object = Use<Scenes>().Spawn(load.Result(), place, FromEuler(Vec3(0)));
}

void RoadChunkSpawner::DestroyChunk(int numberChunk) {
    if (numberChunk < 1 || numberChunk > spawnedChunks.Count()) return;
    Chunk& chunk = spawnedChunks[numberChunk - 1];
    if (chunk.object) chunk.object->Destroy();
    // The entry stays in the list, so later chunks keep their numbers.
    chunk = {.released = true};
}

}  // namespace game
