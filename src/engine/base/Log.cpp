#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

/// The bake makes worlds, and with them listeners, on many threads. A handler may log in its turn.
std::recursive_mutex handlersMutex;
std::vector<const LogListener::Handler*> handlers;

/// Text from outside must not be able to forge lines or steer a terminal.
std::string Escape(std::string_view message) {
    std::string line;
    unsigned char previous = 0;
    for (const char character : message) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '\n') {
            line += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            line += fmt::format("\\x{:02x}", byte);
        } else if (previous == 0xC2 && byte >= 0x80 && byte < 0xA0) {
            line.pop_back();
            line += fmt::format("\\u{:04x}", byte);
        } else {
            line += character;
        }
        previous = byte;
    }
    return line;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    const std::string line = Escape(message);
    const char* prefix = level == LogLevel::info ? "" : level == LogLevel::error ? "error: " : "fault: ";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    const std::scoped_lock lock(handlersMutex);
    for (const LogListener::Handler* handler : handlers) (*handler)(level, line);
}

LogListener::LogListener(Handler onLine) : handler(std::move(onLine)) {
    const std::scoped_lock lock(handlersMutex);
    handlers.push_back(&handler);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(handlersMutex);
    std::erase(handlers, &handler);
}

}  // namespace engine
