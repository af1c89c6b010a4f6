#pragma once

class Image;
class Text;
struct StaffCareerData;
struct YuanGongInfo;

// From 1 for a beginner's career to 4 for the highest; it chooses the frame.
int TierOf(const StaffCareerData& career);

// Shows the member's picture, or their name in its place for a player who has switched portraits off.
void ShowPortrait(const YuanGongInfo& member, Image& picture, Text& standIn);
