#include "app/HeadlessPlayer.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/input/Input.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/system/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "services/consent/AgeGateNumpad.h"
#include "services/consent/GDPRPopUp.h"

namespace nookhaven {

namespace {
using platform::Log;
using platform::sdk::ConsentStatus;

// The consent-form service's own record of the answer, kept between runs.
constexpr const char* kConsentRecord = "HeadlessPlayer.ConsentStatus";
// Seconds between two taps, and taps on one button before it is pressed directly.
constexpr double kTapInterval = 0.25;
constexpr int kTapsBeforePress = 4;

struct State {
    HeadlessPlayer::Choices choices;
    double nextTap = 0;
    platform::Ref<platform::Button> lastButton;
    int tapsOnLast = 0;
    bool gdprLogged = false, ageLogged = false;
};

void Tap(State& s, platform::Button* button, const std::string& what) {
    if (s.lastButton.Get() == button) ++s.tapsOnLast;
    else s.tapsOnLast = 1;
    s.lastButton = button;
    if (s.tapsOnLast > kTapsBeforePress) {
        Log::Warning("[HeadlessPlayer] A tap on " + what + " did not land; pressing it directly.");
        button->Press();
        s.tapsOnLast = 0;
        return;
    }
    auto* rect = dynamic_cast<platform::RectTransform*>(button->transform());
    if (!rect) {
        button->Press();
        return;
    }
    auto c = rect->GetWorldCorners();
    platform::Vector3 centre = (c[0] + c[2]) * 0.5f;
    platform::Input::QueueTap(platform::RectTransformUtility::WorldToScreenPoint(nullptr, centre));
}

void Play(State& s) {
    const double now = platform::Engine::Get().TimeData().unscaledTime;
    if (now < s.nextTap) return;
    s.nextTap = now + kTapInterval;

    for (GDPRPopUp* gdpr : platform::Engine::Get().FindObjectsOfType<GDPRPopUp>()) {
        if (!gdpr->IsGDPROn()) continue;
        auto* accept = gdpr->GetComponentInChildren<platform::Button>();
        if (!accept) continue;
        if (!s.gdprLogged) Log::Info("[HeadlessPlayer] The GDPR notice is shown: tapping \"" + accept->gameObject()->Name() + "\".");
        s.gdprLogged = true;
        Tap(s, accept, "the GDPR notice");
        return;
    }
    AgeGateNumpad* gate = platform::Engine::Get().FindObjectOfType<AgeGateNumpad>();
    if (!gate) return;
    if (!s.ageLogged) Log::Info("[HeadlessPlayer] The age gate is shown: entering the age " + std::to_string(s.choices.age) + ".");
    s.ageLogged = true;
    // The gate keeps the last two digits typed: type the age digit by digit, clearing anything else first.
    const std::string digits = std::to_string(s.choices.age);
    if (gate->ageInt == s.choices.age) {
        if (gate->okButton) Tap(s, gate->okButton.Get(), "the age gate's OK");
        return;
    }
    const bool onTrack = gate->ageInt == 0 || (digits.size() == 2 && gate->ageInt == digits[0] - '0');
    if (!onTrack) {
        if (gate->backButton) Tap(s, gate->backButton.Get(), "the age gate's back key");
        return;
    }
    const char next = digits[gate->ageInt == 0 ? 0 : 1];
    const size_t index = static_cast<size_t>(next - '0');
    if (index < gate->numPadButtons.size() && gate->numPadButtons[index])
        Tap(s, gate->numPadButtons[index].Get(), std::string("the digit ") + next);
}
}  // namespace

void HeadlessPlayer::Install(const Choices& choices) {
    // A new world resets the services' stand-ins: make it first, so the script below stays.
    platform::Engine& engine = platform::Engine::Get();
    auto& form = platform::sdk::ConsentForm::Get();
    const std::string record = platform::Preferences::GetString(kConsentRecord, "");
    form.SetStatus(record == "Obtained" ? ConsentStatus::Obtained : ConsentStatus::Required);
    form.SetFormAvailable(true);
    form.SetStatusAfterForm(choices.acceptConsent ? ConsentStatus::Obtained : ConsentStatus::Required);
    Log::Info(std::string("[HeadlessPlayer] Plays as a player aged ") + std::to_string(choices.age) + " who " +
              (choices.acceptConsent ? "accepts" : "declines") + " the advertising consent form" +
              (record.empty() ? "." : " (answered before: " + record + ")."));

    auto state = std::make_shared<State>();
    state->choices = choices;
    // After Update and the tweens, like a player reacting to what this frame shows.
    engine.AddPhaseHook(platform::FramePhase::AfterUpdate, [state] { Play(*state); }, 100);
}

void HeadlessPlayer::Remember() {
    const ConsentStatus status = platform::sdk::ConsentForm::Get().Status();
    if (status == ConsentStatus::Obtained) platform::Preferences::SetString(kConsentRecord, "Obtained");
}

}  // namespace nookhaven
