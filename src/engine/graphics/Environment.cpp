/*
 * Names the fields that content may set, and keeps the component in the graphics service's list
 * while it is enabled, so that enabling it again puts it last.
 */
#include "engine/graphics/Environment.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Graphics.h"

namespace engine {

void Environment::Describe(Type<Environment>& type) {
    type.FIELD(fogColor).FIELD(fogDistance).FIELD(ambientSky).FIELD(ambientGround);
    type.FIELD(sky).FIELD(skyColor).FIELD(stars).FIELD(moonSize).FIELD(moonColor).FIELD(lightSet);
}

void Environment::OnEnable() { Use<Graphics>().environments.Add(*this); }
void Environment::OnDisable() { Use<Graphics>().environments.Remove(*this); }

}  // namespace engine
