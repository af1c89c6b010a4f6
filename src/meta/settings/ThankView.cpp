/*
 * Hides the credits when their close button is pressed; Awake attaches the handler to the button
 * that Bind found.
 */
#include "meta/settings/ThankView.h"

#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"

void ThankView::Bind(Binder& binder) {
    BIND(Btn_Close);
}

void ThankView::Awake() {
    Btn_Close->OnClick(this, &ThankView::OnClick_Close);
}

void ThankView::OnClick_Close() {
    Log::Info("1");
    SetActive(false);
}
