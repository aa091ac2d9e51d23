/*
 * Resolves `$name` references and small sums in the text of a node tree. Values are filled in as
 * they are named, so a later one can build on those before it. Sums go through a recursive descent
 * parser that eats its text from the front and looks names up in the same store.
 */
#include "bake/models/Variables.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Text.h"

namespace bake::models {
namespace {

// The cast matters, as `std::isalnum` is undefined for a negative char.
bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; }

/// Works out + - * / and brackets over numbers and variables.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& known) : rest(text), variables(known) {}

    float Result() {
        const float result = Sum();
        // Parsing stops at the first symbol that it has no use for, so anything left over is an
        // error. Blanks at the end are gone by then, because `Take` trims even when it finds
        // nothing.
        if (!rest.empty()) throw Fault("expected + - * or / before '{}'", rest);
        if (!std::isfinite(result)) throw Fault("this sum divides by zero");
        return result;
    }

private:
    bool Take(char symbol) {
        rest = Trim(rest);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view TakeWord() {
        const auto end = std::ranges::find_if(rest, [](char c) { return !IsNameLetter(c) && c != '.'; });
        const std::string_view word(rest.begin(), end);
        rest.remove_prefix(word.size());
        return word;
    }

    // Adds up whole products, which gives * and / their precedence: 2 + 3 * 4 is 2 + 12 = 14.
    // Working from left to right makes 8 - 2 - 1 come to 5.
    float Sum() {
        float sum = Product();
        while (true) {
            if (Take('+'))
                sum += Product();
            else if (Take('-'))
                sum -= Product();
            else
                return sum;
        }
    }

    float Product() {
        float product = Factor();
        while (true) {
            if (Take('*'))
                product *= Factor();
            else if (Take('/'))
                product /= Factor();
            else
                return product;
        }
    }

    float Factor() {
        if (Take('-')) return -Factor();
        if (Take('$')) return ReadAs<float>(variables.Get(TakeWord()));
        if (Take('(')) {
            const float inner = Sum();
            if (!Take(')')) throw Fault("a bracket is not closed");
            return inner;
        }
        const std::string_view word = TakeWord();
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number) throw Fault("expected a number or a $name, not '{}'", word);
        return *number;
    }

    std::string_view rest;
    const Variables& variables;
};

}  // namespace

void Variables::Let(const Node* entries, const Node& overrides) {
    if (!entries) return;
    for (const Node& entry : entries->Entries()) {
        const Node* given = overrides.Find(entry.key);
        // An override is stored as given, without `Fill`. With `width: 2` and `half: $width / 2`,
        // half is 1; overriding width with 4 makes it 2.
        Set(entry.key, given ? *given : Fill(entry));
    }
}

Node Variables::Fill(const Node& node) const {
    Node filled = node;
    for (Node& item : filled.items) item = Fill(item);
    const std::string_view text = node.text;
    // Text without a `$` stays as it is, so a plain `1 / 2` is not worked out.
    if (text.find('$') == std::string_view::npos) return filled;
    node.Blame([&] {
        if (text.starts_with('$') && std::ranges::all_of(text.substr(1), IsNameLetter)) {
            // A lone `$name` takes over the whole node, items included, and so can stand for a
            // list or a map. Only the key stays that of the place where it is used.
            filled = Get(text.substr(1));
            filled.key = node.key;
        } else {
            filled.text = fmt::format("{}", Arithmetic(text, *this).Result());
            filled.quoted = false;
        }
    });
    return filled;
}

const Node& Variables::Get(std::string_view name) const {
    const auto found = values.find(name);
    if (found != values.end()) return found->second;
    std::vector<std::string_view> known;
    for (const auto& [key, value] : values) known.push_back(key);
    throw Fault("no `let` names '{}'; {}", name, Suggest(name, known));
}

}  // namespace bake::models
