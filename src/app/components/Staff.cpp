#include "app/components/Components.h"
#include "engine/layout/ComponentRegistry.h"
#include "staff/card/StaffDetails.h"
#include "staff/card/YuanGongManagItem.h"
#include "staff/expeditions/DispatchSelectView.h"
#include "staff/expeditions/DispatchView.h"
#include "staff/expeditions/RegressionView.h"
#include "staff/recruitment/YuanGongZhaoMuPanel.h"
#include "staff/recruitment/ZhaoMuDetailPanel.h"
#include "staff/recruitment/ZhaoMuJieGuo.h"
#include "staff/roster/AwakePage.h"
#include "staff/roster/DetailPage.h"
#include "staff/roster/GiftItem.h"
#include "staff/roster/SendPage.h"
#include "staff/roster/StaffManagement.h"

void RegisterStaff(ComponentRegistry& registry) {
    // In alphabetical order.
    REGISTER(AwakePage);
    REGISTER(DetailPage);
    REGISTER(DispatchSelectView);
    REGISTER(DispatchView);
    REGISTER(GiftItem);
    REGISTER(RegressionView);
    REGISTER(SendPage);
    REGISTER(StaffDetails);
    REGISTER(StaffManagement);
    REGISTER(YuanGongManagItem);
    REGISTER(YuanGongZhaoMuPanel);
    REGISTER(ZhaoMuDetailPanel);
    REGISTER(ZhaoMuJieGuo);
}
