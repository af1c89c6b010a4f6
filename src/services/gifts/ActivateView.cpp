/*
 * Hands the typed code to ActivateManager: each edit that leaves some text is kept in ActivateStr,
 * and OK redeems what is kept there.
 */
#include "services/gifts/ActivateView.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "services/gifts/ActivateManager.h"

void ActivateView::Bind(Binder& binder) {
    Instance = this;
    BIND(Input_Number, Btn_OK, Btn_Close, Txt_Content);
}

void ActivateView::Awake() {
    Input_Number->OnChange([this](const std::string& text) { Input_Number_Text(text); });
    Btn_OK->OnClick(&ActivateView::OnClick_OK);
    Btn_Close->OnClick(this, &ActivateView::OnClick_Close);
}

void ActivateView::OnEnable() {
    // Hides the refusal of an earlier code; ActivateManager sets this again with each answer it
    // can read.
    Txt_Content->SetActive(false);
}

void ActivateView::Input_Number_Text(const std::string& text) {
    // An emptied field leaves the last code in ActivateStr and only switches OK off.
    if (!text.empty()) ActivateManager::Instance().ActivateStr = text;
    Btn_OK->SetInteractable(!text.empty());
}

void ActivateView::OnClick_OK() {
    ActivateManager::Redeem(ActivateManager::Instance().ActivateStr);
}
