#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/world/Routine.h"

namespace engine {

/// Where the files of one type of asset lie: the address "Props/Crate" is `folder`/Props/Crate`extension`.
struct AssetKind {
    std::string_view folder;
    std::string_view extension;
};

/// What an asset type's `Parse` is handed.
struct AssetFile {
    std::string address;
    std::string name;  ///< For error messages.
    std::string bytes;
    World& world;
};

/// Shared, unchanging data that is loaded with the scene that names it. Content writes its address.
///
/// An asset type has `static constexpr AssetKind kind`, and either `static T Parse(const AssetFile&)`,
/// which raises a `Fault` for bad bytes, or a `Describe`, by which it is read from YAML.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::string where, std::shared_ptr<const T> loaded)
        : address(std::move(where)), data(std::move(loaded)) {}

    const std::string& Address() const { return address; }
    const std::shared_ptr<const T>& Shared() const { return data; }

    const T* Get() const { return data.get(); }
    explicit operator bool() const { return data != nullptr; }

    /// Raise a `Fault` if it is empty.
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!data) RaiseEmptyReference();
        return *data;
    }

    friend bool operator==(const Asset& a, const Asset& b) { return a.data == b.data; }

private:
    std::string address;
    std::shared_ptr<const T> data;
};

/// Names an asset without loading it; see `Assets::Request`. Baking checks that it exists.
template <class T>
struct AssetAddress {
    std::string address;
};

/// A request for an asset, to be awaited. Assigning an empty one releases it.
template <class T>
class Load : public Signal {
public:
    /// Empty until the load is done, and for good if it failed.
    Asset<T> Result() const { return state ? state->asset : Asset<T>(); }

private:
    friend class Assets;

    struct State {
        bool done = false;
        Asset<T> asset;
    };

    std::shared_ptr<State> state;
};

}  // namespace engine
