/*
 * Enters the day screen's classes in the component registry, so that layouts can name them. App's
 * constructor calls RegisterBusinessDay before it loads the first scene, so a class used there
 * must be listed by then.
 */
#include "business_day/MainView.h"
#include "business_day/YingYe.h"
#include "business_day/customers/CustomerCtr.h"
#include "business_day/customers/CustomerLook.h"
#include "business_day/day_panel/BtnHuoJia.h"
#include "business_day/day_panel/CangKuDetail.h"
#include "business_day/day_panel/CangKuPanelBg.h"
#include "business_day/day_panel/CeluePanel.h"
#include "business_day/day_panel/ChaoShiDetail.h"
#include "business_day/day_panel/ContentShangJiaType.h"
#include "business_day/day_panel/DayPanelUI.h"
#include "business_day/day_panel/GoodsCell.h"
#include "business_day/day_panel/ShangJia.h"
#include "business_day/day_panel/ShangJiaBtnItem.h"
#include "business_day/events/BtnEvent.h"
#include "business_day/events/ChoiceYingYeBuff.h"
#include "business_day/events/EventYingYePanel.h"
#include "business_day/events/ObjEvent.h"
#include "business_day/merchant/EventWindow.h"
#include "business_day/report/DailyPaperUp.h"
#include "business_day/shelves/GoldIten.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "business_day/shelves/ListingItem.h"
#include "business_day/shelves/ListingView.h"
#include "business_day/warehouse/CangKuTogItem.h"
#include "business_day/warehouse/StashView.h"
#include "engine/layout/ComponentRegistry.h"

// App.cpp reaches this through the declaration in Components.h. A new name or parameter here
// without the same change there leaves that call with nothing to link to.
void RegisterBusinessDay(ComponentRegistry& registry) {
    // MainManager::Gener_Btn_Event creates the Btn_Event prefab and asks for its component by this
    // type.
    REGISTER(BtnEvent);
    REGISTER(BtnHuoJia);
    REGISTER(CangKuDetail);
    REGISTER(CangKuPanelBg);
    REGISTER(CangKuTogItem);
    REGISTER(CeluePanel);
    REGISTER(ChaoShiDetail);
    REGISTER(ChoiceYingYeBuff);
    REGISTER(ContentShangJiaType);
    REGISTER(CustomerCtr);
    REGISTER(CustomerLook);
    REGISTER(DailyPaperUp);
    REGISTER(DayPanelUI);
    REGISTER(EventWindow);
    REGISTER(EventYingYePanel);
    // The coin that MainManager::Drop_Gold_Coin sends flying. REGISTER takes the class name as
    // declared, so the spelling GoldIten has to stay in step with its header.
    REGISTER(GoldIten);
    REGISTER(GoodsCell);
    REGISTER(HuoJIaItem);
    REGISTER(ListingItem);
    REGISTER(ListingView);
    REGISTER(MainView);
    REGISTER(ShangJia);
    REGISTER(ShangJiaBtnItem);
    // Stands after the ShangJia classes and not under O, so search the list for a name before
    // adding it.
    REGISTER(ObjEvent);
    REGISTER(StashView);
    REGISTER(YingYe);
}
