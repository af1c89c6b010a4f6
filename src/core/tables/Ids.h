#pragma once

// Numbers that mean the same thing in every table and in the save.

namespace ItemId {
inline constexpr int kCoins = 1001;
inline constexpr int kMaterials = 1002;
}  // namespace ItemId

// ItemData::Type and WuPingInfo::WuPingType.
namespace GoodsType {
inline constexpr int kShelfGoods = 1;
inline constexpr int kCraftMaterial = 2;
inline constexpr int kBook = 3;
inline constexpr int kCoins = 6;
inline constexpr int kMaterials = 7;
}  // namespace GoodsType

namespace BuildingId {
inline constexpr int kSupermarket = 2101;
inline constexpr int kDefence = 2103;
inline constexpr int kArrowTower = 2104;
inline constexpr int kCannonTower = 2105;
inline constexpr int kWall = 2106;
inline constexpr int kDispatch = 2107;
}  // namespace BuildingId

// Dispatch rows: the maps before it are the live teams' destinations, whose distances are seconds; from it on, the
// destinations of the teams that stay away for days.
namespace MapId {
inline constexpr int kFirstDayMap = 5;
}  // namespace MapId

// Normal, advanced, reward, and the four kinds that a new game starts with.
enum class RecruitType { Putong = 1, GaoJi, Reward, Guide_NaoGon, Guide_TouShou, Guide_DunWei, Guide_Sheshou };

// Archer, thrower, shield guard, collector.
enum class EM_AtkType { gong = 1, pao, dao, collect };
