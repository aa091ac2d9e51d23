#pragma once

#include "game/Prelude.h"

// A manager is reached through its `static Ref<T> instance`, which it claims when it is created and which
// reads as none once it is destroyed. The first one wins.

namespace game {

/// True if `self` is the first. A later copy stays alive, unregistered.
template <class T>
bool Register(T& self) {
    if (!T::instance) T::instance = self;
    return T::instance.Get() == &self;
}

/// True if `self` is the first. A later copy destroys its object.
template <class T>
bool RegisterOrLeave(T& self) {
    if (Register(self)) return true;
    self.Object().Destroy();
    return false;
}

}  // namespace game
