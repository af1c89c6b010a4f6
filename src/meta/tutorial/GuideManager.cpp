/*
 * Owns the tutorial pages and decides which chapter comes up. Generate_Guide builds a page for
 * each table row, SetNode_Action starts the first unfinished chapter, and each page then leads to
 * its next through Pass. ReleaseWhenDone destroys the pages once every chapter is done and none is
 * shown.
 */
#include "meta/tutorial/GuideManager.h"

#include <algorithm>
#include <array>

#include "core/tables/DataManager.h"
#include "engine/layout/Instantiate.h"
#include "meta/tutorial/GuideBg.h"
#include "meta/tutorial/GuideNode.h"
#include "meta/tutorial/GuideUi.h"
#include "night_defence/defenders/JianZaoButton.h"

namespace {

struct Chapter {
    GuideNode node;
    int firstPage;
};

// The order matters: SetNode_Action takes the first chapter not yet done.
constexpr std::array kChapters{Chapter{GuideNode::Battle, 1001}, Chapter{GuideNode::Listing, 2001},
                               Chapter{GuideNode::Dispatch, 3001}, Chapter{GuideNode::StaffLevelUp, 4001}};
constexpr int kMoralePage = 1010;
constexpr int kKillsBeforeMoralePage = 3;

}  // namespace

void GuideManager::Generate_Guide(Node& Parent) {
    // Pages destroyed with their parent leave empty handles, which must go before the list can
    // tell whether live pages remain.
    std::erase_if(Temp_GuideList, [](const Handle<GuideBg>& page) { return !page; });
    if (!Temp_GuideList.empty()) return;
    for (const GuideData& row : Data().mGuide.Sheet1) Genrerate_Guide_Bg(row.ID, Parent);
}

void GuideManager::ReleaseWhenDone() {
    if (!std::ranges::all_of(kChapters, [](const Chapter& chapter) { return IsDone(chapter.node); })) return;
    if (std::ranges::any_of(Temp_GuideList, [](const GuideBg* page) { return page->IsShown(); })) return;
    // The list is emptied before the pages are destroyed, so it holds none of them afterwards.
    for (GuideBg* page : std::exchange(Temp_GuideList, {})) page->GetNode().Destroy();
}

void GuideManager::Genrerate_Guide_Bg(int GuideID, Node& Parent) {
    auto& page = Instantiate<GuideBg>("Prefabs/GuideBg", Parent);
    page.Init(GuideID);
    Temp_GuideList.emplace_back(&page);
}

void GuideManager::SetShown(int ID, bool shown) {
    // An id that no page carries changes nothing.
    for (GuideBg* page : Temp_GuideList) {
        if (page->Guide_ID == ID) page->SetActive(shown);
    }
}

void GuideManager::SetNode_Action() {
    // A page already showing is not interrupted.
    if (std::ranges::any_of(Temp_GuideList, [](const GuideBg* page) { return page->IsShown(); })) return;
    for (const auto& [node, firstPage] : kChapters) {
        // With Battle done and Listing not, this shows page 2001.
        if (!IsDone(node)) return Show_Guide_Bg(firstPage);
    }
}

void GuideManager::OnKill(int killPoints) {
    // Equality limits this to the third point; a count of 4 no longer matches.
    if (killPoints == kKillsBeforeMoralePage && Market().IsFirstGame && !IsDone(GuideNode::Listing)) {
        Show_Guide_Bg(kMoralePage);
    }
}

void GuideManager::Generate_Role(Node& slot) {
    // Hands over the picked defender and clears info, so one pick serves one placing.
    slot.Require<JianZaoButton>().Place(std::exchange(info, nullptr));
}

void GuideManager::Dismiss() {
    if (GuideUi::Instance) GuideUi::Instance->SetActive(false);
    Is_First_Fly = false;
}
