/*
 * Gives checked access to a tree of nodes and turns a mismatch into an error that names the node's
 * place. Look-ups go through `Entries`, so they fail on a scalar or a list but simply find nothing
 * in a none node. `SplitArguments` makes the same kind of nodes from a line of text, without a
 * file.
 */
#include "engine/base/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

Node Node::Scalar(std::string text, bool quoted) {
    const bool nothing = !quoted && (text.empty() || text == "~" || text == "none");
    return {.form = nothing ? Form::none : Form::scalar, .quoted = quoted, .text = std::move(text)};
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value{}", key.empty() ? "" : " for '" + key + "'");
    return text;
}

const std::vector<Node>& Node::Elements() const {
    if (!IsList() && !IsNone()) Fail("expected a list, such as [a, b]");
    return items;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNone()) Fail("expected a map, such as {{key: value}}");
    return items;
}

const Node* Node::Find(std::string_view wanted) const {
    const auto found = std::ranges::find(Entries(), wanted, &Node::key);
    // `Entries` returns `items` itself, so its iterators may be compared with this end.
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view wanted) { return const_cast<Node*>(std::as_const(*this).Find(wanted)); }

const Node& Node::At(std::string_view wanted) const {
    const Node* found = Find(wanted);
    if (!found) Fail("'{}' is missing", wanted);
    return *found;
}

void Node::Blame(FunctionRef<void()> work) const {
    try {
        work();
    } catch (const ContentError&) {
        // This handler must stand before the one for `Fault`, its base class, or the more exact
        // place of an inner node would gain this node's place in front.
        throw;
    } catch (const Fault& fault) {
        Raise(fault.what());
    }
}

void Node::Raise(std::string_view message) const {
    // Without a file the error stays a plain `Fault`, to which an outer `Blame` can still give a
    // place.
    if (!file) throw Fault("{}", message);
    throw ContentError("{}:{}: {}", *file, line, message);
}

std::vector<Node> SplitArguments(std::string_view line) {
    std::vector<Node> arguments;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
        if (line[at] != '"') {
            const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
            arguments.push_back(Node::Scalar(std::string(line.substr(at, end - at))));
            at = end;
            continue;
        }
        std::string text;
        for (++at; at < line.size() && line[at] != '"'; ++at) {
            const bool escape = line[at] == '\\' && at + 1 < line.size();
            if (escape) ++at;
            // Apart from n, an escaped character stands for itself: \t gives the letter t.
            text += escape && line[at] == 'n' ? '\n' : line[at];
        }
        // The loop stops at the closing quote or at the end of the line; the increment steps over
        // the quote.
        if (at++ == line.size()) throw Fault("a double quote is not closed");
        arguments.push_back(Node::Scalar(std::move(text), true));
    }
    return arguments;
}

}  // namespace engine
