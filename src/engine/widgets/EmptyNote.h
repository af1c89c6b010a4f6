#pragma once

#include <string>

#include "engine/scene/Component.h"

// Shows its subtree only while the list that `of` names has no active child.
class EmptyNote : public Component {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

private:
    Handle<Node> of;
};
