/*
 * Moves values and shakes objects over time. `OnAnimate` advances both: tweens pass eased values
 * to their callbacks, while shakes add an offset to the object's position and record it.
 * `OnFrameBegin` takes these offsets back before the next frame, so they never build up. An entry
 * ends by losing its owner or object, and is erased after the loop.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/world/World.h"

namespace engine {

void Tweens::Start(Component& owner, Tween tween, std::function<void(float)> apply) {
    // A named tween replaces its owner's earlier one of that name; unnamed ones run side by side.
    // The old one is only marked, so a callback may start a tween without shifting entries under
    // the loop in `OnAnimate`.
    for (Running& running : tweens) {
        if (running.owner.Get() == &owner && !tween.name.empty() && running.tween.name == tween.name)
            running.owner = nullptr;
    }
    tweens.push_back({owner, std::move(tween), std::move(apply)});
}

void Tweens::Shake(SceneObject& object, const PositionShake& shake) {
    constexpr float halfTurn = 180;
    std::vector<Vec3> offsets{Vec3(0)};
    float degrees = world.dice.Between(-halfTurn, halfTurn);
    for (int left = shake.vibration; left > 0; --left) {
        // Swings shrink evenly: strength 1 and vibration 4 give 1, 0.75, 0.5 and 0.25. The zeros
        // at both ends let the object leave from and return to its place.
        const float reach = shake.strength * static_cast<float>(left) / static_cast<float>(shake.vibration);
        offsets.push_back(reach * Vec3(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0));
        // Always missing to the same side makes the swings circle instead of jitter.
        degrees += halfTurn + world.dice.Between(0, shake.randomness);
    }
    offsets.emplace_back(0);
    shakes.push_back({object, std::move(offsets), shake.seconds});
}

void Tweens::OnFrameBegin() {
    // Undone from last to first, since two shakes may share an object: 5 to 5.2 to 5.5 goes back
    // to 5.2, then to 5.
    for (; !displacements.empty(); displacements.pop_back()) {
        const auto& [object, before, after] = displacements.back();
        if (!object) continue;
        // A coordinate that was set since keeps its new value.
        const Vec3 now = object->LocalPosition();
        object->SetLocalPosition(glm::mix(now, before, glm::equal(now, after)));
    }
}

void Tweens::OnAnimate() {
    if (world.clock.delta > 0) {
        // The count is taken beforehand, so tweens started by a callback wait for the next frame.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) Advance(tweens[i]);
        std::erase_if(tweens, [](const Running& running) { return !running.owner; });
    }
    // Shakes run even while time stands still, because their offsets were taken back and must be
    // laid on again.
    for (Shaking& shaking : shakes) Advance(shaking);
    std::erase_if(shakes, [](const Shaking& shaking) { return !shaking.object; });
}

void Tweens::Advance(Running& running) const {
    const Component* owner = running.owner.Get();
    if (!owner) return;
    const Tween& tween = running.tween;
    running.elapsed += world.clock.delta;
    // A tween of 0 seconds goes straight to 1, without a division.
    const float progress = running.elapsed < tween.seconds ? running.elapsed / tween.seconds : 1;
    bool applied = false;
    owner->Guard([&] {
        running.apply(std::lerp(tween.from, tween.to, Eased(tween.ease, progress)));
        applied = true;
    });
    // A callback that did not finish ends its tween too, instead of failing at every frame.
    if (!applied || progress == 1) running.owner = nullptr;
}

void Tweens::Advance(Shaking& shaking) {
    shaking.elapsed += world.clock.delta;
    if (shaking.elapsed >= shaking.seconds) shaking.object = nullptr;
    if (!shaking.object) return;

    const std::size_t swings = shaking.offsets.size() - 1;
    // Vibration 4 makes 5 swings between 6 offsets. Halfway through, place 2.5 is in swing 2, and
    // part 0.5 is eased to 0.75.
    const float place = shaking.elapsed / shaking.seconds * static_cast<float>(swings);
    // Rounding could bring `place` up to `swings`, and `swing + 1` would then lie past the last
    // offset.
    const std::size_t swing = std::min(static_cast<std::size_t>(place), swings - 1);
    const float part = Eased(Ease::out, place - static_cast<float>(swing));
    const Vec3 before = shaking.object->LocalPosition();
    const Vec3 after = before + glm::mix(shaking.offsets[swing], shaking.offsets[swing + 1], part);
    shaking.object->SetLocalPosition(after);
    displacements.push_back({shaking.object, before, after});
}

}  // namespace engine
