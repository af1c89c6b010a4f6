#pragma once

#include "engine/scene/Component.h"

class Button;

// The agreement that a player sees until they have accepted it and the maker knows them.
class PrivacyAgreementView : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;

private:
    Handle<Button> Btn_Close, Btn_OK, Btn_User, Btn_Gride, Btn_Tripartite;
};
