/*
 * Reads plain values and enumeration names from content nodes, and lets running code get, set and
 * step into them. Each plain type has one shared codec, which picks its reader by overload. The
 * functions in detail do the part of the templates in Codecs.h that does not depend on the element
 * type.
 */
#include <algorithm>

#include "engine/base/Text.h"
#include "engine/world/Reflect.h"

namespace engine {
namespace {

template <class Number>
Number ReadNumber(const Node& node) {
    // Quotes make it text, so "12" in quotes is refused as a number.
    const std::optional<Number> number = node.quoted ? std::nullopt : ParseNumber<Number>(node.Text());
    if (!number)
        node.Fail("expected a {}number, not '{}'", std::is_integral_v<Number> ? "whole " : "", node.text);
    // This relies on Fail not returning.
    return *number;
}

void ReadPlain(int& value, const Node& node) { value = ReadNumber<int>(node); }
void ReadPlain(float& value, const Node& node) { value = ReadNumber<float>(node); }
void ReadPlain(std::string& value, const Node& node) { value = node.IsNone() ? "" : node.Text(); }

void ReadPlain(bool& value, const Node& node) {
    if (node.Text() != "true" && node.text != "false")
        node.Fail("expected true or false, not '{}'", node.text);
    value = node.text == "true";
}

template <glm::length_t Size>
void ReadPlain(glm::vec<Size, float>& value, const Node& node) {
    if constexpr (Size == 4) {
        // Text that is no colour falls through to the list of four numbers.
        if (const std::optional<Color> color = ParseColor(node.text)) {
            value = *color;
            return;
        }
    }
    if (!node.IsList() || node.items.size() != Size) {
        node.Fail("expected a list of {} numbers{}", Size,
                  Size == 4 ? R"( or a colour, "#rrggbb" in quotes)" : "");
    }
    for (int i = 0; i < Size; ++i) value[i] = ReadNumber<float>(node.items[static_cast<std::size_t>(i)]);
}

template <Plain T>
class CodecOfPlain final : public Codec {
    void Read(void* address, const Node& node, const Reader& /*reader*/) const override {
        ReadPlain(*static_cast<T*>(address), node);
    }

    Value Get(const void* address) const override { return *static_cast<const T*>(address); }

    void Set(void* address, const Value& value) const override {
        const T* held = std::get_if<T>(&value);
        // A value of another type than the field's own is left to the base class.
        if (!held) return Codec::Set(address, value);
        *static_cast<T*>(address) = *held;
    }

    void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const override {
        if constexpr (requires(T vector) { vector.x; }) {
            // The letters x to w are found at 0 to 3 and r to a at 4 to 7, so "g" at 5 gives 5 % 4
            // = 1. Without the size test "xy" would pass as "x", and an empty step too.
            const std::size_t found = step.size() == 1 ? std::string_view("xyzwrgba").find(step) : step.npos;
            const int index = static_cast<int>(found % 4);
            // The remainder of npos is 3, so npos needs its own test. The length keeps "z" out of
            // a Vec2.
            if (found != step.npos && index < T::length())
                return visit(PlaceOf((*static_cast<T*>(address))[index]));
        }
        Codec::Enter(address, step, access, visit);
    }
};

}  // namespace

template <Plain T>
const Codec& PlainCodec() {
    // Built at the first call and shared from then on, so the reference may be kept.
    static const CodecOfPlain<T> codec;
    return codec;
}

// The template's body is visible only here, so a plain type missing from these lines would fail to
// link.
template const Codec& PlainCodec<bool>();
template const Codec& PlainCodec<int>();
template const Codec& PlainCodec<float>();
template const Codec& PlainCodec<std::string>();
template const Codec& PlainCodec<Vec2>();
template const Codec& PlainCodec<Vec3>();
template const Codec& PlainCodec<Vec4>();

namespace detail {

int ReadEnum(const Node& node, std::span<const std::string_view> names) {
    // A value may be called "none", which parses as nothing but keeps its text.
    const std::string& text = node.IsNone() ? node.text : node.Text();
    const auto found = std::ranges::find(names, text);
    // The position in the names is the enumeration's value. An empty name marks a gap, which empty
    // text must not match.
    if (!text.empty() && found != names.end()) return static_cast<int>(found - names.begin());
    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, "");
    node.Fail("unknown value '{}'; {}", text, Suggest(text, known));
}

Value ShowEnum(int value, std::span<const std::string_view> names) {
    const auto index = static_cast<std::size_t>(value);
    // A negative value becomes a huge index, so one comparison covers both ends. A value without a
    // name is shown as its number.
    if (index >= names.size() || names[index].empty()) return value;
    return std::string(names[index]);
}

std::optional<int> EnterList(std::size_t size, std::string_view step, Access access, PlaceVisitor visit) {
    if (step == "size" && access == Access::read) {
        // The visitor gets a copy that ends with this block, so it must not keep the place.
        // Writing "size" falls through to the fault below.
        int count = static_cast<int>(size);
        visit(PlaceOf(count));
        return std::nullopt;
    }
    const std::optional<int> index = ParseNumber<int>(step);
    if (!index) throw Fault("a list has [0], [1], ... and a size to read, not '{}'", step);
    return index;
}

}  // namespace detail
}  // namespace engine
