/*
 * Builds a tree of `Node` values from libyaml's events, pulled one at a time. `Advance` replaces
 * the current event; a reader starts with `event` on the first event of its node and leaves it on
 * the last, so the caller's next `Advance` moves past the node. Text is copied out of an event
 * before the next one frees it. The nodes share one file name, and bad input ends the parse with a
 * `ContentError`.
 */
#include <yaml.h>

#include <map>
#include <unordered_set>

#include "engine/base/Node.h"

namespace engine {
namespace {

// Limits that no honest file reaches, so that a damaged one can exhaust neither the stack nor the memory.
constexpr int deepestNesting = 64;
// Aliases copy what they name, so they can multiply: nine levels of ten aliases each would ask for
// a billion nodes.
constexpr std::size_t mostAliasedNodes = 200'000;

// Counts the node itself too: [a, b] makes 3.
std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const Node& item : node.items) count += CountNodes(item);
    return count;
}

class Parser {
public:
    Parser(std::string_view yaml, std::string fileName)
        : file(std::make_shared<const std::string>(std::move(fileName))) {
        yaml_parser_initialize(&parser);
        // An empty view may hold a null pointer, which libyaml does not accept.
        const char* bytes = yaml.empty() ? "" : yaml.data();
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(bytes), yaml.size());
    }
    // A copy would free the same libyaml buffers a second time.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    Node ReadDocument() {
        Advance();
        // The first event opens the stream. If the next one closes it there is no document, and
        // the result is a none node.
        if (Advance() == YAML_STREAM_END_EVENT) return Here();
        Advance();
        Node document = ReadNode(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) Here().Fail("a file holds one document only");
        return document;
    }

private:
    static std::string TextOf(const yaml_char_t* text) {
        return text ? reinterpret_cast<const char*>(text) : "";
    }

    // libyaml counts lines from 0, people from 1.
    Node At(const yaml_mark_t& mark) const { return {.file = file, .line = static_cast<int>(mark.line) + 1}; }
    Node Here() const { return At(event.start_mark); }

    yaml_event_type_t Advance() {
        yaml_event_delete(&event);
        if (yaml_parser_parse(&parser, &event) == 0) {
            At(parser.problem_mark).Fail("not YAML: {}", parser.problem ? parser.problem : "unreadable");
        }
        return event.type;
    }

    /// Reads the node that the current event begins.
    Node ReadNode(int depth) {
        // The root has depth 0, and the check comes before any further recursion.
        if (depth > deepestNesting) Here().Fail("nested too deeply");
        if (event.type == YAML_ALIAS_EVENT) return ReadAlias();
        const bool scalar = event.type == YAML_SCALAR_EVENT;
        const bool list = event.type == YAML_SEQUENCE_START_EVENT;
        // The anchor must be read now, because reading a list or a map moves `event` on.
        const std::string anchor = TextOf(scalar ? event.data.scalar.anchor
                                          : list ? event.data.sequence_start.anchor
                                                 : event.data.mapping_start.anchor);
        Node node = scalar ? ReadScalar() : list ? ReadList(depth) : ReadMap(depth);
        // Stored only once the node is complete, so a node cannot contain itself through an alias.
        // A later anchor of the same name replaces the earlier one.
        if (!anchor.empty()) anchors[anchor] = node;
        return node;
    }

    Node ReadScalar() const {
        // Block text counts as quoted too, so a ~ in it stays text.
        Node node =
            Node::Scalar(TextOf(event.data.scalar.value), event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE);
        node.file = file;
        node.line = Here().line;
        return node;
    }

    Node ReadList(int depth) {
        Node list = Here();
        list.form = Node::Form::list;
        while (Advance() != YAML_SEQUENCE_END_EVENT) list.items.push_back(ReadNode(depth + 1));
        return list;
    }

    Node ReadMap(int depth) {
        Node map = Here();
        map.form = Node::Form::map;
        // Searching the entries for each key would take minutes over a damaged file of a million short ones.
        std::unordered_set<std::string> keys;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            if (event.type != YAML_SCALAR_EVENT) Here().Fail("a key must be plain text");
            Node key = ReadScalar();
            // Keys are compared by text alone: 1 and "1" are duplicates.
            if (!keys.insert(key.text).second) key.Fail("duplicate key '{}'; remove or rename one", key.text);
            Advance();
            Node& value = map.items.emplace_back(ReadNode(depth + 1));
            value.key = std::move(key.text);
            // Errors about the value then point to its entry, even if the value starts on a lower
            // line or was copied from an anchor elsewhere.
            value.line = key.line;
        }
        return map;
    }

    Node ReadAlias() {
        const std::string anchor = TextOf(event.data.alias.anchor);
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) Here().Fail("no anchor &{} stands above this", anchor);
        // The total runs over the whole document and is checked before the copy is returned.
        aliasedNodes += CountNodes(found->second);
        if (aliasedNodes > mostAliasedNodes) Here().Fail("aliases repeat too much");
        return found->second;
    }

    std::shared_ptr<const std::string> file;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, Node> anchors;
    std::size_t aliasedNodes = 0;
};

}  // namespace

Node Node::Parse(std::string_view yaml, std::string fileName) {
    return Parser(yaml, std::move(fileName)).ReadDocument();
}

}  // namespace engine
