#pragma once

#include <memory>

#include "core/save/Records.h"

// A commission ends with its fourth hand-in.
inline constexpr int kHandInsToFinish = 4;

// Draws a commission or a daily purchase from its event row.
std::shared_ptr<WeiTuo> GetWeiTuo(const EventBiaoData& eventData);
// Each puts a new one into the save, if today has one to offer.
void OfferGuildTask();
void OfferDailyPurchase();

int HandInPay(float bonusPercent, int count, int price);
// What the commission's n-th hand-in earns on top of its pay: null for the first.
std::shared_ptr<WuPingInfo> AwardOf(const WeiTuo& commission, int handIn);
