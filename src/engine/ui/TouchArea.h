#pragma once

#include "engine/ui/Control.h"
#include "engine/world/Event.h"

namespace engine {

/// Tells when it is pressed and when it is free again.
class TouchArea : public Control {
public:
    static void Describe(Type<TouchArea>& type);

protected:
    void OnPress(Vec2 /*pixel*/) override { onPress.Fire(*this); }
    void OnRelease(bool /*tapped*/) override { onRelease.Fire(*this); }

private:
    Event onPress;    ///< For every finger that lands.
    Event onRelease;  ///< When the last one is gone, however that came about.
};

}  // namespace engine
