/*
 * Implements the cheats shared by the games on this framework and registers them by name at static
 * start-up. The cheats are thin: those that take an address or a server key check it first, then
 * hand over to the cheats manager, while others go to the web request code, the pointer overlay,
 * the ads tools or the privacy settings. Rejected input ends in a toast and a log line, and
 * nothing is sent. The two privacy cheats share one path, from a dialog through a tracking setter
 * to a closing dialog when tracking is refused.
 */
#include "qa/cheats/MirelframeworkCheats.h"

#include "platform/device/NativeDialogs.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/Resources.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/system/TextCase.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/TestCheatsDefinition.h"
#include "qa/menu/PointerInput.h"
#include "services/ads/LevelPlayAds.h"
#include "services/analytics/CCPA.h"
#include "services/web/HttpPasswordRequest.h"
#include "services/web/PasswordController.h"
#include "shell/localization/Localization.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace VuvodFramework::Cheats {

using platform::Log;
using platform::device::NativeDialogs;

namespace {

// Tracking switched off: the opt-out is stored, and the game closes so the services start again under it.
void CloseAfterOptOut() {
    // The game runs on until the button is tapped; only its callback quits.
    NativeDialogs::ShowOneButton("", Lexmere::Localization::Get("Closing_App"), Lexmere::Localization::Get("GenericOk"),
                                 &MirelframeworkCheats::QuitApp);
}

// Neither button is a plain dismissal. The first calls the setter with false, and "return" calls
// it with true, which passes on an opt-out of false even if nothing was chosen before.
void PrivacyDialog(const std::string& title, const std::string& body, void (*setTracking)(bool)) {
    NativeDialogs::ShowTwoButtons(title, body, Lexmere::Localization::Get("GDPR_OptOut"), Lexmere::Localization::Get("GDPR_Return"),
                                  [setTracking] { setTracking(false); }, [setTracking] { setTracking(true); });
}

// The settings are read again on each call. The domain is taken only if the asset can be read, is
// an object and holds text under that name; every other case ends in the same log line.
std::string QaMailDomain() {
    platform::Json settings;
    if (platform::Resources::ReadJson(CheatsManager::SettingsPath, settings) && settings.is_object())
        if (const platform::Json* domain = platform::FindMember(settings, "qaMailDomain"); domain && domain->is_string())
            return domain->get<std::string>();
    Log::Error(std::string("[MirelframeworkCheats] The setting \"qaMailDomain\" of ") + CheatsManager::SettingsPath +
               " is missing or not text; a bare user name is not completed.");
    return "";
}

}  // namespace

void MirelframeworkCheats::OpenCheatsPopup() {
    // The popups are closed before the manager is looked up, so they are gone even if the menu
    // then cannot open. A missing popup controller is simply skipped.
    if (auto* popups = Vuvod::PopUp()) popups->CloseAll();
    CheatsManager* manager = Vuvod::CheatsManager();
    if (!manager) {
        Log::Error("[MirelframeworkCheats] The scene has no cheats manager; the cheat menu cannot open.");
        return;
    }
    manager->OpenCheatsMenu();
}

void MirelframeworkCheats::RunCheat(const std::string& cheat, const std::string& parameter) {
    Brackenfold::Http::HttpPasswordRequest::CallVuvodCheat(cheat, parameter);
}

std::string MirelframeworkCheats::TesterAddress(const std::string& email) {
    std::string address = platform::ToLowerInvariant(email);
    if (address.find('@') == std::string::npos) address += "@" + QaMailDomain();
    return address;
}

void MirelframeworkCheats::SubscribeUser(const std::string& email) {
    const std::string address = TesterAddress(email);
    // The completed address is checked, not the typed one, so a bare user name can pass, and the
    // toast shows what was really tested.
    if (Brackenfold::Http::PasswordController::IsValidEmail(address)) {
        CheatsManager::SubscribeMe(address, false);
        return;
    }
    NativeDialogs::ShowToast("SubscribeMe: Not subscribed (Invalid email address: " + address + ")");
    Log::Error("ñRegisterOwl - Invalid email address: " + address);
}

// The length is counted in decoded characters, not bytes, and the text must also parse as an
// integer. "012345" passes, "12345" is too short and "12a456" is no number. The parsed value is
// dropped; callers send the text, which keeps leading zeros.
bool MirelframeworkCheats::IsServerKey(const std::string& key) {
    return platform::DecodeUtf8(key).size() == 6 && platform::TryParseInt(key).has_value();
}

void MirelframeworkCheats::VerifyUser(const std::string& key) {
    if (IsServerKey(key)) {
        CheatsManager::VerifyMe(key);
        return;
    }
    NativeDialogs::ShowToast("VerifyUser - Invalid key: " + key);
    Log::Error("VerifyUser - Invalid key: " + key);
}

void MirelframeworkCheats::DownloadSnapshot(const std::string& key) {
    if (!IsServerKey(key)) {
        NativeDialogs::ShowToast("DownloadSnapshot - Invalid key: " + key);
        Log::Error("DownloadSnapshot - Invalid key: " + key);
        return;
    }
    CheatsManager::DownloadSnapshot(key);
}

// This toggles, so the argument does not decide between showing and hiding. A call with the other
// cross setting while the overlay is visible hides it; one more call brings it back in the new
// form.
void MirelframeworkCheats::ShowPointers(bool withCross) { PointerInput::SetActive(!PointerInput::Shown(), withCross); }

void MirelframeworkCheats::OpenCCPAPopup() {
    using Lexmere::Localization;
    PrivacyDialog(Localization::Get("CCPA_Heading", true), Localization::Get("CCPA_Body", true), &SetCCPATracking);
}

void MirelframeworkCheats::OpenGDPRPopup() {
    using Lexmere::Localization;
    PrivacyDialog(Localization::Get("GDPR_Heading"), Localization::Get("GDPR_Body"), &SetGDPRTracking);
}

void MirelframeworkCheats::OpenIronsourceTestSuite() { ::VuvodFramework::ToolManagers::Ads::LevelPlayAds::OpenTestSuite(); }

// The parameter says whether tracking is allowed, while the privacy call expects an opt-out, hence
// the negation: false becomes GDPROptOut(true). The choice is passed on before the closing dialog
// opens, so it does not depend on the tester tapping the button.
void MirelframeworkCheats::SetGDPRTracking(bool value) {
    CCPA::GDPROptOut(!value);
    if (!value) CloseAfterOptOut();
}

void MirelframeworkCheats::SetCCPATracking(bool value) {
    CCPA::CCPAOptOut(!value);
    if (!value) CloseAfterOptOut();
}

void MirelframeworkCheats::QuitApp() { platform::Application::Quit(); }

namespace {

void RegisterFrameworkCheats() {
    using U = CheatSystemUtility;
    const char* name = "MirelframeworkCheats";
    // The class is registered ahead of its cheats, and the same name ties them to it, so a cheat
    // added below must use it too.
    U::RegisterClass<MirelframeworkCheats>(name, {MirelframeworkCheats::ClassGuid, "Contains the cheats for any Mirelframework based game"});
    U::RegisterCheat<>(name, "OpenCheatsPopup", {"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4", "ñGroveLamps: Snapshots, GodMode...", true},
                       &MirelframeworkCheats::OpenCheatsPopup);
    // The template arguments give the parameter types in order, and the list at the end names them
    // in that same order. Both have to follow the signature when it changes.
    U::RegisterCheat<std::string, std::string>(name, "RunCheat", {"6C9C9D04-B4DB-47E5-8701-D0FB6A007882", "Run a cheat", true},
                                               &MirelframeworkCheats::RunCheat, {{"cheat"}, {"parameter"}});
    U::RegisterCheat<std::string>(name, "SubscribeUser", {"BBA2DE0D-49D3-41B4-8624-6407988B71D5", "Subscribe a user to cheats system", true},
                                  &MirelframeworkCheats::SubscribeUser, {{"email"}});
    U::RegisterCheat<std::string>(name, "VerifyUser", {"FAAC838E-BC28-468F-9750-78F4275EDF6B", "Validate device to use cheats system", true},
                                  &MirelframeworkCheats::VerifyUser, {{"key"}});
    U::RegisterCheat<std::string>(name, "DownloadSnapshot", {"E0CDC787-6BB0-4C13-9543-D3C2858D0830", "Download Snapshot", true},
                                  &MirelframeworkCheats::DownloadSnapshot, {{"key"}});
    U::RegisterCheat<bool>(name, "ShowPointers",
                           {"4EC3BB66-D2A3-46C4-B4E5-90176608AC5F", "Show touch points in screen. Param: With cross = true", true},
                           &MirelframeworkCheats::ShowPointers, {{"withCross"}});
    U::RegisterCheat<>(name, "OpenCCPAPopup", {"4ED13DC3-8578-436B-B207-66BEDFF9606B", "Open CCPA Popup", true}, &MirelframeworkCheats::OpenCCPAPopup);
    U::RegisterCheat<>(name, "OpenGDPRPopup", {"F306C6F4-969E-459F-86F0-293556639FA0", "Open GDPR Popup", true}, &MirelframeworkCheats::OpenGDPRPopup);
    U::RegisterCheat<>(name, "OpenIronsourceTestSuite", {"0A97D69C-45AB-4A94-AEA8-93023DA4ACBC", "Open Ironsource TestSuite", true},
                       &MirelframeworkCheats::OpenIronsourceTestSuite);
    // Helpers of the holder, no cheats.
    const std::string owner = "Cheats/" + std::string(name);
    // The owner text becomes "Cheats/MirelframeworkCheats". These three go straight into the
    // method table, without the id and description that a cheat carries.
    platform::MethodTable::RegisterFunction<bool>(owner, "SetGDPRTracking", &MirelframeworkCheats::SetGDPRTracking, {{"value"}});
    platform::MethodTable::RegisterFunction<bool>(owner, "SetCCPATracking", &MirelframeworkCheats::SetCCPATracking, {{"value"}});
    platform::MethodTable::RegisterFunction<>(owner, "QuitApp", &MirelframeworkCheats::QuitApp);
    // The test holder comes second.
    Tests::TestCheatsDefinition::Register();
}

}  // namespace

// This is the only use of the function here; without it none of the cheats above, nor the test
// holder, would be registered by this code.
NH_STATIC_INIT(&RegisterFrameworkCheats);

}  // namespace VuvodFramework::Cheats
