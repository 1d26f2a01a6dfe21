/*
 * Starts the QA cheat tools, counts how often cheat names are used, runs cheat payloads and
 * exchanges requests with the remote-cheats server. The use counts live in memory and in one
 * preference entry; finding the access code among them opens the snapshot store. Server calls
 * share one pattern: resolve the endpoint, send the form or query, and let a static reply handler
 * check the result and call back. A redeemed code goes from RedeemCode through OnRedeemReply to
 * RedeemJSONCheats, which ends by counting the use. The registration flag written after a
 * successful subscription later decides whether RedeemCode names the device.
 */
#include "qa/cheats/CheatsManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "core/save/VariableOperations.h"
#include "core/util/CsvReader.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeDialogs.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"
#include "platform/ui/Selectable.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "services/analytics/FirebaseManager.h"
#include "services/web/HttpRequestCore.h"
#include "services/web/WebServices.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace VuvodFramework::Cheats {

using platform::Log;
using platform::Preferences;
using platform::device::DeviceInfo;
using platform::device::NativeDialogs;
using platform::device::PersistentData;
using platform::net::HttpOperation;
using Brackenfold::Http::HttpRequestCore;

namespace {
constexpr const char* kCounts = "CEMS";
// Holds the identifier of the device that may see the menu button; Init compares it with this
// device's own, so a value belonging to another device shows nothing.
constexpr const char* kMenuDevice = "QA_MENU";
// Set to 1 by OnSusbcribedSuccess and read by CheckSubscribeMe and RedeemCode; an absent entry
// reads as 0, which means not registered.
constexpr const char* kRegistered = "dUIToServer";
constexpr const char* kTag = "[CheatsManager] ";
}  // namespace

// The code comes back in lower case while HoldsOpenCheats compares names exactly, so a use has to
// be counted under the lower-case name to match. With the setting "AbC", a count named "abc"
// matches and one named "AbC" does not.
std::optional<std::string> CheatsManager::OpenCheatsCode() {
    platform::Json settings;
    // A file that does not read, a root that is not an object, a missing key, a value that is not
    // text and an empty text all fall through to the one error below.
    if (platform::Resources::ReadJson(SettingsPath, settings) && settings.is_object())
        if (const auto code = settings.find("openCheatsCode"); code != settings.end() && code->is_string() && !code->get<std::string>().empty())
            return platform::ToLowerInvariant(code->get<std::string>());
    Log::Error(std::string(kTag) + "The setting \"openCheatsCode\" of " + SettingsPath + " is missing or not text; no code opens the snapshots.");
    return std::nullopt;
}

std::optional<std::string> CheatsManager::Domain() { return Brackenfold::Http::WebServices::Endpoint(ServerSetting, ServerPath); }

// Nothing below runs when BeginInit refuses. The menu button is decided first and does not depend
// on the counts, so it can appear even when they cannot be read.
void CheatsManager::Init() {
    if (!BeginInit()) return;
    if (Preferences::HasKey(kMenuDevice) && Preferences::GetString(kMenuDevice) == platform::device::DeviceInfo::UniqueIdentifier()) ShowButtonInMenu();
    // Counts that do not read, or an access code that is not set, tell nothing about the snapshots: their
    // files are left as they are.
    std::optional<Counts> counts = LoadCounts();
    // Assigned before the early return, so unreadable counts act as an empty list in memory and
    // later lookups do not read the preferences again.
    _cheats = counts.value_or(Counts{});
    _countsLoaded = true;
    const std::optional<std::string> code = OpenCheatsCode();
    if (!counts || !code) return;
    // Counts that were simply absent arrive here as an empty list, not as none, so a device that
    // has counted nothing takes the delete branch. Only a readable list together with a configured
    // code may lead to deletion.
    if (HoldsOpenCheats(_cheats)) {
        OpenStore();
        StartAutoSnapshots(this, TypeSH::time);
    } else {
        DeleteStoreFiles();
    }
}

// An existing button makes this a no-op, so repeated calls do not stack copies. The handler is
// attached to a Button on the first child of the new object; without children or without that
// component the object stays shown but does nothing when tapped.
void CheatsManager::ShowButtonInMenu() {
    if (menu) return;
    if (!templateToShow || !MenuToShow) {
        platform::Log::Error("[CheatsManager] The cheat-menu button cannot be shown: its template or its parent is not set.");
        return;
    }
    menu = platform::Instantiate(templateToShow.Get(), MenuToShow->transform());
    if (!menu || menu->transform()->Children().empty()) return;
    if (auto* button = menu->transform()->Children().front()->gameObject()->GetComponent<platform::Button>()) {
        // The listener keeps a checked reference instead of the raw pointer, because a click can
        // come after this manager is gone.
        platform::Ref<CheatsManager> self(this);
        button->onClick().AddListener([self] {
            if (self) self->OpenCheatsMenu();
        });
    }
}

void CheatsManager::HideButtonMenu() {
    if (menu) platform::Object::Destroy(menu.Get());
    // Clearing the reference is what lets ShowButtonInMenu create the button again, since it
    // returns early while the reference is set.
    menu.Reset();
}

void CheatsManager::OpenCheatsMenu() {
    using Brackenfold::CentrilizedManager::ModalWithClosePopup;
    using Brackenfold::CentrilizedManager::PopupNavigationController;
    PopupNavigationController* popups = Vuvod::PopUp();
    if (!popups) {
        Log::Error(std::string(kTag) + "The cheat menu cannot open: the scene has no popup controller.");
        return;
    }
    auto* popup = popups->GetPopup<ModalWithClosePopup>("CheatsPopup");
    if (!popup) return;  // the controller logged the missing template
    // The popup's handlers run later, when the user taps, so they hold a reference that is tested
    // first. Both are set before the popup is pushed, so it is not on screen without a way to
    // close it.
    platform::Ref<PopupNavigationController> controller(popups);
    auto pop = [controller] {
        if (controller) controller->PopNavigationItem();
    };
    popup->SetOnAccept(pop);
    popup->SetonClose(pop);
    popups->PushNavigationItem(popup);
}

// Reads the stored counts afresh into the caller's list and leaves the in-memory copy alone. The
// list is filled even when the result is false, and is empty when the stored text cannot be read.
bool CheatsManager::CheckSubscribeMe(Counts& cheats) {
    cheats = LoadCounts().value_or(Counts{});
    return HoldsOpenCheats(cheats) && Preferences::GetInt(kRegistered, 0) == 1;
}

void CheatsManager::TriggerResultNotification(const std::string& message) {
    if (!OnResultNotifyCheatSystem.Empty()) OnResultNotifyCheatSystem.Raise(message);
}

// The flag is set even when loading failed, so an unreadable entry is read and logged once here
// instead of at each count or lookup.
void CheatsManager::EnsureCountsLoaded() {
    if (_countsLoaded) return;
    _cheats = LoadCounts().value_or(Counts{});
    _countsLoaded = true;
}

// A new name starts at 1 and goes to the end of the list, which keeps the order of first use.
// Loading first matters because StoreCounts writes the whole list: without it, the first use
// counted would replace the stored names.
void CheatsManager::AddCheatUses(const std::string& name) {
    EnsureCountsLoaded();
    auto it = std::find_if(_cheats.begin(), _cheats.end(), [&](const auto& e) { return e.first == name; });
    if (it == _cheats.end()) _cheats.emplace_back(name, 1);
    else if (it->second < std::numeric_limits<int>::max()) ++it->second;
    // Counting the access code opens the snapshots at once, without a restart. The IsOpen test
    // keeps later uses from opening the store and starting the automatic snapshots again.
    if (HoldsOpenCheats(_cheats) && !IsOpen()) {
        OpenStore();
        StartAutoSnapshots(::Vuvod::CheatsManager(), TypeSH::time);
    }
    StoreCounts();
}

int CheatsManager::GetCheatUses(const std::string& name) {
    EnsureCountsLoaded();
    for (const auto& [n, count] : _cheats)
        if (n == name) return count;
    return 0;
}

// Two outcomes must stay apart: no stored entry gives an empty list, while text that does not read
// gives none. Init relies on this to decide whether the snapshot files may be deleted; the other
// callers treat both as an empty list.
std::optional<CheatsManager::Counts> CheatsManager::LoadCounts() {
    Counts counts;
    if (!Preferences::HasKey(kCounts)) return counts;
    const std::optional<platform::OrderedJson> data = platform::TryParseOrderedJson(Preferences::GetString(kCounts));
    bool readable = data && data->is_object();
    if (readable)
        for (const auto& [name, value] : data->items()) {
            const std::optional<int> count = platform::NumberAs<int>(value, true);
            // One bad value rejects the whole entry instead of giving a partial list. With
            // {"a":2,"b":"x"}, "a" has already been added when "b" fails, yet the caller receives
            // none.
            if (!count) {
                readable = false;
                break;
            }
            counts.emplace_back(name, *count);
        }
    if (!readable) {
        Log::Error(std::string(kTag) + "The stored cheat counts \"CEMS\" could not be read; they count as none and are left as stored "
                   "until a use is counted.");
        return std::nullopt;
    }
    return counts;
}

void CheatsManager::StoreCounts() {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [name, count] : _cheats) data[name] = count;
    // Written as compact JSON. The replace handler swaps invalid UTF-8 in a name for the
    // replacement character; the library's default would throw, and names can come from outside as
    // part of a redeemed code.
    Preferences::SetString(kCounts, data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool CheatsManager::HoldsOpenCheats(const Counts& counts) {
    // Returning here for an empty list avoids reading the settings, and so avoids logging a
    // missing code, when there is nothing to compare.
    if (counts.empty()) return false;
    const std::optional<std::string> code = OpenCheatsCode();
    return code && std::any_of(counts.begin(), counts.end(), [&](const auto& e) { return e.first == *code; });
}

// ---- remote cheats ----

void CheatsManager::RedeemJSONCheats(const std::string& JSON, const std::string& cheat) {
    // Parsing and the placeholder scan both finish before anything is applied, so a payload
    // rejected by either leaves the saved variables and the counts untouched.
    std::string error;
    const std::optional<CheatDefinition::cheat> payload = CheatDefinition::cheat::Parse(JSON, error);
    if (!payload) {
        Log::Error(std::string(kTag) + "The remote cheat \"" + cheat + "\" could not be run: " + error + "; nothing was applied.");
        return;
    }
    Log::Info("Success");
    // Placeholders the server fills with the code's parameters: one left means a parameter was missing.
    std::string missing;
    // The scan covers the raw text, so a placeholder anywhere in the payload stops it. A
    // placeholder is five characters with one digit in the middle, and the loop bound keeps the
    // reads inside the text. For "a%%0%%b%%1%%" it skips "a", takes five characters at 1, skips
    // "b", takes five at 7, and `missing` becomes "%%0%%,%%1%%".
    for (size_t i = 0; i + 5 <= JSON.size();) {
        const bool placeholder = JSON.compare(i, 2, "%%") == 0 && JSON[i + 2] >= '0' && JSON[i + 2] <= '9' && JSON.compare(i + 3, 2, "%%") == 0;
        if (!placeholder) {
            ++i;
            continue;
        }
        missing += (missing.empty() ? "" : ",") + JSON.substr(i, 5);
        i += 5;
    }
    if (!missing.empty()) {
        const std::string text = "Missing parameters: " + missing + " in the cheat " + cheat;
        NativeDialogs::ShowToast(text, platform::device::ToastLength::Long);
        Log::Warning(text);
        return;
    }
    // One at a time: the first operation that fails (no such variable, a value that does not read) ends the
    // run, the ones before it staying applied; the calls are not run and nothing is counted.
    for (size_t at = 0; at < payload->Variables.size(); ++at) {
        // Each operation is passed in a list of its own, so a failure can be tied to its index in
        // the log.
        if (Brackenfold::VuvodFramework::SaveManager::VariablesAssimilation({payload->Variables[at]})) continue;
        Log::Error(std::string(kTag) + "The remote cheat \"" + cheat + "\" stopped at its variable operation " + std::to_string(at) +
                   ", which could not be applied; its calls were not run and it was not counted.");
        return;
    }
    for (const CheatMethodInvokeInfo& call : payload->Methods) CheatMethodInvoker::Invoke(call);
    // Counting comes last, after the calls have been made, and may itself open the snapshot store
    // when the name is the access code.
    if (!cheat.empty()) AddCheatUses(cheat);
}

// Only the first CSV row is used; further rows are ignored.
std::vector<std::string> CheatsManager::CleanParameters(const std::string& parameter, std::string& cleanParameter) {
    cleanParameter.clear();
    if (parameter.empty()) return {};
    const auto rows = ::VuvodFramework::CsvReader::Parse(parameter);
    std::vector<std::string> fields;
    if (rows.empty()) return fields;
    for (const std::string& field : rows.front()) {
        fields.push_back(platform::Trim(field));
        // The field count, not just the empty text, decides on the comma, so an empty first field
        // keeps its place. " a , b" gives "a,b", and ",b" gives ",b": the first field adds
        // nothing, and the second adds its comma although the text is still empty.
        cleanParameter += (cleanParameter.empty() && fields.size() == 1 ? "" : ",") + fields.back();
    }
    return fields;
}

// ---- the remote-cheats server ----

namespace {

// The scene's web request core and the server's endpoint; none (skipped) without either.
struct Endpoint {
    HttpRequestCore* core;
    std::string url;
};
// Callers return without sending when this gives none, and in that case they run no callback.
std::optional<Endpoint> EndpointOf(const std::string& path) {
    HttpRequestCore* core = HttpRequestCore::Instance();
    if (!core) return std::nullopt;
    const std::optional<std::string> domain = CheatsManager::Domain();
    if (!domain) return std::nullopt;
    return Endpoint{core, *domain + path};
}

// The reply's record: none, with the body logged, when there is no reply object; throws when the body is
// not a JSON object.
std::optional<platform::Json> ReplyObject(const HttpOperation& request) {
    // Failures come out in two ways. A failed request or an empty body is logged here and gives
    // none; a body of the wrong form throws, and WithReply then logs the reason together with the
    // body.
    const platform::net::HttpResult& result = request.Result();
    if (!result.Succeeded()) {
        Log::Error(std::string(kTag) + "The remote-cheats server could not be reached: " + Log::Quote(result.error) + ". " + Log::Quote(result.body));
        return std::nullopt;
    }
    if (result.body.empty()) {
        Log::Error(std::string(kTag) + "The remote-cheats server gave an empty reply.");
        return std::nullopt;
    }
    std::string reason;
    std::optional<platform::Json> data = platform::TryParseJson(result.body, &reason);
    if (!data || !data->is_object()) throw std::invalid_argument(data ? "the reply is not a JSON object" : "the reply is not JSON (" + reason + ")");
    return data;
}

// Used for registration, verification and upload, where "message" is text. A macro download
// carries an object under that name and is read separately.
CheatsManager::Response ResponseOf(const platform::Json& data) {
    return {platform::Read<int>(data, "success"), platform::Read<int>(data, "code"), platform::Read<std::string>(data, "message"),
            platform::Read<int>(data, "insertId")};
}

// Callbacks are optional, and invoking an empty std::function throws, so the test has to come
// first.
void Call(const CheatsManager::Callback& callback) {
    if (callback) callback();
}

std::string ApplicationVersion() { return DeviceInfo::Version(); }

// Hands the reply's record on; a reply that gives none, or does not read, is logged and `onError` called.
void WithReply(const HttpOperation& request, const CheatsManager::Callback& onError, const std::function<void(const platform::Json&)>& use) {
    // The try block also covers `use`, so an exception from reading a field or from a success
    // callback is logged and ends in `onError` too.
    try {
        const std::optional<platform::Json> data = ReplyObject(request);
        if (!data) {
            Call(onError);
            return;
        }
        use(*data);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        Log::Error(Log::Quote(request.Result().body));
        Call(onError);
    }
}

}  // namespace

std::string CheatsManager::DeviceDescription() { return DeviceInfo::Model() + " (" + DeviceInfo::Name() + ")"; }

// `code` goes into the path, while `countedName` selects the count sent as "lrc" and is the name
// counted after a successful run; the two may differ.
void CheatsManager::RedeemCode(const std::string& code, const std::string& parameters, const std::string& countedName, Callback OnFail) {
    // One path segment: "." too is escaped, so "." and ".." never read as folders.
    std::string segment;
    // Dots are replaced after escaping, because a "%2E" put in earlier could have its percent sign
    // escaped again. The code "a.b" becomes "a%2Eb".
    for (char c : platform::net::Url::Escape(code)) segment += c == '.' ? std::string("%2E") : std::string(1, c);
    const std::optional<Endpoint> endpoint = EndpointOf("/game/redeem/" + segment);
    if (!endpoint) return;
    HttpRequestCore::Parameters query;
    // The device identifier is sent only once registration has been confirmed; an unregistered
    // device redeems without it.
    if (Preferences::GetInt(kRegistered, 0) == 1) query.emplace_back("dui", DeviceInfo::UniqueIdentifier());
    query.emplace_back("bundleName", DeviceInfo::ApplicationIdentifier());
    query.emplace_back("version", ApplicationVersion());
    query.emplace_back("lrc", std::to_string(GetCheatUses(countedName)));
    if (!parameters.empty()) query.emplace_back("params", parameters);
    // The name and the callback are captured by value, since the reply may arrive after this call
    // has returned.
    endpoint->core->HTTPGET(endpoint->url, query, [countedName, OnFail](const HttpOperation& request) { OnRedeemReply(request, countedName, OnFail); });
}

// `OnFail` covers the exchange with the server: a failed request, a body that does not parse and a
// "success" other than 1. Once the payload is handed to RedeemJSONCheats, its problems are
// reported there and do not reach this callback.
void CheatsManager::OnRedeemReply(const HttpOperation& request, const std::string& countedName, const Callback& OnFail) {
    const platform::net::HttpResult& result = request.Result();
    if (!result.Succeeded()) {
        Log::Error("Error: " + result.error);
        Call(OnFail);
        return;
    }
    std::optional<CheatDefinition::CheatResponse> response;
    try {
        response = CheatDefinition::CheatResponseParser::ParseData(result.body);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        Log::Error(Log::Quote(result.body));
        Call(OnFail);
        return;
    }
    if (!response) {
        Log::Error("VuvodCheats server response invalid");
        Log::Error(Log::Quote(result.body));
        Call(OnFail);
        return;
    }
    if (response->success != 1) {
        Log::Error("Error : " + result.body);
        Call(OnFail);
        return;
    }
    Log::Info("Success");
    RedeemJSONCheats(response->bundle.json, countedName);
}

// The messaging token is checked only when the scene has a FirebaseManager and the caller has not
// disabled the check; otherwise registration is posted straight away.
void CheatsManager::SubscribeMe(const std::string& username, bool disableTokenCheck, Callback OnSuccess, Callback OnError) {
    using Brackenfold::CentrilizedManager::FirebaseManager;
    FirebaseManager* remote = platform::Engine::Get().FindObjectOfType<FirebaseManager>();
    if (remote && !disableTokenCheck) {
        if (!FirebaseManager::MessagingInitialized()) {
            // This case only informs the tester and falls through to the registration below, which
            // then sends an empty token.
            NativeDialogs::ShowToast("Firebase messaging: not initialized (cheats over push notification not available for this device)");
        } else if (FirebaseManager::tokenCM.empty()) {
            Log::Warning("Invalid Firebase cloud messaging token");
            // The dialog is answered later, so the manager is held by a reference that is tested
            // before use.
            platform::Ref<FirebaseManager> manager(remote);
            NativeDialogs::ShowTwoButtons(
                "Invalid Firebase Cloud Messaging Token",
                "Tap 'Cancel' to request a new token or 'Continue' to no use the remote cheats feature for this device", "Continue", "Cancel",
                [username, OnSuccess, OnError] { SubscribeMe(username, true, OnSuccess, OnError); },
                [manager] {
                    if (manager) manager->GetCMToken(true);
                });
            return;
        }
    }
    PostRegistration(username, std::move(OnSuccess), std::move(OnError));
}

// Reached from SubscribeMe once the token question is settled. An empty token is accepted here and
// does not hold back the registration.
void CheatsManager::PostRegistration(const std::string& username, Callback OnSuccess, Callback OnError) {
    using Brackenfold::CentrilizedManager::FirebaseManager;
    Log::Info("DUI: " + DeviceInfo::UniqueIdentifier());
    Log::Info("Device Description: " + DeviceDescription());
    const std::optional<Endpoint> endpoint = EndpointOf("/game/devices");
    if (!endpoint) return;
    // The messaging token goes in the form only, never into a log line.
    const std::string token = FirebaseManager::MessagingInitialized() ? FirebaseManager::tokenCM : std::string();
    const HttpRequestCore::Parameters form = {
        {"deviceUniqueIdentifier", DeviceInfo::UniqueIdentifier()},
        {"deviceDescription", DeviceDescription()},
        {"OS", "Android"},
        {"mailAddress", username},
        {"tokenCM", token},
        {"bundleName", DeviceInfo::ApplicationIdentifier()},
        {"resH", std::to_string(platform::Screen::height())},
        {"resW", std::to_string(platform::Screen::width())},
        {"framerate", std::to_string(platform::Screen::refreshRate())},
    };
    endpoint->core->HTTPPOST(endpoint->url, form, [OnSuccess, OnError](const HttpOperation& request) { OnSusbcribedSuccess(request, OnSuccess, OnError); });
}

void CheatsManager::OnSusbcribedSuccess(const HttpOperation& request, const Callback& OnSuccess, const Callback& OnError) {
    WithReply(request, OnError, [&](const platform::Json& data) {
        const Response response = ResponseOf(data);
        // Any value other than 0 counts as success here and in OnVerifiedSuccess, while redeeming,
        // uploading and downloading require exactly 1.
        if (response.success != 0) {
            NativeDialogs::ShowToast("SubscribeMe: " + response.message);
            Log::Info(response.message);
            Brackenfold::CentrilizedManager::FirebaseManager::SubscribeNotification("TestCheats");
            // Stored before the callback, so code run by `OnSuccess` already sees the device as
            // registered.
            Preferences::SetInt(kRegistered, 1);
            Call(OnSuccess);
        } else {
            NativeDialogs::ShowToast("SubscribeMe: Not subscribed (" + response.message + ")");
            Log::Error("Not subscribed (" + response.message + ")");
            Call(OnError);
        }
    });
}

// Sends the key with this device's identifier. The result only reaches the tester and the
// callbacks; the stored registration flag is not changed by it.
void CheatsManager::VerifyMe(const std::string& key, Callback OnSuccess, Callback OnError) {
    const std::optional<Endpoint> endpoint = EndpointOf("/game/verifyDevice");
    if (!endpoint) return;
    const HttpRequestCore::Parameters form = {
        {"deviceUniqueIdentifier", DeviceInfo::UniqueIdentifier()}, {"bundleName", DeviceInfo::ApplicationIdentifier()}, {"key", key}};
    endpoint->core->HTTPPOST(endpoint->url, form, [OnSuccess, OnError](const HttpOperation& request) { OnVerifiedSuccess(request, OnSuccess, OnError); });
}

void CheatsManager::OnVerifiedSuccess(const HttpOperation& request, const Callback& OnSuccess, const Callback& OnError) {
    WithReply(request, OnError, [&](const platform::Json& data) {
        const Response response = ResponseOf(data);
        if (response.success != 0) {
            Log::Info("Verified");
            NativeDialogs::ShowToast("Verified");
            Call(OnSuccess);
        } else {
            NativeDialogs::ShowToast("VerifyMeError: Not subscribed (" + response.message + ")");
            Log::Error("Not subscribed (" + response.message + ")");
            Call(OnError);
        }
    });
}

std::string CheatsManager::Macro::ToString() const {
    return "IDMacro: " + std::to_string(idMacro) + "Name: " + name + "Description: " + description + "device: " + device.description +
           "version: " + version + "creationTime: " + creationTime + "macro: " + macro;
}

void CheatsManager::UploadMacro(const std::string& name, const std::string& descripcion, const std::optional<std::string>& macro,
                                platform::DateTime creationTime, std::function<void(int)> OnSuccess) {
    // An absent macro sends nothing, but an empty text is still a macro and is uploaded.
    if (!macro) return;
    const std::optional<Endpoint> endpoint = EndpointOf("/game/macros");
    if (!endpoint) return;
    const HttpRequestCore::Parameters form = {
        {"macro", *macro},
        {"name", name},
        {"description", descripcion},
        {"deviceUniqueIdentifier", DeviceInfo::UniqueIdentifier()},
        {"bundleName", DeviceInfo::ApplicationIdentifier()},
        {"version", ApplicationVersion()},
        {"creationTime", platform::ArgToString(creationTime)},
    };
    endpoint->core->HTTPPOST(endpoint->url, form, [OnSuccess](const HttpOperation& request) { OnUploadMacroSuccess(request, OnSuccess); });
}

void CheatsManager::OnUploadMacroSuccess(const HttpOperation& request, const std::function<void(int)>& OnSuccess) {
    // No error callback is passed, so a failed upload shows only in the log. On success the caller
    // receives the "insertId" of the reply.
    WithReply(request, {}, [&](const platform::Json& data) {
        const Response response = ResponseOf(data);
        if (response.success == 1) {
            if (OnSuccess) OnSuccess(response.insertId);
            Log::Info("Macro uploaded: " + std::to_string(response.insertId));
        } else {
            Log::Error("Error uploading macro: " + response.message);
        }
    });
}

void CheatsManager::DownloadMacro(int idMacro, std::function<void(const Macro&)> OnSuccess) {
    const std::optional<Endpoint> endpoint = EndpointOf("/game/macros/" + std::to_string(idMacro));
    if (!endpoint) return;
    const HttpRequestCore::Parameters query = {
        {"bundleName", DeviceInfo::ApplicationIdentifier()}, {"version", ApplicationVersion()}, {"deviceUniqueIdentifier", DeviceInfo::UniqueIdentifier()}};
    endpoint->core->HTTPGET(endpoint->url, query, [OnSuccess](const HttpOperation& request) { OnDownloadMacroSuccess(request, OnSuccess); });
}

// Fills a MacroData from the reply and passes the macro on only if "success" is 1 and "message" is
// an object. As with uploads, failures are logged without a callback.
void CheatsManager::OnDownloadMacroSuccess(const HttpOperation& request, const std::function<void(const Macro&)>& OnSuccess) {
    WithReply(request, {}, [&](const platform::Json& data) {
        MacroData reply;
        reply.success = platform::Read<int>(data, "success");
        // When "message" is missing or is plain text, `reply.message` stays empty and the reply is
        // treated as an error below, whatever "success" says.
        if (const platform::Json* m = platform::FindMember(data, "message"); m && m->is_object()) {
            Macro macro;
            macro.idMacro = platform::Read<int>(*m, "idMacro");
            macro.name = platform::Read<std::string>(*m, "name");
            macro.description = platform::Read<std::string>(*m, "description");
            // The device part is optional: without it the macro keeps a default Device with empty
            // texts and a frame rate of 0, and the download still succeeds.
            if (const platform::Json* d = platform::FindMember(*m, "device"); d && d->is_object())
                macro.device = {platform::Read<std::string>(*d, "email"), platform::Read<std::string>(*d, "description"),
                                platform::Read<std::string>(*d, "OS"),    platform::Read<std::string>(*d, "resH"),
                                platform::Read<std::string>(*d, "resW"),  platform::Read<float>(*d, "framerate")};
            macro.version = platform::Read<std::string>(*m, "version");
            macro.creationTime = platform::Read<std::string>(*m, "creationTime");
            macro.macro = platform::Read<std::string>(*m, "macro");
            reply.message = std::move(macro);
        }
        const std::string text = reply.message ? reply.message->ToString() : std::string();
        if (reply.success != 1 || !reply.message) {
            Log::Error("Error downloading macro: " + text);
            return;
        }
        if (OnSuccess) OnSuccess(*reply.message);
        Log::Info("Definitions: " + text + " for " + ApplicationVersion() + " version");
    });
}

// Loads the parent and the template that ShowButtonInMenu needs; if either is left unset, that
// method logs an error and shows no button.
void CheatsManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("MenuToShow", MenuToShow);
    reader.ReadAsset("templateToShow", templateToShow);
}

NH_REGISTER_COMPONENT(CheatsManager);

}  // namespace VuvodFramework::Cheats
