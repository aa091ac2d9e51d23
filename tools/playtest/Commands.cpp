/*
 * Holds the commands of a playtest script and runs them one line at a time. `RunCommand` takes the
 * first word, finds its entry in the table, checks whether it is allowed, and hands it the rest of
 * the line. Each command takes its own words from the line in order, so the order in which they
 * are read is the syntax. Conditions are shared by `expect`, `if` and `until`, which differ in how
 * long they wait and in what happens when one does not hold. Failures are raised as a `Fault`.
 */
#include "playtest/Commands.h"

#include <ostream>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Text.h"
#include "engine/input/Keys.h"
#include "engine/input/Touches.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Inspection.h"
#include "game/core/Inventory/Item.h"
#include "playtest/Backpack.h"
#include "playtest/Drive.h"
#include "playtest/Fight.h"
#include "playtest/Fingers.h"
#include "playtest/Monkey.h"
#include "playtest/Pilot.h"
#include "playtest/Values.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

constexpr float usualPatience = 60.0F;

/// VALUE OP LITERAL [or LITERAL].
struct Condition {
    // A view, as is the comparison: the text of the line must outlive the condition.
    std::string_view expression;
    std::string_view comparison;
    Node literal;
    std::optional<Node> alternative;

    // Members are initialised in the order they are declared, not the order written here. That
    // order must stay that of the words, or they would be read into the wrong places.
    explicit Condition(Words& words)
        : expression(words.TakeRaw()), comparison(words.TakeRaw()), literal(words.TakeLiteral()) {
        if (words.Skip("or")) alternative = words.TakeLiteral();
        Compare({}, comparison, {});  // A wrong operator should not take a minute of waiting to show.
    }

    // Both literals are put to the same comparison and one match is enough: for equality, `1 or 2`
    // holds for 2.
    bool Holds(const Value& value) const {
        return Compare(value, comparison, ValueOf(literal)) ||
               (alternative && Compare(value, comparison, ValueOf(*alternative)));
    }

    /// Raises a `Fault` if the value cannot be reached.
    bool Holds(World& world) const { return Holds(Evaluate(world, expression)); }

    /// What stands in its way, or none if it holds. A value that cannot be reached may yet come to exist.
    std::optional<std::string> Objection(World& world) const {
        std::string found;
        try {
            const Value value = Evaluate(world, expression);
            if (Holds(value)) return std::nullopt;
            // Quotes tell the text "5" from the number 5 in the message.
            found = std::holds_alternative<std::string>(value) ? '"' + ToText(value) + '"' : ToText(value);
        } catch (const Fault& fault) {
            found = fmt::format("no value ({})", fault.what());
        }
        const std::string wanted = alternative ? literal.text + " or " + alternative->text : literal.text;
        return fmt::format("expected {} {}, found {}", comparison, wanted, found);
    }

    // Tests before each frame, so a condition that already holds costs none, and once more after
    // the last. With 2 frames it gets up to three tests; with 0, a single one.
    void Await(Line& line, int frames) const {
        for (; frames > 0 && Objection(line.world); --frames) line.session.RunFrames();
        if (const auto objection = Objection(line.world)) throw Fault("{}", *objection);
    }
};

void Expect(Line& line) { Condition(line.words).Await(line, 0); }

/// What a player does only on seeing something, such as picking up what lies there. Unlike a wait, it takes a
/// value that cannot be reached for a mistake.
void If(Line& line) {
    const Condition condition(line.words);
    // Going back through `RunCommand` puts the inner command to the same checks as any other, and
    // lets one `if` follow another.
    if (condition.Holds(line.world)) return RunCommand(line);
    FindCommand(line.words.TakeRaw());  // A misspelt command should not wait for the run that takes it.
    line.words.SkipRest();
}

// The condition takes its words first, with any `or`; a number still left is the patience in
// seconds.
void Until(Line& line) {
    const Condition condition(line.words);
    condition.Await(line,
                    line.session.FramesIn(line.words.IsEmpty() ? usualPatience : line.words.Take<float>()));
}

template <void (Touches::*report)(int, Vec2)>
void RawFinger(Line& line) {
    // Taken in a statement of its own, because the order in which arguments are evaluated is not
    // fixed and the point could be read first.
    const int id = line.words.Take<int>();
    (line.world.Use<Touches>().*report)(id, line.TakePoint());
}

void Key(Line& line) {
    const auto name = line.words.Take<std::string>();
    line.world.Use<Keys>().Down(name);
    // Without a frame between them, the press and the release would both come before the game runs
    // again.
    line.session.RunFrames();
    line.world.Use<Keys>().Up(name);
    line.session.RunFrames();
}

void Hold(Line& line) {
    SceneObject& control = line.TakeObject();
    Press(line.session, control, line.words.Take<float>());
}

void DragControl(Line& line) {
    SceneObject& control = line.TakeObject();
    Drag(line.session, control, line.TakePoint());
}

/// OBJECT, or X Z.
template <Temper temper>
void Go(Line& line) {
    // May be a name or an X, and only what follows tells: if nothing does, it is a name.
    const Node first = line.words.TakeLiteral();
    if (line.words.IsEmpty()) return Walk(line.session, line.session.Object(first.Text()), temper);
    Walk(line.session, Vec2{ReadAs<float>(first), line.words.Take<float>()}, temper);
}

/// As the window has it: no frames while away, and then one as long as the time away.
void Background(Line& line) {
    const float away = line.words.IsEmpty() ? 1.0F : line.words.Take<float>();
    if (away < 0) throw Fault("{} seconds cannot be spent away", away);
    EnterBackground(line.world);
    line.session.RunFrame(away);
}

void UseObject(Line& line) {
    SceneObject& target = line.TakeObject();
    Walk(line.session, target, Temper::fighting);
    Aim(line.session, target);
    // The button depends on the target: items are picked up, anything else is interacted with.
    const bool item = target.Find<game::InteractableItem>() != nullptr;
    Press(line.session, line.session.Object(item ? "Pick Up Button" : "Interact Button"));
}

void Store(Line& line) {
    // Read before the call below, whose arguments could otherwise take the value's word as the
    // key.
    const auto key = line.words.Take<std::string>();
    line.world.Use<Preferences>().Set(key, ValueOf(line.words.TakeLiteral()));
}

void LoadScene(Line& line) {
    const auto address = line.words.Take<std::string>();
    auto& scenes = line.world.Use<Scenes>();
    // The count of scene changes is compared across the frames that follow the request; if it
    // stands still, nothing was loaded.
    const int changesBefore = scenes.Changes();
    scenes.Request(address);
    line.session.RunFrames();
    if (scenes.Changes() == changesBefore)
        throw Fault("expected \"{}\" to load, found that it did not", address);
}

void Spawn(Line& line) {
    const auto original = line.world.Use<Assets>().Get<Template>(line.words.Take<std::string>());
    // Braces evaluate from left to right, so the words are read as x, y, z. Parentheses would not
    // promise that.
    const Vec3 position{line.words.Take<float>(), line.words.Take<float>(), line.words.Take<float>()};
    line.world.Use<Scenes>().Spawn(original, position, FromEuler({0, 0, 0}));
    line.session.RunFrames();
}

void Set(Line& line) {
    const std::string_view target = line.words.TakeRaw();
    PathOf(line.world, target).Assign(line.words.TakeLiteral());
}

void Call(Line& line) {
    const std::string_view operation = line.words.TakeRaw();
    PathOf(line.world, operation).Invoke(line.words.TakeRest());
}

void CheckLayout(Line& line) {
    const std::vector<std::string> flaws = FindLayoutFlaws(line.world);
    if (!flaws.empty()) throw Fault("expected all to fit, found: {}", fmt::join(flaws, "; "));
}

void Get(Line& line) { line.output << ToText(Evaluate(line.world, line.words.TakeRaw())) << '\n'; }

// The one list of commands, used for finding, suggesting and running them. A final `true` marks
// those that reach past what a player's fingers can do; leaving it out lets a command run under
// --fingers-only.
constexpr Command commands[] = {
    {"wait", [](Line& line) { line.session.RunFor(line.words.Take<float>()); }},
    {"frames", [](Line& line) { line.session.RunFrames(line.words.Take<int>()); }},
    {"down", RawFinger<&Touches::Down>},
    {"move", RawFinger<&Touches::Move>},
    {"up", [](Line& line) { line.world.Use<Touches>().Up(line.words.Take<int>()); }},
    {"key", Key},
    {"tap", [](Line& line) { Press(line.session, line.TakeObject(), 0); }},
    {"hold", Hold},
    {"drag", DragControl},
    {"aim", [](Line& line) { Aim(line.session, line.TakeObject()); }},
    {"walk", Go<Temper::peaceful>},
    {"advance", Go<Temper::fighting>},
    {"use", UseObject},
    {"fight", [](Line& line) { Fight(line.session, Foes::near); }},
    {"drive", [](Line& line) { Drive(line.session, line.words.Take<std::string>()); }},
    {"select", [](Line& line) { SelectInBackpack(line.session, line.words.Take<std::string>()); }},
    {"take", [](Line& line) { TakeFromBackpack(line.session, line.words.Take<std::string>()); }},
    {"monkey", [](Line& line) { Monkey(line.session, line.words.Take<float>()); }},
    {"background", Background},

    {"get", Get},
    {"expect", Expect},
    {"if", If},
    {"until", Until},
    {"layout", CheckLayout},
    {"screenshot", [](Line& line) { line.session.SaveScreenshot(line.words.Take<std::string>()); }},
    {"hash", [](Line& line) { line.output << line.world.Hash() << '\n'; }},
    {"stats", [](Line& line) { line.output << line.session.TakeStats(); }},

    {"store", Store, true},
    {"load", LoadScene, true},
    {"spawn", Spawn, true},
    {"set", Set, true},
    {"call", Call, true},
    {"internet",
     [](Line& line) { line.world.Use<Application>().internetReachable = line.words.Take<bool>(); }, true},
};

}  // namespace

const Command& FindCommand(std::string_view name) {
    // Gathered along the way for the suggestion; it is complete only when no name has matched.
    std::vector<std::string_view> known;
    for (const Command& command : commands) {
        if (command.name == name) return command;
        known.push_back(command.name);
    }
    throw Fault("unknown command '{}'; {}", name, Suggest(name, known));
}

void RunCommand(Line& line) {
    const Command& command = FindCommand(line.words.TakeRaw());
    // What is stored before the first frame stands for an earlier run of the game.
    const bool prepares = command.name == "store" && line.world.clock.frame == 0;
    // Checked before `Begin`, so a refused command does not start the session.
    if (command.reachesIn && !prepares && line.session.GetOptions().fingersOnly) {
        throw Fault("'{}' reaches in, which --fingers-only refuses", command.name);
    }
    // Called again for each later command, nested ones included, so `Begin` has to bear repeats.
    if (!prepares) line.session.Begin();
    command.run(line);
}

}  // namespace playtest
