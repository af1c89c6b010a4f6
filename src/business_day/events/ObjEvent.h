#pragma once

#include "engine/scene/Component.h"

class Text;
struct EventBiaoData;

// A label that counts down to a scheduled event. The day screen shows none at present: its events come unannounced.
class ObjEvent : public Component {
public:
    void Bind(Binder& binder) override;

    // `time` is a world-clock value, at which the label destroys itself. `dayType` is 1, 2 or 3 for a daily event.
    void Init(const EventBiaoData& data, float time, int dayType);

private:
    Routine CountDown();

    Handle<Text> Txt_Text, Txt_Time;
    float TheTime = 0;
};
