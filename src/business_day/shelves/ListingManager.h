#pragma once

#include <memory>
#include <vector>

#include "core/save/Records.h"
#include "engine/Singleton.h"
#include "engine/scene/Handle.h"

class HuoJIaItem;
class ListingItem;
class Node;

// Moves goods between the warehouse and the shelves.
class ListingManager : public Singleton<ListingManager> {
public:
    StackList Temp_List;                        // the warehouse's own stacks of sellable goods, none of them empty
    std::vector<Handle<ListingItem>> ItmeList;  // the dialog's tiles
    std::shared_ptr<WuPingInfo> Temp_PingInfo;  // the stack selected in the dialog
    Handle<HuoJIaItem> Temp_Item;               // the shelf being stocked

    void UpDate_ListingDic();
    // Replaces the dialog's tiles, lowest grade first.
    void Genrerate(Node& parent);
    // Swaps what is on the shelf being stocked for the selected goods.
    void Item_Fill_in();
    // Gives every shelf what the save has for it; a game that has no shelves saved gets them filled.
    void Init_Item();
    // After a run reset the save has no shelves, so the old run's goods go and the new run's come.
    void Delete_Item() { Init_Item(); }

    // In the order in which they open.
    static std::vector<HuoJIaItem*> Shelves();

private:
    void Genrerate_Item(std::shared_ptr<WuPingInfo> info, Node& parent);
    void Destroy_Conten();
    void FillOpenShelves();
};
