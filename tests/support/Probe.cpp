/*
 * Fills in a component that tests watch through the log: its callbacks and coroutines can write a
 * line when they get somewhere, so the order of lines shows the order of events. Describe names
 * its fields and operations to the engine.
 */
#include "support/Probe.h"

namespace engine {

void Probe::Describe(Type<Probe>& type) {
    type.FIELD(count).FIELD(talkative).FIELD(mood).FIELD(tint).FIELD(flags).FIELD(other).FIELD(things);
    type.FIELD(part).FIELD(onCreate).FIELD(onFrame);
    type.OPERATION(Say).OPERATION(Ping).OPERATION(Add).OPERATION(Touch).OPERATION(SayAfter);
}

Routine Probe::SayAfter(float seconds, std::string word) {
    Say("waits");
    co_await Seconds{seconds};
    Say(word);
}

Task Probe::SayAfterReal(float seconds, std::string word) {
    co_await RealSeconds{seconds};
    Say(word);
}

Task Probe::TouchLater() {
    co_await NextFrame{};
    Touch();
    Say("touched");
}

Task Probe::SpawnPart() {
    const Load<Template> load = Use<Assets>().Request(part);
    co_await load;
    // The load may end with no result; then nothing is spawned, but a line is still logged.
    if (load.Result()) Use<Scenes>().Spawn(load.Result(), Object());
    Say(load.Result() ? "spawned" : "got nothing");
}

void Probe::OnCreate() {
    Say("create");
    onCreate.Fire(*this);
}

void Probe::OnFrame() {
    Chat("frame");
    onFrame.Fire(*this, 7);
}

void Probe::Chat(const std::string& word) const {
    if (talkative) Say(word);
}

}  // namespace engine
