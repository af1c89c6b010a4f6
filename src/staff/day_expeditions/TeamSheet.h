#pragma once

#include <vector>

#include "core/save/Records.h"
#include "engine/scene/Component.h"

class Button;
class Text;

// A day-based team's three places, its powers and its time: the <TeamSheet> piece of theme/Office.xml.
class TeamSheet : public Component {
public:
    void Bind(Binder& binder) override;

    // `cheer` is the factor whose gain is shown beside each power.
    void Show(const StaffList& team, float cheer, int days);

    std::vector<Handle<Button>> DuiWuList;

private:
    Handle<Text> TxtYunDong, TxtTanSuo, TxtGeZi, TxtOKTime;
};
