#pragma once

namespace engine {

/// The world's time, in seconds. It moves only by what `World::RunFrame` is handed.
struct Clock {
    static constexpr float physicsStep = 0.02F;
    /// The most of a frame that game time takes; real time takes it whole.
    static constexpr float longestFrame = 1.0F / 3.0F;

    float scale = 1.0F;      ///< 0 stops game time from the next frame on; real time goes on.
    float delta = 0.0F;      ///< This frame's length in game time.
    float realDelta = 0.0F;  ///< This frame's length in real time, which goes on while paused.
    double time = 0.0;
    double realTime = 0.0;
    /// Real time with the time away, as the host counted it: what a wall clock shows since the start.
    double wallTime = 0.0;
    long long frame = 0;
};

}  // namespace engine
