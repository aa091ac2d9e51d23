/*
 * Gathers the host's reports in `queued` until a frame begins and then hands them out as
 * `current`, with `fingers` remembering who is down and where.
 */
#include "engine/input/Touches.h"

#include <algorithm>

namespace engine {

void Touches::Down(int id, Vec2 position) {
    Lift(id, Touch::Phase::cancelled);
    fingers.push_back({id, position});
    queued.push_back({id, Touch::Phase::began, position});
}

void Touches::Move(int id, Vec2 position) {
    const auto finger = std::ranges::find(fingers, id, &Finger::id);
    if (finger == fingers.end() || finger->position == position) return;

    Touch* touch = LastQueued(id);
    // Moves in a row merge: 0 to 3 to 5 gives one entry with a change of 5. After a `began` a new
    // entry starts, so the landing stays visible.
    if (!touch || touch->phase != Touch::Phase::moved)
        touch = &queued.emplace_back(Touch{id, Touch::Phase::moved, position});
    // The change is added before the old position is overwritten.
    touch->change += position - finger->position;
    touch->position = finger->position = position;
}

void Touches::Up(int id) { Lift(id, Touch::Phase::ended); }

void Touches::CancelAll() {
    while (!fingers.empty()) Lift(fingers.front().id, Touch::Phase::cancelled);
}

void Touches::Lift(int id, Touch::Phase phase) {
    const auto finger = std::ranges::find(fingers, id, &Finger::id);
    if (finger == fingers.end()) return;
    queued.push_back({id, phase, finger->position});
    fingers.erase(finger);
}

Touch* Touches::LastQueued(int id) {
    const auto last = std::ranges::find(queued.rbegin(), queued.rend(), id, &Touch::id);
    return last == queued.rend() ? nullptr : &*last;
}

void Touches::OnFrameBegin() {
    for (const Finger& finger : fingers) {
        // Without this, a resting finger would be missing from the frame.
        if (!LastQueued(finger.id)) queued.push_back({finger.id, Touch::Phase::stationary, finger.position});
    }
    current.swap(queued);
    queued.clear();
}

}  // namespace engine
