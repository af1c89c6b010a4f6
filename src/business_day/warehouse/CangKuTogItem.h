#pragma once

#include "business_day/shelves/ListingItem.h"

// A tile of the warehouse window; selecting it shows the stack's details.
class CangKuTogItem : public ListingItem {
protected:
    void OnSelected() override;
};
