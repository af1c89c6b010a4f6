#pragma once

#include <vector>

#include "business_day/events/StoryDraw.h"
#include "engine/scene/Component.h"

class Button;
class Text;

// The window in which a sudden, daily or story event is answered. It cannot be closed before that.
class ChoiceYingYeBuff : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    // Call it after showing the window. Only the `ID` counts.
    void Init(const WeiTuo& weituo);

private:
    void Refresh();
    void LockUndecidedEndings();
    void Choose(size_t index);
    void Pay(const EntryTableData& reward) const;
    void AdvanceStory(const EntryTableData& reward, int vote) const;
    void ShowAnswered(bool answered);

    Handle<Text> txtItemName, txtDesc, TxtTalk, TxtInfo;
    std::vector<Handle<Node>> Kinds;  // the banners of a sudden, a daily and a story event
    Handle<Button> close, Btn_Continue;
    Handle<Node> _Desc, _Grid, txtCloseHint;
    std::vector<Handle<Button>> lstBtns;
    const EventBiaoData* data = nullptr;
    YingYeBuff buff_;
};
