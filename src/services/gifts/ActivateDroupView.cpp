/*
 * Publishes the gift window as Instance while binding, and lets its close button hide it.
 */
#include "services/gifts/ActivateDroupView.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"

void ActivateDroupView::Bind(Binder& binder) {
    Instance = this;
    BIND(Content, Btn_Close);
}

void ActivateDroupView::Awake() {
    Btn_Close->OnClick(this, &ActivateDroupView::OnClick_Close);
}
