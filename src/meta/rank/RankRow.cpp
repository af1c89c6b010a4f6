/*
 * Fills the parts common to all rank rows, and offers the day and name texts as static functions
 * for use outside a row.
 */
#include "meta/rank/RankRow.h"

#include "core/tables/DataManager.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

constexpr int kMedals = 3;
constexpr size_t kLongestName = 24;

}  // namespace

void RankRow::Bind(Binder& binder) {
    BIND(Txt_Rank, Txt_Day, Txt_District, Medal);
}

std::string RankRow::DaysText(int days) {
    return Format("{0}天", days);
}

std::string RankRow::NameText(std::string_view name) {
    return FirstCharacters(name, kLongestName);
}

void RankRow::Show(int rank, int area, int days) {
    Txt_Rank->SetNumber(rank);
    Txt_Day->SetText(DaysText(days));
    Txt_District->SetText(Data().Get_District(area));
    // Places 1 to 3 take picture frames 0 to 2; place 4, or a place of 0, gets no medal.
    const bool hasMedal = rank >= 1 && rank <= kMedals;
    // Set both ways, so a row filled again with a lower place loses its medal.
    Medal->SetActive(hasMedal);
    if (hasMedal) Medal->SetFrame(rank - 1);
}
