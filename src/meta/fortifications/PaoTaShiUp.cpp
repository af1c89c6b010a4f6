/*
 * Gives the shared fortification card the cannon tower's building id, intro text and saved level,
 * and adds the attack interval.
 */
#include "meta/fortifications/PaoTaShiUp.h"

#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kCannonTowerIntro = 2152;
}  // namespace text

}  // namespace

PaoTaShiUp::PaoTaShiUp() : FortificationCard(BuildingId::kCannonTower, text::kCannonTowerIntro) {}

void PaoTaShiUp::Bind(Binder& binder) {
    FortificationCard::Bind(binder);
    BIND(Tex_GongSu, Tex_Next_GongSu);
}

int& PaoTaShiUp::Level() const {
    // A reference into the building record: raising it raises the stored level, not a copy.
    return Buildings().PaoTaLevel;
}

void PaoTaShiUp::ShowFigures(const Row& now, const Row& next) {
    // Only attack shows a gain; the interval below is given as plain now and next values.
    ShowStrength(now, next, &Row::Attack);
    Tex_GongSu->SetText(Interval(now));
    ShowNext(*Tex_Next_GongSu, Interval(next));
}
