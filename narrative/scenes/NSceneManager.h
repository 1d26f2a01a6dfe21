#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "platform/system/TimeSpan.h"

namespace Brackenfold::NarrativeEngine {

class NSceneData;
class NSceneController;
enum class RegionType : int32_t;

// The entry point of the narrative engine: every scene of the activity database by id, the live controller of
// the scene on screen, scene changes behind the screen transition (or at once), reloads, the load events, and
// the last loaded scene with when it was loaded. Main thread only.
//
// Handlers of OnSceneLoadStart run in registration order, each getting the scene id and the forced activity ids
// the handler before it left, which it may change; those of OnSceneLoadEnd get the live scene controller and
// the final list; OnSceneIsReady follows a change behind the transition once its uncover has started.
// The handlers of a scene load's start, in registration order. Raise chains one list through them, each getting
// what the one before left; RaiseEachFresh hands each handler its own copy of the list, so that none sees what
// another returned.
class NSceneLoadStartEvent {
public:
    using Listener = std::function<void(int32_t, std::vector<int32_t>&)>;
    platform::EventHandle Subscribe(Listener listener);
    bool Unsubscribe(platform::EventHandle& handle) { return _event.Unsubscribe(handle); }
    void Raise(int32_t id, std::vector<int32_t>& list) const { _event.Raise(id, list); }
    void RaiseEachFresh(int32_t id, const std::vector<int32_t>& list);
    void Clear() { _event.Clear(); }
    size_t ListenerCount() const { return _event.ListenerCount(); }

private:
    platform::Event<int32_t, std::vector<int32_t>&> _event;
    const std::vector<int32_t>* _fresh = nullptr;  // set while RaiseEachFresh runs
};

class NSceneManager {
public:
    using IdList = std::optional<std::vector<int32_t>>;
    // Scene id to scene (its controller template is the scene's).
    using SceneMap = std::map<int32_t, NSceneData*>;

    static constexpr int32_t BlocksBetweenShuffle = 1;
    static constexpr std::string_view LastLoadedSceneKey = "LastLoadedScene";
    static constexpr std::string_view SceneShuffleKey = "SceneShuffle";
    // The characters a load focuses when no activity is forced, in this order.
    static constexpr std::string_view DefaultFocusNames[] = {"Vossa", "Brannel"};

    static NSceneLoadStartEvent& OnSceneLoadStart();
    static platform::Event<NSceneController*, const std::vector<int32_t>&>& OnSceneLoadEnd();
    static platform::Event<>& OnSceneIsReady();
    // Set during a load when a scene object asks to stop the automatic diaries; read by scene content.
    static bool SceneObjectLockingAutomaticDiaries;

    // Adds every scene of the activity database, in its order, under an id not yet registered.
    static void Initialize();
    // The registry, built first when empty.
    static const SceneMap& Scenes();
    // The live controller of the scene on screen, or null (none loaded yet, or destroyed). A load tells by it
    // whether it enters a scene or reloads the current one in place.
    static NSceneController* CurrentScene();
    static void SetCurrentScene(NSceneController* controller);

    // Behind the screen transition's cover (at once, with an uncover only, for the first scene of the run);
    // an id without a scene is refused, logged.
    static void ChangeToScene(int32_t id, const IdList& overwrittenActivities);
    static void ChangeToSceneWithoutTransition(int32_t id, const IdList& overwrittenActivities, bool focusActivity);
    static void ReloadCurrentScene(const IdList& overwrittenActivities);
    static void ReloadCurrentSceneWithoutTransition(const IdList& overwrittenActivities, bool focusActivities);

    // The stored "LastLoadedScene"; none stored (0) becomes 1, written.
    static int32_t LastLoadedSceneId();
    // Stamps the named date "SceneShuffle" with the game clock, then stores the id.
    static void SetLastLoadedSceneId(int32_t id);
    static platform::DateTime LastSceneShuffleDate();
    static void SetLastSceneShuffleDate(platform::DateTime date);
    // Until the first full hour after the last shuffle date; zero once it has passed.
    static platform::TimeSpan LeftTimeForSceneShuffle();

    // The unlocked scenes in database order (a repeated id keeps the first).
    static std::vector<std::pair<int32_t, NSceneData*>> GetUnlockedScenes();
    // The scenes of a region, by id.
    static SceneMap GetSameRegionScenes(RegionType region);
    // Those of the current scene's region; none without a current scene.
    static std::optional<SceneMap> GetSameRegionScenes();

    // The game-clock time of the start of the last scene change: the save variable
    // "Activities"/"LastLoadedSceneDate (Date.Now)".
    class RuntimeData {
    public:
        static constexpr std::string_view LastLoadedSceneDateGuid = "f26554ba-e297-4a67-8884-7d340fc6b222";
        static platform::DateTime LastLoadedSceneDate();
        static void SetLastLoadedSceneDate(platform::DateTime date);
    };

    // Drops every handler, the flag, the registry and the current scene (each new world).
    static void ResetEvents();

private:
    static void DoChangeToScene(int32_t id, const IdList& overwrittenActivities, bool focusActivity);
    // "SceneLoad", the same-id warning and the unload of the current controller.
    static void LeaveCurrentScene(int32_t id);
};

}  // namespace Brackenfold::NarrativeEngine
