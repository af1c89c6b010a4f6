/*
 * Registers the classes for employees: their cards, expeditions, office, recruitment and roster.
 * App passes in the game's registry before the first scene loads, and layouts can then name these
 * classes. The headers are grouped by folder but the calls run by class name, so neighbours in the
 * list often come from different folders.
 */
#include "app/components/Components.h"
#include "engine/layout/ComponentRegistry.h"
#include "staff/card/StaffDetails.h"
#include "staff/card/YuanGongManagItem.h"
#include "staff/day_expeditions/MapSheet.h"
#include "staff/day_expeditions/PaiQianDiTuItem.h"
#include "staff/day_expeditions/PaiQianPanel.h"
#include "staff/day_expeditions/PaiQianShow.h"
#include "staff/day_expeditions/TanSuoBack.h"
#include "staff/day_expeditions/TanSuoBackItem.h"
#include "staff/day_expeditions/TanSuoCommonPanel.h"
#include "staff/day_expeditions/TeamSheet.h"
#include "staff/day_expeditions/YuanGongSelect.h"
#include "staff/expeditions/DispatchSelectView.h"
#include "staff/expeditions/DispatchView.h"
#include "staff/expeditions/RegressionView.h"
#include "staff/office/BanGongDetail.h"
#include "staff/office/BanGongDetailShow.h"
#include "staff/office/TogYuanGong.h"
#include "staff/office/YuanGongGuanLiShow.h"
#include "staff/office/YuanGongUpShiftPanel.h"
#include "staff/office/ZhaoMuPanel.h"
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
    REGISTER(BanGongDetail);
    REGISTER(BanGongDetailShow);
    REGISTER(DetailPage);
    REGISTER(DispatchSelectView);
    // MainView::OnClick_PaiQian opens the collection of an arrived team through this class's
    // Instance.
    REGISTER(DispatchView);
    REGISTER(GiftItem);
    REGISTER(MapSheet);
    REGISTER(PaiQianDiTuItem);
    // The PaiQian classes in this list come from day_expeditions, while the Dispatch classes above
    // come from expeditions. MainView's team buttons work with the Dispatch side.
    REGISTER(PaiQianPanel);
    REGISTER(PaiQianShow);
    REGISTER(RegressionView);
    REGISTER(SendPage);
    REGISTER(StaffDetails);
    REGISTER(StaffManagement);
    REGISTER(TanSuoBack);
    REGISTER(TanSuoBackItem);
    REGISTER(TanSuoCommonPanel);
    REGISTER(TeamSheet);
    REGISTER(TogYuanGong);
    REGISTER(YuanGongGuanLiShow);
    REGISTER(YuanGongManagItem);
    REGISTER(YuanGongSelect);
    REGISTER(YuanGongUpShiftPanel);
    // The recruitment folder's panel. ZhaoMuPanel, at the end of the list, is a different class
    // from the office folder, so keep both lines.
    REGISTER(YuanGongZhaoMuPanel);
    REGISTER(ZhaoMuDetailPanel);
    REGISTER(ZhaoMuJieGuo);
    REGISTER(ZhaoMuPanel);
}
