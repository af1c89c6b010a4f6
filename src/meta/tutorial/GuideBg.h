#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class Spotlight;
class Text;
struct GuideData;

// One page of the tutorial: a part of the story, or a button laid over a real control that does what the control does.
//
// No page can trap the player. One whose control is missing passes by itself, and one whose control lies under a
// window waits unseen, holding neither taps nor the pause, until the window is closed.
class GuideBg : public Component {
public:
    void Init(int ID);
    // Hides the page, books the chapter that it ends, and goes on to the next.
    void Pass();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int Guide_ID = 0;

private:
    const GuideData& Step() const;
    Routine Show();
    void Cover();
    void ShowStory();
    void PointAt(Node& target);
    void ShowCards();
    void ShowSpeech(const std::vector<Rect>& words);
    std::vector<Rect> WordsAround(const Node& target) const;
    // Null for the steps that get a GuideBtn.
    Button* OverlayButton() const;

    Handle<Node> Veil, Story, Battle, Manage, Cards;
    Handle<Spotlight> Light;
    std::vector<Handle<Node>> Obj_Plot;
    Handle<Text> Txt_Battley_Content, Txt_Manager_Content;
    Handle<Button> Btn_Next, Btn_OK, Btn_PaiQian, Btn_Deploy, Btn_Go, Btn_Guanli, Btn_LevelUp;
    Handle<Node> pointer_;
};
