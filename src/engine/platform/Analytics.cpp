/*
 * Turns events into JSON records for a journal and counts them by name. The flat kind writes its
 * parameters as an array of name and value pairs, the nested kind as an object, and both end in
 * Record. Sessions are renewed by silence in the one and by resuming after a pause in the other.
 */
#include "engine/platform/Analytics.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Calls itself for maps within maps. Names keep their order, a repeated one takes the later value,
// and an empty map gives an empty object instead of null.
Json Encode(const NestedMap& map) {
    Json object = Json::object();
    for (const NestedEntry& entry : map) {
        object[entry.name] = std::visit(
            []<class T>(const T& held) -> Json {
                if constexpr (std::same_as<T, NestedMap>) {
                    return Encode(held);
                } else {
                    return held;
                }
            },
            entry.value);
    }
    return object;
}

}  // namespace

int Analytics::Count(std::string_view event) const {
    const auto found = counts.find(event);
    return found == counts.end() ? 0 : found->second;
}

void Analytics::Record(std::string_view event, Json parameters) {
    ++counts[std::string(event)];
    journal.Append({{"event", event},
                    {"session", session},
                    {"second", std::llround(Now())},
                    {"parameters", std::move(parameters)}});
}

void FlatAnalytics::Send(std::string_view event, const std::vector<FlatParameter>& parameters) {
    // Measures the silence since the last event, not the session's length. It has to come before
    // Record, which writes the session down.
    if (std::chrono::duration<double>(Now() - lastSent) > sessionTimeout) BeginSession();
    lastSent = Now();

    Json list = Json::array();
    for (const FlatParameter& parameter : parameters) {
        const Json value = std::visit([](const auto& held) { return Json(held); }, parameter.value);
        list.push_back({{"name", parameter.name}, {"value", value}});
    }
    Record(event, std::move(list));
}

void NestedAnalytics::Send(std::string_view event, const NestedMap& parameters) {
    Record(event, Encode(parameters));
}

void NestedAnalytics::ResumeSession() {
    // Clearing the flag lets a second resume without a pause between them start no further
    // session.
    if (std::exchange(paused, false)) BeginSession();
}

}  // namespace engine
