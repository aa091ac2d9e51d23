#pragma once

#include <cstdint>
#include <span>
#include <string>

struct ps_decoder_s;

namespace bake::sounds {

/// Hears US English as a stranger would: an acoustic model of many speakers, a general dictionary and a
/// model of which words follow which, knowing nothing of the game's lines.
class Recognizer {
public:
    static constexpr int rate = 16000;  ///< Samples a second that it hears.

    Recognizer();
    ~Recognizer();
    Recognizer(const Recognizer&) = delete;
    Recognizer& operator=(const Recognizer&) = delete;

    /// The words heard in one utterance, in lower case, separated by spaces.
    std::string Hear(std::span<const std::int16_t> speech);

private:
    ps_decoder_s* decoder;
};

}  // namespace bake::sounds
