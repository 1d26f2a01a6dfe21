/*
 * Shows the cooldown of a rushable: it switches between idle and cooldown objects, keeps a
 * countdown text fresh and opens the rush popup on a click. Initialize and OnEnable both lead to
 * Follow, which subscribes to the cooldown's status changes. Those changes drive OnStatusChanged,
 * which starts or stops the UpdateTimer coroutine.
 */
#include "economy/cooldowns/CooldownView.h"

#include "core/time/Timer.h"
#include "economy/cooldowns/Cooldown.h"
#include "economy/cooldowns/RushCooldownView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(CooldownView);
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("CooldownView", "OnCooldownClicked", &CooldownView::OnCooldownClicked);
});

void CooldownView::Initialize(IRushable* rushable) {
    // The cast gives null for a null rushable and for one that isn't a platform object, so both
    // end in the error below.
    _rushable = platform::InterfaceRef<IRushable>::FromObject(dynamic_cast<platform::Object*>(rushable));
    if (!_rushable) {
        platform::Log::Error("[CooldownView] Initialize was given no rushable.", Name());
        return;
    }
    Follow();
}

void CooldownView::OnEnable() {
    if (_rushable) Follow();
}

// Without a followed cooldown UpdateTimer's loop condition fails; OnEnable picks the cooldown up
// again from the rushable.
void CooldownView::OnDisable() { _listened.reset(); }

void CooldownView::Follow() {
    // Dropped here: a new rushable (or the same one again) replaces the cooldown followed.
    _statusChanged.Stop();
    _listened = _rushable->Cooldown();
    if (!_listened) return;
    _statusChanged = ListenWhileEnabled(_listened->StatusChanged, [this](Cooldown& cooldown) { OnStatusChanged(cooldown); });
    // The event reports only later changes, so the present state is applied by hand; a cooling
    // already under way shows at once.
    OnStatusChanged(*_listened);
}

void CooldownView::SetActive(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

void CooldownView::OnStatusChanged(Cooldown& cooldown) {
    switch (cooldown.Status()) {
        case CooldownState::Cooling:
            SetActive(_idleObjects, false);
            SetActive(_cooldownObjects, true);
            // Cooling can be reported again while a countdown runs, and two routines would then
            // write the same text.
            if (_timerRoutine.Running()) StopCoroutine(_timerRoutine);
            // On an inactive object no routine is started; the Follow in OnEnable gets here again
            // once the view is enabled.
            if (gameObject()->activeInHierarchy()) _timerRoutine = StartCoroutine(UpdateTimer());
            break;
        case CooldownState::Idle:
            SetActive(_idleObjects, true);
            SetActive(_cooldownObjects, false);
            StopAllCoroutines();
            break;
        // The objects stay as cooling left them until the cooldown turns Idle. The countdown needs
        // no stop here, because CompleteCooldown drops the timer before it reports Finished.
        case CooldownState::Finished: break;
    }
}

platform::Routine CooldownView::UpdateTimer() {
    // Tested again after every wait, since the cooldown may have been dropped or its timer
    // completed or cleared in the meantime.
    while (_listened && _listened->CurrentTimer() && !_listened->CurrentTimer()->IsTimerCompleted()) {
        if (_txtTimer)
            _txtTimer->SetText(Extensions::DisplayTime(platform::TimeSpan::FromSeconds(_listened->CurrentTimer()->RemainingSeconds()),
                                                       "", "", "", ""));
        co_await platform::WaitForSeconds{TimerRefreshSeconds};
    }
}

void CooldownView::OnCooldownClicked() {
    if (!_rushable) return;
    auto* popups = Vuvod::PopUp();
    if (!popups) return;
    auto* popup = popups->GetPopup<Brackenfold::CentrilizedManager::ModalWithClosePopup>(_rushable->RushScreenName());
    if (!popup) return;
    popups->PresentNavigationItem(popup);
    if (auto* view = popup->GetComponentInChildren<RushCooldownView>(true)) view->Initialize(_rushable.Get());
    else platform::Log::Error("[CooldownView] The popup \"" + _rushable->RushScreenName() + "\" holds no rush view.", Name());
}

void CooldownView::Deserialize(platform::SceneReader& r) {
    // A rushable set in the scene is followed from OnEnable without a call to Initialize.
    r.ReadInterface("_rushable", _rushable);
    r.ReadRef("_txtTimer", _txtTimer);
    r.ReadRefs("_idleObjects", _idleObjects);
    r.ReadRefs("_cooldownObjects", _cooldownObjects);
}

}  // namespace Fennmoor::Nookhaven
