/*
 * Turns addresses into file paths, finds the folder that has the file, and parses it into a shared
 * asset kept in `loaded` under its path. `Fetch` does this for one asset and guards against those
 * that contain themselves; `Preload` parses many in parallel and stores them afterwards, so that a
 * later `Fetch` finds them. Requests for what is not loaded wait for the start of a frame.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <functional>

#include "engine/base/Log.h"
#include "engine/base/Parallel.h"

namespace engine {
namespace {

std::string NotFound(const AssetKind& kind, std::string_view address) {
    return fmt::format("there is no \"{}\" among the {}", address, kind.folder);
}

}  // namespace

Assets& AssetsOf(const Reader& reader, const Node& node) {
    if (!reader.world) node.Fail("no asset can be named here");
    return reader.world->Use<Assets>();
}

// The kind of `Preloads` with the address "Menu" gives "preloads/Menu.yaml", which is also the key
// in `loaded` and `loading`.
std::string Assets::FileOf(const AssetKind& kind, std::string_view address) {
    return fmt::format("{}/{}{}", kind.folder, address, kind.extension);
}

const ContentFolder* Assets::FolderOf(const std::string& file) const {
    for (const ContentFolder& folder : folders) {
        if (folder.Has(file)) return &folder;
    }
    return nullptr;
}

void Assets::RequireExists(const AssetKind& kind, const Node& address) const {
    if (!FolderOf(FileOf(kind, address.Text()))) address.Fail("{}", NotFound(kind, address.text));
}

std::shared_ptr<const void> Assets::Fetch(const AssetKind& kind, std::string_view address, Parser parse) {
    const std::string file = FileOf(kind, address);
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;

    const ContentFolder* folder = FolderOf(file);
    if (!folder) throw Fault("{}", NotFound(kind, address));
    // An asset that names itself comes back here through `parse` before `loaded` has it: A names
    // B, B names A, and the second insert of A fails.
    if (!loading.insert(file).second) throw Fault("\"{}\" contains itself", address);
    try {
        auto asset = parse({std::string(address), folder->NameForErrors(file), folder->Read(file), world});
        loading.erase(file);
        return loaded[file] = std::move(asset);
    } catch (...) {
        // Without this, another try after a failure would report "contains itself" instead of the
        // real mistake.
        loading.erase(file);
        throw;
    }
}

std::vector<std::shared_ptr<const void>> Assets::Preload(std::span<const std::string> files) {
    struct Work {
        const std::string* file;
        const ContentFolder* folder;
        std::uintmax_t bytes;
        std::shared_ptr<const void> asset;
    };
    std::vector<Work> work;
    for (const std::string& file : files) {
        const ContentFolder* folder = CanPreload(file) && !loaded.contains(file) ? FolderOf(file) : nullptr;
        if (folder) work.push_back({&file, folder, folder->Size(file), nullptr});
    }
    // The largest first, so that no long one is started last while the other cores wait.
    std::ranges::stable_sort(work, std::greater{}, &Work::bytes);
    ParallelFor(work.size(), [&](std::size_t index) {
        auto& [file, folder, bytes, asset] = work[index];
        const std::size_t slash = file->find('/');
        // "textures/Props/Snow.tex" gives the folder "textures", which picks the parser, and the
        // address "Props/Snow".
        const std::string address = Path(file->substr(slash + 1)).replace_extension();
        try {
            asset = standalone.at(file->substr(0, slash))(
                {address, folder->NameForErrors(*file), folder->Read(*file), world});
        } catch (const Fault&) {
            asset = nullptr;
        }
    });
    std::vector<std::shared_ptr<const void>> preloaded;
    for (Work& done : work) {
        // `loaded` is written here, after the parallel part, and not by the threads. The returned
        // copies keep the assets through a scene change for as long as the caller holds them.
        if (done.asset) preloaded.push_back(loaded[*done.file] = std::move(done.asset));
    }
    return preloaded;
}

void Assets::Schedule(const AssetKind& kind, std::string_view address, std::function<void()> finish) {
    if (loaded.contains(FileOf(kind, address))) return finish();
    requests.push_back(std::move(finish));
}

void Assets::OnFrameBegin() {
    // The queue is emptied first, so a request made by a `finish` goes into the new one and waits
    // for another frame.
    for (const auto& finish : std::exchange(requests, {})) {
        try {
            finish();
        } catch (const Fault& fault) {
            LogError("a load failed: {}", fault.what());
        }
    }
}

// A use count of 1 means that `loaded` is the sole holder. Passes repeat until one drops nothing.
void Assets::OnSceneChange() {
    // Dropping one asset may let go of those that it holds.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

}  // namespace engine
