#include "engine/platform/Journal.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/OwnFiles.h"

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
    const Path folder = path.parent_path();
    const auto isFolder = [&] {
        std::error_code ignored;
        return fs::is_directory(fs::symlink_status(folder, ignored));
    };
    // A folder of its own that is a link would take the records elsewhere: it is set aside as any intruder.
    if (ownFolder && Exists(folder) && !isFolder()) {
        try {
            SetAside(folder);
        } catch (const Fault&) {
            return false;
        }
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || (ownFolder && !isFolder())) return false;
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool Journal::AppendLine(std::string_view line) const {
    if (line.size() > largestSize || !Prepare()) return false;
    const Path old = Path(path) += ".old";
    try {
        std::optional<OwnFile> file(std::in_place, path, false);
        // The journal never grows so large, so this is not its own.
        if (static_cast<std::uintmax_t>(file->Size()) > largestSize) {
            file.reset();
            SetAside(path);
            file.emplace(path, false);
        }
        // What a crash cut short would spoil the next record too.
        off_t size = file->CutToWholeLines();
        if (static_cast<std::uintmax_t>(size) + line.size() > largestSize) {
            file.reset();
            ClearWay(old);
            fs::rename(path, old);
            file.emplace(path, false);
            size = 0;
        }
        try {
            file->Write(line, false);
        } catch (const Fault&) {
            file->Truncate(size);
            throw;
        }
    } catch (const Fault&) {
        return false;
    } catch (const fs::filesystem_error&) {
        return false;
    }
    return true;
}

}  // namespace engine
