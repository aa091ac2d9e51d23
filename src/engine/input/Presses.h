#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Buttons by name that a host holds down and lets go. What it reports shows from the next frame on.
class Presses {
public:
    void Down(const std::string& name);
    void Up(const std::string& name) { reported.held.erase(name); }

    bool IsHeld(std::string_view name) const { return current.held.contains(name); }
    /// It went down since the last frame, even if it is up again.
    bool WasPressed(std::string_view name) const { return current.pressed.contains(name); }

protected:
    /// At the start of each frame.
    void TakeReported();
    /// Everything is let go, as when the device is gone.
    void ForgetReported() { reported = {}; }

private:
    struct State {
        std::set<std::string, std::less<>> held;
        std::set<std::string, std::less<>> pressed;
    };

    State reported;
    State current;
};

}  // namespace engine
