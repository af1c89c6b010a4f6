#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/TextStyle.h"
#include "engine/widgets/Graphic.h"

struct TextBlock;

// A text with <color=#RRGGBB> tags. It wraps at its node's width, and shrinks towards the smallest legible size when
// its node is too small for it.
class Text : public Graphic {
public:
    void SetText(std::string_view value);
    void SetNumber(long long value);
    const std::string& GetText() const { return text; }
    // As the player reads it, without the tags.
    std::string ShownText() const;
    // Text from outside the game is never read for tags.
    void SetPlain(bool plain);

    // The height `value` would take at this node's width, in this style.
    float MeasureHeight(std::string_view value) const;
    // Does not fit even at the smallest size.
    bool Overflows() const;
    // The part of the node that the characters cover, in local pixels.
    Rect InkRect() const;
    const TextStyle& Style() const { return style_; }

    void Bind(Binder& binder) override;
    void OnResized() override;
    void Draw(DrawList& list, const Look& look) const override;

private:
    enum class VerticalAlign { Top, Centre, Bottom };
    void Refresh();
    Vec2 Room() const;
    const TextBlock& Block() const;

    std::string text;
    TextStyle style_;
    VerticalAlign valign = VerticalAlign::Centre;
    mutable std::shared_ptr<const TextBlock> block_;
    mutable Vec2 blockRoom_{};
};
