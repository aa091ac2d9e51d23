/*
 * Plays at random with three paws, each a finger with its own timer, which all act before each
 * frame is run. When a paw's timer runs out it lifts if it was down and lands if it was up. All
 * draws come from the session's dice, so adding, dropping or reordering one changes what a given
 * seed plays.
 */
#include "playtest/Monkey.h"

#include "engine/ui/Inspection.h"
#include "engine/world/Screen.h"
#include "playtest/Counts.h"
#include "playtest/Fingers.h"

namespace playtest {
namespace {

constexpr float longestRest = 0.6F;      // seconds
constexpr float longestTap = 0.15F;      // seconds
constexpr float longestStroke = 2.5F;    // seconds
constexpr float fastestStroke = 500.0F;  // pixels a second

/// One finger that alternates between resting and touching.
class Paw {
public:
    Paw(Session& owner, Finger::Role role) : session(owner), finger(owner, role) {}

    void Act() {
        secondsLeft -= session.FrameSeconds();
        const std::optional<Vec2> position = finger.Position();
        // The timer starts at zero, so a new paw lands on its first call.
        if (secondsLeft > 0) {
            if (position)
                finger.MoveTo(
                    glm::clamp(*position + velocity * session.FrameSeconds(), Vec2(0), ScreenSize()));
        } else if (position) {
            finger.Lift();
            secondsLeft = session.dice.Between(0, longestRest);
        } else {
            Land();
        }
    }

private:
    Vec2 ScreenSize() const { return session.GetWorld().Use<Screen>().Size(); }
    Vec2 Within(Vec2 low, Vec2 high) const {
        // Braces fix the order of the two draws, x before y; as arguments in parentheses they
        // could be drawn in either order.
        return Vec2{session.dice.Between(low.x, high.x), session.dice.Between(low.y, high.y)};
    }

    void Land() {
        Random& dice = session.dice;
        const std::vector<Control*> controls = ReachableControls(session.GetWorld());
        std::optional<Vec2> spot;
        if (!controls.empty() && dice.Below(2) == 0) {
            const auto pick = static_cast<std::size_t>(dice.Below(static_cast<int>(controls.size())));
            spot = FindFingerSpot(controls[pick]->Object()).pixel;
        }
        // Of the landings on a control, three in four are still taps and the rest slide off from
        // it.
        const bool taps = spot && dice.Below(4) > 0;
        // The random spot is drawn even when a control was picked, because value_or evaluates its
        // argument either way.
        finger.Land(spot.value_or(Within(Vec2(0), ScreenSize())));
        velocity = taps ? Vec2(0) : Within(Vec2(-fastestStroke), Vec2(fastestStroke));
        secondsLeft = dice.Between(0, taps ? longestTap : longestStroke);
    }

    Session& session;
    Finger finger;
    Vec2 velocity{0};
    float secondsLeft = 0;
};

}  // namespace

void Monkey(Session& session, float seconds) {
    using enum Finger::Role;
    Paw paws[] = {{session, tapping}, {session, looking}, {session, walking}};
    for (int frames = session.FramesIn(seconds); frames > 0; --frames) {
        for (Paw& paw : paws) paw.Act();
        session.RunFrames();
        if (const std::optional<std::string> negative = FindNegativeCount(session.GetWorld()))
            throw Fault("expected no negative count, found {}", *negative);
    }
}

}  // namespace playtest
