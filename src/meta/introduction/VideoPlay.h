#pragma once

#include "engine/scene/Component.h"

class Button;
class Film;

// Plays one of the introduction's films, and then goes on to the districts.
class VideoPlay : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    Routine Video_Play();
    void OnClicl_Skip();
    void ShowDistricts();

    Handle<Film> videoPlayer;
    Handle<Button> Btn_Skip;
    Handle<Node> FirstGameView5;
};
