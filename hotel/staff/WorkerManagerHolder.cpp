/*
 * Shows one manager's figure and turns the skill's status into scene events and a slider value.
 * Start subscribes to use and skill changes; OnUseChanged then loads or unloads the figure, and
 * OnSkillStatusChanged raises the event of the phase. Scene data can bind those events to the
 * TransitionTo methods, which reach the figure's animator through Figure. During a cooldown a
 * coroutine moves the slider, so a new phase stops it before taking the slider over.
 */
#include "hotel/staff/WorkerManagerHolder.h"

#include "economy/characters/CharacterData.h"
#include "hotel/guests/VisualContainer.h"
#include "hotel/staff/TuftkinController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/ui/Slider.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(WorkerManagerHolder);

namespace {
// The transitions scene data binds the phase events to.
void RegisterHolderMethods() {
    using platform::ComponentRegistry;
    // The strings are the names that scene listeners bind to, so renaming one here cuts off the
    // scene data that uses it.
    ComponentRegistry::RegisterMethod("WorkerManagerHolder", "TransitionToHi", &WorkerManagerHolder::TransitionToHi);
    ComponentRegistry::RegisterMethod("WorkerManagerHolder", "TransitionToHappy", &WorkerManagerHolder::TransitionToHappy);
    ComponentRegistry::RegisterMethod("WorkerManagerHolder", "TransitionToRun", &WorkerManagerHolder::TransitionToRun);
    ComponentRegistry::RegisterMethod("WorkerManagerHolder", "TransitionToSleeping", &WorkerManagerHolder::TransitionToSleeping);
}
NH_STATIC_INIT(RegisterHolderMethods);
}  // namespace

std::map<const CharacterData*, platform::Ref<WorkerManagerHolder>>& WorkerManagerHolder::Managers() {
    // Built on the first call, so the map exists whichever holder starts first, and all callers
    // share this one instance.
    static std::map<const CharacterData*, platform::Ref<WorkerManagerHolder>> managers;
    return managers;
}

void WorkerManagerHolder::Start() {
    // OnUseChanged dereferences _manager unchecked, so a holder without one must leave before it
    // subscribes.
    if (!_manager) {
        platform::Log::Error("[WorkerManagerHolder] " + gameObject()->Name() + " names no manager.");
        return;
    }
    Managers()[_manager.Get()] = platform::Ref<WorkerManagerHolder>(this);
    // The use holder calls at once, so the figure and the phase of the present state come now.
    Listen(_manager->UseData().SubscribeUseStateChanged([this](Data::UseData&) { OnUseChanged(); }));
    Listen(_manager->SkillStatusChanged, [this](CharacterData& manager) { OnSkillStatusChanged(manager); });
    OnSkillStatusChanged(*_manager);
    // Set last, so a cooldown found during Start counts as already running: with
    // _useCoolingStartedAlways false it raises CoolingStartedFromStart, and later ones raise
    // CoolingStarted.
    _initialized = true;
}

void WorkerManagerHolder::OnUseChanged() {
    if (_manager->UseData().IsInUse() && _manager->UnlockData().IsUnlocked()) {
        // The visuals are asked for before the phase is replayed, because transitions bound to the
        // phase events do nothing without a figure.
        if (_visualContainer) _visualContainer->LoadVisuals(static_cast<IDrawable*>(_manager.Get()));
        OnSkillStatusChanged(*_manager);
        ManagerEnabled.Invoke();
        return;
    }
    // Reached when the manager is out of use or still locked. ManagerDisabled is raised even if
    // there was no figure to unload.
    if (_visualContainer && _visualContainer->CurrentVisuals()) _visualContainer->UnloadVisuals();
    ManagerDisabled.Invoke();
}

void WorkerManagerHolder::OnSkillStatusChanged(CharacterData& manager) {
    // WorkersController sets the status to Cooling when it takes a manager out of use; this guard
    // keeps that change from starting the slider or raising a phase event.
    if (!manager.UseData().IsInUse()) return;
    switch (manager.SkillStatus()) {
        case SkillStatus::Cooling:
            // A repeated Cooling report would otherwise leave two loops writing to the same
            // slider.
            StopAllCoroutines();
            StartCoroutine(Cooling());
            if (_initialized || _useCoolingStartedAlways) CoolingStarted.Invoke();
            else CoolingStartedFromStart.Invoke();
            break;
        case SkillStatus::Executing:
            // The cooldown loop would end by itself at its next check; stopping it now leaves no
            // waiting coroutine behind the full slider.
            StopAllCoroutines();
            if (_skillProgressBar) _skillProgressBar->SetValue(1);
            SkillExecutionStarted.Invoke();
            break;
        case SkillStatus::None:
            break;
    }
}

platform::Routine WorkerManagerHolder::Cooling() {
    // The condition is read again after each wait, so the loop ends within about 0.1 seconds once
    // the status changes or the manager is gone.
    while (_manager && _manager->SkillStatus() == SkillStatus::Cooling) {
        if (_skillProgressBar) _skillProgressBar->SetValue(_manager->SkillCooldownRemaining());
        co_await platform::WaitForSeconds{0.1f};
    }
}

TuftkinController* WorkerManagerHolder::Figure() const {
    // Looked up on each call because the figure comes and goes with the manager's use. The result
    // is null without a container, without loaded visuals, or when the visuals carry no
    // TuftkinController.
    platform::GameObject* figure = _visualContainer ? _visualContainer->CurrentVisuals() : nullptr;
    return figure ? figure->GetComponent<TuftkinController>() : nullptr;
}

void WorkerManagerHolder::TransitionToHi() {
    if (TuftkinController* figure = Figure(); figure && figure->Animator()) figure->Animator()->TransitionToHi();
}
void WorkerManagerHolder::TransitionToHappy() {
    if (TuftkinController* figure = Figure(); figure && figure->Animator()) figure->Animator()->TransitionToHappy();
}
void WorkerManagerHolder::TransitionToRun() {
    if (TuftkinController* figure = Figure(); figure && figure->Animator()) figure->Animator()->TransitionToRunning();
}
void WorkerManagerHolder::TransitionToSleeping() {
    if (TuftkinController* figure = Figure(); figure && figure->Animator()) figure->Animator()->TransitionToSleep();
}

void WorkerManagerHolder::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_manager", _manager);
    reader.ReadRef("_skillProgressBar", _skillProgressBar);
    reader.Read("_useCoolingStartedAlways", _useCoolingStartedAlways);
    reader.ReadRef("_visualContainer", _visualContainer);
    reader.ReadEvent("CoolingStarted", CoolingStarted);
    reader.ReadEvent("CoolingStartedFromStart", CoolingStartedFromStart);
    reader.ReadEvent("SkillExecutionStarted", SkillExecutionStarted);
    reader.ReadEvent("ManagerEnabled", ManagerEnabled);
    reader.ReadEvent("ManagerDisabled", ManagerDisabled);
}

}  // namespace Fennmoor::Nookhaven
