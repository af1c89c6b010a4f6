#pragma once

#include <memory>

#include "core/save/Records.h"
#include "engine/Singleton.h"

class Node;

// The warehouse sorted by kind and grade. The views hold the warehouse's own stacks, so counts change in both.
class StashManager : public Singleton<StashManager> {
public:
    using View = Dictionary<std::shared_ptr<WuPingInfo>>;

    std::shared_ptr<WuPingInfo> Temp_PingInfo;  // the stack selected last
    View ProductDic, BookDic, MaterialDic;      // only the products keep their empty stacks

    void DicDataUpDate();
    // Replaces the children of `Parent` with a tile for each stack of one goods type.
    void Genrerate(int type, Node& Parent) const;
};

// Lowest grade first; equal grades keep their order.
StackList SortedByGrade(StackList stacks);
