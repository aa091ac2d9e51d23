#include <gmock/gmock.h>

#include <cmath>

#include "Recognizer.h"
#include "bake/sounds/Track.h"
#include "bake/sounds/Voices.h"
#include "engine/audio/Sound.h"
#include "loudness/Loudness.h"

// Martin's lines as the game plays them: a stranger must understand them, and he must be one man in both
// languages.

namespace bake::sounds {
namespace {

/// The loudness at which the lines are heard, LUFS.
constexpr double heardAt = -23;
/// The share of the words that the recognizer knows that it may miss.
constexpr double mayMiss = 0.15;
/// How far apart the two voices' median pitches may lie, in semitones.
constexpr float pitchesApart = 3;
/// Names that the recognizer cannot know.
const std::set<std::string, std::less<>> names{"vaskor", "dunvey", "drosk"};

struct Line {
    std::string name;  ///< As the game asks for it.
    std::string text;
    std::optional<float> within;
    Samples samples;  ///< As baked, at the bake's rate.
};

/// Each line's text and limit from its recipe, and its samples from the baked folder.
std::vector<Line> LinesOf(std::string_view language) {
    const Path file = Path(SOURCE_FOLDER) / "content/sounds/Martin" / fmt::format("{}.yaml", language);
    const Node recipes = Node::Parse(ReadFile(file).value(), file.string());
    std::vector<Line> lines;
    for (const Node& recipe : recipes.Entries()) {
        if (recipe.key == "kind" || recipe.key == "parts") continue;
        Line line{.name = recipe.key};
        // The words are the only text in a line's recipe that has spaces.
        const auto findText = [&](const Node& node, auto& self) -> void {
            if (node.IsScalar() && node.Text().find(' ') != std::string::npos) line.text = node.Text();
            for (const Node& item : node.IsScalar() || node.IsNone() ? std::vector<Node>{} : node.items)
                self(item, self);
        };
        findText(recipe, findText);
        EXPECT_NE(line.text, "") << language << " line " << recipe.key << " says nothing";
        if (const Node* within = recipe.Find("within")) line.within = std::stof(within->Text());
        const Path baked = ProgramFolder() / "content/sounds/Martin" / language / (recipe.key + ".wav");
        const Sound sound = Sound::Decode(ReadFile(baked).value(), baked.string());
        EXPECT_EQ(sound.rate, sampleRate);
        EXPECT_EQ(sound.channels, 1);
        line.samples.assign(sound.samples.begin(), sound.samples.end());
        Scale(line.samples, 1.0F / std::numeric_limits<std::int16_t>::max());
        lines.push_back(std::move(line));
    }
    EXPECT_EQ(lines.size(), 13U) << language;
    return lines;
}

/// At the recognizer's rate, brought to `heardAt`.
std::vector<std::int16_t> AsHeard(const Samples& samples) {
    Samples heard = Resampled(samples, sampleRate / Recognizer::rate);
    const double level = loudness::Measure(heard, 1, Recognizer::rate).integrated;
    Scale(heard, GainOf(static_cast<float>(heardAt - level)));
    std::vector<std::int16_t> result;
    for (const float sample : heard) {
        result.push_back(static_cast<std::int16_t>(std::lround(
            std::clamp(sample, -1.0F, 1.0F) * static_cast<float>(std::numeric_limits<std::int16_t>::max()))));
    }
    return result;
}

/// Lower-case words, with numbers spelled out as they are said.
std::vector<std::string> WordsOf(std::string_view text) {
    static constexpr std::array<std::string_view, 20> ones{
        "zero",     "one",     "two",     "three",     "four",     "five",    "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static constexpr std::array<std::string_view, 10> tens{"",      "",      "twenty",  "thirty", "forty",
                                                           "fifty", "sixty", "seventy", "eighty", "ninety"};
    std::vector<std::string> words;
    std::string word;
    const auto end = [&] {
        if (word.empty()) return;
        if (std::isdigit(static_cast<unsigned char>(word.front()))) {
            const int number = std::stoi(word);
            EXPECT_LT(number, 100) << "spell it in the line: " << word;
            if (number < 20) {
                words.emplace_back(ones.at(number));
            } else {
                words.emplace_back(tens.at(number / 10));
                if (number % 10 != 0) words.emplace_back(ones.at(number % 10));
            }
        } else {
            words.push_back(word);
        }
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        const auto c = static_cast<unsigned char>(letter);
        // Letters spelled out, as in "I-D", are heard as one word.
        if (letter == '-' && !word.empty() && std::isalpha(static_cast<unsigned char>(word.back())) &&
            i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1]))) {
            continue;
        }
        const bool digit = std::isdigit(c) != 0;
        if ((std::isalpha(c) || letter == '\'' || digit) &&
            (word.empty() || digit == (std::isdigit(static_cast<unsigned char>(word.front())) != 0))) {
            word.push_back(static_cast<char>(std::tolower(c)));
        } else {
            end();
            if (std::isalnum(c)) word.push_back(static_cast<char>(std::tolower(c)));
        }
    }
    end();
    return words;
}

struct Count {
    int known = 0;   ///< Words of the line, less the names.
    int missed = 0;  ///< Of those, the ones not heard in their order.
};

/// The known words of `said` that are not in the longest run of words that `heard` shares with it in order.
Count Compare(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
    std::vector<std::vector<int>> shared(said.size() + 1, std::vector<int>(heard.size() + 1));
    for (std::size_t i = said.size(); i-- > 0;) {
        for (std::size_t j = heard.size(); j-- > 0;) {
            shared[i][j] =
                said[i] == heard[j] ? shared[i + 1][j + 1] + 1 : std::max(shared[i + 1][j], shared[i][j + 1]);
        }
    }
    Count count;
    count.known = static_cast<int>(
        std::ranges::count_if(said, [](const std::string& word) { return !names.contains(word); }));
    for (std::size_t i = 0, j = 0; i < said.size();) {
        if (j < heard.size() && said[i] == heard[j]) {
            ++i;
            ++j;
        } else if (j < heard.size() && shared[i][j + 1] >= shared[i + 1][j]) {
            ++j;
        } else {
            count.missed += names.contains(said[i]) ? 0 : 1;
            ++i;
        }
    }
    return count;
}

float MedianOf(std::vector<float> values) {
    EXPECT_FALSE(values.empty());
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

std::vector<float> VoicedPitches(const Samples& samples) {
    std::vector<float> voiced;
    std::ranges::copy_if(Pitches(samples), std::back_inserter(voiced), [](float hz) { return hz > 0; });
    return voiced;
}

// The English lines are heard as a listener hears them, at the loudness and rate of a recognizer's tests; the
// names of the game's places are left out of the count.
TEST(Martin, IsUnderstoodInEnglish) {
    Recognizer recognizer;
    struct Heard {
        std::string line;
        Count count;
        std::string words;
    };
    std::vector<Heard> lines;
    Count all;
    for (const Line& line : LinesOf("EN")) {
        const std::string words = recognizer.Hear(AsHeard(line.samples));
        const Count count = Compare(WordsOf(line.text), WordsOf(words));
        lines.push_back({line.name, count, words});
        all.known += count.known;
        all.missed += count.missed;
    }
    ASSERT_GT(all.known, 100);
    const double missed = static_cast<double>(all.missed) / all.known;
    std::ranges::stable_sort(lines, std::greater{}, [](const Heard& heard) {
        return static_cast<double>(heard.count.missed) / std::max(heard.count.known, 1);
    });
    std::string worst;
    for (const Heard& heard : std::span(lines).first(3)) {
        worst += fmt::format("\n  line {} missed {} of {}: heard \"{}\"", heard.line, heard.count.missed,
                             heard.count.known, heard.words);
    }
    std::cout << fmt::format("{} of {} known words missed ({:.1f}%); the worst lines:{}\n", all.missed,
                             all.known, 100 * missed, worst);
    EXPECT_LE(missed, mayMiss) << fmt::format("{:.1f}% of the known words were missed; the worst lines:{}",
                                              100 * missed, worst);
}

// Russian has no recognizer here: its lines keep their time, and its voice is the English voice's man.
TEST(Martin, IsOneManInBothLanguages) {
    std::vector<float> pitches[2];
    std::cout << "line, English s, Hz, Russian s, Hz\n";
    const std::vector<Line> english = LinesOf("EN");
    const std::vector<Line> russian = LinesOf("RU");
    ASSERT_EQ(english.size(), russian.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        std::string row = english[i].name;
        for (const auto& [language, line] : {std::pair{0, &english[i]}, std::pair{1, &russian[i]}}) {
            const std::vector<float> voiced = VoicedPitches(line->samples);
            pitches[language].insert(pitches[language].end(), voiced.begin(), voiced.end());
            const float seconds = SecondsOf(line->samples.size());
            row += fmt::format(", {:.2f}, {:.0f}", seconds, MedianOf(voiced));
            if (line->within) {
                EXPECT_LE(seconds, *line->within) << (language ? "Russian" : "English") << " line " << i;
            }
        }
        std::cout << row << "\n";
    }
    const float englishHz = MedianOf(pitches[0]);
    const float russianHz = MedianOf(pitches[1]);
    std::cout << fmt::format("median pitch: English {:.0f} Hz, Russian {:.0f} Hz\n", englishHz, russianHz);
    EXPECT_LE(std::abs(12 * std::log2(russianHz / englishHz)), pitchesApart)
        << "English " << englishHz << " Hz, Russian " << russianHz << " Hz";
}

}  // namespace
}  // namespace bake::sounds
