#pragma once

#include "business_day/report/ShareTarget.h"

// A desktop has no share sheet, so the text goes to the clipboard.
class ClipboardShare : public ShareTarget {
public:
    void ShareText(const std::string& title, const std::string& text) override;
};
