/*
 * Wraps one PocketSphinx decoder. The constructor loads its models from the folder that
 * `RECOGNIZER_MODELS` names and throws if that fails; `Hear` then feeds it one whole utterance
 * between a start and an end, and only afterwards asks for the best guess.
 */
#include "Recognizer.h"

#include <pocketsphinx.h>

#include <stdexcept>
#include <vector>

namespace bake::sounds {

Recognizer::Recognizer() {
    const std::string models = RECOGNIZER_MODELS "/en-us";
    std::vector<std::string> arguments{
        "-hmm",   models + "/en-us", "-lm", models + "/en-us.lm.bin", "-dict", models + "/cmudict-en-us.dict",
        "-logfn", "/dev/null"};
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    // These pointers lead into the strings of `arguments`, which must stay alive and unchanged
    // until the settings are parsed.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    cmd_ln_t* config = cmd_ln_parse_r(nullptr, ps_args(), static_cast<int32>(argv.size()), argv.data(), TRUE);
    if (!config) throw std::runtime_error("the recognizer refused its settings");
    // The decoder keeps its own hold on the settings.
    decoder = ps_init(config);
    cmd_ln_free_r(config);
    if (!decoder) throw std::runtime_error("the recognizer's model of US English is missing from " + models);
}

Recognizer::~Recognizer() { ps_free(decoder); }

std::string Recognizer::Hear(std::span<const std::int16_t> speech) {
    if (ps_start_utt(decoder) < 0 || ps_process_raw(decoder, speech.data(), speech.size(), FALSE, TRUE) < 0 ||
        ps_end_utt(decoder) < 0) {
        throw std::runtime_error("the recognizer could not hear a line");
    }
    int32 score = 0;
    const char* words = ps_get_hyp(decoder, &score);
    // A null hypothesis means that no words were found, and a string cannot be built from null.
    return words ? words : "";
}

}  // namespace bake::sounds
