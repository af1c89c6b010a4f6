/*
 * Fills a player's row and can change its name later without a new Init.
 */
#include "meta/rank/RankItem.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void RankItem::Bind(Binder& binder) {
    RankRow::Bind(binder);
    BIND(Txt_Name);
}

void RankItem::Init(const RankLidtData& data) {
    _Data = data;
    Show(data.rank, data.area, data.survival_days);
    ShowName(data.name);
}

void RankItem::ShowName(std::string_view name) {
    // The full name is stored; only the displayed text is cut.
    _Data.name = name;
    Txt_Name->SetText(NameText(name));
}
