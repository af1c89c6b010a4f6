/*
 * Labels the district buttons and, on a click, stores the district, leaves for the first night,
 * keeps the starter goods and passes the area to NetManager.
 */
#include "meta/introduction/FirstGame.h"

#include "core/flow/GamePlay.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "meta/introduction/Introduction.h"
#include "meta/introduction/StarterGoods.h"
#include "meta/tutorial/GuideNode.h"
#include "services/account/NetManager.h"

namespace {

namespace text {
constexpr int kWhichDistrict = 11017;
constexpr int kFirstDistrict = 11018;
}  // namespace text

}  // namespace

void FirstGame::Bind(Binder& binder) {
    BIND(Txt_Title, Districts);
}

void FirstGame::Awake() {
    UpDate_Txt();
    for (int district = 0; Button * button : Districts) {
        // The district is captured by value, because the loop's counter moves on before any click.
        button->OnClick([this, district] { OnClick_Btn1(district); });
        ++district;
    }
}

void FirstGame::OnEnable() {
    // Starts the theme again if a film had stopped it; music that is still playing is left alone.
    Introduction::PlayTheme();
}

void FirstGame::UpDate_Txt() {
    Txt_Title->SetText(TextOf(text::kWhichDistrict));
    for (int id = text::kFirstDistrict; const Button* button : Districts) {
        // The text ids must follow the order of the buttons: the third button gets 11018 + 2 =
        // 11020.
        button->GetNode().At<Text>("Txt_Content").SetText(TextOf(id++));
    }
}

void FirstGame::OnClick_Btn1(int Type) {
    Market().District = Type;
    Introduction::Finish();
    if (!Market().Is_SecondGame) {
        MarkDone(GuideNode::Intro);
        GamePlay::Instance->mGuideUi->SetActive(true);
    }
    // Comes after the district and the guide mark are set, so the save made here includes both.
    StarterGoods::Keep();
    NetManager::Instance->SetArea(Type);
}
