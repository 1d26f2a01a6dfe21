/*
 * Turns the text of a code field into a claim and reports the outcome through two static events.
 * An accepted press leads to RedeemCheat, which splits the text, then to CallSafeCodeCheat, which
 * posts the code to the rewards server. OnSuccess reads the reply: one with bundles raises
 * OnSuccessCheat, one without them sends the code on to the remote-cheats server, whose failure
 * raises OnFailCheat. These steps are static and hold no field, so the code and its parameters
 * travel in the callback.
 */
#include "services/web/HttpPasswordRequest.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/system/Guid.h"
#include "platform/system/Log.h"
#include "platform/system/Regex.h"
#include "platform/system/TextCase.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "services/analytics/CCPA.h"
#include "services/web/HttpRequestCore.h"
#include "services/web/QaTools.h"
#include "services/web/WebServices.h"

namespace Brackenfold::Http {

using platform::Log;
using platform::net::HttpOperation;

std::string HttpPasswordRequest::inputText() const {
    if (_inputField) return _inputField->text();
    if (_inputFieldUI) return _inputFieldUI->text();
    return "";
}

void HttpPasswordRequest::SetinputText(const std::string& text) {
    if (_inputField) _inputField->SetText(text);
    if (_inputFieldUI) _inputFieldUI->SetText(text);
}

void HttpPasswordRequest::Awake() {
    if (!_acceptButton) return;
    Listen(_acceptButton->onClick(), [this] { OnButtonClick(); });
}

void HttpPasswordRequest::OnButtonClick() {
    if (!HttpRequestCore::Instance()) return;
    const std::string text = inputText();
    if (!text.empty()) RedeemCheat(text);
}

// The pattern needs a blank after the code: "abc 1 2" gives "abc" and "1 2", and "abc " gives
// "abc" with an empty parameter. "abc" alone and "a.b 1" do not match and come back whole, with no
// parameter.
std::pair<std::string, std::optional<std::string>> HttpPasswordRequest::SplitCode(const std::string& text) {
    static const platform::Regex pattern(R"(^([a-zA-ZñÑ0-9\-_@]*)\s+(.*))");
    const platform::Regex::Match match = pattern.FirstMatch(text);
    if (!match.Success) return {text, std::nullopt};
    return {match.Groups[1].Value, match.Groups[2].Value};
}

void HttpPasswordRequest::RedeemCheat(const std::string& text) {
    const auto [code, parameter] = SplitCode(text);
    CallSafeCodeCheat(platform::ToLowerInvariant(code), QaTools::CleanParameters(parameter.value_or("")));
}

std::string HttpPasswordRequest::ClaimId() {
    // Asked anew on each claim, so when the answer changes, the next claim carries the other kind
    // of id.
    if (!CCPA::isMinor()) return platform::device::DeviceInfo::UniqueIdentifier();
    std::string id = platform::Preferences::GetString(InstallIdKey, "");
    if (id.empty()) {
        id = platform::Guid::NewGuid().ToString();
        platform::Preferences::SetString(InstallIdKey, id);
    }
    return id;
}

void HttpPasswordRequest::CallSafeCodeCheat(const std::string& cheat, const std::string& parameters) {
    HttpRequestCore* core = HttpRequestCore::Instance();
    if (!core) return;
    const std::optional<std::string> url = WebServices::Endpoint(RewardsSetting, RewardsPath);
    if (!url) return;
    // The server reads "reward" escaped once more than the form does.
    const HttpRequestCore::Parameters form = {{"uuid", ClaimId()}, {"reward", platform::net::Url::Escape(platform::ToLowerInvariant(cheat))}};
    // Both strings are captured by value because the callback runs after this call has returned
    // and its references have ended.
    core->HTTPPOST(*url, form, [cheat, parameters](const HttpOperation& request) { OnSuccess(request, cheat, parameters); });
}

void HttpPasswordRequest::OnSuccess(const HttpOperation& request, const std::string& cheat, const std::string& parameters) {
    if (!request.Done()) {
        OnFailCheat.Raise(nullptr);
        return;
    }
    // A reply that could not be fetched has no body, and falls through to the remote-cheats server.
    const std::string& body = request.Result().body;
    std::string error;
    const std::optional<RewardResponse> reply = RewardResponseParser::ParseData(body, error);
    // The parser sets an error just for a body that is not a JSON object. That path ends here,
    // without an event and without asking the second server.
    if (!error.empty()) {
        Log::Error(Log::Quote(error));
        Log::Error(Log::Quote(body));
        return;
    }
    // No reply and no error means an empty body, the case of a failed fetch.
    if (!reply) {
        Log::Error("Cheats server response invalid");
        Log::Error(Log::Quote(body));
        CallVuvodCheat(platform::ToLowerInvariant(cheat), parameters);
        return;
    }
    // Tests presence, not length: "bundles": [] counts as granted and keeps the code from the
    // second server.
    if (reply->bundles) {
        Log::Info("Success");
        OnSuccessCheat.Raise(*reply);
        return;
    }
    CallVuvodCheat(platform::ToLowerInvariant(cheat), parameters);
}

void HttpPasswordRequest::CallVuvodCheat(const std::string& cheat, const std::string& parameters) {
    // The code doubles as the name it is counted under. While no QA tools are installed,
    // RedeemCode calls the failure callback at once.
    QaTools::RedeemCode(cheat, parameters, cheat, [] { OnFailCheat.Raise(nullptr); });
}

void HttpPasswordRequest::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_acceptButton", _acceptButton);
    reader.ReadRef("_inputField", _inputField);
    reader.ReadRef("_inputFieldUI", _inputFieldUI);
    reader.ReadEvent("OnRequestSuccess", OnRequestSuccess);
    reader.ReadEvent("OnRequestError", OnRequestError);
}

void HttpPasswordRequest::ResetStatics() {
    OnSuccessCheat.Clear();
    OnFailCheat.Clear();
}

bool PasswordsControllerBase::IsCheat(const std::string& code) const {
    // SendReward passes the code as typed, before the lower-casing in RedeemCheat: with "abc" on
    // the list, a typed "ABC" is not local and gets claimed.
    for (const std::string& c : cheats)
        if (c == code) return true;
    return false;
}

void PasswordsControllerBase::Deserialize(platform::SceneReader& reader) {
    HttpPasswordRequest::Deserialize(reader);
    reader.Read("cheats", cheats);
}

NH_REGISTER_COMPONENT(HttpPasswordRequest);

}  // namespace Brackenfold::Http
