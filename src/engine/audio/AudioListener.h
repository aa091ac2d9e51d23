#pragma once

#include "engine/world/Component.h"

namespace engine {

/// The ears, usually on the camera. Of several that are live, the one enabled last hears. With none, only
/// flat sources are heard.
class AudioListener final : public Component {
public:
    static void Describe(Type<AudioListener>& /*type*/) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
