#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Node.h"

// A scene is a list of objects, and a template is one object:
//
//     - name: Generator
//       template: Props/Generator   # start from this template; what follows is laid over it
//       position: [82, 0, 164]      # and rotation (degrees), scale, tag, layer, active
//       AudioSource: {volume: 0.5}  # a key with a capital is a component; `~` takes the template's away
//       AudioSource 2: {}           # a second one of a class
//       changes:                    # laid over the template's descendants, by the ends of their paths
//         Exhaust: {active: false}
//       children: [...]             # come after the template's
//
// Maps are merged key by key; anything else is replaced.

namespace engine {

/// An object to make copies of; see `Scenes::Spawn`.
struct Template {
    static constexpr AssetKind kind{"templates", ".yaml"};
    static Template Parse(const AssetFile& file);

    Node object;  ///< With the templates that it uses already filled in.
};

struct SceneFile {
    static constexpr AssetKind kind{"scenes", ".yaml"};
    static SceneFile Parse(const AssetFile& file);

    std::vector<Node> objects;  ///< With their templates already filled in.
};

/// Builds `objects` as dormant children of `parent`: every field is set, and no callback has run.
/// With `checking`, components are validated too. Raises a `ContentError`, leaving what was built so far.
void BuildObjects(std::span<const Node> objects, SceneObject& parent, bool checking = false);

/// Builds them with `checking`, but goes on after a mistake, and returns all their messages.
std::vector<std::string> CheckObjects(std::span<const Node> objects, SceneObject& parent);

}  // namespace engine
