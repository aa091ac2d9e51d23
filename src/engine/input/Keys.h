#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/world/Services.h"

namespace engine {

/// The keyboard, by the names on its keys: "A", "Space", "Escape". What a host reports shows from the next
/// frame on.
class Keys final : public Service {
public:
    void Down(const std::string& name);
    void Up(const std::string& name) { reported.held.erase(name); }

    bool IsHeld(std::string_view name) const { return current.held.contains(name); }
    /// It went down since the last frame, even if it is up again.
    bool WasPressed(std::string_view name) const { return current.pressed.contains(name); }

private:
    struct State {
        std::set<std::string, std::less<>> held;
        std::set<std::string, std::less<>> pressed;
    };

    void OnFrameBegin() override;
    void OnBackground() override { reported = {}; }

    State reported;
    State current;
};

}  // namespace engine
