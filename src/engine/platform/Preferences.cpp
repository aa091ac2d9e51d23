/*
 * Holds the preferences in memory and writes them out as one text. A change sets a deadline
 * through ScheduleWrite, and OnFrameEnd flushes once real time has reached it, unless another
 * flush came first. Flush skips the file if the encoded text equals the last one saved.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// Seconds. With the longest frame on top it is still under one.
constexpr double writeDelay = 0.6;

}  // namespace

Preferences::Preferences(const Clock& worldClock, const Path& path) : clock(worldClock) {
    if (path.empty()) return;
    file.emplace(path).Load([&](std::string_view text) {
        std::optional<PreferenceMap> read = DecodePreferences(text);
        if (read) values = std::move(*read);
        // False makes the save file set this text aside and try its copy, so `values` only ever
        // takes a text that decoded whole.
        return read.has_value();
    });
    saved = EncodePreferences(values);
}

Preferences::~Preferences() { Flush(); }

void Preferences::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) ScheduleWrite();
}

void Preferences::DeleteAll() {
    values.clear();
    ScheduleWrite();
}

void Preferences::Flush() {
    if (!file || !writeDue) return;
    // Cleared before saving, so that ScheduleWrite can set a new deadline after a failure.
    writeDue.reset();
    std::string text = EncodePreferences(values);
    if (text == saved) return;
    try {
        file->Save(text);
        saved = std::move(text);
        failing = false;
    } catch (const Fault& fault) {
        if (!failing) LogError("the preferences were not saved: {}", fault.what());
        failing = true;
        ScheduleWrite();
    }
}

Value Preferences::Get(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return {};
    return std::visit([](const auto& held) { return Value(held); }, found->second);
}

void Preferences::Set(std::string_view key, const Value& value) {
    std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::same_as<T, std::monostate>) {
                // Setting none removes the key, which mirrors Get.
                Delete(key);
            } else if constexpr (std::same_as<T, int> || std::same_as<T, float> ||
                                 std::same_as<T, std::string>) {
                Store(key, held);
            } else {
                throw Fault("a preference is a number or a text, not {}", ToText(value));
            }
        },
        value);
}

void Preferences::OnFrameEnd() {
    if (writeDue && clock.realTime >= *writeDue) Flush();
}

void Preferences::Store(std::string_view key, Preference value) {
    values.insert_or_assign(std::string(key), std::move(value));
    ScheduleWrite();
}

void Preferences::ScheduleWrite() {
    // A deadline already set stays: a change at 10.0 is due at 10.6, and one at 10.5 does not move
    // that, so steady changes cannot put off the write.
    if (!writeDue) writeDue = clock.realTime + writeDelay;
}

}  // namespace engine
