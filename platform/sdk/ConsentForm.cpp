/*
 * Answers consent requests from scripted results and keeps the consent state that the game reads
 * between them. The three request methods record the call and go through Respond, which turns one
 * scripted answer into a main-thread callback. The status changes through a form shown
 * successfully, ResetConsent, or the test setters and Reset; a successful update leaves it as it
 * was. All state sits behind one mutex.
 */
#include "platform/sdk/ConsentForm.h"

#include "platform/system/NumberFormat.h"

namespace platform::sdk {

std::string ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

ConsentForm& ConsentForm::Get() {
    static ConsentForm instance;
    return instance;
}

// The scripted answer is taken when the request is made, not when it is delivered, so answers pair
// with requests in call order whatever their delays.
void ConsentForm::Respond(const char* operation, Callback onDone, bool showsForm) {
    Answer a = Answers().Next(operation);
    std::optional<ConsentError> error;
    if (!a.success) error = ConsentError{a.code, a.message};
    Deliver(operation, CallbackThread::Main, [this, error, showsForm, onDone = std::move(onDone)] {
        if (!error && showsForm) {
            // The lock ends before onDone runs, because the callback may well ask for Status or
            // CanRequestAds, and the mutex is not recursive.
            std::lock_guard lock(_mutex);
            ++_formsShown;
            // Read at delivery, so SetStatusAfterForm still counts while the form is pending;
            // until then Status gives the old value.
            _status = _afterForm;
        }
        if (onDone) onDone(error);
    }, a.delaySeconds);
}

void ConsentForm::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Callback onDone) {
    Record("RequestConsentInfoUpdate", {ToString(tagForUnderAgeOfConsent)});
    Respond("Update", std::move(onDone), false);
}

ConsentStatus ConsentForm::Status() const {
    std::lock_guard lock(_mutex);
    return _status;
}

bool ConsentForm::IsConsentFormAvailable() const {
    std::lock_guard lock(_mutex);
    return _formAvailable;
}

bool ConsentForm::CanRequestAds() const {
    std::lock_guard lock(_mutex);
    return _status == ConsentStatus::Obtained || _status == ConsentStatus::NotRequired;
}

bool ConsentForm::PrivacyOptionsRequired() const {
    std::lock_guard lock(_mutex);
    return _privacyOptionsRequired;
}

void ConsentForm::LoadAndShowConsentFormIfRequired(Callback onDone) {
    Record("LoadAndShowConsentFormIfRequired");
    bool show;
    {
        std::lock_guard lock(_mutex);
        show = _status == ConsentStatus::Required && _formAvailable;
    }
    // The choice is fixed at call time. Without a form to show, the request uses up a "LoadForm"
    // answer, and its success changes neither the status nor the count.
    Respond(show ? "ShowForm" : "LoadForm", std::move(onDone), show);
}

void ConsentForm::ShowPrivacyOptionsForm(Callback onDone) {
    Record("ShowPrivacyOptionsForm");
    Respond("ShowForm", std::move(onDone), true);
}

void ConsentForm::ResetConsent() {
    Record("ResetConsent");
    std::lock_guard lock(_mutex);
    // Form availability, the privacy-options flag and the count of shown forms survive this; Reset
    // clears them too.
    _status = ConsentStatus::Unknown;
}

void ConsentForm::SetStatus(ConsentStatus status) {
    std::lock_guard lock(_mutex);
    _status = status;
}
void ConsentForm::SetFormAvailable(bool available) {
    std::lock_guard lock(_mutex);
    _formAvailable = available;
}
void ConsentForm::SetPrivacyOptionsRequired(bool required) {
    std::lock_guard lock(_mutex);
    _privacyOptionsRequired = required;
}
void ConsentForm::SetStatusAfterForm(ConsentStatus status) {
    std::lock_guard lock(_mutex);
    _afterForm = status;
}
int ConsentForm::FormsShown() const {
    std::lock_guard lock(_mutex);
    return _formsShown;
}

void ConsentForm::Reset() {
    StandIn::Reset();
    std::lock_guard lock(_mutex);
    _status = ConsentStatus::Unknown;
    _afterForm = ConsentStatus::Obtained;
    _formAvailable = false;
    _privacyOptionsRequired = false;
    _formsShown = 0;
}

}  // namespace platform::sdk
