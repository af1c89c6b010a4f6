#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"

struct UseRedeemCodeDataItem;

// Grants what the server gives for a gift code. Which codes are used up is the server's business alone.
class ActivateManager : public Singleton<ActivateManager> {
public:
    static void UseRedeemCodeMsg(const std::string& reply);

    std::string ActivateStr;  // the code last typed

private:
    static void Activate_Item(const std::vector<UseRedeemCodeDataItem>& list);
};
