/*
 * Times the rating prompt through values kept in Preferences, so its rhythm carries on from one
 * run of the game to the next. RateMeManager::Awake counts the launch, then the end of the first
 * frame, each resume or an outside call leads through CanAskForReview and Decide to ShowDialog,
 * which binds the popup's buttons and pushes it on the popup navigation. Each button handler
 * stores its answer and pops the popup, and rating also opens the store, for a minor after an
 * OutAppMessage. That warning and the popup navigation share the static AllowBackButton, which
 * decides who gets the back key.
 */
#include "services/rateme/RateMeManager.h"

#include <cmath>

#include "platform/device/DeviceInfo.h"
#include "platform/device/Links.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Input.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Culture.h"
#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
using platform::Log;
#include "platform/system/Regex.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/analytics/CCPA.h"
#include "services/support/StorePages.h"
#include "shell/localization/Localization.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

using Brackenfold::CentrilizedManager::PopupNavigationController;
using Brackenfold::VuvodFramework::RateMeUI;
using platform::Preferences;

namespace Brackenfold::VuvodFramework {

void RateMeUI::Deserialize(platform::SceneReader& reader) {
    ModalWithClosePopup::Deserialize(reader);
    reader.ReadRef("remindMeLaterButton", remindMeLaterButton);
    reader.ReadRef("rateItButton", rateItButton);
    reader.ReadRef("dontShowAgainButton", dontShowAgainButton);
    reader.ReadRef("leaveFeedback", leaveFeedback);
}

}  // namespace Brackenfold::VuvodFramework

// ---- the leave-the-app warning ----

void OutAppMessage::Awake() {
    for (auto& button : closeButtons)
        if (button) button->onClick().AddListener(this, &OutAppMessage::OnCancel);
}

// The world camera belongs to the running scene, so the canvas is tied to it here, on each
// activation. An empty sortingLayerName falls back to "OverUI", so scene data that blanks the
// field still puts the warning on that layer.
void OutAppMessage::OnEnable() {
    if (auto* canvas = GetComponent<platform::Canvas>()) {
        canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(platform::Camera::main());
        canvas->SetSortingLayerName(sortingLayerName.empty() ? "OverUI" : sortingLayerName);
        canvas->SetSortingOrder(SortingOrder);
        canvas->SetPlaneDistance(1);
    }
    PopupNavigationController::AllowBackButton = false;
}

// Deactivating the object is enough to hand the back key over again, so both accept paths, which
// call SetActive(false), need no line of their own for it.
void OutAppMessage::OnDisable() { PopupNavigationController::AllowBackButton = true; }

// The key is claimed before OnCancel because OnCancel turns AllowBackButton on again within the
// same frame, while the key still counts as pressed. Without the claim the popup navigation could
// take the same press and close the prompt underneath too.
void OutAppMessage::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    PopupNavigationController::TakeBackKey();
    OnCancel();
}

void OutAppMessage::SetTexts(const std::string& messageString, const std::string& titleString) {
    if (message) message->SetText(messageString);
    if (title && !titleString.empty()) title->SetText(titleString);
}

// Clears the button first, so whichever of SetMessage and SetMessageSimple ran last decides alone
// what accepting does. Listeners added to this button from elsewhere are removed as well.
void OutAppMessage::BindAccept(void (OutAppMessage::*action)()) {
    if (!acceptButton) return;
    acceptButton->onClick().RemoveAllListeners();
    acceptButton->onClick().AddListener(this, action);
}

void OutAppMessage::SetMessageSimple(const std::string& messageString, std::function<void()> acceptCallback,
                                     const std::string& titleString) {
    BindAccept(&OutAppMessage::OnAcceptSimple);
    callback = std::move(acceptCallback);
    SetTexts(messageString, titleString);
}

void OutAppMessage::SetMessage(const std::string& messageString, const std::string& urlString,
                               std::function<void()> acceptCallback, const std::string& titleString) {
    BindAccept(&OutAppMessage::OnAccept);
    callback = std::move(acceptCallback);
    SetTexts(messageString, titleString);
    url = urlString;
}

// Works on a copy of the callback, so the function being run stays alive even if the callback
// gives this warning a new one. The callback runs while the warning is still active; OnAccept does
// it the other way round and closes first.
void OutAppMessage::OnAcceptSimple() {
    auto action = callback;
    if (action) action();
    gameObject()->SetActive(false);
    Destroy(gameObject());
}

void OutAppMessage::OnAccept() {
    auto action = callback;
    gameObject()->SetActive(false);
    platform::device::Links::Open(url);
    Destroy(gameObject());
    if (action) action();
}

// Drops the callback without running it, so whoever showed the warning is not told of the refusal.
// The close buttons and the back key both end here.
void OutAppMessage::OnCancel() {
    gameObject()->SetActive(false);
    PopupNavigationController::AllowBackButton = true;
    Destroy(gameObject());
}

void OutAppMessage::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("title", title);
    reader.ReadRef("message", message);
    reader.ReadRef("acceptButton", acceptButton);
    reader.ReadRefs("closeButtons", closeButtons);
    reader.Read("sortingLayerName", sortingLayerName);
    reader.Read("url", url);
}

// ---- the rate-me prompt ----

void RateMeManager::Awake() {
    // The popup normally waits inactive in the scene, hence the search that takes inactive objects
    // too. Finding none is only logged: the counters below are still kept, and ShowDialog looks
    // the popup up again by name.
    if (auto* found = platform::Engine::Get().FindObjectOfType<Brackenfold::VuvodFramework::RateMeUI>(true)) {
        rateMeUI = found;
        canvasGroup = found->CanvasGroup();
    } else {
        Log::Error("There's no RateMeUI popup in the main canvas.");
    }
    // An interval of -1 means that no check has armed the timer yet. The first-launch flag then
    // stays 1 over later launches, until Decide finds a prompt due and clears it, so it really
    // says "no prompt has come due yet".
    const int interval = Preferences::GetInt(ShowPromptAfterKey, -1);
    const bool first = interval == -1 || Preferences::GetInt(IsFirstTimeLaunchKey) == 1;
    Preferences::SetInt(IsFirstTimeLaunchKey, first ? 1 : 0);
    Preferences::SetInt(AppUsageCountKey, Preferences::GetInt(AppUsageCountKey) + 1);
    Preferences::Save();
}

void RateMeManager::Start() {
    // The manager is passed as a parameter and not captured, because a coroutine keeps its
    // parameters in its own frame while captures would die with the temporary lambda. It is tested
    // after the wait, since the object may be gone by then. hasCustomProjectBehaviour is also read
    // only then, so a script that sets it during the first frame is still heeded.
    StartCoroutine([](platform::Ref<RateMeManager> self) -> platform::Routine {
        co_await platform::WaitForEndOfFrame{};
        if (self && !self->hasCustomProjectBehaviour && self->CanAskForReview()) self->ShowDialog();
    }(platform::Ref<RateMeManager>(this)));
}

void RateMeManager::OnApplicationPause(bool paused) {
    if (paused || hasCustomProjectBehaviour) return;
    if (CanAskForReview()) ShowDialog();
}

void RateMeManager::AskForReview() {
    if (CanAskForReview()) ShowDialog();
}

// Skips every condition, even the "don't show again" choice, and leaves the stored time and
// counters alone, so the automatic timing goes on as if nothing had been shown.
void RateMeManager::AskForReviewNow() { ShowDialog(); }

void RateMeManager::AskForNextReview() {
    if (Preferences::GetInt(DontShowKey) != 1) ShowDialog();
}

// Asking is not free of effects: a yes uses up the due prompt by restarting the timer and zeroing
// the launches, so a second call straight after it says no with the default settings. Call it once
// and show the prompt on true.
bool RateMeManager::CanAskForReview() {
    const bool due = Decide();
    Preferences::Save();
    return due;
}

bool RateMeManager::Decide() {
    if (AreCurrentAndPreviousMayorVersionEquals()) Preferences::SetInt(DontShowKey, 0);
    if (Preferences::GetInt(DontShowKey) == 1) return false;

    const platform::DateTime now = platform::DeviceClock::UtcNow();
    const std::string nowText = now.ToString(StoredTimeFormat, platform::CultureInfo::Invariant());
    int hours = Preferences::GetInt(ShowPromptAfterKey, -1);
    // The first check arms the timer and then falls through to the ordinary rule. With the default
    // of 2 hours, 0 elapsed hours are too few and the answer is no; a setting of 0 would ask at
    // once on a first launch.
    if (hours == -1) {
        hours = settings.showFirstPromptAfterHours;
        Preferences::SetInt(ShowPromptAfterKey, hours);
        Preferences::SetString(PromptLastShownKey, nowText);
    }
    const std::string lastText = Preferences::GetString(PromptLastShownKey);
    const auto last = platform::DateTime::TryParseExact(lastText, StoredTimeFormat, platform::CultureInfo::Invariant());
    if (!last) {
        // An interval without a time to count from (a prompt postponed before any check armed the timer,
        // or a text that does not read as a time): the timer starts now.
        if (!lastText.empty()) Log::Error("[RateMeManager] The last prompt's time \"" + lastText + "\" is not a time; counting from now.");
        Preferences::SetString(PromptLastShownKey, nowText);
        return false;
    }
    // Only whole hours count: 1.99 becomes 1 and 2.99 becomes 2. A clock set back gives a negative
    // number, which stays below the interval, so no prompt comes until the clock has caught up.
    const double elapsed = std::trunc((now - *last).TotalHours());
    // Until the first prompt has come due, time alone decides. After that the launches since the
    // last due prompt must exceed the setting, so with 5 the sixth launch is the first that allows
    // one.
    const bool launchesAllow = Preferences::GetInt(IsFirstTimeLaunchKey) == 1 ||
                               Preferences::GetInt(AppUsageCountKey) > settings.successivePromptAfterLaunches;
    if (elapsed < hours || !launchesAllow) return false;
    Preferences::SetInt(IsFirstTimeLaunchKey, 0);
    Preferences::SetInt(AppUsageCountKey, 0);
    Preferences::SetString(PromptLastShownKey, nowText);
    return true;
}

bool RateMeManager::AreCurrentAndPreviousMayorVersionEquals() const {
    const std::string rated = Preferences::GetString(VersionLastRatedKey);
    if (rated.empty()) return false;
    // Takes the digits around the first dot, provided another dot follows: "1.4.7" gives "1.4" and
    // "1.10.2" gives "1.10", while "1.4" gives an empty text. The results are compared as text,
    // not as numbers.
    static const platform::Regex majorMinor(R"((?:(\d*\.\d*)\.))");
    auto prefix = [](const std::string& version) -> std::string {
        const platform::Regex::Match m = majorMinor.FirstMatch(version);
        return m.Success && m.Groups.size() > 1 ? m.Groups[1].Value : std::string();
    };
    return prefix(rated) == prefix(platform::device::DeviceInfo::Version());
}

bool RateMeManager::IsFirstTimeLaunch() const { return Preferences::GetInt(IsFirstTimeLaunchKey) == 1; }

int RateMeManager::GetAppUsageCount() const { return Preferences::GetInt(AppUsageCountKey); }

// Keeps the listener's handle so that ShowDialog can later remove just this one and leave
// listeners added by others in place. A button the popup lacks is passed over.
void RateMeManager::Bind(platform::Button* button, void (RateMeManager::*action)()) {
    if (!button) return;
    _bindings.emplace_back(button, button->onClick().AddListener(this, action));
}

void RateMeManager::ShowDialog() {
    PopupNavigationController* popups = Vuvod::PopUp();
    Brackenfold::VuvodFramework::RateMeUI* popup = popups ? popups->GetPopup<Brackenfold::VuvodFramework::RateMeUI>(rateMePopupName) : nullptr;
    // A popup can only have come from a navigation controller, so past this line `popups` is not
    // null either.
    if (!popup) return;
    rateMeUI = popup;

    // A second show replaces the first one's bindings, so each press runs once.
    for (auto& [button, handle] : _bindings)
        if (button) button->onClick().RemoveListener(handle);
    _bindings.clear();
    Bind(popup->RemindMeLaterButton(), &RateMeManager::OnRemindMeLaterButtonPress);
    // Worked out at every show, so a changed age or route counts from the next prompt on. Without
    // a route or a message there is no warning to build, and the button rates directly.
    const bool warn = CCPA::isMinor() && !outAppPopupRoute.empty() && !outAppMessage.empty();
    Bind(popup->RateItButton(), warn ? &RateMeManager::RateWithWarning : &RateMeManager::OnRateItButtonPress);
    Bind(popup->DontShowAgainButton(), &RateMeManager::DontShowAgainButtonPress);
    Bind(popup->LeaveFeedback(), &RateMeManager::OnRateItButtonPress);

    if (canvasGroup) canvasGroup->SetInteractable(false);
    // The popup holds on to these closures and may outlive the manager, so they check the
    // reference before using it.
    platform::Ref<RateMeManager> self(this);
    auto closeIt = [self] {
        if (!self) return;
        if (self->canvasGroup) self->canvasGroup->SetInteractable(true);
        if (PopupNavigationController* controller = Vuvod::PopUp()) controller->PopNavigationItem();
    };
    popup->SetOnAccept(closeIt);
    popup->SetonClose(closeIt);
    popups->PushNavigationItem(popup);
}

// Changes only the length of the wait, which still runs from the stored last-shown time and not
// from this press. If a check found the prompt due at 09:00 and the player presses at 09:10, 6
// hours are up at 15:00, and the launch rule must hold as well.
void RateMeManager::OnRemindMeLaterButtonPress() {
    Preferences::SetInt(ShowPromptAfterKey, settings.successivePromptAfterHours);
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopNavigationItem();
}

void RateMeManager::DontShowAgainButtonPress() {
    Preferences::SetInt(DontShowKey, 1);
    if (!rateMeUI) return;
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopNavigationItem();
}

std::string RateMeManager::StoreAddress() {
    if (platform::Application::platform() == platform::RuntimePlatform::IPhonePlayer) return KeysFile::RateURL_IOS();
    return "market://details?id=" + platform::device::DeviceInfo::ApplicationIdentifier();
}

// The prompt is popped before the link opens, so it is already on its way out when the player
// returns from the store.
void RateMeManager::OnRateItButtonPress() {
    Preferences::SetString(VersionLastRatedKey, platform::device::DeviceInfo::Version());
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopNavigationItem();
    platform::device::Links::Open(StoreAddress());
}

void RateMeManager::RateWithWarning() {
    auto* original = platform::Resources::Load<platform::GameObjectTemplate>(outAppPopupRoute);
    platform::GameObject* made = original ? platform::Instantiate(original) : nullptr;
    OutAppMessage* warning = made ? made->GetComponent<OutAppMessage>() : nullptr;
    // A template that does not load, or has no OutAppMessage on it, must not block rating: the
    // useless instance is destroyed and the store opens without a warning.
    if (!warning) {
        if (made) Destroy(made);
        OnRateItButtonPress();
        return;
    }
    platform::Ref<RateMeManager> self(this);
    warning->SetMessageSimple(Lexmere::Localization::Get(outAppMessage), [self] {
        if (self) self->OnRateItButtonPress();
    });
    // Comes last, so a template stored inactive first appears with its text and accept action in
    // place. The prompt stays open underneath: cancelling leads back to it, accepting pops it
    // through OnRateItButtonPress.
    made->SetActive(true);
}

void RateMeManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadRecord("settings", [this](platform::SceneReader& r) {
        r.Read("showFirstPromptAfterHours", settings.showFirstPromptAfterHours);
        r.Read("successivePromptAfterHours", settings.successivePromptAfterHours);
        r.Read("successivePromptAfterLaunches", settings.successivePromptAfterLaunches);
    });
    reader.Read("hasCustomProjectBehaviour", hasCustomProjectBehaviour);
    reader.Read("rateMePopupName", rateMePopupName);
    reader.Read("outAppPopupRoute", outAppPopupRoute);
    reader.Read("outAppMessage", outAppMessage);
}

NH_REGISTER_COMPONENT(RateMeManager);
// The class lives in a namespace, so the type name that scene data uses for it is given
// separately.
NH_REGISTER_COMPONENT_AS(Brackenfold::VuvodFramework::RateMeUI, "RateMeUI");
NH_REGISTER_COMPONENT(OutAppMessage);
