#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "narrative/scenes/NSceneObject.h"
#include "narrative/selection/NActivitiesFilter.h"
#include "platform/engine/Object.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Brackenfold::NarrativeEngine {

class NActivityController;
class NActivityData;
class NSceneData;

// The live copy of a loaded narrative scene. A load copies the scene's root objects and its controller
// template, picks the activities to show (NActivitiesFilter) and makes one activity controller per pick under
// a holder object named "Activities"; activities can later be swapped in place. Entering a scene replays the
// "Activities" stream from the step the scene saved, so within the hour the scene shows the same selection;
// a reload in place saves the stream's step counter as the scene's step and draws from the start of the seed.
// The scene manager drives loads and unloads and holds the current controller (NSceneManager::CurrentScene).
// Scene data of the template: {"type": "NSceneController", "sceneData": scene path}.
class NSceneController : public NSceneRootObject {
public:
    static constexpr std::string_view ActivitiesRandomBlockKey = "Activities";
    using ActivityList = std::vector<NActivityData*>;
    using IdList = std::optional<std::vector<int32_t>>;

    // The copies of the scene's root-object templates made by this load.
    std::vector<platform::Ref<platform::GameObject>> generatedRootObjects;
    platform::Ref<platform::Transform> activitiesRoot;
    // The activities shown, in creation order, and their controllers (the same order).
    ActivityList generatedActivities;
    std::vector<platform::Ref<NActivityController>> GeneratedActivityControllers;
    std::vector<platform::Ref<NSceneObject>> GeneratedSceneObjects;
    platform::Ref<NActivityController> FocusedActivity;

    // ---- loads (on the scene's controller template) ----
    // A new live controller of the scene with its selection; null (logged) when the scene has no controller
    // template carrying an NSceneController. The previous current controller and its holder are destroyed once
    // this load has told by it whether it enters or reloads.
    static NSceneController* Load(NSceneData& scene);
    static NSceneController* Load(NSceneData& scene, const IdList& overwrittenActivities, bool onlyLoadOverwrittenActivities);
    // Copies of the scene's scene-object templates, in authored order (a copy without an NSceneObject is
    // destroyed, logged).
    static std::vector<NSceneObject*> GenerateSceneObjects(NSceneData& scene);

    // ---- the live controller ----
    NSceneData* Scene() const { return SceneData(); }
    void SetGeneratedSceneObjects(const std::vector<NSceneObject*>& list);
    std::optional<ActivityList> SelectActivities(const IdList& ids, bool onlyLoadOverwrittenActivities);
    // Makes each activity's controller under the holder; an activity already shown, or without a controller
    // template, is skipped (the latter logged).
    void GenerateActivities(const std::optional<ActivityList>& list);
    void UnloadActivities(const std::vector<NActivityController*>& controllers);
    // Destroys the root-object and scene-object copies and the activity controllers.
    void Unload();
    void UnloadSceneObjects();
    // Shows `ids` in place of the shown activities they replace, behind the screen transition.
    void LoadActivitiesWithoutReload(const std::vector<int32_t>& ids);
    void LoadAcitivitiesWithoutTransition(const std::vector<int32_t>& ids);
    void SetFocusedActivityByName(const std::vector<std::string>& names);
    void SetFocusedActivityById(int32_t id);
    NActivityData* GetGeneratedActivityDataById(int32_t id) const;
    NActivityController* GetGeneratedActivityControllerById(int32_t id) const;
    NActivityController* GetGeneratedActivityControllerByCharacterName(std::string_view name) const;

    // What outlives a load: the "Activities" stream and its hourly reseed, the wait activity and the last
    // selection's stage results. Main thread only.
    class RuntimeData {
    public:
        static bool Initialized() { return _initialized; }
        static bool SeedChangedInLastLoad() { return _seedChangedInLastLoad; }

        // The seed check (the scene manager runs it at every scene change).
        static void Initialize();
        static void RegenerateSeed() { CheckForSeedRegeneration(true); }
        // Builds and registers the stream; it reseeds at the first full hour after its last reseed (at once
        // with `forceReload`), and a reseed resets every scene's saved selection.
        static void CheckForSeedRegeneration(bool forceReload);
        static int32_t GenerationSeed();
        static platform::TimeSpan LeftTimeForGeneration();

        // A "wait activity": while set, every load of its scene shows only it and what it overwrites. Kept as
        // the JSON {"id", "end"} in the text variable "Activities"/"OverwrittenWaitActivity".
        class OverwrittenWaitActivity {
        public:
            static constexpr std::string_view VariableGuid = "13c909a4-f0b4-4aae-a309-578f4bbc4972";
            struct Data {
                int32_t id = 0;
                bool end = false;
            };

            // The wait activity, or null; the record is read again only after a write.
            static NActivityData* ActivityData();
            // The stored record; none for an empty or unreadable text (the latter logged).
            static std::optional<Data> SavedData();
            // Writes a present record; in every case the next ActivityData reads the record again.
            static void SetSavedData(const std::optional<Data>& data);
            // Until the end of the wait activity's appear-date range; zero without one or once it has ended.
            static platform::TimeSpan LeftWaitTime();
            // From now (the game clock) for the duration.
            static bool Overwrite(int32_t id, platform::TimeSpan durationFromNow);
            // The activity's appear dates become the range and it becomes the wait activity; refused (false,
            // logged) for an id the database lacks or an activity whose appear mode is not OnlyShowThis.
            static bool Overwrite(int32_t id, platform::DateTime startDate, platform::DateTime endDate);
            // Marks the current wait activity's end: it is dropped once its range has ended.
            static void EndOverwrite();
            // Empties the record; an activity already resolved stays until the record is read again.
            static void ResetData();
            // Forgets the resolved activity (each new world).
            static void Reset();

        private:
            static void UpdateData();
        };

        // The last selection's diagnostics and the scene-object restriction the manager sets before a load.
        class State {
        public:
            enum class FilterType : int32_t {
                Unlocked = 0,
                Tutorial = 1,
                PrioritizedByDate = 2,
                ShowProbability = 3,
                CharacterGroupType = 4,
                Shuffle = 5,
                SameCharacters = 6,
                Showable = 7,
                RequiredCharacters = 8,
                FullResult = 9,
            };
            struct FilteredActivitiesResult {
                NActivitiesFilter::Entries candidates;
                NActivitiesFilter::Entries removed;
            };

            static inline bool RandomActivitiesExcluded = false;
            static inline platform::Ref<NSceneObject> RandomActivitiesSceneObjectExcluder;

            // Replaces the stored result of the stage.
            static void SetFilterResult(FilterType type, NActivitiesFilter::Entries candidates, NActivitiesFilter::Entries removed);
            // The stage's last result, or null when it has recorded none.
            static const FilteredActivitiesResult* GetFilterResult(FilterType type);
            static void Reset();
        };

        // Forgets the flags, the wait activity's resolution and the stage results (each new world).
        static void Reset();

    private:
        static inline bool _initialized = false;
        static inline bool _seedChangedInLastLoad = false;
    };

private:
    static NSceneController* DoLoad(NSceneData& scene, const IdList& overwrittenActivities, bool onlyLoadOverwrittenActivities);
    // Unloads the controllers of the removed activities and makes those of `ids`.
    void SwapActivities(const ActivityList& removed, const std::vector<int32_t>& ids);
    // Stores the ids as the scene's in-place list and gives the shown activities they replace.
    ActivityList PrepareInPlaceLoad(const std::vector<int32_t>& ids);
};

}  // namespace Brackenfold::NarrativeEngine
