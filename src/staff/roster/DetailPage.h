#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct StaffNameData;

// A member's personnel file: who they were before the world ended.
class DetailPage : public Component {
public:
    void Init(const StaffNameData& data);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Handle<Button> btnClose;
    Handle<Text> txtName, txtAge, txtCareer, txtHobby, txtDesc;
    Handle<Image> Icon;
};
