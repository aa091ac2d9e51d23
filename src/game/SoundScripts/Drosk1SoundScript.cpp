/*
 * Fades out the battle music and the room tone independently, over two seconds each. The stop
 * methods only begin a fade; `OnFrame` carries it on, so this component must keep running until it
 * ends.
 */
#include "game/SoundScripts/Drosk1SoundScript.h"

#include "engine/assets/Assets.h"
#include "game/SoundScripts/SoundEvents.h"

namespace game {
namespace {

constexpr float fadeSeconds = 2.0F;

}  // namespace

void Drosk1SoundScript::Describe(Type<Drosk1SoundScript>& type) {
    type.FIELD(DemonSpore).FIELD(IsDead).FIELD(roomTone).OPERATION(StopBattleMusic).OPERATION(StopRT);
}

void Drosk1SoundScript::Validate() const {
    // `OnCreate` uses both sources without checking them.
    RequireAudioSource(*this);
    if (!roomTone) throw Fault("it needs a 'roomTone'");
}

void Drosk1SoundScript::OnCreate() {
    music = Fader(Object().Get<AudioSource>(), fadeSeconds);
    tone = Fader(*roomTone, fadeSeconds);
}

void Drosk1SoundScript::OnFrame() {
    music.Advance(DeltaTime());
    tone.Advance(DeltaTime());
}

void Drosk1SoundScript::StopBattleMusic() {
    IsDead = true;
    music.Out();
}

}  // namespace game
