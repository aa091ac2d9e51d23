#pragma once

#include "engine/input/Presses.h"
#include "engine/world/Services.h"

namespace engine {

/// The keyboard, by the names on its keys: "A", "Space", "Escape".
class Keys final : public Service, public Presses {
private:
    void OnFrameBegin() override { TakeReported(); }
    void OnBackground() override { ForgetReported(); }
};

}  // namespace engine
