/*
 * Draws a picture, or a plain area of colour, as one quad, or as nine when it is sliced. Binding
 * loads the picture and hands the node a content size taken from one frame; drawing picks the
 * frame for the current game time, cuts the area down to the filled share and adds what is left to
 * the draw list. The only animation state kept is the step at which the image was enabled.
 */
#include "engine/widgets/Image.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/draw/DrawList.h"
#include "engine/draw/Picture.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"

namespace {

// Draws the part of a patch that lies within `shown`. The source's y runs down, the area's up.
void AddPatch(DrawList& list, Quad quad, const Rect& source, const Rect& area, const Rect& shown, const Look& look) {
    const Rect part = area.Within(shown);
    if (part.Empty()) return;
    // What is cut from the area is cut from the source too, so a partly filled picture is cropped
    // and not squeezed. For an area 100 high that shows its lowest 25, to.y is 0.25 and the source
    // starts at 0.75 of its height, which is its bottom quarter.
    const Vec2 from = (part.low - area.low) / area.Size(), to = (part.high - area.low) / area.Size();
    quad.source = {source.low + Vec2(from.x, 1 - to.y) * source.Size(),
                   source.low + Vec2(to.x, 1 - from.y) * source.Size()};
    list.Add(std::move(quad), part, look);
}

void AddNineSlice(DrawList& list, const Quad& quad, const Rect& source, Vec2 slice, const Rect& area, const Rect& shown,
                  const Look& look) {
    // Corners shrink together when the area is too small for them.
    const Vec2 room = area.Size() / glm::max(slice * 2.f, Vec2(1));
    // With a slice of 20 and an area 30 wide, room.x is 30 / 40 = 0.75, so the borders are 15 each
    // and meet without overlapping.
    const Vec2 border = slice * std::min({1.f, room.x, room.y});
    const Vec2 sourceCuts[] = {source.low, source.low + slice, source.high - slice, source.high};
    const Vec2 cuts[] = {area.low, area.low + border, area.high - border, area.high};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row 0 is the area's lowest, so it takes the source's cuts 2 to 3, its bottom band.
            AddPatch(list, quad,
                     {{sourceCuts[column].x, sourceCuts[2 - row].y}, {sourceCuts[column + 1].x, sourceCuts[3 - row].y}},
                     {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}}, shown, look);
        }
    }
}

}  // namespace

void Image::Bind(Binder& binder) {
    std::string src;
    // A negative alpha that survives the binding means the layout gave no colour; such an image
    // draws nothing until it has a picture.
    color.a = -1;
    BIND(src, color, slice, fill, frames, frame, fps, loop, additive, keepAspect);
    binder.Choice(fillFrom, "fillFrom", {"left", "right", "bottom", "top"});
    solid_ = color.a >= 0;
    if (!solid_) color = {};
    if (frames < 1) binder.Fail("a strip has at least one frame");
    if (src.empty()) return;
    if (!SetPicture(src)) binder.Fail(fmt::format("there is no picture \"{}\"", src));
    if (slice != Vec2()) return;

    // Its own size, or its own proportions when the layout gives one side.
    Node& node = GetNode();
    // A 200 by 100 frame on a node with a fixed width of 50 gives 50 by 25.
    Vec2 natural = FrameSize();
    for (const int axis : {0, 1}) {
        node.PreferContentSize(axis);
        if (node.GetAnchor(axis).size == Anchor::Size::Fixed)
            natural = FrameSize() * node.Size()[axis] / FrameSize()[axis];
    }
    node.SetContentSize(natural);
}

void Image::OnEnable() {
    shownAt_ = Clock::GameSteps();
}

bool Image::SetPicture(std::string_view path) {
    auto picture = Picture::Load(path);
    if (picture) picture_ = picture;
    return picture != nullptr;
}

void Image::SetPicture(std::shared_ptr<const Picture> picture) {
    picture_ = std::move(picture);
}

void Image::SetNativeSize() {
    if (picture_) GetNode().SetSize(FrameSize());
}

void Image::SetFill(float share) {
    // The comparison is written so that NaN also ends as 0.
    fill = share > 0 ? std::min(share, 1.f) : 0;
}

Vec2 Image::FrameSize() const {
    return picture_->Size() / Vec2(frames, 1);
}

int Image::CurrentFrame() const {
    // At 10 fps, half a second after showing, the index is 5 past `frame`. From frame 0 of 4, a
    // loop shows frame 1 and a single run stays on frame 3.
    const int index = frame + static_cast<int>((Clock::GameSteps() - shownAt_) * Clock::kStep * fps);
    return loop ? index % frames : std::min(index, frames - 1);
}

void Image::Draw(DrawList& list, const Look& look) const {
    if (!picture_ && !solid_) return;
    Vec2 size = GetNode().Size();
    if (picture_ && keepAspect) size = FrameSize() * std::min(size.x / FrameSize().x, size.y / FrameSize().y);
    const Rect area = Rect::Around({}, size);
    Rect shown = area;
    const int axis = fillFrom == Edge::Left || fillFrom == Edge::Right ? 0 : 1;
    if (fillFrom == Edge::Left || fillFrom == Edge::Bottom) {
        // From the left, a fill of 0.25 on a width of 200 takes 150 off the right side.
        shown.high[axis] -= size[axis] * (1 - fill);
    } else {
        shown.low[axis] += size[axis] * (1 - fill);
    }

    Quad quad{.picture = picture_, .colour = color, .additive = additive};
    if (!picture_) return list.Add(quad, shown, look);
    const Vec2 corner{FrameSize().x * CurrentFrame(), 0};
    const Rect source{corner, corner + FrameSize()};
    if (slice != Vec2()) return AddNineSlice(list, quad, source, slice, area, shown, look);
    quad.detail = std::max(size.x / FrameSize().x, size.y / FrameSize().y);
    AddPatch(list, std::move(quad), source, area, shown, look);
}
