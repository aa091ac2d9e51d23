/*
 * Gathers presses between frames, counting repeated reports of a held button once.
 */
#include "engine/input/Presses.h"

namespace engine {

void Presses::Down(const std::string& name) {
    if (reported.held.insert(name).second) reported.pressed.insert(name);
}

void Presses::TakeReported() {
    current = reported;
    reported.pressed.clear();
}

}  // namespace engine
