#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Singleton.h"

struct UseRedeemCodeDataItem;

// Grants what the server gives for a gift code. Which codes are used up is the server's business; the game keeps the
// codes that it has asked about and has no answer for yet, and those that have paid. The server may spend a code before
// a kill or a lost reply keeps its answer from the game, so the code is stored before the question, asked about again
// at the next start, and cleared by the same save that credits its gifts. Until a login has been answered, and the
// online save considered, a code only waits: a first login may yet put the online save in the place of this record.
// A code may be asked about again before its answer comes, as by a second press of OK. Every answer is handled, in the
// order it arrives, and the server alone says whether the code pays again; the code stays pending until the last ask
// in flight has its answer.
class ActivateManager : public Singleton<ActivateManager> {
public:
    static void Redeem(const std::string& code);
    // For the codes whose answers the game never had, once the online save has been considered: at the start, and
    // after the login that considers it.
    static void AskAgainForPending();
    // `retry`: an ask about the code, of this session or an earlier one, ended with no answer. `othersInFlight`: asks
    // about the same code that still wait for their answers. False when the reply says nothing.
    static bool UseRedeemCodeMsg(const std::string& code, bool retry, const std::string& reply, int othersInFlight);

    std::string ActivateStr;  // the code last typed

private:
    // `codes`: each pending code, and whether it has been asked about yet.
    static void AskAbout(std::map<std::string, bool> codes, const std::vector<std::string>& asking);
    static void Ask(const std::string& code, bool retry);
    static void Activate_Item(const std::vector<UseRedeemCodeDataItem>& list);
    // Asks about `code` whose request has not yet ended, answered or not.
    int InFlight(const std::string& code) const;
    // An ask of this session about `code` ended without an answer.
    bool Unanswered(const std::string& code) const;

    // Each ask of this session that is in flight or went unanswered. `live` lasts as long as the request's reply
    // handler.
    struct Asked {
        std::string code;
        std::weak_ptr<const bool> live;
        std::shared_ptr<bool> answered;
    };
    std::vector<Asked> asks_;
};
