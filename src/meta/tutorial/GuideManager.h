#pragma once

#include <memory>
#include <vector>

#include "engine/Singleton.h"
#include "engine/scene/Handle.h"

class GuideBg;
class Node;
struct YuanGongInfo;

// The pages of the tutorial, and what one page leaves for the next.
class GuideManager : public Singleton<GuideManager> {
public:
    // One hidden page for every row of the guide table, unless they are there.
    void Generate_Guide(Node& Parent);
    // Once every chapter is done, no page will be shown again, so they are destroyed. Showing one is then harmless.
    void ReleaseWhenDone();
    // Both do nothing for an id that no page has.
    void Show_Guide_Bg(int ID) { SetShown(ID, true); }
    void Show_Close(int ID) { SetShown(ID, false); }
    // Opens the first unfinished chapter, unless a page is already up.
    void SetNode_Action();
    // The night's third kill brings up the page on morale.
    void OnKill(int killPoints);
    // Puts the picked member on a grid slot.
    void Generate_Role(Node& slot);
    // The run is over, and with it the tutorial.
    void Dismiss();

    std::shared_ptr<YuanGongInfo> info;  // picked, and not yet placed
    bool Is_First_Fly = false;           // the next morale pickup fills the bar

private:
    void Genrerate_Guide_Bg(int GuideID, Node& Parent);
    void SetShown(int ID, bool shown);

    std::vector<Handle<GuideBg>> Temp_GuideList;
};
