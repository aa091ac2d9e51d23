#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Log.h"
#include "engine/world/FieldPath.h"

namespace engine {

/// Records the log. A test fails if it ends with a fault that it did not take.
class LogRecord {
public:
    LogRecord();
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;
    ~LogRecord();

    /// How many lines so far contain `text`.
    int Count(std::string_view text) const;
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    std::vector<std::string> lines;

private:
    std::vector<std::string> faults;
    LogListener listener;
};

/// A real world with assets and scenes, over a content folder that the test writes itself.
/// A test adds the modules that it needs to `world`.
class Stage : public ::testing::Test {
protected:
    Stage();

    void Write(const std::string& file, std::string_view bytes) const;

    /// Replaces the scene by one written in place, and starts it.
    void LoadScene(std::string_view yaml);

    void RunFrames(int count = 1);
    void RunFor(float seconds);

    /// Active or not; raises a `Fault` if there is none.
    SceneObject& Object(std::string_view pathEnd) const;

    template <class T>
    T& Get(std::string_view pathEnd) const {
        return Object(pathEnd).Get<T>();
    }

    /// The value at a `FieldPath`, as text.
    std::string Show(std::string path);

    LogRecord log;
    TemporaryFolder content;
    World world{1};
    float frameSeconds = 1.0F / 60.0F;

private:
    int scenesWritten = 0;
};

/// The message of the exception that `action` raises, or "" if it raises none.
std::string FailureOf(FunctionRef<void()> action);

}  // namespace engine
