/*
 * Runs one question screen of the introduction, with Type saying which of the four it is. Awake
 * fills in the texts, the goods of the first three questions and the click handlers. A click hides
 * the screen and leads to Next_View, to a film or out of the introduction. Type and the answer
 * number together select the text ids and the starter goods, so both must count from 1.
 */
#include "meta/introduction/FirstGameView.h"

#include "core/audio/AudioManager.h"
#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/introduction/Introduction.h"
#include "meta/introduction/StarterGoods.h"

namespace {

// Each is the first of a run of ids.
namespace text {
constexpr int kFirstQuestion = 6481;
constexpr int kFirstAnswer = 6486;
}  // namespace text

constexpr int kFilmQuestion = StarterGoods::kQuestions + 1;
// The film question's answers. The last one has its caption in the layout.
constexpr int kMister = 1, kNoFilm = 3;

}  // namespace

void FirstGameView::Bind(Binder& binder) {
    BIND(Type, Txt_Title, Next_View, VideoMan);
    binder.Field(VideoManGirl, "VideoGirl");
    // Type goes into id arithmetic without further checks, so a value outside 1 to 4 has to be
    // caught here.
    if (Type < 1 || Type > kFilmQuestion) binder.Fail("the introduction has four questions");
    for (int answer = 1; answer <= kAnswers; ++answer) {
        // Field names count from 1 and the arrays from 0: answer 1 binds Btn_Select_1 into slot 0.
        binder.Field(Btn_Select[answer - 1], Format("Btn_Select_{0}", answer));
        binder.Field(Txt_Btn[answer - 1], Format("Txt_Btn_0{0}", answer));
    }
}

void FirstGameView::Awake() {
    UpDate_Txt();
    for (int answer = 1; answer <= kAnswers; ++answer) {
        Btn_Select[answer - 1]->OnClick([this, answer] { OnClick_Select(answer); });
        // Only the first three questions have drop constants; asking for goods of the film
        // question would run past them.
        if (Type != kFilmQuestion) ShowGoods(answer);
    }
}

void FirstGameView::UpDate_Txt() {
    Txt_Title->SetText(TextOf(text::kFirstQuestion + Type - 1));
    for (int answer = 1; answer <= kAnswers; ++answer) {
        // This button keeps the caption from its layout, and the run of answer ids ends before it:
        // the last one used is 6486 + 9 + 1 = 6496.
        if (Type == kFilmQuestion && answer == kNoFilm) continue;
        // Each question takes three ids in a row: question 2, answer 3 gives 6486 + 3 + 2 = 6491.
        Txt_Btn[answer - 1]->SetText(TextOf(text::kFirstAnswer + (Type - 1) * kAnswers + answer - 1));
    }
}

void FirstGameView::ShowGoods(int answer) {
    Node& row = Btn_Select[answer - 1]->GetNode().At("Goods");
    // One icon with its count is added for each entry of the answer's drop, the same constant that
    // Grant pays out.
    for (const auto* entry : Data().GetDrops(Constant(StarterGoods::ConstantOf(Type, answer)))) {
        Node& goods = Instantiate("Prefabs/Item/StarterGoods", row);
        goods.At<Image>("Icon").SetPicture(GoodsIconPath(entry->ItemID));
        goods.At<Text>("Count").SetNumber(entry->DropNum);
    }
}

void FirstGameView::OnClick_Select(int answer) {
    PlayClick();
    SetActive(false);
    if (Type != kFilmQuestion) {
        Next_View->SetActive(true);
        StarterGoods::Grant(Type, answer);
    } else if (answer == kNoFilm) {
        Next_View->SetActive(true);
    } else if (Market().Is_SecondGame) {
        // In a second game either film answer goes straight to the night, with no film and no
        // choice of district.
        Introduction::Finish();
    } else {
        PlayFilm(answer);
    }
}

void FirstGameView::PlayFilm(int answer) {
    Log::Info("{}", answer == kMister ? "播放先生" : "播放女生");
    // Stopped, because turning it down would be remembered and silence the title screen for good.
    AudioManager::Instance->StopMainMusic();
    (answer == kMister ? VideoMan : VideoManGirl)->SetActive(true);
}
