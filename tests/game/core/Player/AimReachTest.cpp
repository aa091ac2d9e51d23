#include <cmath>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Enemies/Enemy.h"
#include "game/Layers.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/Item.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Levels.h"
#include "game/core/Player/PlayerController.h"
#include "game/core/Player/PlayerTrigger.h"
#include "playtest/Pilot.h"
#include "playtest/Values.h"
#include "support/GameTest.h"

namespace game {
namespace {

using playtest::Pilot;

constexpr float approach = 3.0F;     // metres of walking towards it
constexpr float aside = 0.11F;       // beside its middle, within the least pick volume of 0.25 m
constexpr float nearEnough = 1.2F;   // where a player stops walking and looks
constexpr float bodyHeight = 0.82F;  // of the body's origin over the ground
constexpr float lookTolerance = 0.3F;
constexpr std::array angles{0.0F, -20.0F, 20.0F};

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// Why a player can never aim at it as the level first offers it, or "" if one can.
std::string Unreachable(SceneObject& thing) {
    if (thing.IsWithin(PlayerController::instance->Object())) return "carried by the player";
    // Its own colliders, and those of what stands in its place.
    std::vector<Collider*> colliders;
    thing.ForEachInTree([&](SceneObject& each) {
        if (!each.Find<InteractableObject>() && !each.Find<InteractableItem>()) return;
        for (const auto& component : each.Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get())) colliders.push_back(collider);
        }
    });
    if (colliders.empty()) return "has no collider: it is worked through another";
    if (std::ranges::none_of(colliders, [](const Collider* each) { return each->IsLive(); }))
        return "its colliders are switched off where the level shows it";
    if (thing.Layer() == layers::used || thing.Layer() == layers::volumes)
        return fmt::format("on layer {}, which the aim does not meet", thing.Layer());
    return "";
}

/// The other interactable, live and aimed at, whose collider holds the middle of `thing`.
InteractableObject* HolderOf(SceneObject& thing) {
    const Vec3 middle = playtest::MiddleOf(thing);
    for (InteractableObject* other : thing.Root().FindAllInTree<InteractableObject>()) {
        const auto* collider = other->Object().Find<Collider>();
        if (&other->Object() == &thing || !other->Object().IsActiveInScene() || !collider ||
            !collider->IsLive() || other->Object().Layer() == layers::used)
            continue;
        const Bounds box = collider->WorldBounds();
        if (!glm::all(glm::greaterThanEqual(middle, box.min)) ||
            !glm::all(glm::lessThanEqual(middle, box.max)))
            continue;
        // A holder's label stands for the holder.
        for (SceneObject* above = other->Object().Parent(); above; above = above->Parent()) {
            if (auto* holder = above->Find<InteractableObject>()) return holder;
        }
        return other;
    }
    return nullptr;
}

/// Every item and interactable of the scene, as the component that makes it one: first what is shown now, so
/// that a holder is tried before it is opened to show what it holds.
std::vector<SceneObject*> Things(SceneObject& root) {
    std::vector<SceneObject*> found;
    for (Component* each : root.FindAllInTree<InteractableItem>()) found.push_back(&each->Object());
    for (Component* each : root.FindAllInTree<InteractableObject>()) found.push_back(&each->Object());
    std::ranges::stable_partition(found, &SceneObject::IsActiveInScene);
    return found;
}

// Where the level holds the body until a task is done, that is done first, as the walkthrough does it. What
// the task uses is aimed at on the way, from where the body is held.
const std::map<std::string_view, std::string> preludes{
    {levels::outside, R"(aim "Crowbar Item"
                         tap "Pick Up Button"
                         take Crowbar
                         wait 1
                         aim "Pickup Left Door"
                         tap "Interact Button"
                         until "Tutorial Shade".active == true 3
                         tap "Inventory Button"
                         tap "Inventory Button"
                         wait 1)"},
};

/// Runs each scene of the story, and walks at everything in it that the aim should catch.
class AimReachTest : public GameTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    struct Row {
        std::string thing;
        float angle;
        bool walkedThere;  ///< To where the walk at it begins; else put there.
        Vec3 stop;
        bool middle;
        bool beside;
    };

    /// Where the body stands nearest to it, on the mesh, and whence a player comes at it.
    std::optional<std::pair<Vec3, Vec3>> Spot(SceneObject& thing) {
        Navigation& navigation = GetWorld().Use<Navigation>();
        const Vec3 middle = playtest::MiddleOf(thing);
        const std::vector<Vec3> way = navigation.FindPath(start, middle);
        if (way.empty()) return std::nullopt;
        const Vec3 spot = way.back();
        Vec3 from = Level(spot - middle);
        if (glm::length(from) < 0.2F) from = Level((way.size() > 1 ? way[way.size() - 2] : start) - middle);
        if (glm::length(from) < 0.01F) from = {0, 0, -1};
        return std::pair(spot, glm::normalize(from));
    }

    /// A point of the mesh that is `approach` of walking from `spot`, as near as it gets to `toward`.
    Vec3 StartFrom(Vec3 spot, Vec3 toward, float walked) {
        const std::vector<Vec3> way = GetWorld().Use<Navigation>().FindPath(spot, toward);
        Vec3 at = spot;
        float left = approach - walked;
        for (const Vec3 corner : way) {
            const float step = glm::distance(at, corner);
            if (step >= left) return at + (corner - at) * (left / step);
            left -= step;
            at = corner;
        }
        return at;
    }

    /// Whether the reticle, put on `point`, shows the prompt of `thing`, of what stands in its place (a
    /// holder's label, or what must be worked first), or of a neighbour that lies nearer to the point than
    /// `thing` does.
    bool PromptAt(Pilot& pilot, SceneObject& thing, Vec3 point) {
        float off = 180;
        for (int frames = session->FramesIn(3); frames > 0 && (off = pilot.LookAt(point)) > lookTolerance;
             --frames)
            session->RunFrames();
        pilot.Rest();
        session->RunFrames(2);
        const Value reticle = playtest::Evaluate(GetWorld(), "PlayerTrigger.aim1.active");
        seen = fmt::format("view {:.1f} degrees off from {}, reticle 1 {}, item {}, object {}", off,
                           ToText(Pilot::Position()), ToText(reticle),
                           ToText(playtest::Evaluate(GetWorld(), "PlayerTrigger.currentInteractableItem")),
                           ToText(playtest::Evaluate(GetWorld(), "PlayerTrigger.currentInteractableObject")));
        // What lies squarely under the reticle, of what the aim meets (enemy hit boxes are layer 7).
        const SceneObject& eye = *PlayerController::instance->playerCameraTransform;
        const LayerMask aimLayers{layers::world, 7, layers::items, layers::floors, layers::barricades};
        const std::optional<Hit> under =
            GetWorld().Use<Physics>().CastRay(eye.Position(), eye.Forward(), 3, aimLayers);
        seen +=
            fmt::format(", under the reticle {}", under ? under->collider->Object().FullPath() : "nothing");
        if (!std::get<bool>(reticle)) return false;
        // By name: the aim keeps no more of it than the scripts can read.
        for (const char* which :
             {"PlayerTrigger.currentInteractableItem", "PlayerTrigger.currentInteractableObject"}) {
            const Value aimed = playtest::Evaluate(GetWorld(), which);
            const auto* name = std::get_if<std::string>(&aimed);
            if (!name) continue;
            bool found = false;
            thing.ForEachInTree([&](SceneObject& each) { found = found || each.Name() == *name; });
            // What must be worked first, such as the snow before a door, stands in its place until then.
            for (InteractableObject* other : thing.Root().FindAllInTree<InteractableObject>()) {
                found = found || (other->Object().Name() == *name &&
                                  std::ranges::any_of(other->gameObjects, [&](const Ref<SceneObject>& each) {
                                      return each.Get() == &thing;
                                  }));
            }
            // Another thing, squarely under the reticle or nearer to where it points, is rightly the one
            // shown.
            found = found || (under && under->collider->Object().Name() == *name);
            const float own = glm::distance(point, playtest::MiddleOf(thing));
            for (SceneObject* other : Things(thing.Root())) {
                found = found || (other->Name() == *name && other->IsActiveInScene() &&
                                  glm::distance(point, playtest::MiddleOf(*other)) < own);
            }
            if (found) return true;
        }
        return false;
    }

    /// Walks to `spot` as the playtest's `walk` does. Where a locked door or a hole in the mesh keeps the
    /// body out, it is put there instead, and the walk at the thing itself is still made with the fingers.
    bool GoTo(Vec3 spot) {
        Pilot pilot(*session);
        try {
            for (int frames = session->FramesIn(120); glm::length(Level(spot - Pilot::Position())) > 0.3F;
                 --frames) {
                if (frames == 0) throw Fault("too long");
                const Vec3 corner = pilot.HeadFor(spot);
                pilot.LookAt({corner.x, Pilot::Eye().y, corner.z});
                session->RunFrames();
            }
            pilot.Rest();
            return true;
        } catch (const Fault&) {
            pilot.Rest();
            Object("Player").SetPosition(spot + Vec3(0, bodyHeight, 0));
            session->RunFrames();
            return false;
        }
    }

    Row Approach(SceneObject& thing, Vec3 from, float angle) {
        const bool walked = GoTo(from);
        Pilot pilot(*session);
        Vec3 last = Pilot::Position();
        float still = 0;
        for (int frames = session->FramesIn(10);
             frames > 0 && glm::distance(Pilot::Position(), thing.Position()) > nearEnough && still < 1;
             --frames) {
            pilot.HeadFor(thing.Position());
            pilot.LookAt(playtest::MiddleOf(thing));
            session->RunFrames();
            still = glm::distance(Pilot::Position(), last) < 0.01F ? still + session->FrameSeconds() : 0;
            last = Pilot::Position();
        }
        pilot.Stand();
        const Vec3 stop = Pilot::Position();
        const Vec3 middle = playtest::MiddleOf(thing);
        const bool onIt = PromptAt(pilot, thing, middle);
        const std::string atMiddle = seen;
        const Vec3 look = glm::normalize(middle - Pilot::Eye());
        const Vec3 right = glm::normalize(glm::cross(look, axis::up));
        const Vec3 up = glm::cross(right, look);
        bool besideIt = true;
        // Not below it: below what rests on a shelf is the shelf.
        std::string atSide;
        for (const Vec3 side : {right, -right, up}) {
            if (PromptAt(pilot, thing, middle + side * aside)) continue;
            besideIt = false;
            atSide = seen;
        }
        seen = onIt ? atSide : atMiddle;
        return {thing.FullPath(), angle, walked, stop, onIt, besideIt};
    }

    /// What a snowbank covers is offered once it is dug: that is done as the walkthrough does it, with the
    /// level's own spade in the hand.
    void DigOut(SceneObject& thing) {
        for (InteractableObject* cover : GetWorld().Root().FindAllInTree<InteractableObject>()) {
            if (cover->thisObject != InteractableObject::Objects::snowbank ||
                !cover->Object().IsActiveInScene() || cover->Object().Layer() == layers::used ||
                std::ranges::none_of(cover->gameObjects,
                                     [&](const auto& each) { return each.Get() == &thing; }))
                continue;
            for (InteractableItem* item : GetWorld().Root().FindAllInTree<InteractableItem>()) {
                if (item->item.Address() == "Spade") PlayerInventory::instance->PickUpItem(*item);
            }
            Play("take Spade");
            for (int dig = 0; dig < 3; ++dig) {
                cover->InteractObject();
                session->RunFor(1.5);
            }
        }
    }

    Vec3 start{0};
    std::string seen;  ///< What the aim had, the last time it was looked at.
};

TEST_P(AimReachTest, EveryThingShowsItsPromptWhenWalkedAt) {
    // From the moment a player is given the controls: the intros are watched or skipped as a player does.
    Play("load \"{}\"\nset PlayerController.noDamageState true\nwait 1", GetParam());
    const auto found = [&](std::string_view name) {
        bool active = false;
        GetWorld().Root().ForEachInTree(
            [&](SceneObject& each) { active = active || (each.Name() == name && each.IsActiveInScene()); });
        return active;
    };
    if (found("Skip Intro")) Play("tap \"Skip Intro\"");
    for (int frames = session->FramesIn(30);
         frames > 0 &&
         !(found("JOY Canvas") && PlayerController::instance && PlayerController::instance->moveState);
         --frames)
        session->RunFrames();
    if (!found("JOY Canvas")) {
        EXPECT_THAT(Things(GetWorld().Root()), testing::IsEmpty())
            << GetParam() << " has things, and no walking";
        return;
    }
    session->RunFor(1);
    if (const auto prelude = preludes.find(GetParam()); prelude != preludes.end()) Play(prelude->second);
    start = Object("Player").Position();
    for (SceneObject* thing : Things(GetWorld().Root())) {
        const Ref<SceneObject> followed = *thing;
        const std::string path = thing->FullPath();
        // What the story shows later is tried as it is shown: what holds it, such as a case round it, is
        // opened first, as if its need had been met.
        if (!thing->IsActiveInScene()) {
            for (SceneObject* above = thing; above; above = above->Parent()) above->SetActive(true);
            session->RunFrames();
            if (InteractableObject* holder = HolderOf(*thing)) {
                if (!holder->states.empty()) holder->states[0] = true;
                holder->InteractObject();
                session->RunFor(2);
            }
        }
        DigOut(*thing);
        if (!followed) {
            fmt::print("{} | {} | skipped: taken by opening what holds it\n", GetParam(), path);
            continue;
        }
        if (const std::string why = Unreachable(*thing); !why.empty()) {
            fmt::print("{} | {} | skipped: {}\n", GetParam(), thing->FullPath(), why);
            continue;
        }
        const std::optional<std::pair<Vec3, Vec3>> spot = Spot(*thing);
        if (!spot) {
            ADD_FAILURE() << GetParam() << ": " << thing->FullPath() << " is not near the navigation mesh";
            continue;
        }
        for (const float angle : angles) {
            if (!followed) break;
            // Enemies, woken where the body goes, would stand in the way or take the aim: this is about
            // things.
            for (Enemy* enemy : GetWorld().Root().FindAllInTree<Enemy>()) enemy->Object().SetActive(false);
            const float turn = glm::radians(angle);
            const Vec3 way{spot->second.x * std::cos(turn) - spot->second.z * std::sin(turn), 0,
                           spot->second.x * std::sin(turn) + spot->second.z * std::cos(turn)};
            const float walked = glm::length(Level(spot->first - thing->Position()));
            const Vec3 from = StartFrom(spot->first, Level(thing->Position()) + way * approach, walked);
            const Row row = Approach(*thing, from, angle);
            fmt::print("{} | {} | {:+.0f} | {} | {} | {:.2f} | {} | {}\n", GetParam(), row.thing, row.angle,
                       row.walkedThere ? "walked" : "put", ToText(row.stop),
                       glm::distance(row.stop, thing->Position()), row.middle ? "shown" : "NONE",
                       row.beside ? "shown" : "NONE");
            EXPECT_TRUE(row.middle && row.beside)
                << GetParam() << ": no prompt for " << row.thing << " at " << angle << " degrees "
                << (row.middle ? "beside it" : "on it") << " (" << seen << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, AimReachTest,
                         ::testing::Values(levels::outside, levels::house, levels::explosion, levels::drosk3,
                                           levels::drosk4, levels::drosk5, levels::road),
                         [](const auto& each) {
                             std::string name(each.param);
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace game
