/*
 * Gathers reported key presses and makes them visible when a frame begins.
 */
#include "engine/input/Keys.h"

namespace engine {

void Keys::Down(const std::string& name) {
    if (reported.held.insert(name).second) reported.pressed.insert(name);
}

void Keys::OnFrameBegin() {
    current = reported;
    reported.pressed.clear();
}

}  // namespace engine
