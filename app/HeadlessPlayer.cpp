#include "app/HeadlessPlayer.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <unordered_set>
#include <vector>

#include "economy/currencies/EconomyManager.h"
#include "hotel/drops/Drop.h"
#include "hotel/guests/GuestController.h"
#include "hotel/special/SpecialGuestController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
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

// Margin of the screen, in pixels, inside which a drop counts as in view.
constexpr float kViewMargin = 40;

struct State {
    HeadlessPlayer::Choices choices;
    double nextTap = 0;
    platform::Ref<platform::Button> lastButton;
    int tapsOnLast = 0;
    bool gdprLogged = false, ageLogged = false;
    // The inn: the guests seen walking it, the economy's figures when it started, the next progress line.
    std::vector<platform::Ref<Wadewell::GuestController>> guests;
    std::vector<platform::Ref<Wadewell::SpecialGuestController>> visitors;
    bool economyStarted = false;
    double startCoins = 0, startReputation = 0;
    double nextProgress = 0;
    HeadlessPlayer::Inn inn;
    // A one-finger drag in progress (step 0: none): from, to, and the frames it takes.
    int panStep = 0;
    platform::Vector2 panFrom, panTo;
};
std::shared_ptr<State> gState;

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

// Fingers of the player's drags, apart from its taps.
constexpr int kPanFinger = 7;
constexpr int kPanFrames = 6;

// Moves the drag on by one frame; false when no drag is in progress.
bool Pan(State& s) {
    if (s.panStep == 0) return false;
    const float t = static_cast<float>(s.panStep) / kPanFrames;
    const platform::Vector2 at = s.panFrom + (s.panTo - s.panFrom) * t;
    if (s.panStep < kPanFrames) {
        platform::Input::QueueTouchMove(kPanFinger, at);
        ++s.panStep;
    } else {
        platform::Input::QueueTouchEnd(kPanFinger, s.panTo);
        s.panStep = 0;
    }
    return true;
}

// Starts dragging the view towards a point off screen, by at most a third of the screen.
void PanTowards(State& s, platform::Vector2 offScreen) {
    const platform::Vector2 centre(platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f);
    platform::Vector2 towards = offScreen - centre;
    const float reach = std::min(platform::Screen::width(), platform::Screen::height()) / 3.0f;
    if (towards.magnitude() > reach) towards = towards.normalized() * reach;
    // The ground under the finger follows it: dragging against the drop brings the drop in.
    s.panFrom = centre;
    s.panTo = centre - towards;
    s.panStep = 1;
    platform::Input::QueueTouchBegin(kPanFinger, s.panFrom);
}

// Taps the thing at that point of the world when the camera shows it; otherwise drags the view towards it.
void TapOrBringIntoView(State& s, platform::Camera* camera, platform::Vector3 at) {
    const platform::Vector3 screen = camera->WorldToScreenPoint(at);
    const bool inView = screen.x >= kViewMargin && screen.y >= kViewMargin && screen.x <= platform::Screen::width() - kViewMargin &&
                        screen.y <= platform::Screen::height() - kViewMargin;
    if (inView) platform::Input::QueueTap({screen.x, screen.y});
    else PanTowards(s, {screen.x, screen.y});
}

// Taps the first active object of the kind it sees; false when there is none.
template <typename T>
bool TapFirst(State& s) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return false;
    for (T* target : platform::Engine::Get().FindObjectsOfType<T>()) {
        if (!target->gameObject()->activeInHierarchy()) continue;
        TapOrBringIntoView(s, camera, target->transform()->position());
        return true;
    }
    return false;
}

// Follows the active objects of a kind: `left` sees each one that went away (inactive or destroyed:
// null), `came` each new one.
template <typename T, typename Left, typename Came>
void Follow(std::vector<platform::Ref<T>>& seen, Left left, Came came) {
    for (auto it = seen.begin(); it != seen.end();) {
        if (!*it || !(*it)->gameObject()->activeInHierarchy()) {
            left(it->Get());
            it = seen.erase(it);
        } else {
            ++it;
        }
    }
    // Looked up by address, not by a walk over the list: an inn of a thousand guests sees them all each frame.
    std::unordered_set<const T*> known;
    for (const auto& o : seen) known.insert(o.Get());
    for (T* object : platform::Engine::Get().FindObjectsOfType<T>()) {
        if (!object->gameObject()->activeInHierarchy() || !known.insert(object).second) continue;
        seen.emplace_back(object);
        came(object);
    }
}

// Counts the special visitors that came, and those driven away before their time was up.
void WatchVisitors(State& s) {
    Follow(
        s.visitors,
        [&s](Wadewell::SpecialGuestController* gone) {
            if (gone && !gone->TimeExceeded()) ++s.inn.visitorsRepelled;
        },
        [&s](Wadewell::SpecialGuestController*) {
            ++s.inn.specialVisitors;
            Log::Info("[HeadlessPlayer] A special visitor came: tapping it away.");
        });
}

// Counts the guests that came and went, and the economy's gains since it started.
void Watch(State& s) {
    using Fennmoor::Nookhaven::EconomyManager;
    auto& guests = s.guests;
    Follow(
        guests,
        [&s](Wadewell::GuestController* gone) {
            if (gone) ++s.inn.guestsServed;
        },
        [](Wadewell::GuestController*) {});
    s.inn.guestsInInn = static_cast<int>(guests.size());
    if (!EconomyManager::IsInstanceAvailable()) return;
    EconomyManager* economy = EconomyManager::Instance();
    if (!s.economyStarted) {
        if (economy->Reputation() < 0) return;
        s.economyStarted = true;
        s.startCoins = economy->SoftCurrency();
        s.startReputation = economy->Reputation();
    }
    s.inn.coinsEarned = economy->SoftCurrency() - s.startCoins;
    s.inn.reputationEarned = economy->Reputation() - s.startReputation;
}

void Report(State& s, double now) {
    if (s.choices.progressEvery <= 0 || !s.choices.progress || now + 1e-9 < s.nextProgress) return;
    s.nextProgress = now + s.choices.progressEvery;
    if (now <= 0) return;
    const double coins = Fennmoor::Nookhaven::EconomyManager::IsInstanceAvailable() ? Fennmoor::Nookhaven::EconomyManager::Instance()->SoftCurrency() : 0;
    s.choices.progress(fmt::format("progress: game time {:.0f} s, guests in the inn {}, guests served {}, coins {:.0f}", now,
                                   s.inn.guestsInInn, s.inn.guestsServed, coins));
}

void Play(State& s) {
    const double now = platform::Engine::Get().TimeData().unscaledTime;
    Watch(s);
    WatchVisitors(s);
    Report(s, platform::Engine::Get().TimeData().time);
    if (Pan(s)) return;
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
    if (!gate) {
        // A visitor first: an unwanted one scares guests away.
        if (!TapFirst<Wadewell::SpecialGuestController>(s)) TapFirst<Wadewell::Drop>(s);
        return;
    }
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
    state->nextProgress = choices.progressEvery;
    gState = state;
    // After Update and the tweens, like a player reacting to what this frame shows.
    engine.AddPhaseHook(platform::FramePhase::AfterUpdate, [state] { Play(*state); }, 100);
}

HeadlessPlayer::Inn HeadlessPlayer::InnSoFar() { return gState ? gState->inn : Inn{}; }

void HeadlessPlayer::Remember() {
    const ConsentStatus status = platform::sdk::ConsentForm::Get().Status();
    if (status == ConsentStatus::Obtained) platform::Preferences::SetString(kConsentRecord, "Obtained");
}

}  // namespace nookhaven
