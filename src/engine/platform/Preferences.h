#pragma once

#include <optional>

#include "engine/platform/PreferenceFormat.h"
#include "engine/platform/SaveFile.h"
#include "engine/world/Clock.h"
#include "engine/world/Place.h"
#include "engine/world/Services.h"

namespace engine {

/// What the game keeps between runs: whole numbers, floats and texts by key.
///
/// Changes are written on a flush, at a scene change, on going to the background, on quitting, and otherwise
/// within a second. Only a flush writes during a callback, so keys that are set together are kept together.
class Preferences final : public Service {
public:
    /// With an empty path the values last for this run only.
    Preferences(const Clock& worldClock, const Path& path);
    ~Preferences() override;

    /// None if the key is missing or holds another type.
    std::optional<int> GetInt(std::string_view key) const { return Find<int>(key); }
    std::optional<float> GetFloat(std::string_view key) const { return Find<float>(key); }
    std::optional<std::string> GetString(std::string_view key) const { return Find<std::string>(key); }

    void SetInt(std::string_view key, int value) { Store(key, value); }
    void SetFloat(std::string_view key, float value) { Store(key, value); }
    void SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

    /// Whatever its type.
    bool Has(std::string_view key) const { return values.contains(key); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes pending changes now. A failure is logged, and they stay pending.
    void Flush();

    /// For scripts: none stands for a missing key. Setting a type that cannot be stored raises a `Fault`.
    Value Get(std::string_view key) const;
    void Set(std::string_view key, const Value& value);

private:
    void OnFrameEnd() override;
    void OnSceneChange() override { Flush(); }
    void OnBackground() override { Flush(); }

    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const auto found = values.find(key);
        const T* held = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return held ? std::optional(*held) : std::nullopt;
    }

    void Store(std::string_view key, Preference value);
    void ScheduleWrite();

    const Clock& clock;
    std::optional<SaveFile> file;
    PreferenceMap values;
    std::string saved;               ///< The values as they were last read or written.
    std::optional<double> writeDue;  ///< In real time; none while nothing is pending.
    bool failing = false;
};

}  // namespace engine
