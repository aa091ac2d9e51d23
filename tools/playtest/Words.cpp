/*
 * Splits a line into words once, on construction, and then hands them out from the left by moving
 * an index. The words are views into the line, so its text must outlive the object.
 */
#include "playtest/Words.h"

namespace playtest {

using engine::Fault;
using engine::Node;

Words::Words(std::string_view line) {
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t at = 0; at <= line.size(); ++at) {
        // A # stands in for the character past the end, so that the last word is stored like the
        // others. Inside an open quote it is passed over, the loop runs out and the throw is
        // reached.
        const char character = at < line.size() ? line[at] : '#';
        if (character == '"') quoted = !quoted;
        // Steps over the escaped character, so that an escaped quote does not end the quotation.
        if (quoted && character == '\\') ++at;
        if (quoted || std::string_view(" \t\r#").find(character) == std::string_view::npos) continue;
        if (at > start) words.push_back(line.substr(start, at - start));
        start = at + 1;
        if (character == '#') return;
    }
    throw Fault("a double quote is not closed");
}

std::string_view Words::TakeRaw() {
    if (IsEmpty()) throw Fault("expected another word, found the end of the line");
    return words[next++];
}

bool Words::Skip(std::string_view word) {
    if (IsEmpty() || words[next] != word) return false;
    ++next;
    return true;
}

Node Words::TakeLiteral() {
    const std::string_view word = TakeRaw();
    std::vector<Node> pieces = engine::SplitArguments(word);
    if (pieces.size() != 1) throw Fault("expected one value, found {}", word);
    return std::move(pieces.front());
}

std::vector<Node> Words::TakeRest() {
    std::vector<Node> rest;
    while (!IsEmpty()) rest.push_back(TakeLiteral());
    return rest;
}

void Words::RequireEnd() const {
    if (!IsEmpty()) throw Fault("expected the end of the line, found {}", words[next]);
}

}  // namespace playtest
