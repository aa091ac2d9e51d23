/*
 * Passes the service's calls and frame events on to the `Crowd` that it owns.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/inner/Crowd.h"

namespace engine {

Navigation::Navigation(World& world) : crowd(std::make_unique<navigation::Crowd>(world)) {}
// Defaulted here because deleting the crowd needs its complete type, which the header only
// declares.
Navigation::~Navigation() = default;

void Navigation::SetGroundLayers(LayerMask layers) { crowd->groundLayers = layers; }

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    navigation::Map* map = crowd->GetMap();
    return map ? map->FindCorners(from, to) : std::vector<Vec3>();
}

void Navigation::OnAnimate() { crowd->Advance(); }

void Navigation::OnSceneChange() { crowd->ForgetMap(); }

}  // namespace engine
