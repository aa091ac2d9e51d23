/*
 * Gives a world the streaming service and the two components that ask it for the camera's place
 * and a turn to load.
 */
#include "engine/streaming/StreamingModule.h"

#include "engine/assets/Assets.h"
#include "engine/streaming/Streamed.h"
#include "engine/streaming/Streaming.h"
#include "engine/streaming/Strip.h"

namespace engine {

void AddStreaming(World& world) {
    world.services.Add<Streaming>(world);
    world.classes.COMPONENT(Streamed).COMPONENT(Strip);
}

}  // namespace engine
