/*
 * Steps through the banners: each Init opens one, and ActivityShow calls it again when that one is
 * closed.
 */
#include "services/login/ActivityManager.h"

#include "core/flow/LoginUI.h"
#include "engine/scene/Node.h"
#include "services/login/ActivityShow.h"

void ActivityManager::Init() {
    if (index < lstImagPaths.size() && LoginUI::Instance->IsShown()) Show(index++);
}

void ActivityManager::Show(size_t banner) const {
    Node& window = *LoginUI::Instance->activityShow;
    window.SetActive(true);
    // lstUrls needs an entry for each picture, as Init checks only the length of lstImagPaths.
    window.Require<ActivityShow>().Show(lstImagPaths[banner], lstUrls[banner]);
}
