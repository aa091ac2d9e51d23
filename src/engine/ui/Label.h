#pragma once

#include <string>

#include "engine/ui/Anchor.h"
#include "engine/ui/text/Typesetting.h"
#include "engine/world/Component.h"

namespace engine {

/// Text in its object's rectangle. Writing its fields costs nothing: letters are set only to be drawn.
class Label : public Component {
public:
    /// The font of a label that names none.
    static constexpr std::string_view usualFont = "Text";

    static void Describe(Type<Label>& type);
    void Validate() const override;

    const Asset<Font>& FontInUse() const;

    /// Its letters in a rectangle of that size. Valid until the next call.
    const SetText& SetIn(Vec2 size) const;

    std::string text;  ///< With its markup; see `ParseMarkup`.
    Asset<Font> font;
    float fontSize = 28.0F;
    float minFontSize = 0.0F;  ///< If given, a text that does not fit shrinks, down to this.
    Color color{1};            ///< Its opacity also fades the text that markup colours.
    Color shadow{0};
    /// If given, the text before the first line break is a heading: large, bold, and in this colour of
    /// markup.
    std::string headingColor;
    Anchor align = Anchor::At({0.5F, 0.5F});
    bool wrap = true;
    float lineSpacing = 1.0F;
    float letterSpacing = 0.0F;  ///< As a share of the font size.

private:
    mutable Asset<Font> fallback;
    mutable TextBox lastBox;
    mutable SetText lastSet;
};

}  // namespace engine
