/*
 * Works out the frame tier of a career and shows a member as a picture or as a name.
 */
#include "staff/card/Portrait.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "core/util/Util.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

// Type 10120 gives (10120 - 10100) / 10 = 2; a type outside the four is clamped, so 10150 gives 4.
int TierOf(const StaffCareerData& career) {
    // The career types are 10110, 10120, 10130 and 10140.
    return std::clamp((career.CareerType - 10100) / 10, 1, 4);
}

void ShowPortrait(const YuanGongInfo& member, Image& picture, Text& standIn) {
    Util::SetImage(&picture.GetNode(), member.IconPath);
    picture.SetActive(Data().bIsShowHead);
    standIn.SetText(Data().GetYuanGongName(member.Name));
    standIn.SetActive(!Data().bIsShowHead);
}
