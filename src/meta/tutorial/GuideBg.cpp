/*
 * Shows one tutorial page and moves on when its button is pressed. Enabling the page starts Show,
 * which either lays out story plates or waits until the step's control is uncovered and then
 * points at it. PointAt raises the veil, aims the light, adds cards and speech, and lays a button
 * over the control. That button performs the control's action and calls Pass, which closes the
 * page, books a finished chapter and asks for the next page. Guide_ID selects the table row that
 * all of this reads.
 */
#include "meta/tutorial/GuideBg.h"

#include <algorithm>

#include "business_day/MainView.h"
#include "business_day/shelves/ListingView.h"
#include "core/audio/MusicHelper.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "meta/tutorial/GuideBtn.h"
#include "meta/tutorial/GuideManager.h"
#include "meta/tutorial/GuideNode.h"
#include "meta/tutorial/GuideStep.h"
#include "meta/tutorial/GuideUi.h"
#include "meta/tutorial/Spotlight.h"
#include "night_defence/defenders/BattleItem.h"
#include "night_defence/roster/NightManager.h"
#include "staff/card/YuanGongManagItem.h"
#include "staff/expeditions/DispatchView.h"
#include "staff/roster/StaffManagement.h"

namespace {

using enum GuideStepType;

// Row id of the first story page; the plates' captions are read from this row onward.
constexpr int kFirstStoryPage = 1001;
constexpr float kPlateFadeSeconds = 0.4f;

// Tells whether something else would take a tap at the target's position. The target is first
// scrolled into view, or a control further down its list would be judged by whatever lies over
// that spot.
bool IsUnderWindow(const Node& target) {
    if (auto* scroll = target.GetInParents<ScrollView>()) scroll->Reveal(target);
    const Node* topmost = TapMap().At(target.CanvasPosition());
    // An empty spot, the target itself or one of its own children, such as its label, does not
    // count as cover.
    return topmost && topmost != &target && !topmost->IsInside(target);
}

void LayOver(Node& button, const Rect& control) {
    button.SetSize(control.Size());
    button.SetCanvasPosition(control.Centre());
    button.SetActive(true);
}

// Those whom the press is about: the team that leaves, or the member who gains a level.
std::vector<YuanGongManagItem*> CardsToShow(const GuideData& step) {
    if (TypeOf(step) == DispatchGo) return DispatchView::Instance->Btn_List->GetAll<YuanGongManagItem>();
    if (TypeOf(step) != LevelUp) return {};
    for (YuanGongManagItem* card : StaffWindow().lstStaffs) {
        // The card is found by the selected member's info; with no match no card is shown.
        if (card->info == StaffWindow().CurrentSelect) return {card};
    }
    return {};
}

// Marks a chapter as done on the step that ends it. Other steps return before the save, so
// progress is written only at a chapter's end.
void BookChapter(const GuideData& step) {
    switch (TypeOf(step)) {
        case ConfirmListing: MarkDone(GuideNode::Listing); break;
        case DispatchGo: MarkDone(GuideNode::Dispatch); break;
        case LevelUp:
            MarkDone(GuideNode::StaffLevelUp);
            // Also switches off the morale page, which GuideManager shows only during the first
            // game.
            Market().IsFirstGame = false;
            break;
        default: return;
    }
    Saves().Save_locality_Data();
}

// What the page's buttons do before it is passed.
void OnClick_Next() {
    PlayClick();
}

void OnClicl_Ok() {
    ListingView::Instance->OnClick_OK();
}

void OnClick_PaiQian() {
    MainView::Instance->OnClick_PaiQian01();
}

void OnClick_Depoly() {
    DispatchView::Instance->OnClick_Deploy();
}

void OnClick_Go() {
    DispatchView::Instance->OnClick_Go();
}

void OnClick_Guanli() {
    MainView::Instance->OnClick_GuanLi();
}

void OnClick_Up() {
    StaffWindow().OnLevelUpClick();
}

}  // namespace

void GuideBg::Bind(Binder& binder) {
    BIND(Veil, Story, Battle, Manage, Light, Cards, Obj_Plot, Txt_Battley_Content, Txt_Manager_Content);
    BIND(Btn_Next, Btn_OK, Btn_PaiQian, Btn_Deploy, Btn_Go, Btn_Guanli, Btn_LevelUp);
}

void GuideBg::Init(int ID) {
    // Step looks its row up by this id, so Init has to run before anything that calls Step.
    Guide_ID = ID;
    GetNode().name = Format("Guide{0}", ID);
}

const GuideData& GuideBg::Step() const {
    return Data().GuideEntity.At(Guide_ID);
}

void GuideBg::Awake() {
    // Runs the real control's action first and passes the page afterwards. Pass may destroy the
    // page, so it stays the last call.
    const auto press = [this](Button& button, void (*action)()) {
        button.OnClick([this, action] {
            action();
            Pass();
        });
    };
    press(*Btn_Next, OnClick_Next);
    press(*Btn_OK, OnClicl_Ok);
    press(*Btn_PaiQian, OnClick_PaiQian);
    press(*Btn_Deploy, OnClick_Depoly);
    press(*Btn_Go, OnClick_Go);
    press(*Btn_Guanli, OnClick_Guanli);
    press(*Btn_LevelUp, OnClick_Up);
}

void GuideBg::OnEnable() {
    StartRoutine(Show());
}

void GuideBg::OnDisable() {
    // Undoes PointAt: the pointer button is made anew for each showing and would otherwise pile up
    // under the veil.
    Veil->SetActive(false);
    if (pointer_) pointer_->Destroy();
}

Routine GuideBg::Show() {
    // Written in full because inside this class the plain name Story means the member node.
    if (TypeOf(Step()) == GuideStepType::Story) co_return ShowStory();
    // The target is looked up again on every round, since it may disappear while the page waits.
    // Once there is none, the loop ends and the page passes.
    while (Node* target = TargetOf(Step())) {
        if (!IsUnderWindow(*target)) co_return PointAt(*target);
        co_await NextStep();
    }
    Pass();
}

void GuideBg::Cover() {
    Veil->SetActive(true);
    if (Step().Stop == 1) HoldPause();
}

// Each story page adds a plate to those before it.
void GuideBg::ShowStory() {
    const int plates = static_cast<int>(Obj_Plot.size());
    // Page 1003 with five plates gives min(2, 4) = 2, so plates 0 to 2 are shown with the captions
    // of rows 1001 to 1003. An id below 1001 shows all plates, and one past the last plate stays
    // on the last.
    const int newest = Guide_ID < kFirstStoryPage ? plates - 1 : std::min(Guide_ID - kFirstStoryPage, plates - 1);
    for (int i = 0; i <= newest; ++i) {
        const int caption = Data().GuideEntity.At(kFirstStoryPage + i).Info;
        Obj_Plot[i]->At<Text>(Format("Txt_Story_Content{0}", i + 1)).SetText(TextOf(caption));
        Obj_Plot[i]->SetActive(true);
    }
    // Only the newest plate fades in. The fade runs in real time because Cover may hold the game's
    // pause.
    Obj_Plot[newest]->opacity = 0;
    Tween::Fade(*Obj_Plot[newest], 1, kPlateFadeSeconds).RealTime();

    Story->SetActive(true);
    // Keeps a hasty tap from skipping the page; the delay is in real time for the same reason as
    // the fade.
    Btn_Next->SetInteractable(false);
    AfterReal(ClickDelaySeconds(Step()), [this] { Btn_Next->SetInteractable(true); });
    Cover();
}

namespace {

// A node counts as inside itself, since the walk upwards starts at the node.
bool Inside(const Node& node, const Node& ancestor) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

}  // namespace

// The words shown in the window that holds the target, or on its screen when no window does, but for the tutorial's;
// and the squares of the defenders already placed, whom the player has just been shown where to put.
std::vector<Rect> GuideBg::WordsAround(const Node& target) const {
    // Climbs from the target to the nearest node tagged "Window". Without one it stops just below
    // the root: for root, screen, panel, button, that is the screen.
    const Node* around = &target;
    while (around->Parent() && around->tag != "Window" && around->Parent()->Parent()) around = around->Parent();
    std::vector<Rect> words;
    for (const Text* text : around->GetAll<Text>()) {
        const Node& node = text->GetNode();
        if (node.IsShown() && !text->GetText().empty() && !Inside(node, GetNode())) words.push_back(node.CanvasRect());
    }
    for (const BattleItem* defender : NightManager::Instance().Defenders()) {
        const Node* square = defender->GetNode().Parent();
        // Squares that are hidden or belong to another screen are left out.
        if (square && square->IsShown() && Inside(*square, *around)) words.push_back(square->CanvasRect());
    }
    return words;
}

void GuideBg::PointAt(Node& target) {
    Cover();
    // The control and the words are measured once, so the light, the speech panel and the button
    // agree on their places.
    const Rect control = target.CanvasRect();
    const std::vector<Rect> words = WordsAround(target);
    Light->SetActive(true);
    Light->Aim(control, words);
    ShowCards();
    ShowSpeech(words);

    // Steps with one fixed control use a button of the page itself, wired in Awake. The others get
    // a pointer button made here, which must be told its target.
    if (Button* overlay = OverlayButton()) return LayOver(overlay->GetNode(), control);
    pointer_ = &Instantiate("Prefabs/Item/Btn_Guide", *Veil);
    LayOver(*pointer_, control);
    pointer_->Require<GuideBtn>().Init(Step(), target);
}

// Copies, which stand out above the veil.
void GuideBg::ShowCards() {
    // The page may be shown more than once, so earlier copies are cleared first.
    Cards->DestroyChildren();
    for (const YuanGongManagItem* card : CardsToShow(Step())) {
        Node& copy = YuanGongManagItem::Create(card->info, *Cards, StaffCardType::Plain).GetNode();
        copy.SetCanvasPosition(card->GetNode().CanvasPosition());
    }
}

void GuideBg::ShowSpeech(const std::vector<Rect>& words) {
    // A chapter's last press needs no words.
    const GuideStepType type = TypeOf(Step());
    if (type == ConfirmListing || type == DispatchGo || type == LevelUp) return;

    // Night steps and day steps have their own text and panel, and both choices must go together.
    const bool night = IsNightStep(Step());
    (night ? Txt_Battley_Content : Txt_Manager_Content)->SetText(TextOf(Step().Info));
    Node& panel = night ? *Battle : *Manage;
    // Given the words so that the panel can be placed with regard to them as well as to the light.
    Light->PlaceBeside(panel, words);
    panel.SetActive(true);
}

Button* GuideBg::OverlayButton() const {
    switch (TypeOf(Step())) {
        case ConfirmListing: return Btn_OK;
        case OpenTeam: return Btn_PaiQian;
        case AutoDeploy: return Btn_Deploy;
        case DispatchGo: return Btn_Go;
        case OpenStaff: return Btn_Guanli;
        case LevelUp: return Btn_LevelUp;
        default: return nullptr;
    }
}

void GuideBg::Pass() {
    const GuideData& step = Step();
    // This page is closed before the next is asked for, so two pages do not overlap.
    GuideManager::Instance().Show_Close(Guide_ID);
    BookChapter(step);
    // A step with a delay hands the next page to GuideUi's timer; a zero delay shows it at once.
    if (step.Delay != 0) {
        GuideUi::Instance->Star_Next(step.Next, DelaySeconds(step));
    } else {
        GuideManager::Instance().Show_Guide_Bg(step.Next);
    }
    // Comes last because it may destroy this page along with the others.
    GuideManager::Instance().ReleaseWhenDone();
}
