/*
 * Lists the four vehicle component classes in the world's classes, as every component class has to
 * be before content uses it.
 */
#include "engine/vehicle/VehicleModule.h"

#include "engine/assets/Assets.h"
#include "engine/vehicle/VehicleControls.h"
#include "engine/vehicle/VehicleRescue.h"
#include "engine/vehicle/VehicleSounds.h"

namespace engine {

void AddVehicles(World& world) {
    world.classes.COMPONENT(Vehicle).COMPONENT(VehicleControls);
    world.classes.COMPONENT(VehicleRescue).COMPONENT(VehicleSounds);
}

}  // namespace engine
