#include "engine/platform/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Errors.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Seal(std::string_view text) { return fmt::format("{}\n{}", Hasher().Add(text).Hex(), text); }

std::optional<std::string_view> Unseal(std::string_view bytes) {
    const std::string_view text = bytes.substr(bytes.find('\n') + 1);
    return Seal(text) == bytes ? std::optional(text) : std::nullopt;
}

bool Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Waits until a file, or a folder's list of names, is on the disk.
bool Sync(const Path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

void Replace(const Path& path, std::string_view bytes, bool sync) {
    const Path draft = Path(path) += ".new";
    std::error_code error;
    try {
        WriteFile(draft, bytes);
        if (ReadFile(draft) != bytes || (sync && !Sync(draft)))
            throw Fault("cannot write {}", draft.string());
        fs::rename(draft, path, error);
        if (error) throw Fault("cannot replace {}: {}", path.string(), error.message());
    } catch (const Fault&) {
        fs::remove(draft, error);
        throw;
    }
    // Not every file system can sync a folder, and the file is whole either way.
    if (sync) Sync(path.parent_path());
}

void LogFailureOf(FunctionRef<void()> action) {
    try {
        action();
    } catch (const Fault& fault) {
        LogError("{}", fault.what());
    }
}

}  // namespace

void SaveFile::Load(Taker take) {
    if (const auto bytes = original.Read(take)) {
        if (ReadFile(copy.path) != bytes) LogFailureOf([&] { copy.Write(*bytes, false); });
    } else if (const auto copied = copy.Read(take)) {
        Log("Using the last good copy of {}", original.path.string());
        LogFailureOf([&] { original.Write(*copied, true); });
    }
}

void SaveFile::Save(std::string_view text) {
    const std::string bytes = Seal(text);
    original.Write(bytes, true);
    // The copy is not worth a second wait for the disk: should the power fail, the next load restores it.
    LogFailureOf([&] { copy.Write(bytes, false); });
}

std::optional<std::string> SaveFile::Slot::Read(Taker take) {
    if (!Exists(path)) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(path);
    const std::optional<std::string_view> text = bytes ? Unseal(*bytes) : std::nullopt;
    if (text && take(*text)) return bytes;
    damaged = true;
    LogFailureOf([&] { SetAside(); });
    return std::nullopt;
}

void SaveFile::Slot::Write(std::string_view bytes, bool sync) {
    if (damaged) SetAside();
    Replace(path, bytes, sync);
}

void SaveFile::Slot::SetAside() {
    Path aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) throw Fault("{} is damaged and cannot be set aside: {}", path.string(), error.message());
    damaged = false;
    LogError("{} is damaged; it is kept as {}", path.string(), aside.filename().string());
}

}  // namespace engine
