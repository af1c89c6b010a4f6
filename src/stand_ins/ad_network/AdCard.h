#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// What the stand-in network shows in place of a video. The game is paused beneath it.
class AdCard : public Component {
public:
    static inline Handle<AdCard> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;

    // `onWatched` runs unless the player closes the card early.
    void Play(std::function<void()> onWatched);

private:
    Routine Watch(std::function<void()> onWatched);

    Handle<Button> Btn_CloseAd;
    Handle<Text> Txt_AdSeconds;
    Handle<Image> Img_AdProgress;
};
