#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// The settings screen's privacy buttons: at most one shows. An adult whose advertising consent was obtained
// gets the consent form's privacy options; otherwise the California do-not-sell button shows for a US
// store (or an unknown one), and never for a minor.
class ShowCCPAOrUMP : public platform::Behaviour {
public:
    static constexpr const char* CountryCurrencyCodeKey = "CountryCurrencyCode";
    static constexpr const char* NoCountryCode = "nan";
    static constexpr const char* QAPlayingKey = "IsQAPlaying";
    static constexpr const char* ResetMessage = "In order to apply your privacy choices, the game will now reset.";

    platform::Ref<platform::GameObject> _doNotSellMyDataButton;
    platform::Ref<platform::GameObject> _privacyOptionsButton;

    // The privacy-options button: the consent-form service's privacy-options form.
    void OpenPrivacyOptionsSettings();
    // The do-not-sell button: the California dialog, whose "Opt Out" opts out and "Return to Settings"
    // opts back in.
    void OpenDoNotSellMyDataSettings();
    // Stores the CCPA opt-out (`value` false opts out); an opt-out then tells the player the game resets,
    // and its "Ok" quits, so every service starts again under the new choice.
    static void SetCCPATracking(bool value);
    static void QuitApp();
    // The California dialog's message, naming the privacy policy's address.
    static std::string DoNotSellMessage(const std::string& privacyPolicyUrl);

    void Deserialize(platform::SceneReader& reader) override;
    void OnEnable() override;
};
