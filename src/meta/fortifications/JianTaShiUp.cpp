/*
 * Gives the shared fortification card the arrow tower's building id, intro text and saved level,
 * and adds the attack interval.
 */
#include "meta/fortifications/JianTaShiUp.h"

#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kArrowTowerIntro = 2151;
}  // namespace text

}  // namespace

JianTaShiUp::JianTaShiUp() : FortificationCard(BuildingId::kArrowTower, text::kArrowTowerIntro) {}

void JianTaShiUp::Bind(Binder& binder) {
    FortificationCard::Bind(binder);
    BIND(Tex_Gonshu, Tex_Next_Gonshu);
}

int& JianTaShiUp::Level() const {
    // Returned by reference, so a write through it changes the building record itself.
    return Buildings().JianTalevel;
}

void JianTaShiUp::ShowFigures(const Row& now, const Row& next) {
    // Attack is the headline, so durability shows its next value without a gain.
    ShowStrength(now, next, &Row::Attack);
    Tex_Gonshu->SetText(Interval(now));
    ShowNext(*Tex_Next_Gonshu, Interval(next));
}
