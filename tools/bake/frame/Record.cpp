/*
 * Turns a Record into text and back, and defines the checksum that the bake uses for files,
 * records and cache names. ToText puts a checksum of the body on the first line, and FromText
 * gives an empty record unless the two agree, so a damaged record counts as none at all.
 */
#include "bake/frame/Record.h"

#include <sstream>

#include "engine/base/Hash.h"

// A checksum of the rest, the code's checksum, the essence, then "<kind> <checksum> <name>" for each file.

namespace bake {
namespace {

// Shares a column with the values of Input::Kind, so it must differ from each of them.
constexpr char outputKind = 'o';

}  // namespace

std::string Checksum(std::string_view bytes) { return Hasher().Add(bytes).Hex(); }

Record Record::FromText(const std::string& text) {
    // Empty text, as for a missing file, gives an empty body here and then fails the test, since
    // it does not begin with a checksum.
    const std::string body = text.substr(text.find('\n') + 1);
    if (!text.starts_with(Checksum(body))) return {};
    Record record;
    std::istringstream lines(body);
    std::getline(lines, record.code);
    std::getline(lines, record.essence);
    char kind = 0;
    // ignore() drops the single space after the checksum and getline takes the rest of the line,
    // so a name may itself hold spaces, as in "models/Old Crate.yaml".
    for (std::string checksum, name; lines >> kind >> checksum && std::getline(lines.ignore(), name);) {
        (kind == outputKind ? record.outputs[name] : record.inputs[{Input::Kind{kind}, name}]) = checksum;
    }
    return record;
}

std::string Record::ToText() const {
    std::string body = fmt::format("{}\n{}\n", code, essence);
    // Maps are walked in sorted order, so equal records give equal text. The check compares
    // records that way, and the cache names them by it.
    for (const auto& [input, checksum] : inputs)
        body += fmt::format("{} {} {}\n", static_cast<char>(input.kind), checksum, input.name);
    for (const auto& [name, checksum] : outputs)
        body += fmt::format("{} {} {}\n", outputKind, checksum, name);
    return Checksum(body) + "\n" + body;
}

}  // namespace bake
