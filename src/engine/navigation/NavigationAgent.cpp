/*
 * Ties the component to a `Walker`, which exists and is listed with the crowd from enabling to
 * disabling.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/assets/Assets.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/inner/Crowd.h"

namespace engine {

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.FIELD(destination).FIELD(stopped).FIELD(speed).FIELD(turnSpeed).FIELD(radius);
    type.FIELD(stoppingDistance).FIELD(lift).FIELD(roams).READ_ONLY(onMesh, IsOnMesh);
}

NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

bool NavigationAgent::IsOnMesh() const { return walker && walker->IsOnMesh(); }

void NavigationAgent::Validate() const {
    // `Walker::Walk` divides by the radius to choose its number of steps.
    if (radius <= 0) throw Fault("'radius' must be above 0");
}

void NavigationAgent::OnEnable() {
    navigation::Crowd& crowd = Use<Navigation>().Inner();
    walker = std::make_unique<navigation::Walker>(*this, crowd);
    // The crowd keeps a bare pointer, and walks its agents in the order of this list.
    crowd.walkers.push_back(walker.get());
    // Now, and not in the first frame: the scene is loading anyway.
    crowd.GetMap();
}

void NavigationAgent::OnDisable() {
    // Unlisted before it is destroyed, or the crowd would be left with a dangling pointer.
    std::erase(Use<Navigation>().Inner().walkers, walker.get());
    walker.reset();
}

}  // namespace engine
