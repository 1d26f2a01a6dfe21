#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"
#include "shell/ui/UITweener.h"

namespace Fennmoor::Framework::UI {

// The base of a screen on the UI screen stack (UIController). How it looks while it opens and closes is
// left to its tweeners: a screen whose longest tweener is still fading refuses to open or close.
class UIScreen : public platform::Behaviour {
public:
    platform::SceneEvent<> ScreenOpened;
    platform::SceneEvent<> ScreenClosed;
    platform::SceneEvent<> ScreenFocused;
    platform::SceneEvent<> ScreenOutFocused;
    platform::SceneEvent<> ScreenShowed;
    platform::SceneEvent<> ScreenHided;
    platform::SceneEvent<> ScreenHiddenBehind;
    platform::SceneEvent<> BackButtonPressed;

    platform::Ref<Utilities::UITweener> tweener;
    platform::Ref<platform::Transform> reparentTarget;
    bool _isPopUp = false;
    bool _openOnStart = false;
    bool _openOnEnable = false;
    bool _closeOnDisable = false;
    bool _hideWhenIsBehind = false;
    bool _closeWhenIsBehind = false;
    bool _allowBackButtonClose = true;
    bool _isPermanent = false;
    bool _isShowing = false;
    bool _isOverScreen = true;
    bool _closeScreensBehind = false;
    std::vector<platform::Ref<Utilities::UITweener>> tweeners;

    platform::Transform* ReparentTarget() const { return reparentTarget ? reparentTarget.Get() : transform(); }
    bool IsPopUp() const { return _isPopUp; }
    bool OpenOnStart() const { return _openOnStart; }
    bool OpenOnEnable() const { return _openOnEnable; }
    bool CloseOnDisable() const { return _closeOnDisable; }
    bool HideWhenIsBehind() const { return _hideWhenIsBehind; }
    bool CloseWhenIsBehind() const { return _closeWhenIsBehind; }
    bool AllowBackButtonClose() const { return _allowBackButtonClose; }
    void SetAllowBackButtonClose(bool v) { _allowBackButtonClose = v; }
    bool IsPermanent() const { return _isPermanent; }
    bool IsShowing() const { return _isShowing; }
    void SetIsShowing(bool v) { _isShowing = v; }
    bool IsOverScreen() const { return _isOverScreen; }
    bool CloseScreensBehind() const { return _closeScreensBehind; }

    // The active tweener whose fade lasts longest (the screen's own before its dependants on a tie).
    Utilities::UITweener* LongestTweener() const;
    // There is a longest tweener and it is not busy (or may be forced).
    bool IsTweenerAvailable() const;
    // Deactivates the screen's object now.
    void TurnOff();
    void AddDependantTweener(Utilities::UITweener* t);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual bool Open() = 0;
    virtual bool Close(bool force) = 0;
    // Fades the screen out and turns it off at the end of the longest fade (at once with nothing to fade).
    virtual void Hide();
    // Fades the screen's tweeners in; the controller activates the object first.
    virtual void Show();
    virtual bool CanBeClosed() = 0;
    virtual bool CanBeOpen() = 0;
    virtual void ScreenOnFocus() = 0;
    virtual void ScreenOutFocus() = 0;
    virtual void NotifyBackButtonPressed();

    void Deserialize(platform::SceneReader& reader) override;

private:
    void DropTurnOffListener();
    // The pending turn-off at the end of a fade-out, so it can be taken back.
    platform::EventHandle _turnOffListener;
};

}  // namespace Fennmoor::Framework::UI
