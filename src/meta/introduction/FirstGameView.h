#pragma once

#include <array>

#include "engine/scene/Component.h"

class Button;
class Text;

// One question of the introduction. The first three give goods; the fourth picks the film.
class FirstGameView : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    static constexpr int kAnswers = 3;

    void UpDate_Txt();
    void ShowGoods(int answer);
    // Answers count from 1.
    void OnClick_Select(int answer);
    void PlayFilm(int answer);

    int Type = 1;  // which question
    Handle<Text> Txt_Title;
    std::array<Handle<Button>, kAnswers> Btn_Select;
    std::array<Handle<Text>, kAnswers> Txt_Btn;
    Handle<Node> Next_View, VideoMan, VideoManGirl;
};
