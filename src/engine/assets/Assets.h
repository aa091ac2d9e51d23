#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentFolder.h"
#include "engine/world/Reflect.h"
#include "engine/world/World.h"

namespace engine {

/// Loads assets by address, once each. What nothing holds any more is dropped when the scene changes.
class Assets final : public Service {
public:
    /// The first folder that has a file wins.
    Assets(World& owner, std::vector<ContentFolder> searched) : world(owner), folders(std::move(searched)) {}

    template <class T>
    bool Has(std::string_view address) const {
        return FolderOf(FileOf(T::kind, address)) != nullptr;
    }

    /// Loads at once. Raises a `Fault` if there is no such asset, or a mistake in it.
    template <class T>
    Asset<T> Get(std::string_view address) {
        return {std::string(address), std::static_pointer_cast<const T>(Fetch(T::kind, address, &Parse<T>))};
    }

    /// As `Get`, for what is passed only once: it is freed with its last holder, and not at a scene change.
    template <class T>
    Asset<T> Take(std::string_view address) {
        Asset<T> asset = Get<T>(address);
        loaded.erase(FileOf(T::kind, address));
        return asset;
    }

    /// Done at once if the asset is loaded already, else on a later frame. A failure is logged.
    template <class T>
    Load<T> Request(const AssetAddress<T>& wanted) {
        Load<T> load;
        load.state = std::make_shared<typename Load<T>::State>();
        load.done = {load.state, &load.state->done};
        Schedule(T::kind, wanted.address, [this, state = load.state, address = wanted.address] {
            state->done = true;
            state->asset = Get<T>(address);
        });
        return load;
    }

    /// Declares that parsing a `T` leaves the world alone, and so may happen on any thread.
    template <class T>
    void AllowPreloading() {
        standalone[T::kind.folder] = &Parse<T>;
    }
    /// These three take files, such as "textures/Snow.tex".
    bool IsLoaded(const std::string& file) const { return loaded.contains(file); }
    bool CanPreload(std::string_view file) const {
        return standalone.contains(file.substr(0, file.find('/')));
    }

    /// Loads on all cores those of `files` that allow it, and returns them. One that fails is left for its
    /// `Get` to report.
    std::vector<std::shared_ptr<const void>> Preload(std::span<const std::string> files);

    /// Fails, at `address`'s line, if no such asset exists.
    void RequireExists(const AssetKind& kind, const Node& address) const;

private:
    using Parser = std::shared_ptr<const void> (*)(const AssetFile& file);

    template <class T>
    static std::shared_ptr<const void> Parse(const AssetFile& file) {
        if constexpr (requires { T::Parse(file); }) {
            return std::make_shared<const T>(T::Parse(file));
        } else {
            return std::make_shared<const T>(ReadAs<T>(Node::Parse(file.bytes, file.name), {&file.world}));
        }
    }

    static std::string FileOf(const AssetKind& kind, std::string_view address);
    const ContentFolder* FolderOf(const std::string& file) const;
    std::shared_ptr<const void> Fetch(const AssetKind& kind, std::string_view address, Parser parse);
    void Schedule(const AssetKind& kind, std::string_view address, std::function<void()> finish);

    void OnFrameBegin() override;
    void OnSceneChange() override;

    World& world;
    std::vector<ContentFolder> folders;
    std::map<std::string, std::shared_ptr<const void>> loaded;
    std::map<std::string_view, Parser> standalone;  ///< By folder.
    std::set<std::string> loading;
    std::vector<std::function<void()>> requests;
};

/// The assets that `reader` may load from. Fails at `node` if it has none.
Assets& AssetsOf(const Reader& reader, const Node& node);

template <class T>
class CodecFor<Asset<T>> final : public Codec {
    void Read(void* address, const Node& node, const Reader& reader) const override {
        Asset<T>& asset = *static_cast<Asset<T>*>(address);
        asset = node.IsNone() ? Asset<T>() : AssetsOf(reader, node).Get<T>(node.Text());
    }
    Value Get(const void* address) const override {
        const Asset<T>& asset = *static_cast<const Asset<T>*>(address);
        return asset ? Value(asset.Address()) : Value();
    }
    void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const override {
        const Asset<T>& asset = *static_cast<Asset<T>*>(address);
        if (access == Access::write) throw Fault("an asset is shared and cannot be changed");
        if (step == "name") {
            std::string name = asset.Address();
            visit(PlaceOf(name));
        } else if constexpr (Described<T>) {
            // Visitors only read under `Access::read`.
            TypeOf<T>().Enter(const_cast<T*>(&*asset), step, access, visit);
        } else {
            Codec::Enter(address, step, access, visit);
        }
    }
};

template <class T>
class CodecFor<AssetAddress<T>> final : public Codec {
    void Read(void* address, const Node& node, const Reader& reader) const override {
        if (reader.checking && !node.IsNone()) AssetsOf(reader, node).RequireExists(T::kind, node);
        static_cast<AssetAddress<T>*>(address)->address = node.IsNone() ? "" : node.Text();
    }
    Value Get(const void* address) const override {
        const std::string& text = static_cast<const AssetAddress<T>*>(address)->address;
        return text.empty() ? Value() : Value(text);
    }
};

}  // namespace engine
