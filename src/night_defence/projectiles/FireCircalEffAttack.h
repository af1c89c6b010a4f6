#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MonsterCtr;

// The ground that a fire arrow sets alight. Monsters burn for as long as they stand in it.
class FireCircalEffAttack : public Component {
public:
    void Init(float atk) { fAtk = atk; }

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void BurnOut();

    float fAtk = 0;  // the arrow's damage
    std::vector<ShownHandle<MonsterCtr>> burning_;
};
