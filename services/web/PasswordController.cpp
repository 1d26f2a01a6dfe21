/*
 * Controls one code field from press to shown result. SendReward limits the presses, marks a
 * redemption as under way and either runs a local code or passes the text to the inherited claim.
 * The outcome comes back later through the static events bound in Awake, and the handlers write to
 * the field and apply the rewards. The flag isCheatBeingProcessed joins the two halves: SendReward
 * sets it, and a handler or the two-second timeout clears it.
 */
#include "services/web/PasswordController.h"

#include <algorithm>

#include "core/util/KeysFile.h"
#include "platform/device/NativeDialogs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/system/Regex.h"
#include "platform/system/TextCase.h"
#include "platform/ui/Selectable.h"
#include "services/analytics/BFAnalyticsAdapter.h"
#include "services/cloud/CloudManager.h"
#include "services/web/CodeSettings.h"
#include "services/web/QaTools.h"
#include "shell/popups/ToolAdsManager.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::Http {

using platform::Log;
using platform::Preferences;

void PasswordController::Awake() {
    Listen(OnSuccessCheat, [this](const RewardResponse& reply) { OnRewardSuccess(reply); });
    Listen(OnFailCheat, [this](const RewardResponse* reply) { OnRewardFail(reply); });
    // The base Awake is not called: it would bind OnButtonClick to the same button, and a press
    // would also claim the code directly, past the checks in SendReward.
    if (_acceptButton) Listen(_acceptButton->onClick(), [this] { SendReward(); });
}

void PasswordController::SendReward() {
    const float now = platform::Time::timeSinceLevelLoad();
    // A press at 10.0 is taken, one at 10.3 is dropped without moving the mark, and one at 10.5
    // passes. The starting value of -1 lets a press at time 0 through.
    if (now - waitToClick < 0.5f) return;
    waitToClick = now;
    if (isCheatBeingProcessed) return;
    isCheatBeingProcessed = true;
    // The only release of the paths that do not clear the flag themselves.
    if (_timeout.Valid()) StopCoroutine(_timeout);
    // An empty field, a local code and a payload run by the QA tools all rely on this timer. The
    // earlier timer is stopped first because it would end a newer redemption too soon: started at
    // 0 s, it would fire at 2 s, half a second into one begun at 1.5 s.
    _timeout = StartCoroutine(Timeout());
    const std::string text = inputText();
    if (text.empty()) return;
    const auto [code, parameter] = SplitCode(text);
    if (IsCheat(code)) {
        CheckLocalCheats(code, parameter.value_or(""));
        return;
    }
    OnButtonClick();
}

platform::Routine PasswordController::Timeout() {
    co_await platform::WaitForSeconds{2};
    // Clears just the flag; the request goes on, and a later reply is still handled.
    TimeoutCheat();
}

bool PasswordController::CodeUsed(const std::string& codesUsed, const std::string& text) {
    // Entries end in ","; a text is used when it is a whole entry, not a part of one.
    const std::string entry = text + ",";
    // In "abc,xyz," the text "bc" is found at 1 but follows "a", so the search goes on and fails;
    // "xyz" is found at 4 after a comma and counts as used.
    for (size_t at = codesUsed.find(entry); at != std::string::npos; at = codesUsed.find(entry, at + 1))
        if (at == 0 || codesUsed[at - 1] == ',') return true;
    return false;
}

void PasswordController::OnRewardSuccess(const RewardResponse& reply) {
    const std::string text = platform::ToLowerInvariant(inputText());
    const std::string used = Preferences::GetString(CodesUsedKey, "");
    // A reply for another game and a used code get the same answer, and both leave the flag to the
    // timeout.
    if (reply.game != ::VuvodFramework::KeysFile::ProjectName() || CodeUsed(used, text)) {
        SetinputText("u.u");
        return;
    }
    // Stored under the lower-cased text, so another letter case does not make a used code new.
    Preferences::SetString(CodesUsedKey, used + text + ",");
    SetinputText(reply.reply);
    CheckExistingRewardBundlesAndDo(reply);
    isCheatBeingProcessed = false;
}

void PasswordController::OnRewardFail(const RewardResponse*) {
    SetinputText("WRONG CODE!");
    isCheatBeingProcessed = false;
}

void PasswordController::OnRewardFailed(const std::string&) {
    SetinputText("WRONG CODE!");
    isCheatBeingProcessed = false;
}

void PasswordController::CheckExistingRewardBundlesAndDo(const RewardResponse& reply) {
    if (!reply.bundles) return;
    for (const RewardResponseData& bundle : *reply.bundles) {
        const std::string kind = platform::ToUpperInvariant(bundle.reward_type);
        if (kind == "GEMS") GiveGems(bundle);
        else if (kind == "COINS") GiveCoins(bundle);
        else if (kind == "AGEGATE") Preferences::SetInt("PlayerAge", std::clamp(bundle.quantity, 1, 65));
    }
}

void PasswordController::CheckLocalCheats(const std::string& code, const std::string& parameter) {
    Log::Info("CheckLocalCheats");
    QaTools::CleanParameters(parameter);  // no local action takes parameters yet
    BFAnalyticsAdapter::SendEvent("Cheater", {{"Code", code}});
    auto is = [&](const char* action) {
        const std::string local = CodeSettings::LocalCode(action);
        return !local.empty() && code == local;
    };
    // Matches when the setting's text occurs anywhere in the code: "vid" is held by "xvid2". The
    // empty test is essential, since find("") succeeds on any string and an unset code would match
    // every local code.
    auto holds = [&](const char* action) {
        const std::string local = CodeSettings::LocalCode(action);
        return !local.empty() && code.find(local) != std::string::npos;
    };
    // The tests are independent, not a chain, so one code can run several actions.
    if (is(CodeSettings::GrantEverything)) GrantEverythingCheat();
    if (is(CodeSettings::TouchOverlay)) QaTools::TogglePointers(false);
    if (is(CodeSettings::TouchOverlayPointers)) QaTools::TogglePointers(true);
    if (holds(CodeSettings::RewardedVideo)) {
        if (auto* ads = Vuvod::Ads()) ads->ShowVideoAd({}, "");
        else Log::Error("[PasswordController] The scene has no ads tool; no video is shown.");
    }
    if (holds(CodeSettings::EraseCloudSave)) {
        using platform::device::NativeDialogs;
        ::VuvodFramework::VuvodFirebase::Cloud::CloudManager::Instance()->DeleteSaves(
            [] { NativeDialogs::ShowToast("Cloud Game Data Deleted Successfully"); },
            [] { NativeDialogs::ShowToast("Failed to Delete Cloud Game Data"); });
    }
}

bool PasswordController::IsValidEmail(const std::string& email) {
    static const platform::Regex pattern(
        R"(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.)@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)",
        platform::Regex::IgnoreCase);
    return pattern.IsMatch(email);
}

NH_REGISTER_COMPONENT(PasswordController);
NH_STATIC_INIT(+[] { platform::ComponentRegistry::RegisterMethod("PasswordController", "SendReward", &PasswordController::SendReward); });

}  // namespace Brackenfold::Http
