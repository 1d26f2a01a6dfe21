#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"

namespace platform {
class Animator;
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace Brackenfold::CentrilizedManager {

class PopupNavigationController;

// What happens to a popup once it closes: kept and reused, or destroyed.
enum class MemoryPopupType { Cached = 0, Disposable = 1 };

// A callback a popup runs for its caller: no arguments, no result.
using OpenCloseEvent = std::function<void()>;

// The base of every popup. It plays the popup's "open" and "close" animator states (or opens and closes
// at once without an animator), keeps it untouchable while hidden or animating in, runs the callbacks its
// caller gave it once each, and counts the seconds the player looks at it. The controller owns the
// stacking; popups are closed through the controller's pops, never destroyed by their callers.
class NavigationItem : public platform::Behaviour {
public:
    // Set by the controller that hands the popup out.
    MemoryPopupType memoryType = MemoryPopupType::Cached;
    platform::Ref<PopupNavigationController> controller;
    // An open, close, hide or reopen animation is running; the pops leave an animating popup alone.
    bool animating = false;
    // Seconds added by the last CountTimeEnds.
    int timeSpent = 0;
    // Game-clock time when the popup was last shown.
    platform::DateTime startedTime;
    // Hidden under another popup and to be reopened.
    bool itemSaved = false;

    // The stored key of a popup's accumulated viewing seconds, by object name without "(Clone)".
    static constexpr const char* TimeSpentKeyPrefix = "Total_Time_Spent_Looking_";
    // An object's name with every "(Clone)" removed: the name popups are stored and reported under.
    static std::string PopupName(const platform::GameObject* object);

    platform::CanvasGroup* CanvasGroup() const;
    platform::Animator* PopupAnimator() const;
    // Replaces both callbacks (either may be empty).
    void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);

    virtual void Open();
    virtual void Close();
    virtual void CloseWithoutWaitingForAnimation();
    virtual void OnOpenAnimationEnds();
    virtual void OnCloseAnimationEnds();
    virtual void ReOpen();
    virtual void CountTimeStarts();
    virtual int CountTimeEnds();
    // Hides the popup under a pushed one.
    void Save();
    // Runs the close callback once and clears it.
    void OnClose();
    int GetTotalTimeOpened() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override {}
    void OnDestroy() override;

protected:
    // Runs a caller's callback at most once: it is cleared before it runs.
    static void RunOnce(OpenCloseEvent& callback);
    // Listens to a button's clicks until this popup is destroyed; the listener never outlives it.
    template <typename Self>
    void ListenTo(platform::Button* button, void (Self::*method)()) {
        platform::Ref<NavigationItem> self(this);
        Listen(button, [self, method] {
            if (auto* popup = dynamic_cast<Self*>(self.Get())) (popup->*method)();
        });
    }

private:
    void Listen(platform::Button* button, std::function<void()> onClick);
    void SetGroup(float alpha, bool interactable, bool blocksRaycasts);
    void PlayState(int hash);

    platform::Ref<platform::RectTransform> _rectTransform;
    OpenCloseEvent _onOpenCallback;
    OpenCloseEvent _onCloseCallback;
    int _openHash = 0;
    int _closeHash = 0;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Animator> _animator;
    std::vector<std::pair<platform::Ref<platform::Button>, platform::EventHandle>> _buttonListeners;
    // Closed and not opened again since.
    bool _closing = false;
};

}  // namespace Brackenfold::CentrilizedManager
