#include "engine/platform/Journal.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

void Journal::Append(const nlohmann::ordered_json& record) {
    if (path.empty()) return;
    constexpr int onOneLine = -1;
    const bool written =
        AppendLine(record.dump(onOneLine, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    if (!written && !failing) LogError("cannot write {}", path.string());
    failing = !written;
}

bool Journal::Prepare() const {
    if (path.empty()) return true;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    return !error && access(path.parent_path().c_str(), W_OK | X_OK) == 0;
}

bool Journal::AppendLine(std::string_view line) const {
    if (line.size() > largestSize || !Prepare()) return false;
    std::error_code error;
    std::uintmax_t size = fs::file_size(path, error);
    if (error) size = 0;
    if (size + line.size() > largestSize) {
        fs::rename(path, Path(path) += ".old", error);
        if (error) return false;
        size = 0;
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << line;
    file.close();
    // Half a line would spoil the next one too.
    if (!file) fs::resize_file(path, size, error);
    return !file.fail();
}

}  // namespace engine
