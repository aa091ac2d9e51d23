#include "engine/streaming/Streamed.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/streaming/Streaming.h"

namespace engine {
namespace {

/// Metres beyond the range at which the copy goes, so that turning round at the edge does not lose it.
constexpr float slack = 10.0F;

}  // namespace

void Streamed::Describe(Type<Streamed>& type) {
    type.FIELD(original).FIELD(range).FIELD(copy).FIELD(arrived);
}

void Streamed::Validate() const {
    if (original.address.empty()) throw Fault("'original' must name a template");
}

void Streamed::OnFrame() {
    if (arrived && !copy) return SetEnabled(false);
    auto& streaming = Use<Streaming>();
    const std::optional<Vec3> viewpoint = streaming.Viewpoint();
    if (!viewpoint) return;
    if (arrived) {
        if (glm::distance(copy->Position(), *viewpoint) > range + slack) copy->Destroy();
    } else if (glm::distance(Object().Position(), *viewpoint) < range && streaming.TakeTurn()) {
        Arrive();
    }
}

// Reading the template and copying it take a turn each. A fault in either is not tried again.
void Streamed::Arrive() {
    arrived = true;
    if (loaded) {
        copy = Use<Scenes>().Spawn(loaded, Object());
    } else {
        loaded = Use<Assets>().Get<Template>(original.address);
        arrived = false;
    }
}

}  // namespace engine
