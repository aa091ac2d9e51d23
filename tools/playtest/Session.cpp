/*
 * Sets up a world with the engine and the game in it and steps it frame by frame for the commands,
 * collecting timings, state hashes and sound on the way. Logged faults are only noted by the
 * listener; RequireNoFault raises them afterwards, which RunFrames does after each frame. Drawing
 * goes through a Painter, made at construction if frames are to be drawn, or else when a
 * screenshot first needs it.
 */
#include "playtest/Session.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/Mixer.h"
#include "engine/display/Display.h"
#include "engine/renderer/Renderer.h"
#include "engine/world/FieldPath.h"
#include "game/Game.h"

namespace playtest {
namespace {

/// The yardstick is timed all through a run, so that a busy machine slows it as it does the frames.
constexpr int framesPerYardstick = 8;

/// A mix beyond full scale is clipped, as a 16-bit output would clip it.
std::int16_t SampleOf(float mixed) {
    // Scaling both ways by 32767 keeps the result symmetric: -1 gives -32767, and 0.5 gives 16384
    // after rounding.
    constexpr float fullScale = 32767;
    return static_cast<std::int16_t>(std::lround(std::clamp(mixed, -1.0F, 1.0F) * fullScale));
}

}  // namespace

// The display is declared first, so it exists before the renderer is built and outlasts it.
struct Session::Painter {
    Display display;
    Renderer renderer;

    Painter(World& world, const Options& options)
        : display(Display::Offscreen(options.width, options.height)), renderer(world) {}
};

// The dice get the complement of the world's seed, so the two start from different seeds while one
// option fixes both.
Session::Session(Options wanted)
    : dice(~wanted.seed),
      options(std::move(wanted)),
      faultListener([this](LogLevel level, std::string_view line) {
          // Only the first fault is kept until it is raised, as later ones are often its
          // consequences.
          if (level == LogLevel::fault && !fault) fault = line;
      }),
      world(options.seed),
      recording{.rate = Mixer::recordingRate, .channels = 2} {
    // The folder must be settled before the lock and the engine's platform take it.
    if (options.dataFolder.empty()) options.dataFolder = ownDataFolder.emplace().Location();
    dataFolderLock.emplace(options.dataFolder);
    AddEngine(world, {.content = {ContentFolder::Baked(ProgramFolder() / "content"),
                                  ContentFolder::Baked(ProgramFolder() / "test-content")},
                      .platform = {.dataFolder = options.dataFolder,
                                   .systemLanguage = options.language,
                                   .deepLink = options.deepLink},
                      .screenWidth = options.width,
                      .screenHeight = options.height,
                      .audio = Hears() ? AudioOutput::memory : AudioOutput::none});
    game::AddGame(world);
    if (options.draw) GetPainter().renderer.WarmUp();
}

// Defaulted here, where Painter is a complete type, as destroying the pointer to it requires.
Session::~Session() = default;

int Session::FramesIn(float seconds) const {
    // Halves round away from zero: 0.25 seconds at 30 frames a second is 7.5, so 8 frames.
    const double frames = std::round(static_cast<double>(seconds) * options.framesPerSecond);
    if (frames < 0 || frames > std::numeric_limits<int>::max())
        throw Fault("{} seconds cannot be waited", seconds);
    return static_cast<int>(frames);
}

void Session::Begin() {
    auto& scenes = world.Use<Scenes>();
    // Once a scene has been loaded this does nothing, so beginning again does not restart the
    // game.
    if (scenes.Changes() == 0) scenes.LoadNow(game::firstScene);
}

void Session::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame(FrameSeconds());
        RequireNoFault();
    }
}

void Session::RequireNoFault() {
    // The fault is cleared as it is raised, so it is not reported again for a later command.
    if (fault) throw Fault("expected no fault, found: {}", *std::exchange(fault, {}));
}

void Session::RunFrame(float seconds) {
    const auto& scenes = world.Use<Scenes>();
    const int changesBefore = scenes.Changes();
    const double simulated = Milliseconds([&] { world.RunFrame(seconds); });
    // Zero turns hashing off, and is tested first because it would be a division by zero in the
    // remainder.
    if (options.hashEvery > 0 && world.clock.frame % options.hashEvery == 0)
        *options.hashOutput << "frame " << world.clock.frame << ' ' << world.Hash() << '\n';
    if (Hears()) Hear(world.Use<Mixer>().Record(world.clock.realDelta));
    ++stats.frames;
    // A frame that changed scene goes to the load times alone, so that it does not distort the
    // figures for ordinary frames.
    if (scenes.Changes() != changesBefore) {
        // A load is over when its first picture is there.
        stats.load.push_back(simulated + (options.draw ? TimeDrawing() : 0));
        return;
    }
    stats.simulate.push_back(simulated);
    if (!options.draw) return;
    // This counts drawn frames, not all frames, so the yardstick is timed before the 1st, 9th and
    // 17th of them, and loads do not shift it.
    if (stats.draw.size() % framesPerYardstick == 0) stats.yardstick.push_back(TimeYardstick());
    stats.draw.push_back(TimeDrawing());
}

void Session::Hear(const std::vector<Vec2>& mixed) {
    if (options.listen) std::ranges::copy(mixed, std::back_inserter(heard));
    if (options.record.empty()) return;
    for (const Vec2 both : mixed) {
        // The two channels are interleaved, x before y, to match the two that the recording
        // declares.
        recording.samples.push_back(SampleOf(both.x));
        recording.samples.push_back(SampleOf(both.y));
    }
}

void Session::SaveRecording() const {
    if (!options.record.empty()) WriteFile(options.record, recording.Encode());
}

double Session::TimeYardstick() {
    return Milliseconds([&] {
        painter->renderer.DrawYardstick();
        painter->renderer.Finish();
    });
}

double Session::TimeDrawing() {
    return Milliseconds([&] {
        // The painter is used unchecked: the callers get here only with `options.draw` set, for
        // which the constructor has made it.
        const DrawStats drawn = painter->renderer.Draw();
        painter->renderer.Finish();
        stats.mostTriangles = std::max(stats.mostTriangles, drawn.triangles);
        stats.mostDrawCalls = std::max(stats.mostDrawCalls, drawn.drawCalls);
        stats.mostVideoBytes = std::max(stats.mostVideoBytes, painter->renderer.ResidentBytes());
    });
}

SceneObject& Session::Object(std::string_view pathEnd) const {
    SceneObject* found = FindForScript(world, pathEnd);
    if (!found) throw Fault("expected an object named \"{}\", found none", pathEnd);
    return *found;
}

Session::Painter& Session::GetPainter() {
    if (!painter) painter = std::make_unique<Painter>(world, options);
    return *painter;
}

void Session::SaveScreenshot(const Path& file) {
    Renderer& renderer = GetPainter().renderer;
    // A fresh picture is drawn first, so this works with drawing turned off, and it stays out of
    // the statistics.
    renderer.Draw();
    WriteFile(file, renderer.ReadScreen().ToPng());
}

// Taking the statistics resets them, so each report covers the frames since the last.
std::string Session::TakeStats() { return std::exchange(stats, {}).Report(options.draw); }

}  // namespace playtest
