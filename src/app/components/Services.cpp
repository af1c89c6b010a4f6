/*
 * Registers the classes for accounts, gifts, hot update, login and the maker SDK. App calls this
 * list last of the six, just before it loads LoadingScene, so these names are known when that
 * scene is built.
 */
#include "app/components/Components.h"
#include "engine/layout/ComponentRegistry.h"
#include "services/account/NetManager.h"
#include "services/account/SaveButton.h"
#include "services/gifts/ActivateDroupView.h"
#include "services/gifts/ActivateView.h"
#include "services/hot_update/LoadDll.h"
#include "services/login/ActivityShow.h"
#include "services/login/AntiaddictionView.h"
#include "services/login/PrivacyAgreementView.h"
#include "services/maker/MakerSDK.h"

void RegisterServices(ComponentRegistry& registry) {
    // In alphabetical order.
    REGISTER(ActivateDroupView);
    REGISTER(ActivateView);
    REGISTER(ActivityShow);
    REGISTER(AntiaddictionView);
    REGISTER(LoadDll);
    REGISTER(MakerSDK);
    REGISTER(NetManager);
    REGISTER(PrivacyAgreementView);
    REGISTER(SaveButton);
}
