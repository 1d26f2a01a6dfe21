/*
 * Shows and hides a screen by fading its own tweener together with a list of dependants, then
 * deactivates the screen's object when the longest of them finishes. Hide hangs TurnOff on that
 * tweener's OnFadeOutFinished and keeps the handle, so at most one turn-off is pending and
 * destruction can cancel it. Opening and closing on start, enable, disable and destroy go through
 * UIController.
 */
#include "shell/ui/UIScreen.h"

#include "platform/engine/SceneReader.h"
#include "shell/ui/UIController.h"

namespace Fennmoor::Framework::UI {

using Utilities::UITweener;

namespace {
// A tweener in an inactive hierarchy starts no fade routine and so raises no finished event;
// waiting on one would leave the screen on.
bool Usable(const platform::Ref<UITweener>& t) { return t && t->gameObject()->activeInHierarchy(); }
}  // namespace

UITweener* UIScreen::LongestTweener() const {
    UITweener* candidate = nullptr;
    float best = 0;
    if (Usable(tweener)) {
        candidate = tweener.Get();
        best = candidate->TotalDuration();
    }
    // The strict comparison keeps the earlier tweener on a tie. With no usable own tweener,
    // dependants of total duration 0 are passed over too, and the result is null.
    for (const auto& t : tweeners)
        if (Usable(t) && t->TotalDuration() > best) {
            candidate = t.Get();
            best = candidate->TotalDuration();
        }
    return candidate;
}

bool UIScreen::IsTweenerAvailable() const {
    UITweener* longest = LongestTweener();
    return longest && (!longest->IsFading() || longest->forceFade);
}

void UIScreen::AddDependantTweener(UITweener* t) {
    // A tweener listed twice would be asked to fade twice.
    for (const auto& existing : tweeners)
        if (existing.Get() == t) return;
    tweeners.emplace_back(t);
}

void UIScreen::Show() {
    ScreenShowed.Invoke();
    _isShowing = true;
    if (Usable(tweener)) tweener->FadeInDefault();
    for (const auto& t : tweeners)
        if (Usable(t)) t->FadeInDefault();
}

void UIScreen::Hide() {
    // A second Hide during the fade-out lands here, as _isShowing is already false, and cuts the
    // fade short.
    if (!_isShowing) {
        TurnOff();
        return;
    }
    ScreenHided.Invoke();
    if (!IsTweenerAvailable()) {
        TurnOff();
        return;
    }
    _isShowing = false;
    if (UITweener* longest = LongestTweener()) {
        DropTurnOffListener();
        _turnOffListener = longest->OnFadeOutFinished.AddListener([this] { TurnOff(); });
    }
    if (Usable(tweener)) tweener->FadeOutDefault();
    for (const auto& t : tweeners)
        if (Usable(t)) t->FadeOutDefault();
}

void UIScreen::TurnOff() {
    // Cleared before deactivating, which can run OnDisable and through it CloseScreen; IsShowing
    // already reads false by then.
    _isShowing = false;
    gameObject()->SetActive(false);
    DropTurnOffListener();
}

void UIScreen::DropTurnOffListener() { _turnOffListener.Disconnect(); }

void UIScreen::NotifyBackButtonPressed() { BackButtonPressed.Invoke(); }

void UIScreen::Start() {
    if (_openOnStart) UIController::Instance()->OpenScreen(this);
}

void UIScreen::OnEnable() {
    if (_openOnEnable) UIController::Instance()->OpenScreen(this);
}

void UIScreen::OnDisable() {
    if (_closeOnDisable) UIController::Instance()->CloseScreen(this);
}

void UIScreen::OnDestroy() {
    _isPermanent = false;
    // The listener captures this, so it must not outlive the screen.
    DropTurnOffListener();
    // No controller is created while the scene is torn down.
    if (UIController::IsInstanceAvailable()) UIController::Instance()->CloseScreen(this);
}

void UIScreen::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("ScreenOpened", ScreenOpened);
    r.ReadEvent("ScreenClosed", ScreenClosed);
    r.ReadEvent("ScreenFocused", ScreenFocused);
    r.ReadEvent("ScreenOutFocused", ScreenOutFocused);
    r.ReadEvent("ScreenShowed", ScreenShowed);
    r.ReadEvent("ScreenHided", ScreenHided);
    r.ReadEvent("ScreenHiddenBehind", ScreenHiddenBehind);
    r.ReadEvent("BackButtonPressed", BackButtonPressed);
    r.ReadRef("tweener", tweener);
    r.ReadRef("reparentTarget", reparentTarget);
    r.Read("_isPopUp", _isPopUp);
    r.Read("_openOnStart", _openOnStart);
    r.Read("_openOnEnable", _openOnEnable);
    r.Read("_closeOnDisable", _closeOnDisable);
    r.Read("_hideWhenIsBehind", _hideWhenIsBehind);
    r.Read("_closeWhenIsBehind", _closeWhenIsBehind);
    r.Read("_allowBackButtonClose", _allowBackButtonClose);
    r.Read("_isPermanent", _isPermanent);
    r.Read("_isShowing", _isShowing);
    r.Read("_isOverScreen", _isOverScreen);
    r.Read("_closeScreensBehind", _closeScreensBehind);
    r.ReadRefs("tweeners", tweeners);
}

}  // namespace Fennmoor::Framework::UI
