#pragma once

#include <memory>
#include <vector>

#include "core/save/Records.h"
#include "engine/Singleton.h"
#include "engine/scene/Handle.h"

class CangKuTogItem;
class Node;

// The warehouse sorted by kind and grade. The views hold the warehouse's own stacks, so counts change in both.
class StashManager : public Singleton<StashManager> {
public:
    using View = Dictionary<std::shared_ptr<WuPingInfo>>;

    std::shared_ptr<WuPingInfo> Temp_PingInfo;  // the stack selected last
    View ProductDic, BookDic, MaterialDic;      // only the products keep their empty stacks

    void DicDataUpDate();
    // Adds a tile for each stack of one goods type.
    void Genrerate(int type, Node& Parent);
    void Destroy_Conten();

private:
    void Genrerate_Item(std::shared_ptr<WuPingInfo> wuPingInfo, Node& Parent);

    std::vector<Handle<CangKuTogItem>> TogleteList;  // the tiles on show
};

// Lowest grade first; equal grades keep their order.
StackList SortedByGrade(StackList stacks);
