/*
 * Runs the support screen and builds the mail that the player sends from it. Start fills the id
 * and version texts and keeps the version for the subject; OnEnable shows the address for the
 * player's age group. SendEmail opens the mail link at once or, for a minor, goes through a popup
 * whose callback opens the same link. SendMailTo reads address, inquiry kind and device facts at
 * the moment of sending. Start has to run before that, or the subject lacks the version.
 */
#include "services/support/ContactHelp.h"

#include <cctype>
#include <vector>

#include "core/time/TimeTravelerController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Links.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/net/Url.h"
#include "platform/system/Log.h"
using platform::Log;
#include "platform/system/NumberFormat.h"
#include "platform/ui/Text.h"
#include "services/analytics/CCPA.h"
#include "services/consent/OutOfAppPopup.h"
#include "services/rateme/RateMeManager.h"
#include "shell/localization/LanguageDetect.h"
#include "shell/localization/Localization.h"

const SupportSettings* SupportSettings::Get() {
    const auto* settings = platform::Resources::Load<SupportSettings>(ResourcePath);
    if (!settings) Log::Error(std::string("[ContactHelp] No support addresses: the setting \"") + ResourcePath + "\" is missing.");
    return settings;
}

// With no settings the result is an empty string, so the error logged by Get is the only sign of
// the difference between a missing setting and a blank address.
std::string SupportSettings::AddressFor(bool minor) {
    const SupportSettings* settings = Get();
    if (!settings) return {};
    return minor ? settings->minorsSupportAddress : settings->supportAddress;
}

void SupportSettings::Read(const platform::AssetReader& reader) {
    reader.Read("supportAddress", supportAddress);
    reader.Read("minorsSupportAddress", minorsSupportAddress);
}

const char* ToString(EInquiryHelp inquiry) {
    switch (inquiry) {
        case EInquiryHelp::None: return "None";
        case EInquiryHelp::Bug: return "Bug";
        case EInquiryHelp::Purchase: return "Purchase";
        case EInquiryHelp::Suggestion: return "Suggestion";
        case EInquiryHelp::Other: return "Other";
    }
    return "None";
}

// The counter grows by one per pick while the list shrinks, so the index skips ahead and wraps
// around. "ab-cd" picks a (0 % 5), the dash (1 % 4), d (2 % 3), c (3 % 2) and b (4 % 1), giving
// "adcb". A dash still uses up a pick, so removing the dashes beforehand would give other ids. An
// empty identifier gives an empty id.
std::string ContactHelp::SupportId(const std::string& deviceId) {
    std::vector<char> left(deviceId.begin(), deviceId.end());
    std::string id;
    for (size_t counter = 0; !left.empty(); ++counter) {
        const size_t index = counter % left.size();
        if (left[index] != '-') id += left[index];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return id;
}

// A mailto link does not treat "+" as a blank, so form escaping alone would show plus signs
// between the words of the mail. "a b+c" goes through "a+b%2Bc" to "a%20b%2Bc".
std::string ContactHelp::MyEscapeURL(const std::string& text) {
    // Form escaping writes a blank as "+" and a literal "+" as "%2B", so turning every "+" into "%20"
    // afterwards keeps the player's plus signs.
    const std::string escaped = platform::net::Url::EscapeForm(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

void ContactHelp::Start() {
    if (auto* version = platform::Resources::Load<platform::TextAsset>("GameVersion")) versionToShow = version->text;
    userID = SupportId(platform::device::DeviceInfo::UniqueIdentifier());
    if (userIDText) userIDText->SetText("ID: " + userID);
    if (gameVersionText) gameVersionText->SetText(versionToShow);
}

void ContactHelp::OnEnable() {
    if (mailTitle) mailTitle->SetText(SupportSettings::AddressFor(CCPA::isMinor()));
}

void ContactHelp::SetInquiry(int inquiry) {
    // The number comes from scene data or a button argument, so it is checked before the cast: 0
    // to 4 pass, while -1 or 5 leaves the earlier kind in place.
    if (inquiry < 0 || inquiry > static_cast<int>(EInquiryHelp::Other)) {
        Log::Error("[ContactHelp] No inquiry kind " + std::to_string(inquiry) + "; the kind stays " + ::ToString(inquiryType) + ".");
        return;
    }
    inquiryType = static_cast<EInquiryHelp>(inquiry);
}

void ContactHelp::SendEmail() {
    if (CCPA::isMinor()) ShowOutAppPopup();
    else SendMailTo();
}

void ContactHelp::ShowOutAppPopup() {
    // The popup may outlive this screen, so the callback holds a Ref and tests it instead of using
    // a bare this pointer.
    platform::Ref<ContactHelp> self(this);
    auto send = [self] {
        if (self) self->SendMailTo();
    };
    // A popup that still exists is reused. Without a route, a message key or a loadable template
    // there is nothing to confirm with, and the mail opens directly so that the button still
    // responds; an empty title does not count as missing.
    if (!popup) {
        if (outAppPopupRoute.empty() || outAppMessage.empty()) {
            SendMailTo();
            return;
        }
        auto* original = platform::Resources::Load<platform::GameObjectTemplate>(outAppPopupRoute);
        popup = original ? platform::Instantiate(original) : nullptr;
        if (!popup) {
            SendMailTo();
            return;
        }
    }
    // The template decides which popup this is: each kind takes the callback its own way, and an
    // object with neither component falls back to the mail.
    if (auto* message = popup->GetComponent<OutAppMessage>()) {
        message->SetMessageSimple(Lexmere::Localization::Get(outAppMessage), send, Lexmere::Localization::Get(outAppTitle));
        popup->SetActive(true);
    } else if (auto* panel = popup->GetComponent<OutOfAppPopup>()) {
        panel->Show(send);
    } else {
        SendMailTo();
    }
}

std::string ContactHelp::Subject() const {
    std::string subject = platform::device::DeviceInfo::ProductName() + " - :" + versionToShow;
    if (inquiryType != EInquiryHelp::None) {
        std::string kind = ::ToString(inquiryType);
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& c : kind) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        subject += " - " + kind;
    }
    return subject;
}

std::string ContactHelp::Body() const {
    using platform::device::DeviceInfo;
    // Empty when the player never picked a language, so the language line then ends in "::".
    const std::string selected = platform::Preferences::HasKey(Lexmere::Localization::SelectedLanguageKey)
                                     ? platform::Preferences::GetString(Lexmere::Localization::SelectedLanguageKey)
                                     : std::string();
    // A missing age reads as 0 and therefore counts as young. This is a separate test from
    // CCPA::isMinor, and the two can differ for the same player.
    const bool young = platform::Preferences::GetInt("PlayerAge", 0) < 16;
    std::string body =
        "The next information will help us understand your issue. You can delete any information that you don't feel "
        "comfortable sharing.\r\n\r\n";
    // Lines end in CR LF, the line break that mailto bodies use.
    body += "System: " + DeviceInfo::Model() + " - " + DeviceInfo::OperatingSystem() + "\r\n";
    body += "Language: " + Lexmere::LanguageDetect::GetISODevice() + "::" + Lexmere::LanguageDetect::GetISODetected() + "::" + selected + "\r\n";
    body += "Battery Level: " + platform::ToString(DeviceInfo::BatteryLevel() * 100.0f) + (young ? " -" : " +") + "\r\n";
    // The mark follows the number with no separator, so an empty mark leaves just the memory size.
    body += "Memory: " + std::to_string(DeviceInfo::SystemMemorySizeMB()) + Brackenfold::TimeManager::TimeTravelerController::Mark() + "\r\n\r\n";
    body += "Please make sure to check your Spam folder in case you don\u2019t hear from us soon.";
    return body;
}

void ContactHelp::SendMailTo() {
    const std::string address = SupportSettings::AddressFor(CCPA::isMinor());
    // Each value is escaped on its own and the separators are added afterwards, so a "&" or "?"
    // inside the subject or body cannot end its field early.
    platform::device::Links::Open("mailto:" + MyEscapeURL(address) + "?subject=" + MyEscapeURL(Subject()) + "&body=" + MyEscapeURL(Body()));
}

void ContactHelp::Deserialize(platform::SceneReader& reader) {
    reader.Read("GameName", GameName);
    reader.ReadRef("userIDText", userIDText);
    reader.ReadRef("gameVersionText", gameVersionText);
    reader.ReadRef("mailTitle", mailTitle);
    reader.Read("outAppPopupRoute", outAppPopupRoute);
    reader.Read("outAppMessage", outAppMessage);
    reader.Read("outAppTitle", outAppTitle);
    int inquiry = 0;
    // Goes through the checked overload; when the scene has no such entry, the kind keeps its
    // default None.
    if (reader.Read("inquiryType", inquiry)) SetInquiry(inquiry);
}

NH_REGISTER_ASSET(SupportSettings);
NH_REGISTER_COMPONENT(ContactHelp);
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("ContactHelp", "SendEmail", &ContactHelp::SendEmail);
    // SetInquiry is overloaded, so the cast is what picks the int version for calls by name.
    platform::ComponentRegistry::RegisterMethod("ContactHelp", "SetInquiry", static_cast<void (ContactHelp::*)(int)>(&ContactHelp::SetInquiry),
                                                {{"inquiry", platform::ArgType::Int, {}}});
});
