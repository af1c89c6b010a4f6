/*
 * Ties the shared fortification card to the wall; with no texts of its own it needs no Bind.
 */
#include "meta/fortifications/WeiQianShiUp.h"

#include "core/save/LocalDataMgr.h"

namespace {

namespace text {
constexpr int kWallIntro = 2153;
}  // namespace text

}  // namespace

WeiQianShiUp::WeiQianShiUp() : FortificationCard(BuildingId::kWall, text::kWallIntro) {}

int& WeiQianShiUp::Level() const {
    return Buildings().WeiQiangLevel;
}

void WeiQianShiUp::ShowFigures(const Row& now, const Row& next) {
    // Durability is the headline, so attack shows no gain.
    ShowStrength(now, next, &Row::Durable);
}
