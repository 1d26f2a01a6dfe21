/*
 * Takes a popup through opening, hiding, reopening and closing. With an animator each of these
 * plays a state, whose link reports the end to OnOpenAnimationEnds or OnCloseAnimationEnds;
 * without one, Open and Close call those handlers directly. _closing tells a close that still
 * counts from one overtaken by a reopening, and itemSaved tells a popup hidden under another from
 * one closed for good. Awake has to run first, as it finds the animator and canvas group the rest
 * work on.
 */
#include "shell/popups/NavigationItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/time/NTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/render2d/Animator.h"
#include "platform/system/Convert.h"
#include "platform/system/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shell/popups/NavItemLinks.h"

namespace Brackenfold::CentrilizedManager {

std::string NavigationItem::PopupName(const platform::GameObject* object) {
    if (!object) return {};
    std::string name = object->Name();
    static constexpr std::string_view clone = "(Clone)";
    // The search goes on from where the text was cut, so "Shop(Clone)(Clone)" loses both marks and
    // becomes "Shop".
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
    return name;
}

platform::CanvasGroup* NavigationItem::CanvasGroup() const { return _canvasGroup.Get(); }
platform::Animator* NavigationItem::PopupAnimator() const { return _animator.Get(); }

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
    _onOpenCallback = std::move(onOpen);
    _onCloseCallback = std::move(onClose);
}

void NavigationItem::RunOnce(OpenCloseEvent& callback) {
    if (!callback) return;
    // Moved out and cleared before the call, so a callback that sets a new one keeps it, and one
    // that leads back here does not run twice.
    OpenCloseEvent run = std::move(callback);
    callback = nullptr;
    run();
}

void NavigationItem::Awake() {
    _rectTransform = GetComponent<platform::RectTransform>();
    _animator = GetComponent<platform::Animator>();
    _canvasGroup = GetComponent<platform::CanvasGroup>();
    _openHash = platform::Animator::StringToHash("open");
    _closeHash = platform::Animator::StringToHash("close");
    itemSaved = false;
    if (_canvasGroup) SetGroup(0, false, false);
}

void NavigationItem::OnEnable() {
    platform::Animator* animator = _animator.Get();
    if (!animator) return;
    // An animation cut short by a disable may not report its end; a flag left set would keep the
    // popup marked as busy.
    animating = false;
    for (auto* link : animator->GetBehaviours<NavItemOpenLink>()) link->SetNavItem(this);
    for (auto* link : animator->GetBehaviours<NavItemCloseLink>()) link->SetNavItem(this);
}

void NavigationItem::OnDestroy() {
    for (auto& [button, handle] : _buttonListeners)
        if (button) button->onClick().RemoveListener(handle);
    _buttonListeners.clear();
}

void NavigationItem::Listen(platform::Button* button, std::function<void()> onClick) {
    if (!button) return;
    platform::EventHandle handle = button->onClick().AddListener(std::move(onClick));
    _buttonListeners.emplace_back(button, handle);
}

void NavigationItem::SetGroup(float alpha, bool interactable, bool blocksRaycasts) {
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(alpha);
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocksRaycasts);
}

void NavigationItem::PlayState(int hash) {
    animating = true;
    _animator->Play(hash);
}

void NavigationItem::Open() {
    // A popup reopened while its close animation runs is open again: that animation's end must not hide it.
    _closing = false;
    transform()->SetAsLastSibling();
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        // Visible and catching touches from the start, but not interactable until the open ends,
        // so an early tap neither works a button nor falls through to what lies behind.
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    if (_animator) {
        PlayState(_openHash);
    } else {
        gameObject()->SetActive(true);
        OnOpenAnimationEnds();
    }
}

void NavigationItem::OnOpenAnimationEnds() {
    animating = false;
    RunOnce(_onOpenCallback);
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void NavigationItem::Save() {
    itemSaved = true;
    // Lets the end handler act on this animation; itemSaved then tells it to keep the object for
    // ReOpen.
    _closing = true;
    if (_animator) PlayState(_closeHash);
    else platform::Log::Warning("ON CLOSE : No animator attached to Navigation Item", Name());
}

void NavigationItem::ReOpen() {
    itemSaved = false;
    _closing = false;
    // A disposable popup was deactivated when it was hidden, while a cached one was just made
    // transparent.
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    if (_animator) PlayState(_openHash);
    else platform::Log::Warning("ON OPEN : No animator attached to Navigation Item", Name());
    transform()->SetAsLastSibling();
    // The hiding left the group at alpha 0. Touches return later, in OnOpenAnimationEnds.
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
}

void NavigationItem::Close() {
    itemSaved = false;
    _closing = true;
    if (memoryType == MemoryPopupType::Cached) transform()->SetAsFirstSibling();
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(false);
    if (_animator) {
        PlayState(_closeHash);
    } else {
        gameObject()->SetActive(false);
        OnCloseAnimationEnds();
    }
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
    // The picture goes at once, but the close still runs its course: with an animator, the close
    // callback waits for the state to end.
    SetGroup(0, false, false);
    Close();
}

void NavigationItem::OnCloseAnimationEnds() {
    // This also makes a second report of the same close harmless, so a popup is not closed or
    // destroyed twice.
    if (!_closing) return;
    _closing = false;
    animating = false;
    if (memoryType == MemoryPopupType::Disposable) {
        OnClose();
        gameObject()->SetActive(false);
        // A saved popup is merely deactivated, since ReOpen needs the object again.
        if (!itemSaved) Object::Destroy(gameObject());
        return;
    }
    SetGroup(0, false, false);
    if (!itemSaved) {
        OnClose();
        gameObject()->SetActive(false);
    }
}

void NavigationItem::OnClose() { RunOnce(_onCloseCallback); }

void NavigationItem::CountTimeStarts() { startedTime = Brackenfold::TimeManager::NTimeManager::CurrentTime(); }

// Whole seconds since the popup was shown; a clock that went back counts nothing.
int NavigationItem::CountTimeEnds() {
    const double seconds = (Brackenfold::TimeManager::NTimeManager::CurrentTime() - startedTime).TotalSeconds();
    // 7.9 s counts as 7, and -3 s as 0. startedTime is not moved here, so a second call without
    // CountTimeStarts in between would add the same span again.
    timeSpent = std::max(0, platform::FloorToInt32(seconds));
    if (gameObject() && gameObject()->IsAlive()) {
        const std::string key = TimeSpentKeyPrefix + PopupName(gameObject());
        const int64_t total = platform::SaturatingAdd(platform::Preferences::GetInt(key, 0), timeSpent);
        // The stored total stops at the 32-bit maximum instead of wrapping: 2147483640 plus 10
        // gives 2147483647.
        platform::Preferences::SetInt(key, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    }
    return timeSpent;
}

int NavigationItem::GetTotalTimeOpened() const {
    return platform::Preferences::GetInt(TimeSpentKeyPrefix + PopupName(gameObject()), 0);
}

NH_REGISTER_COMPONENT_AS(NavigationItem, "NavigationItem");

}  // namespace Brackenfold::CentrilizedManager
