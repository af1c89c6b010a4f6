/*
 * Turns a node tree into quads, back to front: each node's components call back into Add, which
 * moves their quads from node pixels to canvas pixels.
 */
#include "engine/draw/DrawList.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/PaintOrder.h"
#include "engine/scene/Node.h"

DrawList DrawList::Of(Node& root) {
    DrawList list;
    for (const auto& [node, look] : PaintOrder(root)) {
        for (const auto& component : node->Components()) component->Draw(list, look);
    }
    return list;
}

void DrawList::Add(Quad quad, const Rect& area, const Look& look) {
    quad.centre = look.transform.Apply(area.Centre());
    quad.size = area.Size() * look.transform.scale;
    quad.rotation = look.transform.rotation;
    quad.clip = look.clip;
    quad.detail *= std::max(std::abs(look.transform.scale.x), std::abs(look.transform.scale.y));
    const Colour tint = quad.colour;
    quad.colour = {tint.r * look.shade, tint.g * look.shade, tint.b * look.shade, std::min(tint.a, 1.f) * look.opacity};

    // A turned quad is tested by its diagonal on both sides, enough at any angle: 30 by 40 gives
    // 50 by 50.
    const Vec2 reach = quad.rotation == 0 ? glm::abs(quad.size) : Vec2(glm::length(quad.size));
    if (quad.colour.a <= 0 || area.Empty() || Rect::Around(quad.centre, reach).Within(look.clip).Empty()) return;
    quads_.push_back(quad);
    // A glowing picture is followed by an additive copy of itself, at half its alpha for a glow of
    // 0.5.
    if (look.glow > 0 && quad.picture) {
        quad.additive = true;
        quad.colour.a *= std::min(look.glow, 1.f);
        quads_.push_back(std::move(quad));
    }
}
