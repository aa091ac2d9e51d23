#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

/// An `error` is something that went wrong and was handled; a `fault` is a callback cut short.
enum class LogLevel : std::uint8_t { info, error, fault };

/// Writes one line to standard error, control characters escaped, and hands it to every `LogListener`.
void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line of the log for as long as it lives. Main thread only.
class LogListener {
public:
    using Handler = std::function<void(LogLevel level, std::string_view line)>;

    explicit LogListener(Handler onLine);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Handler handler;
};

}  // namespace engine
