#pragma once

#include "game/Prelude.h"

namespace game {

/// Where sign-in and achievements would start. The game has neither, so it only lasts for the whole run.
class GameServicesInitialization : public Component {
public:
    static void Describe(Type<GameServicesInitialization>& /*type*/) {}

private:
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace game
