/*
 * Rebuilds the list each time the window is enabled, so newly recorded endings show as reached.
 */
#include "meta/achievements/AchieveView.h"

#include "engine/layout/Binder.h"
#include "meta/achievements/AchieveManager.h"

void AchieveView::Bind(Binder& binder) {
    NoticeWindow::Bind(binder);
    BIND(Content);
}

void AchieveView::OnEnable() {
    AchieveManager::Instance().Genrerate(*Content);
}
