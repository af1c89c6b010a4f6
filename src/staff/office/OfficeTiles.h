#pragma once

#include <string_view>

#include "core/dialogs/TipsManager.h"

struct YuanGongInfo;

// Fills a <PersonTile> of theme/Office.xml with a portrait, a name and a dispatch state. Null leaves it vacant.
void ShowPerson(Node& tile, const YuanGongInfo* member);

// The office covers the tip log, so its tips are toasts as well.
void OfficeTip(std::string_view tip, EM_TipColor colour = EM_TipColor::white);
