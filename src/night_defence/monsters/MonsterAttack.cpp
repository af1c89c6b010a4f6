#include "night_defence/monsters/MonsterAttack.h"

#include "core/save/LocalDataMgr.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "night_defence/monsters/MonsterCtr.h"

namespace {

// A defender that is knocked out leaves the grid at once, so one that shows is alive.
bool IsLiveTarget(const Node& node) {
    return node.tag == kDefenderTag || (node.tag == kShopTag && Market().CurrentMarketHp > 0);
}

}  // namespace

void MonsterAttack::Awake() {
    monster_ = GetNode().GetInParents<MonsterCtr>();
}

Node* MonsterAttack::Target() const {
    return paotai && IsLiveTarget(*paotai) ? paotai.Get() : nullptr;
}

void MonsterAttack::OnTriggerEnter(Collider& other) {
    if (!IsLiveTarget(other.GetNode())) return;
    paotai = &other.GetNode();
    monster_->Resume(EM_MonsterState::attack);
}
