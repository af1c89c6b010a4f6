/*
 * Shows a damage number, lets it rise from its resting place and hides it again.
 */
#include "night_defence/monsters/Hit.h"

#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Text.h"

namespace {

constexpr float kRise = 100;
constexpr float kRiseTime = 0.5f;

}  // namespace

void Hit::Bind(Binder& binder) {
    binder.Sibling(txtNum);
}

void Hit::Awake() {
    OrginalPos = GetNode().LocalPosition();
}

void Hit::Init(int num) {
    Node& node = GetNode();
    SetActive(true);
    txtNum->SetText("-" + std::to_string(num));
    // Otherwise an earlier number's tween would go on moving this one and hide it too soon.
    node.KillTweens();
    node.SetLocalPosition(OrginalPos);
    Tween::MoveY(node, OrginalPos.y + kRise, kRiseTime).OnComplete([this] { SetActive(false); });
}
