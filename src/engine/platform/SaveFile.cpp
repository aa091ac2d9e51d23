#include "engine/platform/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Errors.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"
#include "engine/platform/OwnFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Seal(std::string_view text) { return fmt::format("{}\n{}", Hasher().Add(text).Hex(), text); }

std::optional<std::string_view> Unseal(std::string_view bytes) {
    const std::string_view text = bytes.substr(bytes.find('\n') + 1);
    return Seal(text) == bytes ? std::optional(text) : std::nullopt;
}

/// Its bytes, if it is a plain file, not a link to one, and not too large.
std::optional<std::string> ReadPlainFile(const Path& path) {
    return ReadOwnFile(path, SaveFile::largestSize);
}

/// Waits until a folder's list of names is on the disk.
void SyncFolder(const Path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// The draft is made anew, so that nothing that stood at its name is written through.
void Replace(const Path& path, std::string_view bytes, bool sync) {
    const Path draft = Path(path) += ".new";
    std::error_code error;
    try {
        OwnFile(draft, true).Write(bytes, sync);
        ClearWay(path);
        fs::rename(draft, path, error);
        if (error) throw Fault("cannot replace {}: {}", path.string(), error.message());
    } catch (const Fault&) {
        if (IsPlainFile(draft)) fs::remove(draft, error);
        throw;
    }
    // Not every file system can sync a folder, and the file is whole either way.
    if (sync) SyncFolder(path.parent_path());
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
        const std::optional<std::string> copied = ReadPlainFile(copy.path);
        if (copied == bytes) return;
        // A copy that is whole may only lag behind, after a crash; any other is damaged.
        copy.damaged = Exists(copy.path) && !(copied && Unseal(*copied));
        LogFailureOf([&] { copy.Write(*bytes, false); });
    } else if (const auto copied = copy.Read(take)) {
        Log("Using the last good copy of {}", original.path.string());
        LogFailureOf([&] { original.Write(*copied, true); });
    }
}

void SaveFile::Save(std::string_view text) {
    const std::string bytes = Seal(text);
    if (bytes.size() > largestSize) {
        throw Fault("{} would take {} bytes, more than the {} that are read", original.path.string(),
                    bytes.size(), largestSize);
    }
    original.Write(bytes, true);
    // The copy is not worth a second wait for the disk: should the power fail, the next load restores it.
    LogFailureOf([&] { copy.Write(bytes, false); });
}

std::optional<std::string> SaveFile::Slot::Read(Taker take) {
    if (!Exists(path)) return std::nullopt;
    std::optional<std::string> bytes = ReadPlainFile(path);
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
    engine::SetAside(path);
    damaged = false;
}

}  // namespace engine
