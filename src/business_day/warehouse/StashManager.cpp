/*
 * Splits the saved warehouse into three views by goods type and builds the window's tiles from
 * them. Which stacks a view lists is fixed when DicDataUpDate runs, so it has to run before
 * Genrerate for new stacks to appear.
 */
#include "business_day/warehouse/StashManager.h"

#include <algorithm>

#include "business_day/warehouse/CangKuTogItem.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Instantiate.h"

namespace {

StashManager::View ViewOf(int goodsType) {
    StackList stacks;
    for (const auto& [key, stack] : Market().WuPingDic) {
        // Products are listed even at 0 units; materials and books need at least one.
        const bool listed = goodsType == GoodsType::kShelfGoods || stack->WuPingNumber > 0;
        if (stack->WuPingType == goodsType && listed) stacks.push_back(stack);
    }
    StashManager::View view;
    for (const auto& stack : SortedByGrade(std::move(stacks))) view.emplace(KeyOf(stack->WuPingID), stack);
    return view;
}

}  // namespace

StackList SortedByGrade(StackList stacks) {
    // Grades 2, 1, 2 of stacks A, B, C give B, A, C. The list is a copy, so the caller's order
    // stays.
    std::ranges::stable_sort(stacks, {}, &WuPingInfo::Grade);
    return stacks;
}

void StashManager::DicDataUpDate() {
    ProductDic = ViewOf(GoodsType::kShelfGoods);
    MaterialDic = ViewOf(GoodsType::kCraftMaterial);
    BookDic = ViewOf(GoodsType::kBook);
}

void StashManager::Genrerate(int type, Node& Parent) {
    const auto list = [&](const View& view) {
        for (const auto& [key, stack] : view) Genrerate_Item(stack, Parent);
    };
    // Tiles are only added here, so the caller clears the old ones first; an unknown type adds
    // none.
    if (type == GoodsType::kShelfGoods) list(ProductDic);
    if (type == GoodsType::kCraftMaterial) list(MaterialDic);
    if (type == GoodsType::kBook) list(BookDic);
}

void StashManager::Genrerate_Item(std::shared_ptr<WuPingInfo> wuPingInfo, Node& Parent) {
    auto& tile = Instantiate<CangKuTogItem>("Prefabs/Item/TogItem", Parent);
    tile.Init(std::move(wuPingInfo), true);
    TogleteList.emplace_back(&tile);
}

void StashManager::Destroy_Conten() {
    for (const auto& tile : std::exchange(TogleteList, {})) tile->GetNode().Destroy();
}
