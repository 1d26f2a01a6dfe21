#pragma once
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class TextGraphic;
}  // namespace platform

// The support addresses, a setting at "Settings/Support": minors write to their own.
class SupportSettings : public platform::Asset {
public:
    static constexpr const char* ResourcePath = "Settings/Support";
    std::string supportAddress;
    std::string minorsSupportAddress;
    // The loaded setting; null (logged) when there is none.
    static const SupportSettings* Get();
    // The address for this player.
    static std::string AddressFor(bool minor);
    void Read(const platform::AssetReader& reader) override;
};

enum class EInquiryHelp { None = 0, Bug = 1, Purchase = 2, Suggestion = 3, Other = 4 };
const char* ToString(EInquiryHelp inquiry);

// The support screen: the player's support id and the game version, the address to write to, and the mail
// app opened with a message that carries device, language and game facts. A minor first confirms leaving
// the app. The screen's buttons call its operations.
class ContactHelp : public platform::Behaviour {
public:
    std::string GameName;
    platform::Ref<platform::TextGraphic> userIDText;
    platform::Ref<platform::TextGraphic> gameVersionText;
    platform::Ref<platform::TextGraphic> mailTitle;
    platform::Ref<platform::GameObject> popup;
    std::string outAppPopupRoute;
    std::string outAppMessage;
    std::string outAppTitle;
    std::string userID;
    std::string versionToShow;
    EInquiryHelp inquiryType = EInquiryHelp::None;

    // The support id made from a device identifier: the characters picked in a fixed walk, "-" dropped.
    static std::string SupportId(const std::string& deviceId);
    // Escaped for a URL, with blanks as "%20" (a literal "+" stays "%2B").
    static std::string MyEscapeURL(const std::string& text);
    std::string Subject() const;
    std::string Body() const;

    void SetInquiry(int inquiry);
    void SetInquiry(EInquiryHelp inquiry) { inquiryType = inquiry; }
    void SendEmail();
    void ShowOutAppPopup();
    void SendMailTo();

    void Start() override;
    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;
};
