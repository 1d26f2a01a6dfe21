/*
 * Takes a code typed into a text field, sorts it against local lists, and posts a claim when no
 * list knows it. The input field hands such a code to the shared VuvodNetActions instance, which
 * builds the form and sends it through the scene's request core. The reply comes back to a static
 * callback, is parsed by NetState and is raised as an event that the input field listens for. The
 * two components are thus joined only by static state: the instance and NetState's events.
 */
#include "services/web/VuvodNetInputField.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Format.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/SecureRandom.h"
#include "platform/system/TextCase.h"
#include "platform/ui/InputField.h"
#include "services/analytics/BFAnalyticsAdapter.h"
#include "services/crosspromo/VuvodCrossActions.h"
#include "services/web/CodeSettings.h"
#include "services/web/HttpRequestCore.h"
#include "services/web/WebServices.h"

namespace Brackenfold::NetPromo {

using platform::Log;

// ---- NetState ----

void NetState::SuccesfullCall(const std::string& response) {
    Log::Info(platform::Format("WWW Succes: {0}", Log::Quote(response)));
    // A reply can be valid JSON and still be dropped here: an array or a bare text has no members
    // to look up below.
    const std::optional<platform::Json> data = platform::TryParseJson(response);
    if (!data || !data->is_object()) {
        Log::Error("[NetState] The promo reply is not a JSON object; it is dropped.");
        return;
    }
    Reward reward;
    // Each pair ties a JSON member to the field it fills. The first pair is spelled out because
    // the list's type is deduced from it; the bare braces after it convert to that type.
    for (auto [member, field] : {std::pair{"slug", &reward.slug}, {"game", &reward.game}, {"token", &reward.token},
                                 {"status", &reward.status}, {"created", &reward.created}, {"reply", &reward.reply}})
        *field = platform::Read<std::string>(*data, member);
    // A missing or mistyped list leaves the bundles empty, and an item that is no object is
    // skipped: [{"reward_type": "gems", "quantity": 50}, 3] gives one bundle.
    if (const platform::Json* bundles = platform::FindMember(*data, "bundles"); bundles && bundles->is_array())
        for (const platform::Json& item : *bundles)
            if (item.is_object()) reward.bundles.push_back({platform::Read<std::string>(item, "reward_type"), platform::Read<int>(item, "quantity")});
    // Listeners get a reference to a local, so one that needs the reward later must copy it.
    if (!SuccesfullPromoEvent.Empty()) SuccesfullPromoEvent.Raise(reward);
}

void NetState::FailedCall(const std::string& error) {
    Log::Error(platform::Format("WWW Error: {0}", Log::Quote(error)));
    if (!FailedPromoEvent.Empty()) FailedPromoEvent.Raise(error);
}

std::string NetState::SlugKey(const std::string& text) {
    std::string key;
    for (char c : platform::ToLowerInvariant(text))
        if (c != ' ') key += c;
    return key;
}

// ---- VuvodNetActions ----

void VuvodNetActions::Awake() {
    // A later component leaves the first one in place.
    if (!instance) instance = this;
}

void VuvodNetActions::OnDestroy() {
    // Destroying a duplicate must not clear the reference to the first one. Nothing here passes
    // the role on to another component that is still alive.
    if (instance.Get() == this) instance = nullptr;
}

std::string VuvodNetActions::RandomClaimId() {
    // From the system's random source, so a seeded run's draws stay as they were.
    auto piece = [] {
        uint8_t bytes[4];
        platform::SecureRandom::Fill(bytes, sizeof bytes);
        const uint32_t value = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
        // The remainder is 0 to 8999, so a piece always has four digits and no leading zero: 12345
        // leaves 3345 and gives "4345".
        return std::to_string(1000 + value % 9000);
    };
    return piece() + "-" + piece() + "-" + piece() + piece() + piece() + "-" + piece() + piece();
}

// Every precondition is checked before the form is built, so a claim is sent whole or not at all.
void VuvodNetActions::CallPromoCode(const std::string& promoCode) {
    if (promoCode.empty()) return;
    auto* cross = Brackenfold::CrossPromotion::VuvodCrossActions::instance();
    const std::string gameName = cross ? cross->GameName() : std::string();
    if (gameName.empty()) return;
    Brackenfold::Http::HttpRequestCore* core = Brackenfold::Http::HttpRequestCore::Instance();
    if (!core) return;
    const std::optional<std::string> url = Brackenfold::Http::WebServices::Endpoint(Brackenfold::Http::WebServices::WebHost, NetState::REWARD_URL);
    if (!url) return;
    // The id is drawn anew on each call, so claiming the same code twice sends two different ids.
    const Brackenfold::Http::HttpRequestCore::Parameters form = {{"uuid", RandomClaimId()}, {"reward", promoCode}, {"gameName", gameName}};
    // The callback is static and captures nothing, so handling the reply does not need this
    // component to be alive still.
    core->HTTPPOST(*url, form, &OnPromoLoad);
}

void VuvodNetActions::OnPromoLoad(const platform::net::HttpOperation& request) {
    using Kind = platform::net::HttpResultKind;
    const platform::net::HttpResult& result = request.Result();
    if (result.kind == Kind::ConnectionError || result.kind == Kind::ProtocolError) return;
    NetState::SuccesfullCall(result.body);
}

// ---- VuvodNetInputField ----

void VuvodNetInputField::Awake() {
    // The events are shared by all fields, so each listening field shows a reply, whichever of
    // them sent the claim.
    Listen(NetState::SuccesfullPromoEvent, [this](const Reward& reward) { OnRewardSuccess(reward); });
    Listen(NetState::FailedPromoEvent, [this](const std::string& text) { OnRewardFailed(text); });
}

void VuvodNetInputField::OnEnable() { Show(""); }

platform::RichInputField* VuvodNetInputField::Field() {
    // A reference set in the scene wins; otherwise the component is looked up once and kept. The
    // result can still be null, which Typed reads as empty text and Show ignores.
    if (!_inputField) _inputField = GetComponent<platform::RichInputField>();
    return _inputField.Get();
}

std::string VuvodNetInputField::Typed() {
    platform::RichInputField* field = Field();
    return field ? field->text() : std::string();
}

void VuvodNetInputField::Show(const std::string& text) {
    if (platform::RichInputField* field = Field()) field->SetText(text);
}

void VuvodNetInputField::CallPromoCode() {
    if (!VuvodNetActions::instance) return;
    // The text is copied before Show can overwrite it.
    const std::string typed = Typed();
    // Secret codes are tested first, so a code in both lists counts as a secret. Neither kind is
    // posted.
    if (IsGameSecret()) {
        BFAnalyticsAdapter::SendEvent("Secret:_" + typed);
    } else if (IsCheat()) {
        BFAnalyticsAdapter::SendEvent("Cheater", {{"Code", typed}});
        Show("Cheater cheater!");
    } else {
        VuvodNetActions::instance->CallPromoCode(typed);
    }
}

bool VuvodNetInputField::IsGameSecret() {
    const std::string typed = Typed();
    for (const SecretPassword& key : secretKeys)
        if (platform::EqualsIgnoreCase(key.secret, typed)) return true;
    return false;
}

bool VuvodNetInputField::IsCheat() {
    const std::string typed = Typed();
    // Unlike the secrets, letter case counts: "ABC" does not match a listed "abc".
    for (const std::string& code : Brackenfold::Http::CodeSettings::CheaterCodes())
        if (code == typed) return true;
    return false;
}

void VuvodNetInputField::OnRewardSuccess(const Reward& reward) {
    Log::Info("Reward: " + reward.game);
    // The expected name comes from CodeSettings, while the claim was posted with the name from
    // VuvodCrossActions.
    Show(reward.game != Brackenfold::Http::CodeSettings::PromoGameName() ? "Wrong game!" : reward.reply);
}

void VuvodNetInputField::OnRewardFailed(const std::string&) {
    Show("u.u");
    StartCoroutine(Shake());
}

platform::Routine VuvodNetInputField::Shake() {
    for (float t = 0; t < 0.5f; t += 0.03f) co_await platform::WaitForSeconds{0.03f};
}

void VuvodNetInputField::Deserialize(platform::SceneReader& reader) {
    reader.ForEachRecord("secretKeys", [this](platform::SceneReader& r) {
        // A fresh key for each record keeps values of one record from carrying over into the next.
        SecretPassword key;
        r.Read("secret", key.secret);
        r.Read("roomID", key.roomID);
        r.Read("secretID", key.secretID);
        r.Read("itemIDs", key.itemIDs);
        r.Read("answer", key.answer);
        secretKeys.push_back(std::move(key));
    });
    reader.ReadRef("_inputField", _inputField);
}

NH_REGISTER_COMPONENT(VuvodNetActions);
NH_REGISTER_COMPONENT(VuvodNetInputField);
// The method is registered under a text, which renaming the C++ method does not change. The plus
// sign turns the lambda into a plain function pointer.
NH_STATIC_INIT(+[] { platform::ComponentRegistry::RegisterMethod("VuvodNetInputField", "CallPromoCode", &VuvodNetInputField::CallPromoCode); });

}  // namespace Brackenfold::NetPromo
