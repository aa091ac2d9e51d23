/*
 * Gives uniform access to reflected values: a `Place` pairs an address with a `Codec` and forwards
 * each request to it. The base `Codec` answers with a `Fault` where a type overrides nothing, so
 * only `Read` has to be supplied. `ToText` renders a value for messages and is also what the
 * default hash is built on.
 */
#include "engine/world/Place.h"

#include "engine/base/Errors.h"
#include "engine/base/Hash.h"

namespace engine {

std::string ToText(const Value& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::monostate>) {
                return "none";
            } else if constexpr (requires { held.x; }) {
                // The first number stands apart so that each later one brings its own comma, as in
                // `[0.5, 1.5, 2.5]`.
                std::string text = fmt::format("[{}", held.x);
                for (int i = 1; i < T::length(); ++i) text += fmt::format(", {}", held[i]);
                return text + "]";
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

Value Place::Get() const { return codec->Get(address); }
void Place::Set(const Value& value) const { codec->Set(address, value); }
void Place::Read(const Node& node, const Reader& reader) const { codec->Read(address, node, reader); }
void Place::Hash(Hasher& hasher) const { codec->Hash(address, hasher); }

void Place::Follow(std::span<const std::string> steps, Access access, PlaceVisitor visit) const {
    if (steps.empty()) return visit(*this);
    // The remaining steps are followed inside the visitor, because `next` may be a copy that is
    // gone once it returns.
    codec->Enter(address, steps.front(), access,
                 [&](Place next) { next.Follow(steps.subspan(1), access, visit); });
}

Value Codec::Get(const void* /*address*/) const {
    throw Fault("this is not a single value; name a part of it");
}

void Codec::Set(void* /*address*/, const Value& value) const {
    throw Fault("this field cannot hold {}", ToText(value));
}

void Codec::Enter(void* /*address*/, std::string_view step, Access /*access*/, PlaceVisitor /*visit*/) const {
    throw Fault("this value has no '{}'", step);
}

// A codec that overrides neither `Get` nor this raises a `Fault` here.
void Codec::Hash(void* address, Hasher& hasher) const { hasher.Add(ToText(Get(address))); }

}  // namespace engine
