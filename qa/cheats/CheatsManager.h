#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "qa/snapshots/SnapshotSystem.h"
#include "shell/startup/VuvodToolManager.h"

namespace platform::net {
class HttpOperation;
}

namespace VuvodFramework::Cheats {

// The QA tool manager, reached through Vuvod::CheatsManager() and initialized by the locator after the
// audio tool. At start-up it shows the cheat-menu button on the tester's device, loads the redeemed cheat
// counts ("CEMS") and, by whether the open-cheats code is among them, keeps or removes the snapshot
// folders. It runs remote cheats (payloads of variable operations and cheat calls, from a redeemed code or
// a push message) and talks to the remote-cheats server: device registration and verification, code
// redemption, recorded macros. The save snapshots are its class-wide state (SnapshotSystem). Everything on
// the main thread.
class CheatsManager : public Brackenfold::CentrilizedManager::VuvodToolManager, public SnapshotSystem {
public:
    using Counts = std::vector<std::pair<std::string, int>>;
    static constexpr const char* SettingsPath = "Settings/Cheats";
    // The setting of the web services that holds the remote-cheats server's host.
    static constexpr const char* ServerSetting = "cheatsHost";
    static constexpr const char* ServerPath = "/api/v2/cheats";

    // The testers' access code as counted (lower case): the setting "openCheatsCode" of Settings/Cheats;
    // none (logged) when it is not set.
    static std::optional<std::string> OpenCheatsCode();
    // The remote-cheats server's base address: the setting's https host (http only to a loopback host)
    // followed by ServerPath; none (logged) when it is missing or not allowed.
    static std::optional<std::string> Domain();

    // Result messages for the cheat menu (the snapshot operations' outcomes are SnapshotSystem's). Listeners
    // leave by their handles; the events themselves are never replaced.
    static inline platform::Event<const std::string&> OnResultNotifyCheatSystem;

    platform::Ref<platform::GameObject> MenuToShow;
    platform::Ref<platform::GameObjectTemplate> templateToShow;
    platform::Ref<platform::GameObject> menu;

    void Init() override;

    // The cheat-menu button under MenuToShow (nothing when it is already shown), its removal, and the
    // cheat menu itself: the popup "CheatsPopup", whose accept and close both pop it.
    void ShowButtonInMenu();
    void HideButtonMenu();
    void OpenCheatsMenu();

    // Loads the counts from "CEMS" into `cheats`; true only when they hold the open-cheats code and this
    // device is registered ("dUIToServer" = 1).
    static bool CheckSubscribeMe(Counts& cheats);
    // Counts one more use of a name and stores the counts.
    static void AddCheatUses(const std::string& name);
    static int GetCheatUses(const std::string& name);
    // The in-memory copy of "CEMS", in the order names were first counted.
    static const Counts& cheats() { return _cheats; }
    // Raises OnResultNotifyCheatSystem with the message.
    static void TriggerResultNotification(const std::string& message);

    // ---- remote cheats ----
    // Runs a payload: its variable operations in order, then its call records, then one use of `cheat`
    // counted (none for an empty name). A malformed payload, or one still holding parameter placeholders
    // ("%%0%%"), is logged and changes nothing; a failing operation or call is logged and the rest goes on.
    static void RedeemJSONCheats(const std::string& JSON, const std::string& cheat);
    // The parameter text read as one CSV row, each field trimmed: the fields, and in `cleanParameter`
    // the fields joined by ",". Nothing for an empty text.
    static std::vector<std::string> CleanParameters(const std::string& parameter, std::string& cleanParameter);

    // ---- the remote-cheats server (nothing is sent without the scene's web request core) ----
    struct Response {
        int success = 0;
        int code = 0;
        std::string message;
        int insertId = 0;
    };
    struct Device {
        std::string email, description, OS, resH, resW;
        float framerate = 0;
    };
    struct Macro {
        int idMacro = 0;
        std::string name, description;
        Device device;
        std::string version, creationTime, macro;
        // The one-line form for logs.
        std::string ToString() const;
    };
    struct MacroData {
        int success = 0;
        int code = 0;
        std::optional<Macro> message;
        int insertId = 0;
    };
    // A save snapshot as the server keeps it, and the download reply that carries one.
    struct Snapshot {
        int idSnapshot = -1;
        std::string name, description;
        Device device;
        std::string version, creationTime, json;
    };
    struct SnapshotData : Response {
        Snapshot bundle;
    };
    using Callback = std::function<void()>;

    // Redeems a code as given: GET "/game/redeem/" + the code as one path segment, with "dui" (a
    // registered device only), "bundleName", "version", "lrc" (the code's count) and "params" (when not
    // empty). A reply whose "success" is 1 runs its payload, counted under `countedName`; any other
    // outcome calls `OnFail`.
    static void RedeemCode(const std::string& code, const std::string& parameters, const std::string& countedName, Callback OnFail = {});
    static void OnRedeemReply(const platform::net::HttpOperation& request, const std::string& countedName, const Callback& OnFail);
    // Registers this device for the tester `username` (a checked mail address).
    static void SubscribeMe(const std::string& username, bool disableTokenCheck, Callback OnSuccess = {}, Callback OnError = {});
    static void OnSusbcribedSuccess(const platform::net::HttpOperation& request, const Callback& OnSuccess, const Callback& OnError);
    static void VerifyMe(const std::string& key, Callback OnSuccess = {}, Callback OnError = {});
    static void OnVerifiedSuccess(const platform::net::HttpOperation& request, const Callback& OnSuccess, const Callback& OnError);
    // Nothing happens without a macro.
    static void UploadMacro(const std::string& name, const std::string& descripcion, const std::optional<std::string>& macro,
                            platform::DateTime creationTime, std::function<void(int)> OnSuccess = {});
    static void OnUploadMacroSuccess(const platform::net::HttpOperation& request, const std::function<void(int)>& OnSuccess);
    static void DownloadMacro(int idMacro, std::function<void(const Macro&)> OnSuccess = {});
    static void OnDownloadMacroSuccess(const platform::net::HttpOperation& request, const std::function<void(const Macro&)>& OnSuccess);

    void Deserialize(platform::SceneReader& reader) override;

    static void ResetStatics() {
        _cheats.clear();
        _countsLoaded = false;
        SnapshotSystem::ResetStatics();
    }

private:
    // The counts stored under "CEMS" (empty when absent); none (logged, the text left as stored) when it
    // is not a JSON object of integer counts.
    static std::optional<Counts> LoadCounts();
    // Loads the counts once a world, so that a count added before the manager started keeps the stored ones.
    static void EnsureCountsLoaded();
    static void StoreCounts();
    static bool HoldsOpenCheats(const Counts& counts);
    static std::string DeviceDescription();
    static void PostRegistration(const std::string& username, Callback OnSuccess, Callback OnError);
    static inline Counts _cheats;
    static inline bool _countsLoaded = false;
};

}  // namespace VuvodFramework::Cheats
