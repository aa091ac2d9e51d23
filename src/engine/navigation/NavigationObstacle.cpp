/*
 * Lists the obstacle with the crowd while it is enabled, after gathering its colliders and the
 * agent that carries it, if any.
 */
#include "engine/navigation/NavigationObstacle.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/inner/Crowd.h"
#include "engine/world/SceneObject.h"

namespace engine {

void NavigationObstacle::OnEnable() {
    const std::vector<Collider*> all = Object().FindAllInTree<Collider>();
    colliders.assign(all.begin(), all.end());
    // The search begins at the object itself and stops at the nearest agent.
    for (const SceneObject* above = &Object(); above && !carrier; above = above->Parent())
        carrier = above->Find<NavigationAgent>();
    Use<Navigation>().Inner().obstacles.push_back(this);
}

void NavigationObstacle::OnDisable() { std::erase(Use<Navigation>().Inner().obstacles, this); }

}  // namespace engine
