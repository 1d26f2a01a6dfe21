/*
 * Moves the game from one narrative scene to another and remembers which scene was loaded last and
 * when. The public change and reload calls check the request, unload the current scene and end in
 * DoChangeToScene, which raises the load events around NSceneController::Load and sets the new
 * current controller. A set wait activity takes over there and loads its own scene in place of the
 * requested one. Events, registry and current controller share one static state, which ResetEvents
 * empties; the last scene's id and dates are stored outside it.
 */
#include "narrative/scenes/NSceneManager.h"

#include <string>
#include <utility>

#include "core/save/PersistentVariable.h"
#include "core/time/NTimeManager.h"
#include "core/util/DatesManager.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/camera/CameraDrag.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneObject.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/TransitionController.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::NarrativeEngine {

using platform::DateTime;
using platform::TimeSpan;
using Brackenfold::Cameras::Drag::CameraDrag;

namespace {

struct ManagerState {
    NSceneLoadStartEvent loadStart;
    platform::Event<NSceneController*, const std::vector<int32_t>&> loadEnd;
    platform::Event<> ready;
    platform::Ref<NSceneController> current;
    NSceneManager::SceneMap scenes;
};
// The state is built on first use, so other static objects may reach the events before this file's
// own statics are set up.
ManagerState& M() {
    static ManagerState state;
    return state;
}

// The shuffle date and the time left until the next shuffle both use this clock; mixing in another
// would make their difference meaningless.
DateTime GameNow() { return TimeManager::NTimeManager::CurrentTime(); }

const VuvodFramework::PersistentVariable<DateTime>& LastLoadedSceneDateVariable() {
    static const VuvodFramework::PersistentVariable<DateTime> variable(NSceneManager::RuntimeData::LastLoadedSceneDateGuid, "Activities",
                                                                       "LastLoadedSceneDate (Date.Now)", DateTime::MinValue());
    return variable;
}

// An unknown id, or a scene without a controller template (its load would make no scene current), is
// refused before anything is unloaded.
bool Refused(int32_t id) {
    // Once an id has passed this check, the later Scenes().at(id) calls find it instead of
    // throwing.
    const auto it = NSceneManager::Scenes().find(id);
    if (it == NSceneManager::Scenes().end() || !it->second) {
        platform::Log::Error(platform::Format("Scene with id {0} not found.", id));
        return true;
    }
    if (it->second->SceneController()) return false;
    platform::Log::Error(platform::Format("Scene with id {0} ({1}) has no scene controller template; the scene is not changed.", id,
                                          it->second->DataName()));
    return true;
}

std::vector<NSceneObject*> Raw(const std::vector<platform::Ref<NSceneObject>>& list) {
    std::vector<NSceneObject*> out;
    for (const auto& sceneObject : list)
        if (sceneObject) out.push_back(sceneObject.Get());
    return out;
}

}  // namespace

bool NSceneManager::SceneObjectLockingAutomaticDiaries = false;

NSceneLoadStartEvent& NSceneManager::OnSceneLoadStart() { return M().loadStart; }
platform::Event<NSceneController*, const std::vector<int32_t>&>& NSceneManager::OnSceneLoadEnd() { return M().loadEnd; }
platform::Event<>& NSceneManager::OnSceneIsReady() { return M().ready; }

NSceneController* NSceneManager::CurrentScene() { return M().current.Get(); }
// Only swaps the reference. The old scene's copies are destroyed by Unload, which
// LeaveCurrentScene calls beforehand.
void NSceneManager::SetCurrentScene(NSceneController* controller) { M().current = controller; }

void NSceneManager::ResetEvents() {
    M().loadStart.Clear();
    M().loadEnd.Clear();
    M().ready.Clear();
    M().current.Reset();
    // The emptied registry is filled again from the database by the next call to Scenes().
    M().scenes.clear();
    SceneObjectLockingAutomaticDiaries = false;
}

// ---- the load-start event ----

platform::EventHandle NSceneLoadStartEvent::Subscribe(Listener listener) {
    // Wraps the listener so that the way it gets the list is chosen at each raise, not at
    // subscription. In a plain raise all listeners share one list and see each other's edits.
    // While _fresh is set each gets its own copy: if the list is {7} and the first listener adds
    // 9, the second still sees {7}. The wrapper holds `this`, so the event object must not move
    // while it has subscribers.
    return _event.Subscribe([this, listener = std::move(listener)](int32_t id, std::vector<int32_t>& list) {
        if (!_fresh) return listener(id, list);
        std::vector<int32_t> own = *_fresh;
        listener(id, own);
    });
}

void NSceneLoadStartEvent::RaiseEachFresh(int32_t id, const std::vector<int32_t>& list) {
    // The previous pointer is kept and put back after the raise, so a listener that raises the
    // event again does not end the outer raise's copying.
    const std::vector<int32_t>* outer = std::exchange(_fresh, &list);
    // Raise needs a list to pass, but the wrapped listeners read _fresh instead, so this one stays
    // empty.
    std::vector<int32_t> unused;
    _event.Raise(id, unused);
    _fresh = outer;
}

// ---- the registry ----

void NSceneManager::Initialize() {
    // emplace does not replace an existing key, so the first scene in database order wins when two
    // share an id.
    for (NSceneData* scene : NActivityDatabase::Scenes())
        if (scene) M().scenes.emplace(scene->Id(), scene);
}

const NSceneManager::SceneMap& NSceneManager::Scenes() {
    if (M().scenes.empty()) Initialize();
    return M().scenes;
}

std::vector<std::pair<int32_t, NSceneData*>> NSceneManager::GetUnlockedScenes() {
    std::vector<std::pair<int32_t, NSceneData*>> unlocked;
    // Walks the database rather than the registry, so the result keeps database order. When ids
    // repeat, the first unlocked scene of that id is taken.
    for (NSceneData* scene : NActivityDatabase::Scenes()) {
        if (!scene || !scene->Exclusions().IsUnlocked()) continue;
        bool seen = false;
        for (const auto& entry : unlocked) seen = seen || entry.first == scene->Id();
        if (!seen) unlocked.emplace_back(scene->Id(), scene);
    }
    return unlocked;
}

NSceneManager::SceneMap NSceneManager::GetSameRegionScenes(RegionType region) {
    SceneMap same;
    for (const auto& [id, scene] : Scenes())
        if (scene && scene->OwnerRegion() == region) same.emplace(id, scene);
    return same;
}

std::optional<NSceneManager::SceneMap> NSceneManager::GetSameRegionScenes() {
    NSceneController* current = CurrentScene();
    // No current scene gives nullopt, which callers can tell apart from a map. With a current
    // scene the map covers its whole region, the scene itself included.
    if (!current || !current->Scene()) return std::nullopt;
    return GetSameRegionScenes(current->Scene()->OwnerRegion());
}

// ---- scene changes ----

void NSceneManager::LeaveCurrentScene(int32_t id) {
    NSceneController* current = CurrentScene();
    const NSceneData* scene = Scenes().at(id);
    CentrilizedManager::AnalyticsSink::SendEvents("SceneLoad", {{"IDScene", static_cast<int64_t>(id)},
                                                                {"Region", static_cast<int64_t>(scene->OwnerRegion())},
                                                                {"Automatic", std::string("False")}});
    if (!current) return;
    if (current->Scene() && current->Scene()->Id() == id)
        platform::Log::Warning("For load a scene with the same id of the current scene, use ReloadCurrentScene instead.");
    // The controller stays set as current after this, because NSceneController::Load reads it to
    // tell entering from reloading.
    current->Unload();
}

void NSceneManager::ChangeToScene(int32_t id, const IdList& overwrittenActivities) {
    if (Refused(id)) return;
    CentrilizedManager::TransitionController* transitions = ::Vuvod::Transitions();
    // With nothing to hide or unload, the first scene loads at once and only the fade-out runs.
    // OnSceneIsReady is not raised on this path.
    if (!CurrentScene()) {
        if (transitions) transitions->FadeOut(0.5f);
        DoChangeToScene(id, overwrittenActivities, true);
        return;
    }
    // Holds copies of the id and the list, so it can still run after this call has returned. The
    // order matters: the old scene is unloaded before the new one is made, and listeners hear that
    // the scene is ready only after the load.
    auto change = [id, overwrittenActivities] {
        LeaveCurrentScene(id);
        DoChangeToScene(id, overwrittenActivities, true);
        if (CentrilizedManager::TransitionController* fader = ::Vuvod::Transitions()) fader->FadeOut(0.5f);
        OnSceneIsReady().Raise();
    };
    if (!transitions) {
        platform::Log::Warning("[NSceneManager] No screen transition is registered with the locator; the scene changes at once.");
        change();
        return;
    }
    transitions->FadeIn(0.75f, change);
}

void NSceneManager::ChangeToSceneWithoutTransition(int32_t id, const IdList& overwrittenActivities, bool focusActivity) {
    if (Refused(id)) return;
    // The first scene is focused whatever the caller passed, as there is no earlier camera
    // position to keep.
    if (!CurrentScene()) focusActivity = true;
    else LeaveCurrentScene(id);
    DoChangeToScene(id, overwrittenActivities, focusActivity);
}

void NSceneManager::ReloadCurrentScene(const IdList& overwrittenActivities) {
    NSceneController* current = CurrentScene();
    if (!current || !current->Scene()) {
        platform::Log::Error("No scene to reload.");
        return;
    }
    ChangeToScene(current->Scene()->Id(), overwrittenActivities);
}

void NSceneManager::ReloadCurrentSceneWithoutTransition(const IdList& overwrittenActivities, bool focusActivities) {
    NSceneController* current = CurrentScene();
    if (!current || !current->Scene()) {
        platform::Log::Error("No scene to reload.");
        return;
    }
    ChangeToSceneWithoutTransition(current->Scene()->Id(), overwrittenActivities, focusActivities);
}

void NSceneManager::DoChangeToScene(int32_t id, const IdList& overwrittenActivities, bool focusActivity) {
    using State = NSceneController::RuntimeData::State;
    RuntimeData::SetLastLoadedSceneDate(GameNow());
    CameraDrag* camera = ::Vuvod::CameraDrag();
    if (camera) camera->SetRestrictPositionInsideBounds(true);
    // The seed check must come before the load: a reseed resets the saved selections, which the
    // load would otherwise already have used.
    NSceneController::RuntimeData::Initialize();

    NSceneController* loaded = nullptr;
    // A missing list and an empty one look the same from here on, so overwrittenActivities is
    // consulted again below where the difference counts.
    std::vector<int32_t> finalList = overwrittenActivities.value_or(std::vector<int32_t>{});
    if (NActivityData* wait = NSceneController::RuntimeData::OverwrittenWaitActivity::ActivityData()) {
        // The wait activity's own scene loads, whatever was asked for.
        const int32_t waitScene = NActivityDatabase::SceneIdOf(wait->Id());
        // Activity ids are the scene id x 1000 plus a local id, so wait activity 7012 brings up
        // scene 7 even when scene 3 was asked for.
        NSceneData* scene = NActivityDatabase::GetSceneById(waitScene);
        if (!scene) {
            platform::Log::Error("[NSceneManager] The wait activity " + wait->FullDataName() + " has no scene in the database; nothing is loaded.");
            return;
        }
        if (scene->RuntimeData().OverwrittenActivities()) scene->RuntimeData().SetOverwrittenActivities(std::vector<int32_t>{});
        SetLastLoadedSceneId(waitScene);
        const std::vector<NSceneObject*> sceneObjects = NSceneController::GenerateSceneObjects(*scene);
        // Listeners may edit only their own copies here, and Load is given no list, so they cannot
        // add to what the wait activity shows.
        OnSceneLoadStart().RaiseEachFresh(waitScene, std::vector<int32_t>{wait->Id()});
        loaded = NSceneController::Load(*scene);
        // Set only after Load has returned, since Load still needs the previous controller.
        SetCurrentScene(loaded);
        if (loaded) {
            loaded->SetGeneratedSceneObjects(sceneObjects);
            if (focusActivity) loaded->SetFocusedActivityById(wait->Id());
        }
        if (camera) {
            // The wait activity holds the camera still.
            camera->SetDraggableDirection(CameraDrag::DragDirection::None);
            camera->SetRestrictPositionInsideBounds(false);
            if (focusActivity) camera->Initialize(scene->CameraSettings());
        }
    } else {
        NSceneData* scene = Scenes().at(id);
        // A locked scene still loads when asked for, but it is not recorded as the last loaded
        // scene and does not restart the shuffle hour.
        for (const auto& [unlockedId, unlocked] : GetUnlockedScenes())
            if (unlockedId == id) {
                SetLastLoadedSceneId(id);
                break;
            }
        const std::vector<NSceneObject*> sceneObjects = NSceneController::GenerateSceneObjects(*scene);
        // The flags are cleared before the loop so that nothing set for the previous scene carries
        // over, and the loop must finish before Load, which takes RandomActivitiesExcluded. If
        // several objects restrict the activities, the last one is recorded as the excluder.
        SceneObjectLockingAutomaticDiaries = false;
        State::RandomActivitiesExcluded = false;
        State::RandomActivitiesSceneObjectExcluder = nullptr;
        for (NSceneObject* sceneObject : sceneObjects) {
            if (sceneObject->StopAutomaticDiaries()) SceneObjectLockingAutomaticDiaries = true;
            if (sceneObject->OnlyLoadOverwrittenActivities()) {
                State::RandomActivitiesExcluded = true;
                State::RandomActivitiesSceneObjectExcluder = sceneObject;
            }
        }
        if (camera) camera->SetDraggableDirection(CameraDrag::DragDirection::All);
        // Listeners share finalList and may change it, so the forced list is worked out only
        // afterwards.
        OnSceneLoadStart().Raise(id, finalList);
        // With no list from the caller and none added by listeners, Load gets nullopt. If a
        // listener adds 7012, it gets {7012}. An empty list passed by the caller stays a present,
        // empty list.
        const IdList forced = overwrittenActivities || !finalList.empty() ? IdList(finalList) : std::nullopt;
        loaded = NSceneController::Load(*scene, forced, State::RandomActivitiesExcluded);
        SetCurrentScene(loaded);
        if (loaded) loaded->SetGeneratedSceneObjects(sceneObjects);
        if (focusActivity) {
            if (loaded) {
                // Only the first forced activity gets the focus; the default names are used when
                // the list is empty.
                if (!finalList.empty()) loaded->SetFocusedActivityById(finalList.front());
                else loaded->SetFocusedActivityByName({std::string(DefaultFocusNames[0]), std::string(DefaultFocusNames[1])});
            }
            if (camera) camera->Initialize(scene->CameraSettings());
        }
    }
    // The controller can be null here, so listeners must check it. In the wait branch the list is
    // still the caller's, not the wait activity's id.
    OnSceneLoadEnd().Raise(loaded, finalList);
}

// ---- the last loaded scene ----

int32_t NSceneManager::LastLoadedSceneId() {
    const int32_t id = platform::Preferences::GetInt(LastLoadedSceneKey, 0);
    // 0 stands for no stored scene. The fallback to scene 1 is written back, which also sets the
    // shuffle date to now.
    if (id != 0) return id;
    SetLastLoadedSceneId(1);
    return 1;
}

void NSceneManager::SetLastLoadedSceneId(int32_t id) {
    SetLastSceneShuffleDate(GameNow());
    platform::Preferences::SetInt(LastLoadedSceneKey, id);
}

DateTime NSceneManager::LastSceneShuffleDate() { return ZQV_Framework::DatesManager::GetDate(SceneShuffleKey); }

void NSceneManager::SetLastSceneShuffleDate(DateTime date) { ZQV_Framework::DatesManager::UpdateDate(SceneShuffleKey, date); }

TimeSpan NSceneManager::LeftTimeForSceneShuffle() {
    const DateTime last = LastSceneShuffleDate();
    // Gives the first full hour after the last shuffle: 14:35:20 plus one hour is 15:35:20, and
    // taking off 35 minutes and 20 seconds leaves 15:00:00. At 14:50:00 that leaves ten minutes.
    const DateTime nextHour = last + TimeSpan::FromHours(1) - TimeSpan::FromMinutes(last.Minute()) - TimeSpan::FromSeconds(last.Second());
    const TimeSpan left = nextHour - GameNow();
    // Once the hour has passed the difference is negative, and callers get zero instead.
    return left > TimeSpan(0) ? left : TimeSpan(0);
}

DateTime NSceneManager::RuntimeData::LastLoadedSceneDate() { return LastLoadedSceneDateVariable().Value(); }

void NSceneManager::RuntimeData::SetLastLoadedSceneDate(DateTime date) { LastLoadedSceneDateVariable().SetValue(date); }

}  // namespace Brackenfold::NarrativeEngine
