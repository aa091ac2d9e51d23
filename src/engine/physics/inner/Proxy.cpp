/*
 * Brings a proxy's shape, form, place and bounds up to date with its collider.
 */
#include "engine/physics/inner/Proxy.h"

#include "engine/physics/inner/Geometry.h"
#include "engine/world/SceneObject.h"

namespace engine::physics {

void Proxy::Follow(Forms& forms) {
    const Pose& pose = collider.Object().WorldPose();
    // A mere move keeps the form; without one, as for an empty mesh, making it is tried each time.
    if (Shape scaled = collider.LocalShape().Scaled(pose.scale); !form || scaled != shape) {
        shape = std::move(scaled);
        form = forms.Make(shape);
    }
    place = PlaceAt(pose.Apply(collider.Center()), pose.rotation);
    bounds = form ? BoundsOf(*form, place) : Bounds();
}

}  // namespace engine::physics
