#include "engine/Engine.h"

#include "engine/animation/AnimationModule.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/Sound.h"
#include "engine/geometry/Model.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/graphics/Texture.h"
#include "engine/input/InputModule.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/particles/ParticlesModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/streaming/StreamingModule.h"
#include "engine/ui/UiModule.h"
#include "engine/vehicle/VehicleModule.h"
#include "engine/world/Screen.h"

namespace engine {

void EnterBackground(World& world) { world.EnterBackground(); }

// Services take their turns within a frame in this order.
void AddEngine(World& world, const EngineOptions& options) {
    world.services.Add<Screen>(options.screenWidth, options.screenHeight);
    AddPlatform(world, options.platform);
    auto& assets = world.services.Add<Assets>(world, options.content);
    assets.AllowPreloading<Model>();
    assets.AllowPreloading<Sound>();
    assets.AllowPreloading<Texture>();
    // Before the scenes, so that the clips which a new scene starts are heard from their beginning.
    AddAudio(world, options.audio);
    world.services.Add<Scenes>(world);
    AddAnimation(world);
    AddInput(world);
    AddPhysics(world);
    AddNavigation(world);
    AddGraphics(world);
    AddParticles(world);
    AddUi(world);
    AddStreaming(world);
    AddVehicles(world);
}

}  // namespace engine
