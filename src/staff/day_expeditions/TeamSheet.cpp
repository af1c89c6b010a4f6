/*
 * Draws a team's places, powers and time for the planning panel, the selector and a trip under
 * way. The list it is given may hold loaded copies, so Show looks each member up on the roster.
 */
#include "staff/day_expeditions/TeamSheet.h"

#include "core/tables/Config.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "staff/day_expeditions/DayExpeditions.h"
#include "staff/office/OfficeTiles.h"

namespace {

// The second number is the gain alone, cut to a whole number: a power of 52 with cheer 1.2 shows
// 10, and cheer 1 shows 0.
void ShowPower(Text& line, std::string_view pattern, int power, float cheer) {
    // Each has a line of its own, so the pattern's line break is not needed.
    line.SetText(
        Format(Split(pattern, '\n').front(), power, static_cast<int>((cheer - 1) * static_cast<float>(power))));
}

}  // namespace

void TeamSheet::Bind(Binder& binder) {
    BIND(DuiWuList, TxtYunDong, TxtTanSuo, TxtGeZi, TxtOKTime);
}

void TeamSheet::Show(const StaffList& team, float cheer, int days) {
    // Goes through the places rather than the team, so that places without a member are cleared
    // too.
    for (size_t i = 0; i < DuiWuList.size(); ++i) {
        const auto listed = i < team.size() ? team[i] : nullptr;
        const auto employed = listed ? OnRoster(*listed) : nullptr;
        // Someone who has left is still shown from the listed copy, but adds nothing to the powers
        // below.
        ShowPerson(DuiWuList[i]->GetNode(), (employed ? employed : listed).get());
    }
    const TeamPowers powers = PowersOf(OnRoster(team));
    // The field names do not follow the figures: TxtTanSuo shows collecting and TxtGeZi shows
    // defence.
    ShowPower(*TxtYunDong, Config::DuiWuTanSuo, powers.TanSuoNengLi, cheer);
    ShowPower(*TxtTanSuo, Config::DuiWuShouJi, powers.ShouJiNengLi, cheer);
    ShowPower(*TxtGeZi, Config::DuiWuFangYu, powers.FangYuNengLi, cheer);
    TxtOKTime->SetText(Format(Config::DuiWuTime, days));
}
