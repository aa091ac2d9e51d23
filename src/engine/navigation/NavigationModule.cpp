/*
 * Adds the `Navigation` service to a world and registers the two components, which look that
 * service up when they are enabled.
 */
#include "engine/navigation/NavigationModule.h"

#include "engine/assets/Assets.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"

namespace engine {

void AddNavigation(World& world) {
    world.services.Add<Navigation>(world);
    world.classes.COMPONENT(NavigationAgent).COMPONENT(NavigationObstacle);
}

}  // namespace engine
