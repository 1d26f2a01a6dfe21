#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/FrameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace platform {

// The headless engine: owns every game object, scene and routine and runs the frame loop.
class Engine {
public:
    static Engine& Get() {
        Engine* e = s_current;
        return e ? *e : Create();
    }
    // Destroys everything (objects, scenes, routines, hooks of the world) and starts a fresh world.
    static void Reset();

    // ---- frame loop ----
    // Runs one frame that took `unscaledDelta` seconds.
    void Step(double unscaledDelta);
    TimeState& TimeData() { return _time; }
    RoutineScheduler& Routines() { return _routines; }
    // A hook of this world only (installed frame services come from FrameServices); runs after the
    // services of its phase whose order is not higher. Hooks may be added and removed from a hook: one
    // added joins from the next run of its phase, one removed runs no more (not even later in that run).
    int AddPhaseHook(FramePhase phase, std::function<void()> hook, int order = 1000);
    // A hook that runs until it says it is done (returns true), then removes itself.
    int AddPhaseHookUntilDone(FramePhase phase, std::function<bool()> hook, int order = 1000);
    void RemovePhaseHook(int id);

    // ---- application ----
    // Seconds of real time after a change of the stored preferences before the frame loop writes them out.
    static constexpr double PreferencesFlushDelay = 1.0;
    // A writer of its own that is about to write the stored preferences (a save's debounce): while it says
    // so, the frame loop leaves changes to it, up to the write interval after they were made, so that one
    // write takes both. Set once by the module that owns the writer; an empty function clears it.
    static void SetPreferencesWriterPending(std::function<bool()> pending);
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    // Calls OnApplicationQuit on every behaviour and asks the loop to stop.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    bool isFocused() const { return _focused; }
    Event<> quitting;

    // ---- objects ----
    GameObject* CreateGameObject(std::string name, Transform* parent);
    void Destroy(Object* object, double delaySeconds);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // Every object of the loaded scenes (and the surviving one) in a stable order: scenes in load
    // order, roots in order, depth first.
    void ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const;
    // Whether ForEachGameObject (active objects only) reaches the object.
    bool Reaches(const GameObject* object) const;
    // The live components of a kind on the objects ForEachGameObject reaches, in its order (components of
    // one object in their order). Answered from an index of the kind's components, kept from its first use
    // as components come and go, and ordered by a numbering of the walk taken again only after the tree
    // changed (a parent, a component, a root, a sibling index or a scene).
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachIndexed(&CastTo<T>, includeInactive, [](void* found, void* list) { static_cast<std::vector<T*>*>(list)->push_back(static_cast<T*>(found)); }, &out);
        return out;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // A root list, a sibling index or a scene's being loaded changed: the order of the walk may have moved.
    void WalkOrderChanged() { ++_walkChanges; }
    // How many times scenes or roots came, went or moved: the order of the walk over the scenes changed.
    uint64_t WalkChanges() const { return _walkChanges; }
    size_t GameObjectCount() const { return _objects.size(); }

    // While suspended, new components get no activation callbacks (used while building from data).
    void SuspendActivation() { ++_activationSuspended; }
    void ResumeActivation() { --_activationSuspended; }
    bool ActivationSuspended() const { return _activationSuspended > 0; }
    void Activate(GameObject* root);  // runs the callbacks a suspended build skipped
    // The same for the roots of one build; the before-activation hooks see every root first.
    void Activate(const std::vector<GameObject*>& roots);

    // ---- scenes (see SceneManager) ----
    struct SceneRecord {
        int handle = 0;
        std::string name;
        std::string path;
        int buildIndex = -1;
        bool loaded = false;
        std::vector<GameObject*> roots;
    };
    SceneRecord* FindScene(int handle);
    const SceneRecord* FindScene(int handle) const;
    std::vector<SceneRecord*> LoadedScenes();  // in load order, without the surviving scene
    int ActiveSceneHandle() const { return _activeScene; }
    void SetActiveSceneHandle(int handle) { _activeScene = handle; }
    int DontDestroyOnLoadHandle() const { return _ddolScene; }
    SceneRecord& NewScene(std::string name, std::string path, int buildIndex);
    void RemoveScene(int handle);
    void AddRoot(GameObject* root, int sceneHandle);
    void RemoveRoot(GameObject* root);
    struct PendingLoad;
    void QueueLoad(std::shared_ptr<PendingLoad> load) { _pendingLoads.push_back(std::move(load)); }
    void ProcessLoads();

    // Static hooks that run once after the first scene has loaded.
    static void RegisterAfterFirstSceneLoad(std::function<void()> hook);
    // Resets of static state that every new world starts with, and the hooks a service adds to each world.
    // Each module registers its own from its Install (<module>/Install.cpp), never from a static
    // initializer, so they run in layer order: platform first, then core, shell, ... The name says whose
    // state it is (for DescribeWorldSetups).
    static void RegisterWorldSetup(std::function<void(Engine&)> setup);
    static void RegisterWorldSetup(std::string name, std::function<void(Engine&)> setup);
    // The module whose Install is running (the generated NhInstallModules sets it before each); world
    // setups registered meanwhile belong to it. Empty outside the installs.
    static void SetInstallingModule(std::string module);
    // "module name" of each world setup, in the order they run ("module" alone for an unnamed one; the
    // module is empty for one registered outside the installs).
    static std::vector<std::string> DescribeWorldSetups();
    // How many worlds have started in this process (0 before the first).
    static uint64_t WorldsStarted();
    // Platform services that must take in a built tree before any of its callbacks run register here from
    // their install (physics adds the tree's colliders, so every Awake of a loaded scene sees them all).
    static void RegisterBeforeActivation(std::function<void(GameObject* root)> hook);

    // Internal bookkeeping used by GameObject and Behaviour.
    void RegisterBehaviour(Behaviour* b);
    // A behaviour's OnEnable is about to run, or its OnDisable: it joins or leaves the lists of the frame
    // callbacks its class has (and, not started yet, the list of those ready to start).
    void Enabled(Behaviour* b);
    void Disabled(Behaviour* b);
    uint64_t NextOrder() { return ++_orderCounter; }
    int NextInstanceId() { return _nextInstanceId--; }
    void Adopt(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Object> dead);  // freed at the end of the frame

private:
    static Engine& Create();
    static inline Engine* s_current = nullptr;  // the world Get returns without a lookup
    // ---- the index of components by kind ----
    using Caster = void* (*)(Component*);
    template <typename T>
    static void* CastTo(Component* c) {
        return CastComponent<T>(c);
    }
    struct Indexed {
        Component* component;
        void* cast;  // the component as the kind
        std::shared_ptr<detail::ObjectLife> life;
    };
    void ForEachIndexed(Caster kind, bool includeInactive, void (*take)(void*, void*), void* context) const;
    void FindIndexed(Caster kind, bool includeInactive, void (*take)(void*, void*), void* context) const;
    std::vector<Indexed>& IndexOf(Caster kind) const;
    void NumberTheWalk() const;
    void IndexComponent(Component* c);
    friend class GameObject;
    mutable std::unordered_map<Caster, std::vector<Indexed>> _index;
    // What a search by kind found, kept while no object, component, parent, sibling or scene order or
    // activation changes anywhere.
    struct FoundOfKind {
        bool valid = false;
        std::array<uint64_t, 5> stamp{};
        std::vector<void*> found;
    };
    mutable std::map<std::pair<Caster, bool>, FoundOfKind> _foundOfKind;
    uint64_t _walkChanges = 0;
    mutable uint64_t _walkNumbered = 0;  // the walk numbering's count; objects numbered by an older one are not reached
    mutable uint64_t _numberedStructure = ~uint64_t(0), _numberedChanges = ~uint64_t(0);

    // The walk of ForEachGameObject for visitors that change no hierarchy (no copies of child lists).
    template <typename F>
    void VisitGameObjects(F&& fn, bool includeInactive) const {
        VisitGameObjects([](GameObject* g, void* f) { (*static_cast<F*>(f))(g); }, &fn, includeInactive);
    }
    void VisitGameObjects(void (*visit)(GameObject*, void*), void* context, bool includeInactive) const;

    Engine();

public:
    ~Engine();

private:
    void RunFixedSteps();
    void RunStarts();
    template <typename F>
    void ForEachBehaviour(F&& fn, bool needsStart, uint8_t skipInherited = 0);
    // The started behaviours of one frame callback, through its list: in creation order, each still active
    // and enabled when its turn comes; those created meanwhile wait for the next pass.
    template <typename F>
    void ForEachListed(int list, uint8_t bit, F&& fn);
    void InsertStartReady(Behaviour* b);
    void ProcessDestroys();
    void FreeDead();
    void RunHooks(FramePhase phase);
    void RunFirstLoadHooks();
    void FlushPreferencesWhenDue();
    void DestroyTree(GameObject* root);
    void CallSafely(Behaviour* b, const char* what, const std::function<void()>& fn);

    TimeState _time;
    RoutineScheduler _routines;
    std::map<int, std::unique_ptr<GameObject>> _objects;  // by instance id
    std::vector<Behaviour*> _behaviours;                  // creation order
    // The enabled behaviours whose class has a frame callback, one list per callback (Update, LateUpdate,
    // FixedUpdate), each in creation order; a list's count of changes lets a pass find its place again.
    struct Listed {
        std::vector<Behaviour*> items;
        uint64_t changes = 0;
    };
    Listed _listed[3];
    // The behaviours not started yet that are enabled, by their place in the order of those waiting to
    // start (creation order, and the end for one turned off by an earlier Start); the others wait outside
    // it until their OnEnable.
    struct StartEntry {
        uint64_t key;
        Ref<Behaviour> behaviour;
    };
    std::vector<StartEntry> _startReady;
    uint64_t _startKeys = 0;
    bool _behavioursDirty = false;
    int _behaviourPasses = 0;  // depth of ForEachBehaviour: the list is compacted only outside them
    std::vector<std::pair<Ref<Object>, double>> _destroyQueue;
    std::vector<std::unique_ptr<Object>> _graveyard;
    std::vector<SceneRecord> _scenes;
    std::vector<std::shared_ptr<PendingLoad>> _pendingLoads;
    struct Hook {
        int id;
        FramePhase phase;
        int order;
        std::function<void()> fn;
        bool removed = false;  // removed while hooks ran: erased once they are done
    };
    void InsertHook(Hook hook);
    void SettleHooks();
    std::vector<Hook> _hooks;       // by phase, then order, then the order they were added in
    std::vector<Hook> _addedHooks;  // added while hooks ran
    int _runningHooks = 0;          // depth of RunHooks
    bool _hooksRemoved = false;
    int _nextHookId = 1;
    int _nextSceneHandle = 2;
    int _activeScene = 0;
    int _ddolScene = 0;
    int _activationSuspended = 0;
    uint64_t _orderCounter = 0;
    int _nextInstanceId = -2;
    bool _quitRequested = false;
    bool _focused = true;
    bool _firstSceneLoaded = false;
    std::optional<double> _preferencesChangedAt;  // real time of the first change not yet written
    friend class SceneManager;
};

struct Engine::PendingLoad {
    std::shared_ptr<AsyncOperation> operation;
    std::string path;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    int unloadHandle = 0;
    int framesWaited = 0;
};

}  // namespace platform
