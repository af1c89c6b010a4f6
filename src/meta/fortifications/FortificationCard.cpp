/*
 * Fills the level and the two strength columns shared by the tower and wall cards; each derived
 * card picks the column whose gain is shown.
 */
#include "meta/fortifications/FortificationCard.h"

#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void FortificationCard::Bind(Binder& binder) {
    UpgradeCard::Bind(binder);
    BIND(Tex_Level, Tex_Attack, Tex_NaiJiu, Tex_Next_Attack, Tex_Next_NaiJiu, Tex_Intro);
}

void FortificationCard::Awake() {
    UpgradeCard::Awake();
    Tex_Intro->SetText("简介：" + TextOf(introText_));
}

void FortificationCard::ShowStrength(const Row& now, const Row& next, float Row::*headline) {
    Tex_Level->SetNumber(now.Level);
    const auto show = [&](Text& current, Text& coming, float Row::*column) {
        // Both values lose their fractions before the subtraction: from 10.9 to 12.1 the gain is
        // 12 - 10 = 2.
        const int gain = static_cast<int>(next.*column) - static_cast<int>(now.*column);
        current.SetText(ToText(now.*column));
        // The plain format has no place for the gain, so that argument goes unused there.
        ShowNext(coming, Format(column == headline ? "{0} <color=#4FE602>(+{1})</color>" : "{0}", next.*column, gain));
    };
    show(*Tex_Attack, *Tex_Next_Attack, &Row::Attack);
    show(*Tex_NaiJiu, *Tex_Next_NaiJiu, &Row::Durable);
}
