#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/List.h"

namespace engine {

/// A clip: a WAV file of 16-bit samples. Only a mono clip can be placed in space.
struct Sound {
    static constexpr AssetKind kind{"sounds", ".wav"};
    static Sound Parse(const AssetFile& file) { return Decode(file.bytes, file.name); }

    /// Raises a `Fault` that names the file as `name`.
    static Sound Decode(std::string_view bytes, std::string_view name);
    std::string Encode() const;

    double Seconds() const { return static_cast<double>(samples.size()) / (rate * channels); }

    int rate = 22050;  ///< Samples a second in each channel.
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< Left and right take turns in a stereo clip.
};

/// A field that holds several clips. Content writes an address or a list of them, and the address of a
/// family stands for all its variants: "Steps/SnowWalk" is "Steps/SnowWalk/0", "Steps/SnowWalk/1", ...
class SoundList : public List<Asset<Sound>> {
public:
    void Read(const Node& node, const Reader& reader);
    /// The number of clips.
    Value ToValue() const { return Count(); }

private:
    void Append(const Node& address, const Reader& reader);
};

}  // namespace engine
