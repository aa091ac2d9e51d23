/*
 * Forwards the two operations to the `Functions` singleton, which must exist when a clip's event
 * calls them.
 */
#include "game/core/PausePlay.h"

#include "engine/assets/Assets.h"
#include "game/core/Functions.h"

namespace game {

void PausePlay::Describe(Type<PausePlay>& type) { type.OPERATION(Pause).OPERATION(Play); }

void PausePlay::Pause() { Functions::instance->Pause(); }

void PausePlay::Play() { Functions::instance->Play(); }

}  // namespace game
