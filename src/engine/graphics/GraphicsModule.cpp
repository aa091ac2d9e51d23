/*
 * Registers the graphics service and the component classes that belong to it with a world.
 */
#include "engine/graphics/GraphicsModule.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/BlendShapes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedRenderer.h"

namespace engine {

void AddGraphics(World& world) {
    // Camera, Environment, Light and MeshRenderer put themselves into this service's lists, so it
    // must exist before one is enabled.
    world.services.Add<Graphics>(world);
    world.classes.COMPONENT(Camera).COMPONENT(Environment).COMPONENT(Light).COMPONENT(MeshRenderer);
    world.classes.COMPONENT(SkinnedRenderer).COMPONENT(BlendShapes);
}

}  // namespace engine
