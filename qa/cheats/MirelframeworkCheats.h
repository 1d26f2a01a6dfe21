#pragma once
#include <string>

#include "qa/cheats/CheatDefinition.h"

namespace VuvodFramework::Cheats {

// The framework's own cheats: the cheat menu, the remote-cheats server (run a code, register and verify
// the device, download a snapshot), the touch overlay, the privacy popups and the mediation test suite.
// All are internal. The holders register in this order: these, then the test cheats.
class MirelframeworkCheats : public CheatDefinition {
public:
    static constexpr const char* ClassGuid = "9D99A232-12D2-4E5C-B411-698E98A24CE7";

    static void OpenCheatsPopup();
    // Redeems `cheat` at the remote-cheats server as given (not lower-cased, the parameter not cleaned),
    // counted under `cheat`.
    static void RunCheat(const std::string& cheat, const std::string& parameter);
    // A bare user name gets "@" and the QA mail domain (the setting "qaMailDomain" of Settings/Cheats).
    static void SubscribeUser(const std::string& email);
    // Keys of six characters that read as an integer go to the server; any other is refused.
    static void VerifyUser(const std::string& key);
    static void DownloadSnapshot(const std::string& key);
    // Toggles the touch overlay; `withCross` is passed on as the overlay's markers-only switch.
    static void ShowPointers(bool withCross);
    static void OpenCCPAPopup();
    static void OpenGDPRPopup();
    static void OpenIronsourceTestSuite();

    // Helpers, no cheats: the opt-outs stored as the negation of `value`; switching tracking off closes
    // the game after a dialog.
    static void SetGDPRTracking(bool value);
    static void SetCCPATracking(bool value);
    static void QuitApp();

    // A key the server takes: six characters that read as a 32-bit integer.
    static bool IsServerKey(const std::string& key);
    // The address SubscribeUser registers for a typed name.
    static std::string TesterAddress(const std::string& email);
};

}  // namespace VuvodFramework::Cheats
