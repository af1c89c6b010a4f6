#pragma once

#include "core/save/Records.h"

// Not started, the last press hit, a press missed.
enum class KanjiaState { Invalid, succece, fail };

// The haggling over one offer: each hit takes a tenth off, twice at most, and one miss loses it all.
class Bargain {
public:
    static constexpr int kMostHits = 2;

    explicit Bargain(int listPrice = 0) : fTotalPrice(listPrice), fCurTotalPrice(listPrice) {}

    void Hit();
    void Miss();

    int Price() const { return fCurTotalPrice; }
    KanjiaState State() const { return kanjiaState; }
    int Hits() const { return KanjiaTime; }
    bool CanGoOn() const { return kanjiaState != KanjiaState::fail && KanjiaTime < kMostHits; }

private:
    int fTotalPrice, fCurTotalPrice;
    int KanjiaTime = 0;
    KanjiaState kanjiaState = KanjiaState::Invalid;
};

// One to four lines of sellable goods.
StackList DrawMerchantOffer();
int ListPrice(const StackList& offer);
