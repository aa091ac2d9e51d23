/*
 * Finds the object that a name in content means. A name that starts with a dot is followed from
 * the owner; any other is matched against the ends of paths, in the owner's tree first and then in
 * that of each ancestor. The first tree with a match decides, and a tie at its smallest depth is
 * an error.
 */
#include "engine/base/Node.h"
#include "engine/world/SceneObject.h"

namespace engine {
namespace {

/// The shallowest match in a tree, leaving out a branch that has been searched already.
struct Search {
    std::string_view pathEnd;
    const SceneObject* searched = nullptr;
    SceneObject* best = nullptr;
    SceneObject* rival = nullptr;
    int bestDepth = 0;

    void Visit(SceneObject& object, int depth) {
        // Objects as deep as the best match are still visited, since one of them may tie with it.
        if (&object == searched || (best && depth > bestDepth)) return;
        if (object.PathEndsWith(pathEnd)) {
            // A shallower match clears the rival: after two at depth 3, one at depth 2 stands
            // alone.
            rival = depth == bestDepth ? best : nullptr;
            best = &object;
            bestDepth = depth;
            return;
        }
        for (const auto& child : object.Children()) Visit(*child, depth + 1);
    }
};

}  // namespace

SceneObject& Reader::FindObject(const Node& name) const {
    const std::string& path = name.Text();
    if (!owner) name.Fail("no object can be named here");
    if (path.starts_with('.')) {
        SceneObject* found = owner->FindChild(path);
        if (!found) name.Fail("there is no \"{}\" as seen from \"{}\"", path, owner->FullPath());
        return *found;
    }
    Search search{path};
    for (SceneObject* scope = owner; scope; scope = scope->FindChild("..")) {
        search.Visit(*scope, 0);
        if (search.rival) {
            name.Fail(R"("{}" may be "{}" or "{}"; give more of its path)", path, search.rival->FullPath(),
                      search.best->FullPath());
        }
        if (search.best) return *search.best;
        // The parent's tree contains this one, which need not be searched twice.
        search.searched = scope;
    }
    name.Fail("no object is named \"{}\"", path);
}

}  // namespace engine
