/*
 * Sets a text in lines, shrinks it until it fits, and keeps the result until the text, style or
 * room changes. Refresh discards the kept block; Block builds it again when something asks for it.
 * When the node takes a side from its content, Refresh has to measure at once and report the size
 * back.
 */
#include "engine/widgets/Text.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/TextBlock.h"
#include "engine/layout/Binder.h"

namespace {

constexpr float kSmallestSize = 30;
constexpr float kShrinkStep = 2;

bool Fits(const TextBlock& block, Vec2 room) {
    // One pixel of tolerance keeps rounding from forcing a smaller size.
    return block.size.x <= room.x + 1 && block.InkHeight() <= room.y + 1;
}

}  // namespace

void Text::Bind(Binder& binder) {
    color = Colour::Named("text");
    style_.outlineColor = Colour::Named("ink");
    BIND(text, color);
    binder.Fields("fontSize, lineHeight, outline, outlineColor, wrap, plain", style_.fontSize, style_.lineHeight,
                  style_.outline, style_.outlineColor, style_.wrap, style_.plain);
    binder.Choice(style_.font, "font", {"body", "bold", "heading"});
    binder.Choice(style_.align, "align", {"left", "center", "right"});
    binder.Choice(valign, "valign", {"top", "center", "bottom"});
    GetNode().PreferContentSize(1);
    Refresh();
}

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Refresh();
}

void Text::SetNumber(long long value) {
    SetText(std::to_string(value));
}

void Text::SetPlain(bool plain) {
    style_.plain = plain;
    Refresh();
}

std::string Text::ShownText() const {
    std::u32string shown;
    for (const StyledCharacter& character : ReadColourTags(text, style_.plain)) shown += character.code;
    return EncodeUtf8(shown);
}

float Text::MeasureHeight(std::string_view value) const {
    // Measured at the full font size, before any shrinking.
    return TextBlock::Set(value, style_, Room().x).size.y;
}

bool Text::Overflows() const {
    return !Fits(Block(), Room());
}

Vec2 Text::Room() const {
    Vec2 room = GetNode().Size();
    for (const int axis : {0, 1}) {
        // A side that follows the content sets no limit, so it can neither wrap nor shrink the
        // text.
        if (GetNode().GetAnchor(axis).size == Anchor::Size::Content) room[axis] = INFINITY;
    }
    return room;
}

void Text::OnResized() {
    // A content-sized side is infinite in Room, so a change in its length alone does not set the
    // text again.
    if (Room() != blockRoom_) Refresh();
}

void Text::Refresh() {
    block_.reset();
    // A text with a box of its own is not set in lines until it is drawn.
    Node& node = GetNode();
    if (!std::isinf(Room().x) && !std::isinf(Room().y)) return;
    const Vec2 size = Block().size;
    // The height is at least one line, so an empty text does not collapse its node.
    node.SetContentSize({std::ceil(size.x), std::max(size.y, style_.fontSize * style_.lineHeight)});
}

const TextBlock& Text::Block() const {
    if (block_ && blockRoom_ == Room()) return *block_;
    blockRoom_ = Room();
    TextStyle style = style_;
    TextBlock block = TextBlock::Set(text, style, blockRoom_.x);
    // A size of 35 goes through 33 and 31 to 30, the last one tried even if it does not fit.
    while (!Fits(block, blockRoom_) && style.fontSize > kSmallestSize) {
        style.fontSize = std::max(kSmallestSize, style.fontSize - kShrinkStep);
        block = TextBlock::Set(text, style, blockRoom_.x);
    }
    block_ = std::make_shared<const TextBlock>(std::move(block));
    return *block_;
}

Rect Text::InkRect() const {
    const Vec2 size = Block().size, spare = (GetNode().Size() - size) / 2.f;
    // For a node 100 high and ink 40 high, spare.y is 30. Top puts the centre at +30, so the ink
    // reaches from 10 to 50, the upper edge.
    return Rect::Around({spare.x * (static_cast<int>(style_.align) - 1), spare.y * (1 - static_cast<int>(valign))},
                        size);
}

void Text::Draw(DrawList& list, const Look& look) const {
    if (text.empty()) return;
    const Rect ink = InkRect();
    // InkRect has just brought block_ up to date, so it can be used directly here.
    list.Add({.text = block_, .colour = color}, Rect::Around(ink.Centre(), ink.Size() + 2 * block_->Margin()), look);
}
