/*
 * Reads and writes clips as WAV files, and fills lists of clips from content. Decoding copies the
 * header out, builds the one that its rate, channels and real data size call for, and accepts the
 * file only if the two match in every field; encoding takes its header from the same function. A
 * list looks for numbered variants first, and for the plain address only if there are none.
 */
#include "engine/audio/Sound.h"

#include <bit>
#include <cstring>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied as they lie");

constexpr std::uint32_t lowestRate = 8000;
constexpr std::uint32_t highestRate = 48000;
constexpr std::size_t sampleBytes = sizeof(std::int16_t);

/// The plain 44-byte form, with no other chunks.
struct WaveHeader {
    using Tag = std::array<char, 4>;
    // The RIFF size leaves out its own tag and itself: 44 - 8 = 36, to which the data is added.
    static constexpr std::size_t countedAfterRiffSize = 36;

    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    // The bytes from `encoding` through `bitsPerSample`: 2 + 2 + 4 + 4 + 2 + 2.
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;

    bool operator==(const WaveHeader& other) const = default;
};

// Stereo at 44100 Hz gives 4 bytes a frame and 176400 a second; 1000 such frames are 4000 bytes of
// data and a `riffSize` of 4036.
WaveHeader HeaderFor(std::uint32_t rate, std::uint16_t channels, std::size_t dataSize) {
    const auto bytesPerFrame = static_cast<std::uint16_t>(channels * sampleBytes);
    return {.riffSize = static_cast<std::uint32_t>(dataSize + WaveHeader::countedAfterRiffSize),
            .channels = channels,
            .rate = rate,
            .bytesPerSecond = rate * bytesPerFrame,
            .bytesPerFrame = bytesPerFrame,
            .dataSize = static_cast<std::uint32_t>(dataSize)};
}

// `dataSize` is what really follows the header, so a file that was cut short or has further chunks
// fails the match. The match also comes before the division, by when `bytesPerFrame` can only be 2
// or 4.
bool IsPlayable(const WaveHeader& header, std::size_t dataSize) {
    return (header.channels == 1 || header.channels == 2) && header.rate >= lowestRate &&
           header.rate <= highestRate && header == HeaderFor(header.rate, header.channels, dataSize) &&
           dataSize % header.bytesPerFrame == 0;
}

}  // namespace

Sound Sound::Decode(std::string_view bytes, std::string_view name) {
    WaveHeader header;
    // A header alone is refused too, so a decoded clip lasts longer than 0 seconds; the mixer
    // takes a remainder by that length when it loops.
    if (bytes.size() <= sizeof(header)) throw Fault("{} holds no samples", name);
    std::memcpy(&header, bytes.data(), sizeof(header));
    const std::string_view data = bytes.substr(sizeof(header));
    if (!IsPlayable(header, data.size())) {
        throw Fault("{} is not a whole WAV file of 16-bit mono or stereo at 8 to 48 kHz", name);
    }
    Sound sound{static_cast<int>(header.rate), header.channels};
    sound.samples.resize(data.size() / sampleBytes);
    std::memcpy(sound.samples.data(), data.data(), data.size());
    return sound;
}

std::string Sound::Encode() const {
    const WaveHeader header = HeaderFor(static_cast<std::uint32_t>(rate),
                                        static_cast<std::uint16_t>(channels), samples.size() * sampleBytes);
    std::string bytes(sizeof(header) + header.dataSize, '\0');
    std::memcpy(bytes.data(), &header, sizeof(header));
    std::ranges::copy(std::as_bytes(std::span(samples)),
                      std::as_writable_bytes(std::span(bytes)).subspan(sizeof(header)).begin());
    return bytes;
}

void SoundList::Read(const Node& node, const Reader& reader) {
    clear();
    if (node.IsScalar()) return Append(node, reader);
    for (const Node& address : node.Elements()) Append(address, reader);
}

void SoundList::Append(const Node& address, const Reader& reader) {
    Assets& assets = AssetsOf(reader, address);
    const auto variant = [&](int index) { return fmt::format("{}/{}", address.Text(), index); };
    // Counts up from 0 to the first gap: with variants 0, 1 and 3, two clips are added and 3 is
    // not reached.
    int found = 0;
    while (assets.Has<Sound>(variant(found))) push_back(assets.Get<Sound>(variant(found++)));
    if (found == 0) push_back(assets.Get<Sound>(address.Text()));
}

}  // namespace engine
