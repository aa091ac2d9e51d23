#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <variant>
#include <vector>

#include "engine/platform/Journal.h"
#include "engine/world/Clock.h"
#include "engine/world/Services.h"

namespace engine {

/// What the two analytics back-ends share. Each appends its events to a file of its own; none leaves the
/// device.
class Analytics : public Service {
public:
    Analytics(const Clock& worldClock, Path file) : clock(worldClock), journal(std::move(file)) {}

    /// How often an event was sent in this run.
    int Count(std::string_view event) const;

    /// Counts from 1 in each run.
    int Session() const { return session; }

protected:
    void Record(std::string_view event, nlohmann::ordered_json parameters);
    void BeginSession() { ++session; }
    /// With the time away, so that a player who comes back after long is in a new session.
    double Now() const { return clock.wallTime; }

private:
    const Clock& clock;
    Journal journal;
    std::map<std::string, int, std::less<>> counts;
    int session = 1;
};

struct FlatParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

/// The back-end that takes a list: `Send("Read_Letter", {{"Letter_Number", 4}})`.
class FlatAnalytics final : public Analytics {
public:
    using Analytics::Analytics;

    void Send(std::string_view event, const std::vector<FlatParameter>& parameters = {});

    /// An event that follows a longer silence, time away included, begins a new session.
    std::chrono::milliseconds sessionTimeout = std::chrono::minutes(30);

private:
    double lastSent = 0;
};

struct NestedEntry;

/// Keeps the order in which its entries were added.
using NestedMap = std::vector<NestedEntry>;

struct NestedEntry {
    std::string name;
    std::variant<std::string, std::int32_t, NestedMap> value;
};

/// The back-end that takes maps in maps: `Send("Buy", {{"Level_Name", NestedMap{{"Road", NestedMap{}}}}})`.
class NestedAnalytics final : public Analytics {
public:
    using Analytics::Analytics;

    void Send(std::string_view event, const NestedMap& parameters = {});

    void PauseSession() { paused = true; }
    /// After a pause this begins a new session.
    void ResumeSession();

private:
    bool paused = false;
};

}  // namespace engine
