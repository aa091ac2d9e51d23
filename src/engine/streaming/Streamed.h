#pragma once

#include "engine/assets/SceneFile.h"
#include "engine/world/Component.h"

namespace engine {

/// Makes a copy of a template as its child when the camera first comes near, and destroys that for good
/// once the camera has left it behind.
class Streamed final : public Component {
public:
    static void Describe(Type<Streamed>& type);
    void Validate() const override;

private:
    void OnFrame() override;
    void Arrive();

    AssetAddress<Template> original;
    float range = 120.0F;  ///< Metres.

    Asset<Template> loaded;
    Ref<SceneObject> copy;
    bool arrived = false;
};

}  // namespace engine
