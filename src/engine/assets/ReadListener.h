#pragma once

namespace engine {

/// For a component with work that depends on several of its fields, which content may write in any order.
class ReadListener {
public:
    virtual ~ReadListener() = default;

    /// Before any other callback. A `Fault` fails the load, with the component's file and line.
    virtual void OnFieldsRead() = 0;
};

}  // namespace engine
