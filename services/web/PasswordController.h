#pragma once
#include <string>

#include "platform/engine/Routine.h"
#include "services/web/HttpPasswordRequest.h"

namespace Brackenfold::Http {

// The code field's controller. A press is taken at most every 0.5 s of scene time and not while a
// redemption is under way (until its reply, or 2 s). A local code runs its QA action; any other code is
// claimed, and a granted reward of this game is applied once per device ("CodesUsed").
class PasswordController : public PasswordsControllerBase {
public:
    static constexpr const char* CodesUsedKey = "CodesUsed";
    // Scene time of the last press taken; -1 before any.
    static inline float waitToClick = -1;
    bool isCheatBeingProcessed = false;

    // The accept action.
    void SendReward();
    void TimeoutCheat() { isCheatBeingProcessed = false; }

    void OnRewardSuccess(const RewardResponse& reply) override;
    void OnRewardFail(const RewardResponse* reply) override;
    void OnRewardFailed(const std::string& text) override;

    // Applies the reply's rewards in order: gems, coins, and the stated age ("AGEGATE", kept within 1 to 65).
    virtual void CheckExistingRewardBundlesAndDo(const RewardResponse& reply);
    virtual void CheckLocalCheats(const std::string& code, const std::string& parameter);
    // Extension points: nothing in the game grants these yet.
    virtual void GrantEverythingCheat() {}
    virtual void GiveGems(const RewardResponseData&) {}
    virtual void GiveCoins(const RewardResponseData&) {}
    virtual void DoSpecialReward(int) {}

    // Whether "CodesUsed" ("a,b,...,") holds this text as one of its entries.
    static bool CodeUsed(const std::string& codesUsed, const std::string& text);
    // A mail address: a quoted or dotted local part, "@", a domain with a dot and a last part of letters.
    static bool IsValidEmail(const std::string& email);

    void Awake() override;

private:
    platform::Routine Timeout();
    platform::Coroutine _timeout;
};

}  // namespace Brackenfold::Http
