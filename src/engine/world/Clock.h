#pragma once

namespace engine {

/// The world's time, in seconds. It moves only by what `World::RunFrame` is handed.
struct Clock {
    static constexpr float physicsStep = 0.02F;
    static constexpr float longestFrame = 1.0F / 3.0F;

    float scale = 1.0F;  ///< 0 stops game time from the next frame on; real time goes on.
    float delta = 0.0F;  ///< This frame's length in game time.
    float realDelta = 0.0F;
    double time = 0.0;
    double realTime = 0.0;
    long long frame = 0;
};

}  // namespace engine
