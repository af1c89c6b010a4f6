#pragma once

#include "business_day/shelves/ListingItem.h"
#include "engine/scene/Node.h"
#include "staff/roster/SendPage.h"

// A tile of the gift page; selecting it makes its material the gift.
class GiftItem : public ListingItem {
protected:
    void OnSelected() override { GetNode().GetInParents<SendPage>()->Refresh(*this); }
};
