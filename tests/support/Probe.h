#pragma once

#include "engine/base/List.h"
#include "engine/world/Event.h"
#include "support/Stage.h"

namespace engine {

/// Logs each of its callbacks as "<object> <callback>", and has a field of every sort.
class Probe final : public Component {
public:
    enum class Mood : std::uint8_t { calm, angry = 5 };

    static void Describe(Type<Probe>& type);

    void Say(const std::string& word) const { Log("{} {}", Name(), word); }
    void Ping() const { Say("ping"); }
    void Add(int amount) { count += amount; }
    void Touch() const { other->Ping(); }

    Routine SayAfter(float seconds, std::string word);
    Task SayAfterReal(float seconds, std::string word);
    Task TouchLater();
    Task SpawnPart();

    int count = 0;
    bool talkative = false;  ///< Logs the frequent callbacks too.
    Mood mood = Mood::calm;
    Color tint{1};
    List<bool> flags;
    Ref<Probe> other;
    List<Ref<SceneObject>> things;
    AssetAddress<Template> part;
    Event onCreate;
    Event onFrame;

private:
    void OnCreate() override;
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnPhysicsStep() override { Chat("step"); }
    void OnFrame() override;
    void OnAfterFrame() override { Chat("after"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

    void Chat(const std::string& word) const;
};

class ProbeStage : public Stage {
protected:
    ProbeStage() { world.classes.COMPONENT(Probe); }

    /// What was logged since the last call, joined by commas.
    std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(log.lines, {}), ", ")); }
};

}  // namespace engine
