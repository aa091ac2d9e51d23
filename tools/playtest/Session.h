#pragma once

#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/OwnFiles.h"
#include "engine/world/World.h"
#include "playtest/Stats.h"

namespace playtest {

using namespace engine;  // NOLINT(google-build-using-namespace)

struct Options {
    Path dataFolder;  ///< A new empty one if not given.
    std::string language = "en";
    std::string deepLink;
    int framesPerSecond = 60;
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    bool draw = false;         ///< Every frame, and not just for screenshots.
    bool listen = false;       ///< Mix the sound of every frame; see `Session::TakeSound`.
    Path record;               ///< Where `Session::SaveRecording` writes all that was heard, if anywhere.
    bool fingersOnly = false;  ///< Refuse the commands that reach in.
    /// After every so many frames, "frame N HASH" with the `hash` of that moment, so that two runs that
    /// should be one can be compared along the way; 0 for never.
    int hashEvery = 0;
    std::ostream* hashOutput = &std::cout;
};

/// One run of the whole game, on a simulated clock and without a window.
class Session {
public:
    explicit Session(Options wanted);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    const Options& GetOptions() const { return options; }
    World& GetWorld() { return world; }
    float FrameSeconds() const { return 1.0F / static_cast<float>(options.framesPerSecond); }
    int FramesIn(float seconds) const;

    /// Creates the first scene, unless that has happened.
    void Begin();

    /// These raise a `Fault` as soon as the game has logged one.
    void RunFrames(int count = 1);
    void RunFor(float seconds) { RunFrames(FramesIn(seconds)); }
    /// One frame of that length, such as the first after a stay in the background.
    void RunFrame(float seconds);
    void RequireNoFault();

    /// The first active object of that name, else the first. Raises a `Fault` if there is none.
    SceneObject& Object(std::string_view pathEnd) const;

    void SaveScreenshot(const Path& file);

    /// For the frames since the last call.
    std::string TakeStats();

    /// What was heard since the last call: left and right, at `Mixer::recordingRate`.
    std::vector<Vec2> TakeSound() { return std::exchange(heard, {}); }

    /// How much is recorded: the time since the first frame, to the nearest sample.
    double RecordedSeconds() const { return recording.Seconds(); }
    /// A stereo WAV file of 16-bit samples, if `Options::record` names one.
    void SaveRecording() const;

    /// For what scripts do at random; the game's own dice stay untouched.
    Random dice;

private:
    struct Painter;

    bool Hears() const { return options.listen || !options.record.empty(); }
    void Hear(const std::vector<Vec2>& mixed);
    Painter& GetPainter();
    double TimeYardstick();
    double TimeDrawing();

    Options options;
    std::optional<TemporaryFolder> ownDataFolder;
    std::optional<DataFolderLock> dataFolderLock;  ///< Taken before the world touches the folder.
    std::optional<std::string> fault;
    LogListener faultListener;
    World world;
    std::unique_ptr<Painter> painter;
    Stats stats;
    std::vector<Vec2> heard;
    Sound recording;
};

}  // namespace playtest
