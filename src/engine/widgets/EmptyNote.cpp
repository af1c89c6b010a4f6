#include "engine/widgets/EmptyNote.h"

#include "engine/layout/Binder.h"

void EmptyNote::Bind(Binder& binder) {
    std::string name;
    binder.Field(name, "of");
    // Many windows call their list "Content": the one meant is the nearest.
    for (Node* above = GetNode().Parent(); above && !of; above = above->Parent()) of = above->Find(name);
    if (!of) binder.Fail("no list \"" + name + "\" to watch");
}

void EmptyNote::LateUpdate() {
    bool empty = true;
    for (size_t i = 0; empty && i < of->ChildCount(); ++i) empty = !of->Child(i).IsActive();
    for (size_t i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i).SetActive(empty);
}
