#include "damage/Mutator.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "engine/base/Hash.h"

namespace engine {
namespace {

constexpr std::size_t mostGrowth = 1 << 20;
constexpr std::size_t headerBytes = 256;

/// What a damaged number may read as: beyond every type's range, negative, not finite, or of another type.
constexpr std::array<std::string_view, 16> outlandish{
    "-1",         "0",    "-0.0", "2147483647", "-2147483648", "4294967296", "1e39",
    "-1e39",      ".nan", "nan",  ".inf",       "-.inf",       "1e-46",      "99999999999999999999999",
    "0x7fffffff", "1.5"};

/// Bytes that mean something in YAML, so that insertions reach deeper than the scanner.
constexpr std::string_view yamlSigns = ":-[]{},&*!|>'\"#%@`?\n\t ~0123456789.";

/// Sizes and counts as they would be damaged in a binary header.
constexpr std::array<std::uint32_t, 8> extremeWords{0xffffffffU, 0xfffffffeU, 0x7fffffffU, 0x80000000U,
                                                    0x40000000U, 0x10000000U, 0x00010000U, 0};

bool IsNumberByte(char byte) {
    return (byte >= '0' && byte <= '9') || byte == '.' || byte == '-' || byte == 'e';
}

std::optional<long long> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::atoll(value);
}

}  // namespace

std::string Mutator::Damage(std::string_view original, bool text) {
    std::string bytes(original);
    const int damages = 1 + dice.Below(4);
    for (int i = 0; i < damages; ++i) {
        // Numbers are swapped in binary files too, which may hold text such as a model's description.
        switch (dice.Below(7)) {
            case 0: FlipBits(bytes); break;
            case 1: Cut(bytes); break;
            case 2: Insert(bytes, text); break;
            case 3: Erase(bytes); break;
            case 4: Repeat(bytes); break;
            case 5: OverwriteWord(bytes); break;
            default: SwapNumber(bytes); break;
        }
    }
    return bytes;
}

void Mutator::FlipBits(std::string& bytes) {
    if (bytes.empty()) return;
    // Headers, with their sizes and counts, lie at the start: half the flips go there.
    const std::size_t span =
        dice.Below(2) == 0 ? std::min<std::size_t>(bytes.size(), headerBytes) : bytes.size();
    for (int flips = 1 + dice.Below(8); flips > 0; --flips) {
        const std::size_t at = Place(span - 1);
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Below(8)));
    }
}

void Mutator::Cut(std::string& bytes) { bytes.resize(Place(bytes.size())); }

void Mutator::Insert(std::string& bytes, bool text) {
    std::string inserted;
    for (int count = 1 + dice.Below(16); count > 0; --count) {
        inserted += text && dice.Below(2) == 0 ? yamlSigns[Pick(yamlSigns.size())]
                                               : static_cast<char>(dice.Below(256));
    }
    bytes.insert(Place(bytes.size()), inserted);
}

void Mutator::Erase(std::string& bytes) {
    const std::size_t at = Place(bytes.size());
    bytes.erase(at, static_cast<std::size_t>(1 + dice.Below(dice.Below(2) == 0 ? 8 : 512)));
}

void Mutator::Repeat(std::string& bytes) {
    if (bytes.empty()) return;
    const std::size_t from = Place(bytes.size() - 1);
    const std::string chunk = bytes.substr(from, static_cast<std::size_t>(1 + dice.Below(256)));
    const int times = 2 + dice.Below(dice.Below(2) == 0 ? 8 : 4096);
    std::string repeated;
    for (int i = 0; i < times && repeated.size() < mostGrowth; ++i) repeated += chunk;
    bytes.insert(Place(bytes.size()), repeated);
}

void Mutator::OverwriteWord(std::string& bytes) {
    if (bytes.size() < sizeof(std::uint32_t)) return;
    const std::size_t span =
        dice.Below(2) == 0 ? std::min<std::size_t>(bytes.size(), headerBytes) : bytes.size();
    const std::size_t at = Place(span - sizeof(std::uint32_t));
    std::uint32_t word = extremeWords[Pick(extremeWords.size())];
    // Some formats write their sizes the other way round.
    if (dice.Below(2) == 0) word = __builtin_bswap32(word);
    std::memcpy(&bytes[at], &word, sizeof(word));
}

void Mutator::SwapNumber(std::string& bytes) {
    if (bytes.empty()) return;
    // The first number from a random place on; from the start if there is none after it.
    std::size_t at = bytes.find_first_of("0123456789", Place(bytes.size() - 1));
    if (at == std::string::npos) at = bytes.find_first_of("0123456789");
    if (at == std::string::npos) return;
    while (at > 0 && IsNumberByte(bytes[at - 1])) --at;
    std::size_t end = at;
    while (end < bytes.size() && IsNumberByte(bytes[end])) ++end;
    bytes.replace(at, end - at, outlandish[Pick(outlandish.size())]);
}

int DamageCases(int usual) { return static_cast<int>(Environment("VASKOR_DAMAGE_CASES").value_or(usual)); }

std::uint64_t DamageSeed(std::string_view kind) {
    const auto seed = static_cast<std::uint64_t>(Environment("VASKOR_DAMAGE_SEED").value_or(1));
    return Hasher().Add(kind).Result() ^ seed;
}

}  // namespace engine
