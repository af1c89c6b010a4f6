#include "business_day/MainView.h"
#include "business_day/YingYe.h"
#include "business_day/customers/CustomerCtr.h"
#include "business_day/customers/CustomerLook.h"
#include "business_day/events/BtnEvent.h"
#include "business_day/events/ChoiceYingYeBuff.h"
#include "business_day/events/EventYingYePanel.h"
#include "business_day/merchant/EventWindow.h"
#include "business_day/report/DailyPaperUp.h"
#include "business_day/shelves/GoldIten.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "business_day/shelves/ListingItem.h"
#include "business_day/shelves/ListingView.h"
#include "business_day/warehouse/CangKuTogItem.h"
#include "business_day/warehouse/StashView.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterBusinessDay(ComponentRegistry& registry) {
    REGISTER(BtnEvent);
    REGISTER(CangKuTogItem);
    REGISTER(ChoiceYingYeBuff);
    REGISTER(CustomerCtr);
    REGISTER(CustomerLook);
    REGISTER(DailyPaperUp);
    REGISTER(EventWindow);
    REGISTER(EventYingYePanel);
    REGISTER(GoldIten);
    REGISTER(HuoJIaItem);
    REGISTER(ListingItem);
    REGISTER(ListingView);
    REGISTER(MainView);
    REGISTER(StashView);
    REGISTER(YingYe);
}
