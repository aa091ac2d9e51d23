/*
 * Builds the world that engine tests run in and collects what it logs. A test writes files into a
 * temporary content folder, loads a scene from it and steps the frames by hand. Faults still in
 * the record when it is destroyed fail the test.
 */
#include "support/Stage.h"

#include <algorithm>
#include <cmath>

namespace engine {

LogRecord::LogRecord()
    : listener([this](LogLevel level, std::string_view line) {
          lines.emplace_back(line);
          if (level == LogLevel::fault) faults.emplace_back(line);
      }) {}

LogRecord::~LogRecord() {
    for (const std::string& fault : faults) ADD_FAILURE() << "unexpected fault: " << fault;
}

int LogRecord::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

Stage::Stage() {
    world.services.Add<Assets>(world, std::vector{ContentFolder::Loose(content.Location())});
    world.services.Add<Scenes>(world);
}

void Stage::Write(const std::string& file, std::string_view bytes) const {
    WriteFile(content.Location() / file, bytes);
}

void Stage::LoadScene(std::string_view yaml) {
    // A new number gives each scene its own address and file: "Scene 1", then "Scene 2".
    const std::string address = fmt::format("Scene {}", ++scenesWritten);
    Write("scenes/" + address + ".yaml", yaml);
    world.Use<Scenes>().LoadNow(address);
}

void Stage::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(frameSeconds);
}

// Rounds, since 1/60 is inexact in a float: 0.5 seconds gives 30 frames even if the quotient falls
// just under 30.
void Stage::RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

SceneObject& Stage::Object(std::string_view pathEnd) const {
    SceneObject* found = FindForScript(world, pathEnd);
    if (!found) throw Fault("no object is named \"{}\"", pathEnd);
    return *found;
}

std::string Stage::Show(std::string path) {
    return ToText(ReadAs<FieldPath>(Node::Scalar(std::move(path)), {&world}).Get());
}

std::string FailureOf(FunctionRef<void()> action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

}  // namespace engine
