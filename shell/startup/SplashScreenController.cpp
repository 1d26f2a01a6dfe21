/*
 * Runs the boot scene's start-up as coroutines that share asynOperation, the settings and the
 * progress bar. Awake loads the settings and starts GameLoadRoutine, which waits for the logo
 * animation and starts LoadScene beside itself. It then awaits the steps in LoadPopups, or gives
 * them to a LoadSplashPopupsController, and afterwards allows activation, waits for the load and
 * merges the scenes. A step whose settings or template are missing logs a warning and is skipped,
 * so the start-up goes on. Results that outlast the run are kept in Preferences.
 */
#include "shell/startup/SplashScreenController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/time/NTimeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceTimeZone.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/system/Random.h"
#include "platform/system/Regex.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "shell/startup/BasicSetupData.h"
#include "shell/startup/ConsentState.h"
#include "shell/startup/CrossPromoDates.h"
#include "shell/startup/CrossPromotion.h"
#include "shell/startup/IGDPRNotice.h"
#include "shell/startup/LoadSplashPopupsController.h"
#include "shell/startup/LoginSessions.h"
#include "shell/view/AnimationEnd.h"
#include "shell/startup/SplashMerge.h"

namespace Brackenfold::VuvodFramework {

using platform::Log;
using platform::NextFrame;
using platform::Preferences;
using platform::Routine;
using platform::WaitForSeconds;

namespace {
constexpr const char* kTag = "[SplashScreenController] ";
// Means that no age is stored; a stored 999 would be treated the same way.
constexpr int kNoAge = 999;
using platform::device::DeviceTimeZone;
}  // namespace

bool SplashScreenController::ShowPopupsInNextScene() const { return data && data->showPopupsInNextScene; }

int SplashScreenController::UtcOffsetHours() { return DeviceTimeZone::UtcOffset().Hours(); }

// An accepted text has no empty items and no spaces, which the splitting in CrossPromo relies on.
bool SplashScreenController::IsValidNUmberList(std::string_view text) { return platform::Regex::IsMatch(text, R"(^(\d+)(,\d+)*$)"); }

// At an offset of +2 hours "2024-03-01T12:00:00Z" becomes 14:00 on that day. The minimum date is
// returned without the offset, as a negative one would go below it.
platform::DateTime SplashScreenController::TryParseDate(std::string_view text) {
    auto parsed = platform::DateTime::TryParseExact(text, FirstSessionDateTime);
    if (!parsed) return platform::DateTime::MinValue();
    return *parsed + DeviceTimeZone::UtcOffset();
}

void SplashScreenController::ClampProgress(float low, float high) {
    if (!progressBar) return;
    const float load = asynOperation ? asynOperation->progress() : 0.0f;
    const float clock = static_cast<float>((platform::Time::timeAsDouble() - startingTime) / 10.01);
    progressBar->SetFillAmount(std::clamp(std::min(load, clock), low, high));
}

void SplashScreenController::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("canvasAnimation", canvasAnimation);
    reader.ReadRef("animationAudioSource", animationAudioSource);
    reader.ReadRef("progressBar", progressBar);
    reader.ReadRef("gameSplashBackground", gameSplashBackground);
    reader.ReadRef("gameSplashImage", gameSplashImage);
    reader.ReadRef("splashAnimation", splashAnimation);
    reader.ReadRef("BFLogo", BFLogo);
    reader.ReadRef("fullscreenpopup", fullscreenpopup);
    reader.ReadRef("animationEnd", animationEnd);
    reader.ReadRef("eventSystem", eventSystem);
    reader.Read("sceneToLoad", sceneToLoad);
}

void SplashScreenController::Awake() {
    data = platform::Resources::Load<BasicSetupData>(BasicSetupData::ResourcePath);
    fullscreenpopupDates = platform::Resources::Load<CrossPromoDates>(CrossPromoDates::ResourcePath);
    // With 36 stored, AgeGate later finds an age and returns without showing the gate.
    if (data && data->isGlobalAudience && Preferences::GetInt("PlayerAge", kNoAge) == kNoAge) Preferences::SetInt("PlayerAge", 36);
    SetAudioMixer();
    StartCoroutine(GameLoadRoutine());
    platform::Object::DontDestroyOnLoad(gameObject());
}

void SplashScreenController::SetAudioMixer() {
    if (animationAudioSource) animationAudioSource->SetVolume(Preferences::GetFloat("MUSIC", 1));
}

void SplashScreenController::ShowLogo() {
    if (BFLogo && !ShowPopupsInNextScene()) BFLogo->SetActive(true);
}

// The larger count is taken before one is added: 4 stored and a login count of 6 give 7; nothing
// stored and a login count of 1 give 2.
void SplashScreenController::AdvanceSessions() {
    // The session that ends its start-up is the login counter's current one at least.
    const int sessions = std::max(Preferences::GetInt("MySessions", 1), LoginSessions::Current()) + 1;
    Preferences::SetInt("MySessions", sessions);
    Log::Info(std::string(kTag) + "The start-up has finished: \"MySessions\" is " + std::to_string(sessions) + ".");
}

void SplashScreenController::ShowSplashImage() {
    if (data && data->gameSplashTemplate) {
        platform::Transform* parent = gameSplashBackground ? gameSplashBackground->transform() : nullptr;
        platform::Instantiate(data->gameSplashTemplate.Get(), parent);
    } else if (asynOperation) {
        asynOperation->SetAllowSceneActivation(ShowPopupsInNextScene());
    }
}

Routine SplashScreenController::GameLoadRoutine() {
    if (!data)
        Log::Warning("BasicSetupData not found in Resources/BasicPackage. Please create one using the Brackenfold/BasicPackage/Create Basic Setup Data menu");
    else if (data->hideMFProgressBar && progressBar)
        progressBar->SetColor(platform::Color(1, 1, 1, 0));
    // Read once, so "UserType" and the GDPR step judge the same offset even if the device's zone
    // changes meanwhile.
    _offsetHours = UtcOffsetHours();
    if (BFLogo) BFLogo->SetActive(false);
    co_await NextFrame{};

    if (splashAnimation && !splashAnimation->activeSelf()) splashAnimation->SetActive(true);
    startingTime = platform::Time::time();
    // A missing AnimationEnd also enters the loop, and only the break gets it out again; without
    // it the start-up would wait for ever.
    while (!(animationEnd && animationEnd->animationEnded)) {
        if (!animationEnd) {
            Log::Warning(std::string(kTag) + "No AnimationEnd is set; the logo animation is not waited for.");
            break;
        }
        co_await NextFrame{};
    }
    Log::Info(std::string(kTag) + "The logo animation has ended; the game scene loads in the background.");

    // Started, not awaited: when the steps run in this scene, LoadScene ends only after activation
    // is allowed further down, so awaiting it here would never return.
    StartCoroutine(LoadScene());
    if (data && data->gameSplashTemplate) {
        ShowSplashImage();
        if (BFLogo) BFLogo->SetActive(true);
    }
    ClampProgress(0, 0.3f);

    if (ShowPopupsInNextScene()) {
        platform::GameObject* holder = platform::GameObject::Create("LoadPopups");
        holder->AddComponent<LoadSplashPopupsController>()->Init(this);
    }
    // Whole hours from -2 to 3 give "EU": -02:30 is cut to -2 and counts, +05:30 is 5 and gives
    // "WW".
    Preferences::SetString("UserType", _offsetHours >= -2 && _offsetHours <= 3 ? "EU" : "WW");
    ClampProgress(0.1f, 0.4f);

    if (!ShowPopupsInNextScene()) co_await LoadPopups();

    if (ShowPopupsInNextScene()) OnStartLoading.Raise();
    // Releases the hold set in LoadScene. The load cannot become done before this, so the waiting
    // loop has to come after it.
    if (asynOperation) asynOperation->SetAllowSceneActivation(true);
    if (gameSplashBackground) platform::Object::Destroy(gameSplashBackground->gameObject(), 3);

    while (asynOperation && !asynOperation->isDone()) {
        ClampProgress(0.65f, 1);
        co_await NextFrame{};
    }
    // The loop can leave the bar short: a load that is done five seconds in has a clock of about
    // 0.5, lifted to 0.65.
    if (progressBar) progressBar->SetFillAmount(1);
    if (eventSystem) platform::Object::Destroy(eventSystem->gameObject());
    Log::Info(std::string(kTag) + "The game scene has loaded.");
    co_await NextFrame{};

    Brackenfold::MergeSplashIntoGameScene(kTag);

    // This path ends without the fade and keeps the controller's object, since
    // LoadSplashPopupsController was given a pointer to it.
    if (ShowPopupsInNextScene()) {
        AdvanceSessions();
        co_return;
    }
    // Alpha falls by 3 per second: with a deltaTime of 0.02 each step takes 0.06, so a full fade
    // needs 17 steps, about a third of a second. A destroyed image ends the loop too.
    while (gameSplashImage && gameSplashImage->alpha() > 0) {
        co_await platform::WaitForFixedUpdate{};
        gameSplashImage->SetAlpha(gameSplashImage->alpha() - 3 * platform::Time::deltaTime());
    }
    Log::Info(std::string(kTag) + "The splash has faded out.");
    platform::Object::Destroy(gameObject());
    // AdvanceSessions is static and uses no member, so it does not depend on the object just
    // passed to Destroy.
    AdvanceSessions();
}

Routine SplashScreenController::LoadScene() {
    asynOperation = platform::SceneManager::LoadSceneAsync(sceneToLoad, platform::LoadSceneMode::Additive);
    if (!asynOperation) {
        Log::Error(std::string(kTag) + "The game scene (build index " + std::to_string(sceneToLoad) + ") could not be loaded.");
        co_return;
    }
    // Set before the first wait, so the scene has no frame in which to activate while the steps
    // still run.
    if (!ShowPopupsInNextScene()) asynOperation->SetAllowSceneActivation(false);
    while (!asynOperation->isDone()) co_await NextFrame{};
}

// ATT and UMP both ask whether the player is a minor, so the age gate has to close before them.
Routine SplashScreenController::LoadPopups() {
    co_await GDPR();
    ClampProgress(0.25f, 0.55f);
    co_await AgeGate();
    ClampProgress(0.33f, 0.7f);
    co_await ATT();
    ClampProgress(0.5f, 0.95f);
    co_await UMP();
    co_await CrossPromo();
    if (canvasAnimation) platform::Object::Destroy(canvasAnimation.Get());
}

Routine SplashScreenController::GDPR() {
    const bool applies = _offsetHours >= -2 && _offsetHours < 4;
    // The routine reads "HasShownGDPR" but does not write it; closing the notice here does not by
    // itself mark it as shown.
    if (!applies || Preferences::GetInt("HasShownGDPR", 0) != 0) co_return;
    if (!data || !data->GDPR) {
        Log::Warning(std::string(kTag) + "The boot settings name no GDPR notice; the step is skipped.");
        co_return;
    }
    // The template's component that is the notice (the consent service's panel).
    IGDPRNotice* notice = platform::InstantiateAs<IGDPRNotice>(data->GDPR.Get(), transform());
    // The interface pointer is turned into an engine object so that the reference can tell when
    // the notice is destroyed; a null notice stays null through the cast.
    auto panel = platform::InterfaceRef<IGDPRNotice>::FromObject(dynamic_cast<platform::Object*>(notice));
    if (!panel) {
        Log::Warning(std::string(kTag) + "The GDPR template has no GDPRPopUp; the step is skipped.");
        co_return;
    }
    panel->SetGDPRStatus(true);
    Log::Info(std::string(kTag) + "The GDPR notice is shown.");
    // The notice can disappear during a wait, so the reference is tested again before each use.
    while (panel && panel->IsGDPROn()) {
        co_await WaitForSeconds{0.3f};
        ClampProgress(0.2f, 0.5f);
    }
    if (panel) static_cast<platform::Component*>(panel.GetObject())->gameObject()->SetActive(false);
    Log::Info(std::string(kTag) + "The GDPR notice has closed.");
}

Routine SplashScreenController::AgeGate() {
    const int age = Preferences::GetInt("PlayerAge", kNoAge);
    if (age != kNoAge) {
        Preferences::SetInt("PlayerAge", age);
        co_return;
    }
    if (!data || !data->NumericAgeGate) {
        Log::Warning(std::string(kTag) + "The boot settings name no age gate; the step is skipped.");
        co_return;
    }
    platform::Ref<platform::GameObject> gate = platform::Instantiate(data->NumericAgeGate.Get(), transform());
    co_await WaitForSeconds{1};
    if (!gate) co_return;
    ShowLogo();
    gate->SetActive(true);
    Log::Info(std::string(kTag) + "The age gate is shown.");
    // The gate closes by being switched off or destroyed; either ends the wait, noticed up to 0.3
    // seconds later.
    while (gate && gate->activeSelf()) {
        co_await WaitForSeconds{0.3f};
        ClampProgress(0.3f, 0.65f);
    }
    Log::Info(std::string(kTag) + "The age gate has closed: \"PlayerAge\" is " + std::to_string(Preferences::GetInt("PlayerAge", kNoAge)) + ".");
}

Routine SplashScreenController::ATT() {
    ShowLogo();
    auto& attribution = platform::sdk::Attribution::First();
    attribution.Start(data ? data->androidTenjinSDKKey : std::string());
    // One of the two calls is made on each run, so tracking follows the present answer and not a
    // state left by an earlier start.
    if (ConsentState::IsMinor()) {
        attribution.StopTracking();
        Log::Info(std::string(kTag) + "Attribution tracking is stopped: the player is a minor.");
    } else {
        attribution.ResumeTracking();
        Log::Info(std::string(kTag) + "Attribution tracking is resumed.");
    }
    co_await NextFrame{};
}

Routine SplashScreenController::UMP() {
    if (ConsentState::IsMinor()) {
        Log::Info(std::string(kTag) + "No advertising consent form for a minor.");
        co_return;
    }
    auto& form = platform::sdk::ConsentForm::Get();
    // The flags are shared with the callbacks, which may outlive this coroutine's frame;
    // references to locals could dangle. A callback that runs inside the request simply makes the
    // wait loop end at once.
    auto done = std::make_shared<bool>(false);
    auto failed = std::make_shared<bool>(false);
    form.RequestConsentInfoUpdate(false, [done, failed](const std::optional<platform::sdk::ConsentError>& error) {
        if (error) {
            Log::Warning(std::string(kTag) + "The consent information could not be updated: " + error->message);
            *failed = true;
        }
        *done = true;
    });
    while (!*done) co_await NextFrame{};
    // After a failed update no form is asked for. Otherwise the flag is set back first, or the
    // second wait would end on the first answer.
    if (!*failed) {
        *done = false;
        form.LoadAndShowConsentFormIfRequired([done](const std::optional<platform::sdk::ConsentError>& error) {
            if (error) Log::Warning(std::string(kTag) + "The consent form could not be shown: " + error->message);
            *done = true;
        });
        while (!*done) co_await NextFrame{};
    }
    Log::Info(std::string(kTag) + "The advertising consent form has closed: " + platform::sdk::ConsentStatusName(form.Status()) + ".");
}

Routine SplashScreenController::CrossPromo() {
    using TimeManager::NTimeManager;
    // An absent counter reads as 0 here, not 1 as in AdvanceSessions. Once AdvanceSessions has
    // stored its count, which is at least 2 from an absent key, only a missing date is written
    // again.
    if (Preferences::GetInt("MySessions", 0) == 0 || !Preferences::HasKey("FirstSessionDate")) {
        // Stored in universal time, as its readers take it.
        const platform::DateTime utc = NTimeManager::CurrentTime() - DeviceTimeZone::UtcOffset();
        Preferences::SetString("FirstSessionDate", utc.ToString(FirstSessionDateTime, platform::CultureInfo::Invariant()));
    }

    bool show = false;
    const std::string days = Preferences::GetString("CP_OverrideDays", "");
    if (!days.empty() && Preferences::HasKey("CP_OverrideProb") && IsValidNUmberList(days)) {
        std::vector<int> list;
        size_t start = 0;
        // For "1,7,30" the pieces start at 0, 2 and 4; the last one ends at the text's size, 6, so
        // start becomes 7 and the loop stops. A number TryParseInt rejects is left out.
        while (start <= days.size()) {
            size_t comma = days.find(',', start);
            if (comma == std::string::npos) comma = days.size();
            if (auto n = platform::TryParseInt(days.substr(start, comma - start))) list.push_back(*n);
            start = comma + 1;
        }
        // Both times are local, so the offset cancels out: from 1 March 14:00 to 5 March 14:00 is
        // 4 days. An unreadable date counts from the minimum date and gives a huge number.
        const int since = (NTimeManager::CurrentTime() - TryParseDate(Preferences::GetString("FirstSessionDate"))).Days();
        const float p = Preferences::GetFloat("CP_OverrideProb", 0);
        const float r = platform::Random::Value();
        // Without the test for 0, a draw of exactly 0 would pass a probability of 0.
        show = p != 0 && r <= p && std::find(list.begin(), list.end(), since) != list.end();
    }
    // The regular rule, tried when the override did not decide to show: with the tutorial
    // finished, counts of 3, 6 and 9 pass, while the 1 assumed for an absent counter does not.
    if (!show) show = Preferences::GetInt("TutorialFinished", 0) == 1 && Preferences::GetInt("MySessions", 1) % 3 == 0;
    if (!show) co_return;

    co_await WaitForSeconds{1};
    bool shown = false;
    CrossPromotion* manager = CrossPromotion::Manager();
    if (manager) shown = manager->ShowFullscreen(fullscreenpopup.Get());
    else Log::Warning(std::string(kTag) + "There is no cross-promotion manager; no full-screen ad is shown.");
    Log::Info(std::string(kTag) + "The full-screen cross-promotion was asked for: " + (shown ? "shown." : "none shown."));
    OnStartLoading.Raise();
    if (!shown || !fullscreenpopup || fullscreenpopup->childCount() == 0) {
        OnStartLoading.Raise();
        co_return;
    }
    // The first child is taken as the shown ad, which is why an empty parent has returned above.
    // The step lasts until that child is switched off or destroyed.
    platform::Ref<platform::GameObject> item = fullscreenpopup->GetChild(0)->gameObject();
    while (item && item->activeSelf()) {
        co_await WaitForSeconds{0.3f};
        ClampProgress(0.6f, 1);
    }
    OnStartLoading.Raise();
}

NH_REGISTER_COMPONENT_AS(SplashScreenController, "SplashScreenController");

}  // namespace Brackenfold::VuvodFramework
