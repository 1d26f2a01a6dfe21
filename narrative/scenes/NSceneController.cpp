/*
 * Builds a scene's controller with its root objects and activities, and keeps the runtime data
 * behind the choice of activities. DoLoad copies the templates, takes either the wait activity or
 * a filtered selection, and passes it to GenerateActivities. The "Activities" random stream must
 * exist and have its step set before that selection is made. generatedActivities and
 * GeneratedActivityControllers are parallel by index, and look-ups rely on it, so adding or
 * removing has to change both. Loads in place keep the controller and swap only some activities.
 */
#include "narrative/scenes/NSceneController.h"

#include <algorithm>

#include "core/save/PersistentVariable.h"
#include "core/time/NTimeManager.h"
#include "core/util/VuvodRandom.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "shell/popups/TransitionController.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_COMPONENT(NSceneController);

using platform::DateTime;
using platform::TimeSpan;
using RuntimeData = NSceneController::RuntimeData;
using WaitActivity = RuntimeData::OverwrittenWaitActivity;
using State = RuntimeData::State;

namespace {

DateTime GameNow() { return TimeManager::NTimeManager::CurrentTime(); }

// Null until a block has been set under this key, which RuntimeData::Initialize does.
std::shared_ptr<VuvodRandom::Block> ActivitiesStream() {
    return VuvodRandom::GetBlock(std::string(NSceneController::ActivitiesRandomBlockKey));
}

// ---- wait activity state ----
struct WaitState {
    platform::Ref<NActivityData> activity;
    // Starts true so that the first use reads the saved record; the code that writes the record
    // sets it again.
    bool needsDataUpdate = true;
};
WaitState& Wait() {
    static WaitState state;
    return state;
}
const VuvodFramework::PersistentVariable<std::string>& WaitVariable() {
    static const VuvodFramework::PersistentVariable<std::string> variable(WaitActivity::VariableGuid, "Activities", "OverwrittenWaitActivity", "");
    return variable;
}

std::map<State::FilterType, State::FilteredActivitiesResult>& FilterResults() {
    static std::map<State::FilterType, State::FilteredActivitiesResult> results;
    return results;
}

}  // namespace

// ---- loads ----

NSceneController* NSceneController::Load(NSceneData& scene) { return DoLoad(scene, std::nullopt, false); }

NSceneController* NSceneController::Load(NSceneData& scene, const IdList& overwrittenActivities, bool onlyLoadOverwrittenActivities) {
    return DoLoad(scene, overwrittenActivities, onlyLoadOverwrittenActivities);
}

// The copies are not recorded here. UnloadSceneObjects destroys only what was handed to
// SetGeneratedSceneObjects.
std::vector<NSceneObject*> NSceneController::GenerateSceneObjects(NSceneData& scene) {
    std::vector<NSceneObject*> copies;
    for (platform::GameObjectTemplate* objectTemplate : scene.SceneObjects()) {
        if (!objectTemplate) continue;
        platform::GameObject* copy = platform::Instantiate(objectTemplate);
        if (!copy) continue;
        if (auto* sceneObject = copy->GetComponent<NSceneObject>()) {
            copies.push_back(sceneObject);
            continue;
        }
        platform::Log::Error("[NSceneController] The scene object template \"" + objectTemplate->ResourcePath() + "\" of scene " +
                             scene.DataName() + " carries no NSceneObject; its copy is dropped.");
        platform::Object::Destroy(copy);
    }
    return copies;
}

// Returns null when the controller template is missing or cannot be instantiated. Both exits come
// before the previous controller is disposed of, so a failed load leaves the old scene standing.
NSceneController* NSceneController::DoLoad(NSceneData& scene, const IdList& overwrittenActivities, bool onlyLoadOverwrittenActivities) {
    platform::GameObjectTemplate* controllerTemplate = scene.SceneController();
    // Tested before anything is instantiated, so this exit has nothing to clean up.
    if (!controllerTemplate || !controllerTemplate->RootComponent("NSceneController")) {
        platform::Log::Error("[NSceneController] Scene " + scene.DataName() +
                             " has no controller template carrying an NSceneController; nothing is loaded.");
        return nullptr;
    }
    std::vector<platform::Ref<platform::GameObject>> rootObjects;
    for (platform::GameObjectTemplate* rootTemplate : scene.SceneRootObjects())
        if (platform::GameObject* copy = rootTemplate ? platform::Instantiate(rootTemplate) : nullptr) rootObjects.emplace_back(copy);

    NSceneController* controller = platform::InstantiateAs<NSceneController>(controllerTemplate);
    if (!controller) {
        // No controller owns the root copies yet, so they are destroyed here or they would stay
        // behind in the scene.
        for (const auto& copy : rootObjects) platform::Object::Destroy(copy.Get());
        return nullptr;
    }
    controller->sceneData = &scene;
    controller->generatedRootObjects = std::move(rootObjects);
    // The holder is an object of its own and not a child of the controller, which is why disposing
    // of a scene destroys the two separately.
    controller->activitiesRoot = platform::GameObject::Create("Activities")->transform();

    NSceneController* previous = NSceneManager::CurrentScene();
    // The previous live controller has told this load whether it enters or reloads; it and its holder go.
    auto disposePrevious = [previous] {
        if (!previous || !previous->IsAlive()) return;
        if (platform::Transform* holder = previous->activitiesRoot.Get()) platform::Object::Destroy(holder->gameObject());
        platform::Object::Destroy(previous->gameObject());
    };

    std::optional<ActivityList> selection;
    if (NActivityData* wait = WaitActivity::ActivityData()) {
        // A wait activity replaces every selection: no filter, no seed handling, no saved change.
        ActivityList shown{wait};
        const auto& overwritten = wait->ExclusionDependencies().OverwrittenActivities();
        // The wait activity stands first, followed by those it overwrites; a repeated one is
        // dropped in GenerateActivities.
        shown.insert(shown.end(), overwritten.begin(), overwritten.end());
        selection = std::move(shown);
        disposePrevious();
    } else {
        NSceneRuntimeData& runtime = scene.RuntimeData();
        // A load of only the given ids forgets the scene's stored activity data. Otherwise given
        // ids are added to the stored ones, and a load without ids leaves the stored ones as they
        // are.
        if (onlyLoadOverwrittenActivities) runtime.ClearActivitiesData();
        else if (overwrittenActivities) runtime.InsertOverwrittenActivities(&*overwrittenActivities);

        // The stream is used below without a null test, so it has to be created before this point.
        if (!ActivitiesStream()) RuntimeData::Initialize();
        std::shared_ptr<VuvodRandom::Block> stream = ActivitiesStream();
        // Entering means there is no live previous controller with the same scene id. Coming from
        // scene 4, loading 4 is a reload and loading 7 is an entry. This must be worked out before
        // disposePrevious runs, as it reads the old controller.
        const bool entered = !previous || !previous->IsAlive() || !previous->Scene() || previous->Scene()->Id() != scene.Id();
        // An entry puts the stream at the step stored for the scene; a reload does the reverse and
        // stores the step the stream has reached.
        if (entered) stream->SetSeedStep(runtime.SeedStepSinceLastLoad());
        else runtime.SetSeedStepSinceLastLoad(stream->LastStep());
        disposePrevious();

        // The given ids are passed directly in the exclusive case, because the stored ones were
        // cleared above.
        const IdList ids = onlyLoadOverwrittenActivities ? overwrittenActivities : runtime.OverwrittenActivities();
        selection = controller->SelectActivities(ids, onlyLoadOverwrittenActivities);

        // Ids shown by a load in place are remembered apart from the others and applied again on
        // entry, as a second filter over the selection. A reload skips this.
        if (entered && runtime.HasOverwrittenActivitiesWithoutRandom()) {
            NActivitiesFilter again(&scene, runtime.OverwrittenActivitiesWithoutRandom(), false);
            ActivityList removed;
            // A missing selection counts as an empty list here, so the second filter runs either
            // way.
            selection = again.Filter(selection.value_or(ActivityList{}), removed);
        }
    }
    // A selection without a value generates nothing, yet the controller is still returned.
    controller->GenerateActivities(selection);
    return controller;
}

// Replaces the list without destroying the objects it held; UnloadSceneObjects has to run first if
// those should go.
void NSceneController::SetGeneratedSceneObjects(const std::vector<NSceneObject*>& list) {
    GeneratedSceneObjects.assign(list.begin(), list.end());
}

std::optional<NSceneController::ActivityList> NSceneController::SelectActivities(const IdList& ids, bool onlyLoadOverwrittenActivities) {
    NActivitiesFilter filter(Scene(), ids, true);
    return filter.AutomaticFilter(onlyLoadOverwrittenActivities);
}

void NSceneController::GenerateActivities(const std::optional<ActivityList>& list) {
    if (!list) return;
    for (NActivityData* activity : *list) {
        if (!activity) continue;
        // An activity both forced and picked reaches the list twice; it is shown once.
        if (std::find(generatedActivities.begin(), generatedActivities.end(), activity) != generatedActivities.end()) continue;
        platform::GameObjectTemplate* controllerTemplate = activity->ActivityControllerTemplate();
        NActivityController* instance = NActivityController::GenerateInstance(controllerTemplate, activitiesRoot.Get());
        // A failed instance is skipped before either list is touched, so the two stay aligned.
        if (!instance) {
            platform::Log::Error("[NSceneController] The activity " + activity->FullDataName() + " has no controller template at \"" +
                                 activity->activityControllerTemplatePathInResources + "\"; it is not shown.");
            continue;
        }
        const NNarrativeActivityExclusions& rules = activity->ExclusionDependencies();
        // The mark of a recent date change is cleared unless the activity is prioritized for such
        // a change and loses that priority by some other trigger. With prioritizing on and the
        // trigger Appearing, being shown here uses the mark up.
        if (!rules.PrioritizeWhenAppearDateChange() ||
            rules.PriorityRemoveTriggerType() == NNarrativeActivityExclusions::ActivityPriorityRemoveTrigger::Appearing)
            rules.SetAppearDateRecentlyChanged(false);
        // The two lists grow together: the controller at index i belongs to the activity at index
        // i.
        GeneratedActivityControllers.emplace_back(instance);
        generatedActivities.push_back(activity);
    }
}

// Entries are erased from GeneratedActivityControllers during the loop, so callers pass a separate
// list. Null and dead controllers are skipped.
void NSceneController::UnloadActivities(const std::vector<NActivityController*>& controllers) {
    for (NActivityController* controller : controllers) {
        if (!controller || !controller->IsAlive()) continue;
        auto it = std::find(GeneratedActivityControllers.begin(), GeneratedActivityControllers.end(), controller);
        if (it != GeneratedActivityControllers.end()) GeneratedActivityControllers.erase(it);
        // The data is looked up through the controller, so this has to come before the controller
        // is destroyed. Each activity is listed once, so removing one entry from each list keeps
        // the rest paired.
        auto data = std::find(generatedActivities.begin(), generatedActivities.end(), controller->Data());
        if (data != generatedActivities.end()) generatedActivities.erase(data);
        platform::Object::Destroy(controller->gameObject());
    }
}

void NSceneController::UnloadSceneObjects() {
    for (const auto& sceneObject : GeneratedSceneObjects)
        if (sceneObject) platform::Object::Destroy(sceneObject->gameObject());
    GeneratedSceneObjects.clear();
}

// Clears what the scene generated but leaves the controller's own object and the activities holder
// in place.
void NSceneController::Unload() {
    for (const auto& copy : generatedRootObjects)
        if (copy) platform::Object::Destroy(copy.Get());
    UnloadSceneObjects();
    // A copy, because UnloadActivities erases from the member list while it loops.
    std::vector<NActivityController*> controllers;
    for (const auto& c : GeneratedActivityControllers) controllers.push_back(c.Get());
    UnloadActivities(controllers);
}

// Nothing is destroyed here. The ids are stored for the next entry into the scene, and the filter
// runs over the shown activities only to learn which have to go; the list it returns is not used.
NSceneController::ActivityList NSceneController::PrepareInPlaceLoad(const std::vector<int32_t>& ids) {
    if (NSceneData* scene = Scene()) scene->RuntimeData().SetOverwrittenActivitiesWithoutRandom(ids);
    NActivitiesFilter filter(Scene(), ids, false);
    ActivityList removed;
    filter.Filter(generatedActivities, removed);
    return removed;
}

// Controllers are looked up while both lists are still aligned, then removed, and only then are
// the new activities added. Ids already on screen are skipped: with 3 and 5 shown, 5 removed and
// ids 3 and 8 given, the result is 3 and 8.
void NSceneController::SwapActivities(const ActivityList& removed, const std::vector<int32_t>& ids) {
    std::vector<NActivityController*> controllers;
    for (NActivityData* activity : removed)
        if (activity)
            if (NActivityController* c = GetGeneratedActivityControllerById(activity->Id())) controllers.push_back(c);
    UnloadActivities(controllers);
    ActivityList added;
    for (int32_t id : ids) {
        if (NActivityData* activity = NActivityDatabase::GetActivityById(id)) added.push_back(activity);
        else platform::Log::Warning("[NSceneController] Activity " + std::to_string(id) + " is not in the activity database; it is not shown.");
    }
    GenerateActivities(added);
}

// What must go is worked out at once, but the swap waits until the screen is covered. Without a
// transition the change happens immediately.
void NSceneController::LoadActivitiesWithoutReload(const std::vector<int32_t>& ids) {
    const ActivityList removed = PrepareInPlaceLoad(ids);
    CentrilizedManager::TransitionController* transitions = Vuvod::Transitions();
    if (!transitions) {
        platform::Log::Warning("[NSceneController] No screen transition is registered with the locator; the activities change at once.");
        SwapActivities(removed, ids);
        return;
    }
    // The callback can run after this controller or the transition is gone, so it holds references
    // it can test instead of plain pointers.
    platform::Ref<NSceneController> self(this);
    platform::Ref<CentrilizedManager::TransitionController> fader(transitions);
    // The id list is copied into the callback because the caller's vector may not outlive this
    // call.
    transitions->FadeIn(1, [self, fader, removed, ids] {
        // The fade out is requested even when the controller has gone, so the screen does not stay
        // covered.
        if (fader) fader->FadeOut(0.5f);
        // The scene may have changed while the screen was covered.
        if (self) self->SwapActivities(removed, ids);
    });
}

void NSceneController::LoadAcitivitiesWithoutTransition(const std::vector<int32_t>& ids) { SwapActivities(PrepareInPlaceLoad(ids), ids); }

// ---- focus and look-ups ----

void NSceneController::SetFocusedActivityById(int32_t id) {
    // An id that is not shown leaves the current focus unchanged.
    if (NActivityController* c = GetGeneratedActivityControllerById(id)) FocusedActivity = c;
}

// Names are tried in the order given, and that order outranks the order on screen: for "A" then
// "B", the activity with "A" gets the focus even if one with "B" is listed earlier. Without any
// character activity the focus is cleared; with some but no match it stays.
void NSceneController::SetFocusedActivityByName(const std::vector<std::string>& names) {
    // Indexes are kept instead of pointers because the same index finds the matching controller.
    std::vector<size_t> characters;
    for (size_t i = 0; i < generatedActivities.size(); ++i)
        if (generatedActivities[i] && generatedActivities[i]->Type() == &NActivityType::Character) characters.push_back(i);
    if (characters.empty()) {
        FocusedActivity = nullptr;
        return;
    }
    for (const std::string& name : names)
        for (size_t i : characters) {
            auto* activity = dynamic_cast<NCharacterActivityData*>(generatedActivities[i]);
            if (activity && activity->HasVuvodCharacter(name) && i < GeneratedActivityControllers.size()) {
                FocusedActivity = GeneratedActivityControllers[i];
                return;
            }
        }
}

NActivityData* NSceneController::GetGeneratedActivityDataById(int32_t id) const {
    for (NActivityData* activity : generatedActivities)
        if (activity && activity->Id() == id) return activity;
    return nullptr;
}

// Matches on the data and returns the controller at the same index, so a wrong pairing of the
// lists would hand back another activity's controller.
NActivityController* NSceneController::GetGeneratedActivityControllerById(int32_t id) const {
    for (size_t i = 0; i < generatedActivities.size() && i < GeneratedActivityControllers.size(); ++i)
        if (generatedActivities[i] && generatedActivities[i]->Id() == id) return GeneratedActivityControllers[i].Get();
    return nullptr;
}

NActivityController* NSceneController::GetGeneratedActivityControllerByCharacterName(std::string_view name) const {
    for (size_t i = 0; i < generatedActivities.size() && i < GeneratedActivityControllers.size(); ++i) {
        if (!generatedActivities[i] || generatedActivities[i]->Type() != &NActivityType::Character) continue;
        auto* activity = dynamic_cast<NCharacterActivityData*>(generatedActivities[i]);
        if (activity && activity->HasVuvodCharacter(name)) return GeneratedActivityControllers[i].Get();
    }
    return nullptr;
}

// ---- runtime data ----

void RuntimeData::Initialize() {
    _initialized = true;
    CheckForSeedRegeneration(false);
}

// Sets a new block in either case, but scene data is reset only when the block reports a new seed.
// A forced reload passes a zero interval in place of the wait for the next full hour.
void RuntimeData::CheckForSeedRegeneration(bool forceReload) {
    bool reseeded = false;
    std::shared_ptr<VuvodRandom::Block> block;
    const std::string key(ActivitiesRandomBlockKey);
    if (forceReload) {
        block = std::make_shared<VuvodRandom::Block>(key, TimeSpan::Zero(), reseeded, false);
    } else {
        // Up to the first full hour after the last reseed (its milliseconds carried over).
        auto untilNextHour = [](DateTime last) {
            // Example: after a reseed at 14:20:30 this gives 60 minutes less 20 minutes less 30
            // seconds, so 39 minutes 30 seconds, and the next one is due at 15:00:00.
            return TimeSpan::FromHours(1) - TimeSpan::FromMinutes(last.Minute()) - TimeSpan::FromSeconds(last.Second());
        };
        block = std::make_shared<VuvodRandom::Block>(key, untilNextHour, reseeded, false);
    }
    VuvodRandom::SetBlock(block);
    _seedChangedInLastLoad = reseeded;
    if (!reseeded) return;
    // Each scene keeps its own runtime data, so all known scenes are reset and not just the
    // current one.
    for (NSceneData* scene : NActivityDatabase::Scenes())
        if (scene) scene->RuntimeData().ResetData(forceReload);
}

int32_t RuntimeData::GenerationSeed() {
    auto stream = ActivitiesStream();
    return stream ? stream->Seed() : 0;
}

// A missing stream gives zero, the same as one that is due; a caller that must tell them apart
// asks Initialized first.
TimeSpan RuntimeData::LeftTimeForGeneration() {
    auto stream = ActivitiesStream();
    return stream ? stream->LeftTimeForRegeneration() : TimeSpan::Zero();
}

// Drops only what is held in memory: the random block and the saved wait record are not touched.
void RuntimeData::Reset() {
    _initialized = false;
    _seedChangedInLastLoad = false;
    WaitActivity::Reset();
    State::Reset();
}

// ---- wait activity ----

std::optional<WaitActivity::Data> WaitActivity::SavedData() {
    const std::string text = WaitVariable().Value();
    if (text.empty()) return std::nullopt;
    std::optional<platform::Json> json = platform::TryParseJson(text);
    const platform::Json* id = json && json->is_object() ? platform::FindMember(*json, "id") : nullptr;
    // The id must be a whole number. A record that does not parse, or whose id is missing or is
    // text, is logged and counts as no wait activity.
    if (!id || !id->is_number_integer()) {
        platform::Log::Error("[OverwrittenWaitActivity] The stored wait activity \"" + text + "\" does not read; there is none.");
        return std::nullopt;
    }
    Data data;
    data.id = platform::NumberAs<int32_t>(*id).value_or(0);
    const platform::Json* end = platform::FindMember(*json, "end");
    // A missing or non-boolean end mark reads as false: {"id":12} gives activity 12 with its end
    // not marked.
    data.end = end && end->is_boolean() && end->get<bool>();
    return data;
}

// Without data nothing is written; the call then only makes the next use read the record again.
void WaitActivity::SetSavedData(const std::optional<Data>& data) {
    if (data) {
        platform::OrderedJson j;
        j["id"] = data->id;
        j["end"] = data->end;
        WaitVariable().SetValue(j.dump());
    }
    Wait().needsDataUpdate = true;
}

void WaitActivity::UpdateData() {
    WaitState& state = Wait();
    // Cleared before the early returns, so a missing record or unknown id is remembered as no
    // activity and not looked up on each call. The answer then holds until UpdateData runs again;
    // the range passing its end does not change it alone.
    state.needsDataUpdate = false;
    state.activity = nullptr;
    const std::optional<Data> record = SavedData();
    if (!record) return;
    NActivityData* activity = NActivityDatabase::GetActivityById(record->id);
    if (!activity) return;
    // It stays while its range lasts or until its end is marked; it goes once both have come.
    const bool rangeEnded = activity->ExclusionDependencies().AppearDateRange().EndDate() <= GameNow();
    // For a range ending at 12:00: at 12:05 the activity stays while the end is unmarked and goes
    // once it is marked; at 11:55 it stays even with the mark.
    if (!(rangeEnded && record->end)) state.activity = activity;
}

NActivityData* WaitActivity::ActivityData() {
    if (Wait().needsDataUpdate) UpdateData();
    return Wait().activity.Get();
}

// Never negative. Zero does not prove that there is no wait activity, since one whose range is
// over stays until its end is marked.
TimeSpan WaitActivity::LeftWaitTime() {
    NActivityData* activity = ActivityData();
    if (!activity) return TimeSpan::Zero();
    const TimeSpan left = activity->ExclusionDependencies().AppearDateRange().EndDate() - GameNow();
    return left > TimeSpan::Zero() ? left : TimeSpan::Zero();
}

bool WaitActivity::Overwrite(int32_t id, TimeSpan durationFromNow) {
    // The time is read once, so that start and end differ by exactly the given duration.
    const DateTime now = GameNow();
    return Overwrite(id, now, now + durationFromNow);
}

bool WaitActivity::Overwrite(int32_t id, DateTime startDate, DateTime endDate) {
    NActivityData* activity = NActivityDatabase::GetActivityById(id);
    if (!activity) {
        platform::Log::Error("[OverwrittenWaitActivity] Activity " + std::to_string(id) +
                             " is not in the activity database; it cannot be the wait activity.");
        return false;
    }
    // Only an activity set to show alone can be the wait activity; a refusal leaves its dates and
    // the saved record unchanged.
    if (activity->ExclusionDependencies().AppearModeType() != NNarrativeActivityExclusions::ActivityAppearMode::OnlyShowThis) {
        platform::Log::Error("Activity " + std::to_string(id) +
                             " doesn't has AppearMode set to OnlyShowThis, set first them for overwrite as wait activity.");
        return false;
    }
    // The record holds just the id and the end mark, so the dates go on the activity itself, where
    // UpdateData and LeftWaitTime read them.
    activity->ExclusionDependencies().SetAppearDateRange(NDateRange(startDate, endDate));
    // Saved with the end unmarked, so a new overwrite also replaces an earlier end mark.
    SetSavedData(Data{id, false});
    return true;
}

// Only marks the end. An activity whose range is still running goes on being the wait activity
// until the range is over and the record is read again.
void WaitActivity::EndOverwrite() {
    NActivityData* activity = ActivityData();
    if (!activity) {
        platform::Log::Warning("[OverwrittenWaitActivity] There is no wait activity to end.");
        return;
    }
    SetSavedData(Data{activity->Id(), true});
}

void WaitActivity::ResetData() {
    WaitVariable().SetValue("");
    // Read again at the next use, so an emptied record ends the wait at once.
    Wait().needsDataUpdate = true;
}

// Forgets the cached activity but keeps the saved record, which is read again at the next use.
void WaitActivity::Reset() { Wait() = WaitState{}; }

// ---- stage results ----

void State::SetFilterResult(FilterType type, NActivitiesFilter::Entries candidates, NActivitiesFilter::Entries removed) {
    // A later result of the same type replaces the earlier one.
    FilterResults()[type] = FilteredActivitiesResult{std::move(candidates), std::move(removed)};
}

// The pointer leads into the stored map: it stays valid until State::Reset, while a new result of
// the same type changes what it shows.
const State::FilteredActivitiesResult* State::GetFilterResult(FilterType type) {
    auto it = FilterResults().find(type);
    return it == FilterResults().end() ? nullptr : &it->second;
}

void State::Reset() {
    FilterResults().clear();
    RandomActivitiesExcluded = false;
    RandomActivitiesSceneObjectExcluder = nullptr;
}

}  // namespace Brackenfold::NarrativeEngine
