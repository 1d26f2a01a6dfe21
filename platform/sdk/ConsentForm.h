#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/StandIn.h"

namespace platform::sdk {

// The consent-form service's own status values, in its order.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
std::string ConsentStatusName(ConsentStatus status);

struct ConsentError {
    int code = 0;
    std::string message;
};

// The advertising consent-form service: the consent status, whether a form is available, the consent
// form and the privacy-options form. Answers arrive on the main thread. Tests script "Update",
// "LoadForm" and "ShowForm" and set the status the player's answer leaves behind.
class ConsentForm : public StandIn {
public:
    using Callback = std::function<void(const std::optional<ConsentError>&)>;
    static ConsentForm& Get();

    // Refreshes the consent information; the answer carries an error on failure.
    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Callback onDone);
    ConsentStatus Status() const;
    bool IsConsentFormAvailable() const;
    bool CanRequestAds() const;
    bool PrivacyOptionsRequired() const;
    // Loads and shows the consent form when consent is required; answers when it is dismissed.
    void LoadAndShowConsentFormIfRequired(Callback onDone);
    void ShowPrivacyOptionsForm(Callback onDone);
    void ResetConsent();

    // ---- for tests ----
    void SetStatus(ConsentStatus status);
    void SetFormAvailable(bool available);
    void SetPrivacyOptionsRequired(bool required);
    // The status the player's answer in a shown form leaves (default Obtained).
    void SetStatusAfterForm(ConsentStatus status);
    int FormsShown() const;

    void Reset() override;

private:
    ConsentForm() : StandIn("ConsentForm") {}
    void Respond(const char* operation, Callback onDone, bool showsForm);
    mutable std::mutex _mutex;
    ConsentStatus _status = ConsentStatus::Unknown;
    ConsentStatus _afterForm = ConsentStatus::Obtained;
    bool _formAvailable = false;
    bool _privacyOptionsRequired = false;
    int _formsShown = 0;
};

}  // namespace platform::sdk
