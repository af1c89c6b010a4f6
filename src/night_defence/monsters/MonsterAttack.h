#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class MonsterCtr;

inline constexpr std::string_view kShopTag = "Market";
inline constexpr std::string_view kDefenderTag = "PaoTai";

// A monster's attack range: the last defender, or the shop, to come into it is the monster's target.
class MonsterAttack : public Component {
public:
    // Null once the target is gone or has fallen.
    Node* Target() const;

    void Awake() override;
    void OnDisable() override { paotai = nullptr; }
    void OnTriggerEnter(Collider& other) override;

private:
    Handle<MonsterCtr> monster_;
    ShownHandle<Node> paotai;
};
