#pragma once

#include "game/Prelude.h"

namespace game {

/// Lets a clip's events, which reach only their own object, stop and resume time.
class PausePlay : public Component {
public:
    static void Describe(Type<PausePlay>& type);

    void Pause();
    void Play();
};

}  // namespace game
