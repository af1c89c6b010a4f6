/*
 * Lays the active children out in rows of equal cells; a change only requests an arrangement, and
 * Arrange measures and places.
 */
#include "engine/widgets/Grid.h"

#include "engine/layout/Binder.h"
#include "engine/scene/Scene.h"

void Grid::Bind(Binder& binder) {
    BIND(columns, cell, gap, padding);
    if (columns < 1) binder.Fail("a grid has at least one column");
    GetNode().PreferContentSize(1);
    bound_ = true;
    OnChildrenChanged();
}

void Grid::OnChildrenChanged() {
    if (bound_) Scene::Current().RequestArrange(*this);
}

void Grid::Arrange() {
    Node& node = GetNode();
    std::vector<Node*> cells = node.Children();
    std::erase_if(cells, [](Node* child) { return !child->IsActive(); });
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const int count = static_cast<int>(cells.size()), rows = (count + columns - 1) / columns;
    const Vec2 pitch = cell + gap;
    node.SetContentSize(pitch * Vec2(columns, rows) - (rows > 0 ? gap : Vec2()) + 2 * padding);

    // Centres the columns on 0: three with a pitch of 100 stand at -100, 0 and 100.
    const Vec2 first{-pitch.x * (columns - 1) / 2, (node.Size().y - cell.y) / 2 - padding};
    for (int i = 0; i < count; ++i) {
        cells[i]->SetLocalPosition(first + pitch * Vec2(i % columns, -(i / columns)));
        cells[i]->SetSize(cell);
    }
}
