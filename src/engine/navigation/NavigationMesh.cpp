/*
 * Turns a baked mesh into bytes and back, with `Encode` and `Parse` handling the same fields in
 * the same order, so a change to one needs the other.
 */
#include "engine/navigation/NavigationMesh.h"

#include <cstring>

#include "engine/base/Errors.h"
#include "engine/base/Hash.h"

// A file is a checksum of the rest, the origin, the size of a tile, and each tile after its length.

namespace engine {
namespace {

template <class T>
void Put(std::string& bytes, const T& value) {
    // Copies the value as it lies in memory, so byte order and layout are the machine's.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

std::uint64_t ChecksumOf(std::string_view bytes) { return Hasher().Add(bytes).Result(); }

struct Cursor {
    [[noreturn]] void Fail() const { throw Fault("{}: the navigation mesh is damaged", name); }

    std::string_view TakeBytes(std::size_t count) {
        // `substr` would quietly return less than was asked for, so a length beyond the end has to
        // fail here.
        if (count > rest.size()) Fail();
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Take() {
        T value;
        // The bytes may not be aligned for `T`, so they are copied and not cast.
        std::memcpy(&value, TakeBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    std::string_view rest;
    std::string_view name;
};

}  // namespace

NavigationMesh NavigationMesh::Parse(const AssetFile& file) {
    Cursor cursor{file.bytes, file.name};
    const auto checksum = cursor.Take<std::uint64_t>();
    // The checksum itself has been taken off by now, so `rest` is what `Encode` summed up as
    // `body`.
    if (checksum != ChecksumOf(cursor.rest)) cursor.Fail();

    NavigationMesh mesh;
    mesh.origin = cursor.Take<Vec3>();
    mesh.tileSize = cursor.Take<float>();
    while (!cursor.rest.empty()) mesh.tiles.emplace_back(cursor.TakeBytes(cursor.Take<std::uint32_t>()));
    return mesh;
}

std::string NavigationMesh::Encode() const {
    std::string body;
    Put(body, origin);
    Put(body, tileSize);
    for (const std::string& tile : tiles) {
        // A tile of 100 bytes takes 104.
        Put(body, static_cast<std::uint32_t>(tile.size()));
        body += tile;
    }
    std::string bytes;
    Put(bytes, ChecksumOf(body));
    return bytes + body;
}

}  // namespace engine
