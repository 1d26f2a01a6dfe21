#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Asset.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TreeChanges.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"

namespace platform {

namespace {
uint64_t gTreeChanges = 0;
std::unique_ptr<Engine>& Instance() {
    static std::unique_ptr<Engine> engine;
    return engine;
}
struct WorldSetup {
    std::string module;
    std::string name;
    std::function<void(Engine&)> run;
};
std::vector<WorldSetup>& WorldSetups() {
    static std::vector<WorldSetup> setups;
    return setups;
}
std::string& InstallingModule() {
    static std::string module;
    return module;
}
std::atomic<uint64_t> gWorldsStarted{0};
std::vector<std::function<void(GameObject*)>>& BeforeActivationHooks() {
    static std::vector<std::function<void(GameObject*)>> hooks;
    return hooks;
}
std::vector<std::function<void()>>& AfterFirstLoadHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

namespace {
// The least real time between two writes of the stored preferences (by anyone) before the frame loop
// writes again: a stream of changes costs one write per interval, however many values change. It is the
// save's debounce, so a kill loses no more than a debounce of changes.
constexpr double kPreferencesWriteInterval = 3.0;
// After a failed write the frame loop waits this long before it tries again, twice as long after each
// further failure, up to the longest.
constexpr double kPreferencesRetryDelay = 2.0;
constexpr double kPreferencesLongestRetry = 64.0;
// The frame loop's writes of the world there is (one at a time): the saves seen, when the last was seen,
// and the backoff after failed writes.
struct PreferencesWrites {
    uint64_t seen = 0;
    double writtenAt = -1e9;
    double retryAt = 0, retryDelay = 0;
};
PreferencesWrites& FlushState() {
    static PreferencesWrites state;
    return state;
}
}  // namespace

uint64_t& detail::TreeChanges() { return gTreeChanges; }

Engine::Engine() {
    FlushState() = PreferencesWrites{Preferences::Writes()};
    SceneRecord& ddol = NewScene("DontDestroyOnLoad", "", -1);
    _ddolScene = ddol.handle;
    SceneRecord& first = NewScene("Untitled", "", -1);
    _activeScene = first.handle;
}

Engine::~Engine() {
    if (s_current == this) s_current = nullptr;
}

Engine& Engine::Create() {
    auto& e = Instance();
    if (!e) {
        e.reset(new Engine());
        s_current = e.get();
        gWorldsStarted.fetch_add(1, std::memory_order_relaxed);
        for (WorldSetup& setup : WorldSetups()) setup.run(*e);
        for (FrameService& service : FrameServices::InOrder()) {
            if (service.reset) service.reset();
            if (service.run) e->AddPhaseHook(service.phase, std::move(service.run), service.order);
        }
    }
    return *e;
}

void Engine::RegisterWorldSetup(std::function<void(Engine&)> setup) { RegisterWorldSetup({}, std::move(setup)); }

void Engine::RegisterWorldSetup(std::string name, std::function<void(Engine&)> setup) {
    WorldSetups().push_back({InstallingModule(), std::move(name), std::move(setup)});
}

void Engine::SetInstallingModule(std::string module) { InstallingModule() = std::move(module); }

std::vector<std::string> Engine::DescribeWorldSetups() {
    std::vector<std::string> out;
    for (const WorldSetup& setup : WorldSetups()) out.push_back(setup.name.empty() ? setup.module : setup.module + " " + setup.name);
    return out;
}

uint64_t Engine::WorldsStarted() { return gWorldsStarted.load(std::memory_order_relaxed); }

void Engine::Reset() {
    auto& e = Instance();
    if (e) {
        Engine& old = *e;
        old._routines.Clear();
        // Destroy every object with its callbacks, then free everything.
        std::vector<GameObject*> roots;
        for (auto& s : old._scenes)
            for (GameObject* r : s.roots) roots.push_back(r);
        for (GameObject* r : roots)
            if (r->IsAlive()) old.DestroyTree(r);
        old._routines.Clear();
        old.FreeDead();
        old._objects.clear();
    }
    s_current = nullptr;
    e.reset();
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    SceneManager::activeSceneChanged.Clear();
    Get();
}

// ---- hooks ----

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook, int order) {
    int id = _nextHookId++;
    Hook h{id, phase, order, std::move(hook)};
    // The list is not changed under a running pass: the pass walks it in place.
    if (_runningHooks > 0) _addedHooks.push_back(std::move(h));
    else InsertHook(std::move(h));
    return id;
}

int Engine::AddPhaseHookUntilDone(FramePhase phase, std::function<bool()> hook, int order) {
    auto id = std::make_shared<int>(0);
    *id = AddPhaseHook(phase, [this, id, hook = std::move(hook)] {
        if (hook()) RemovePhaseHook(*id);
    }, order);
    return *id;
}

void Engine::InsertHook(Hook hook) {
    // Kept sorted by phase and order; equal ones keep the order they were added in.
    auto at = std::upper_bound(_hooks.begin(), _hooks.end(), std::make_pair(hook.phase, hook.order),
                               [](const std::pair<FramePhase, int>& key, const Hook& h) {
                                   return key.first != h.phase ? key.first < h.phase : key.second < h.order;
                               });
    _hooks.insert(at, std::move(hook));
}

void Engine::RemovePhaseHook(int id) {
    if (_runningHooks == 0) {
        std::erase_if(_hooks, [id](const Hook& h) { return h.id == id; });
        return;
    }
    // A hook may be removing itself: its function lives until the pass is over.
    for (Hook& h : _hooks)
        if (h.id == id) {
            h.removed = true;
            _hooksRemoved = true;
        }
    std::erase_if(_addedHooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::SettleHooks() {
    if (_hooksRemoved) {
        std::erase_if(_hooks, [](const Hook& h) { return h.removed; });
        _hooksRemoved = false;
    }
    if (_addedHooks.empty()) return;
    auto added = std::move(_addedHooks);
    _addedHooks.clear();
    for (Hook& h : added) InsertHook(std::move(h));
}

void Engine::RunHooks(FramePhase phase) {
    auto first = std::lower_bound(_hooks.begin(), _hooks.end(), phase, [](const Hook& h, FramePhase p) { return h.phase < p; });
    struct Running {
        Engine& e;
        explicit Running(Engine& engine) : e(engine) { ++e._runningHooks; }
        ~Running() {
            if (--e._runningHooks == 0) e.SettleHooks();
        }
    } running(*this);
    // By index: the list keeps its size and places while it runs (additions and removals wait).
    for (size_t i = static_cast<size_t>(first - _hooks.begin()); i < _hooks.size() && _hooks[i].phase == phase; ++i) {
        if (_hooks[i].removed) continue;
        try {
            _hooks[i].fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Engine] A frame hook failed: ") + e.what());
        }
    }
}

void Engine::RegisterAfterFirstSceneLoad(std::function<void()> hook) { AfterFirstLoadHooks().push_back(std::move(hook)); }

void Engine::RunFirstLoadHooks() {
    for (auto& hook : AfterFirstLoadHooks()) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Engine] A start-up hook failed: ") + e.what());
        }
    }
}

// ---- objects ----

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* g = owned.get();
    _objects[g->GetInstanceID()] = std::move(owned);
    IndexComponent(g->_transform);
    if (parent) {
        g->_transform->_parent = parent;
        parent->_children.push_back(g->_transform);
        g->RefreshChain();
        ++detail::TreeChanges();
        GameObject::StructureChanged();
    } else {
        AddRoot(g, _activeScene);
    }
    return g;
}

void Engine::Adopt(std::unique_ptr<GameObject> object) { _objects[object->GetInstanceID()] = std::move(object); }

void Engine::Bury(std::unique_ptr<Object> dead) { _graveyard.push_back(std::move(dead)); }

void Engine::RegisterBehaviour(Behaviour* b) {
    b->_order = NextOrder();
    _behaviours.push_back(b);
    b->_startKey = ++_startKeys;
}

namespace {
constexpr uint8_t kListBits[3] = {1, 2, 4};  // Behaviour::kInheritsUpdate, kInheritsLateUpdate, kInheritsFixedUpdate
}  // namespace

void Engine::Enabled(Behaviour* b) {
    for (int l = 0; l < 3; ++l) {
        const uint8_t bit = kListBits[l];
        if ((b->_inherits & bit) || (b->_listed & bit)) continue;
        auto& items = _listed[l].items;
        // Mostly the newest: the end of the list.
        auto at = items.empty() || items.back()->_order < b->_order
                      ? items.end()
                      : std::upper_bound(items.begin(), items.end(), b->_order, [](uint64_t order, const Behaviour* x) { return order < x->_order; });
        items.insert(at, b);
        b->_listed |= bit;
        ++_listed[l].changes;
    }
    if (!b->_startCalled && b->_startKey != 0 && !b->_startListed) InsertStartReady(b);
}

void Engine::Disabled(Behaviour* b) {
    for (int l = 0; l < 3; ++l) {
        const uint8_t bit = kListBits[l];
        if (!(b->_listed & bit)) continue;
        auto& items = _listed[l].items;
        auto at = std::lower_bound(items.begin(), items.end(), b->_order, [](const Behaviour* x, uint64_t order) { return x->_order < order; });
        if (at != items.end() && *at == b) items.erase(at);
        b->_listed &= static_cast<uint8_t>(~bit);
        ++_listed[l].changes;
    }
}

void Engine::InsertStartReady(Behaviour* b) {
    const uint64_t key = b->_startKey;
    auto at = _startReady.empty() || _startReady.back().key < key
                  ? _startReady.end()
                  : std::upper_bound(_startReady.begin(), _startReady.end(), key, [](uint64_t k, const StartEntry& e) { return k < e.key; });
    _startReady.insert(at, StartEntry{key, Ref<Behaviour>(b)});
    b->_startListed = true;
}

void Engine::RegisterBeforeActivation(std::function<void(GameObject*)> hook) { BeforeActivationHooks().push_back(std::move(hook)); }

void Engine::Activate(GameObject* root) { Activate(std::vector<GameObject*>{root}); }

void Engine::Activate(const std::vector<GameObject*>& roots) {
    std::vector<Ref<GameObject>> live;
    for (GameObject* root : roots)
        if (root && root->IsAlive() && root->activeInHierarchy()) live.emplace_back(root);
    for (auto& hook : BeforeActivationHooks())
        for (auto& root : live)
            if (root) hook(root.Get());
    // An earlier root's callbacks may destroy or deactivate a later one.
    for (auto& root : live)
        if (root && root->activeInHierarchy()) root->PropagateActivation(true);
}

void Engine::CallSafely(Behaviour* b, const char* what, const std::function<void()>& fn) { Lifecycle::Call(b, what, fn); }

void Engine::Destroy(Object* object, double delay) {
    if (!object || !object->IsAlive()) return;
    if (dynamic_cast<Asset*>(object)) return;  // assets belong to Resources
    _destroyQueue.emplace_back(Ref<Object>(object), _time.time + std::max(0.0, delay));
}

void Engine::DestroyTree(GameObject* root) {
    // Collect the tree, children after parents.
    std::vector<GameObject*> all;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        all.push_back(g);
        for (Transform* c : g->_transform->_children) collect(c->gameObject());
    };
    collect(root);
    const bool wasActive = root->activeInHierarchy();
    std::vector<Behaviour*> behaviours;
    for (GameObject* g : all)
        for (auto& c : g->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAlive()) behaviours.push_back(b);
    // Every OnDisable of the tree runs before the first OnDestroy.
    if (wasActive)
        for (Behaviour* b : behaviours) Lifecycle::Deactivate(b);
    for (Behaviour* b : behaviours) Lifecycle::Destroy(b);
    // Detach the root.
    if (Transform* p = root->_transform->_parent) {
        std::erase(p->_children, root->_transform);
        root->_transform->_parent = nullptr;
        root->_transform->Invalidate();
        root->RefreshChain();
        ++detail::TreeChanges();
        GameObject::StructureChanged();
    } else {
        RemoveRoot(root);
    }
    for (GameObject* g : all) {
        for (auto& c : g->_components) c->MarkDead();
        g->MarkDead();
    }
    _behavioursDirty = true;
    for (GameObject* g : all) {
        auto it = _objects.find(g->GetInstanceID());
        if (it != _objects.end()) {
            _graveyard.push_back(std::move(it->second));
            _objects.erase(it);
        }
    }
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        DestroyTree(g);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("[Engine] A transform cannot be destroyed; destroy its game object instead.");
            return;
        }
        GameObject* g = c->gameObject();
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            Lifecycle::Destroy(b);
            _behavioursDirty = true;
        }
        c->MarkDead();
        for (auto& owned : g->_components)
            if (owned.get() == c) {
                _graveyard.push_back(std::move(owned));
                break;
            }
        std::erase_if(g->_components, [](const std::unique_ptr<Component>& p) { return !p; });
        return;
    }
    object->MarkDead();
}

void Engine::DontDestroyOnLoad(GameObject* g) {
    if (!g) return;
    GameObject* root = g->_transform->root()->gameObject();
    if (root != g) Log::Warning("[Engine] DontDestroyOnLoad only works for root objects; keeping the root of \"" + g->Name() + "\".");
    if (root->_sceneHandle == _ddolScene) return;
    RemoveRoot(root);
    AddRoot(root, _ddolScene);
}

void Engine::ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->IsAlive()) return;
        if (!includeInactive && !g->_activeSelf) return;
        fn(g);
        auto children = g->_transform->_children;
        for (Transform* c : children) walk(c->gameObject());
    };
    // Loaded scenes in load order, then the scene that survives loads.
    for (auto& s : _scenes) {
        if (s.handle == _ddolScene || !s.loaded) continue;
        auto roots = s.roots;
        for (GameObject* r : roots) walk(r);
    }
    if (auto* d = FindScene(_ddolScene)) {
        auto roots = d->roots;
        for (GameObject* r : roots) walk(r);
    }
}

namespace {
void VisitTree(GameObject* g, void (*visit)(GameObject*, void*), void* context, bool includeInactive) {
    if (!g->IsAlive()) return;
    if (!includeInactive && !g->activeSelf()) return;
    visit(g, context);
    for (Transform* c : g->transform()->Children()) VisitTree(c->gameObject(), visit, context, includeInactive);
}
}  // namespace

bool Engine::Reaches(const GameObject* object) const {
    const GameObject* root = nullptr;
    for (const GameObject* g = object; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        if (!g->IsAlive() || !g->activeSelf()) return false;
        root = g;
    }
    if (!root) return false;
    for (auto& s : _scenes) {
        if (s.handle != _ddolScene && !s.loaded) continue;
        if (std::find(s.roots.begin(), s.roots.end(), root) != s.roots.end()) return true;
    }
    return false;
}

void Engine::VisitGameObjects(void (*visit)(GameObject*, void*), void* context, bool includeInactive) const {
    for (auto& s : _scenes) {
        if (s.handle == _ddolScene || !s.loaded) continue;
        for (GameObject* r : s.roots) VisitTree(r, visit, context, includeInactive);
    }
    if (auto* d = FindScene(_ddolScene))
        for (GameObject* r : d->roots) VisitTree(r, visit, context, includeInactive);
}

// ---- the index of components by kind ----

std::vector<Engine::Indexed>& Engine::IndexOf(Caster kind) const {
    auto [it, added] = _index.try_emplace(kind);
    if (added)
        for (auto& [id, g] : _objects)
            for (auto& c : g->_components)
                if (c->IsAlive())
                    if (void* cast = kind(c.get())) it->second.push_back({c.get(), cast, c->Life()});
    return it->second;
}

void Engine::IndexComponent(Component* c) {
    for (auto& [kind, list] : _index)
        if (void* cast = kind(c)) list.push_back({c, cast, c->Life()});
}

void Engine::NumberTheWalk() const {
    if (_numberedStructure == detail::TreeChanges() && _numberedChanges == _walkChanges) return;
    const uint64_t numbering = ++_walkNumbered;
    uint32_t next = 0;
    VisitGameObjects([numbering, &next](GameObject* g) {
        g->_walkNumbering = numbering;
        g->_walkOrder = ++next;
    }, true);
    _numberedStructure = detail::TreeChanges();
    _numberedChanges = _walkChanges;
}

namespace {
// The place of an object in the walk over the scenes as a path: its scene's place in the walk, then the
// place of each object from its root down among its siblings. Paths sort as the walk visits. Empty when
// the walk does not reach the object (it or one above it dead; in no scene the walk takes).
std::vector<uint32_t> WalkPath(const GameObject* g, const std::vector<Engine::SceneRecord>& scenes, int ddol) {
    std::vector<uint32_t> path;
    const GameObject* root = g;
    for (const GameObject* at = g;; at = at->transform()->parent()->gameObject()) {
        if (!at->IsAlive()) return {};
        root = at;
        const Transform* parent = at->transform()->parent();
        if (!parent) break;
        const auto& siblings = parent->Children();
        path.push_back(static_cast<uint32_t>(std::find(siblings.begin(), siblings.end(), at->transform()) - siblings.begin()));
    }
    uint32_t scene = 0;
    const Engine::SceneRecord* found = nullptr;
    for (const Engine::SceneRecord& s : scenes) {
        if (s.handle == root->SceneHandle()) {
            found = &s;
            break;
        }
        if (s.handle != ddol && s.loaded) ++scene;
    }
    if (!found || (found->handle != ddol && !found->loaded)) return {};
    if (found->handle == ddol) scene = UINT32_MAX;  // the surviving scene is walked last
    auto at = std::find(found->roots.begin(), found->roots.end(), root);
    if (at == found->roots.end()) return {};
    path.push_back(static_cast<uint32_t>(at - found->roots.begin()));
    path.push_back(scene);
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

void Engine::ForEachIndexed(Caster kind, bool includeInactive, void (*take)(void*, void*), void* context) const {
    FoundOfKind& kept = _foundOfKind[{kind, includeInactive}];
    const std::array<uint64_t, 5> now{detail::TreeChanges(), GameObject::StructureChanges(), GameObject::ActiveChanges(), Object::Destroyed(), _walkChanges};
    if (!kept.valid || kept.stamp != now) {
        kept.found.clear();
        FindIndexed(kind, includeInactive, [](void* o, void* list) { static_cast<std::vector<void*>*>(list)->push_back(o); }, &kept.found);
        kept.stamp = now;
        kept.valid = true;
    }
    // A copy: what a caller does with one may start another search.
    const std::vector<void*> found = kept.found;
    for (void* o : found) take(o, context);
}

void Engine::FindIndexed(Caster kind, bool includeInactive, void (*take)(void*, void*), void* context) const {
    std::vector<Indexed>& list = IndexOf(kind);
    struct Found {
        uint32_t order;
        const Indexed* entry;
    };
    std::vector<Found> found;
    bool dead = false;
    const bool numbered = _numberedStructure == detail::TreeChanges() && _numberedChanges == _walkChanges;
    if (!numbered && list.size() * 16 < _objects.size()) {
        // Few of the kind in a tree that changed: their places in the walk are found from their paths,
        // rather than by numbering the whole walk again.
        std::vector<std::pair<std::vector<uint32_t>, const Indexed*>> placed;
        for (const Indexed& e : list) {
            if (!e.life->alive) {
                dead = true;
                continue;
            }
            const GameObject* g = e.component->gameObject();
            if (!includeInactive && !g->activeInHierarchy()) continue;
            std::vector<uint32_t> path = WalkPath(g, _scenes, _ddolScene);
            if (!path.empty()) placed.emplace_back(std::move(path), &e);
        }
        std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        uint32_t order = 0;
        for (size_t i = 0; i < placed.size(); ++i) {
            if (i == 0 || placed[i].first != placed[i - 1].first) ++order;
            found.push_back({order, placed[i].second});
        }
    } else {
        NumberTheWalk();
        for (const Indexed& e : list) {
            if (!e.life->alive) {
                dead = true;
                continue;
            }
            const GameObject* g = e.component->gameObject();
            if (g->_walkNumbering != _walkNumbered || (!includeInactive && !g->activeInHierarchy())) continue;
            found.push_back({g->_walkOrder, &e});
        }
        std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
    }
    // Components of one object in its component order.
    for (size_t run = 0; run < found.size();) {
        size_t end = run + 1;
        while (end < found.size() && found[end].order == found[run].order) ++end;
        if (end - run > 1) {
            const auto& components = found[run].entry->component->gameObject()->_components;
            auto at = [&components](const Indexed* e) {
                return std::find_if(components.begin(), components.end(), [e](const auto& c) { return c.get() == e->component; }) - components.begin();
            };
            std::sort(found.begin() + static_cast<std::ptrdiff_t>(run), found.begin() + static_cast<std::ptrdiff_t>(end),
                      [&at](const Found& a, const Found& b) { return at(a.entry) < at(b.entry); });
        }
        run = end;
    }
    std::vector<void*> out;
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(f.entry->cast);
    if (dead) std::erase_if(list, [](const Indexed& e) { return !e.life->alive; });
    for (void* o : out) take(o, context);
}

// ---- scenes ----

Engine::SceneRecord* Engine::FindScene(int handle) {
    for (auto& s : _scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}
const Engine::SceneRecord* Engine::FindScene(int handle) const {
    for (auto& s : _scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

std::vector<Engine::SceneRecord*> Engine::LoadedScenes() {
    std::vector<SceneRecord*> out;
    for (auto& s : _scenes)
        if (s.loaded && s.handle != _ddolScene) out.push_back(&s);
    return out;
}

Engine::SceneRecord& Engine::NewScene(std::string name, std::string path, int buildIndex) {
    SceneRecord r;
    r.handle = _nextSceneHandle++;
    r.name = std::move(name);
    r.path = std::move(path);
    r.buildIndex = buildIndex;
    r.loaded = true;
    _scenes.push_back(std::move(r));
    ++_walkChanges;
    return _scenes.back();
}

void Engine::RemoveScene(int handle) {
    ++_walkChanges;
    std::erase_if(_scenes, [handle](const SceneRecord& s) { return s.handle == handle; });
    if (_activeScene == handle) {
        auto loaded = LoadedScenes();
        _activeScene = loaded.empty() ? NewScene("Untitled", "", -1).handle : loaded.front()->handle;
    }
}

void Engine::AddRoot(GameObject* root, int sceneHandle) {
    ++_walkChanges;
    SceneRecord* s = FindScene(sceneHandle);
    if (!s) s = FindScene(_activeScene);
    root->_sceneHandle = s->handle;
    s->roots.push_back(root);
}

void Engine::RemoveRoot(GameObject* root) {
    ++_walkChanges;
    for (auto& s : _scenes) std::erase(s.roots, root);
}

// ---- application ----

template <typename F>
void Engine::ForEachListed(int list, uint8_t bit, F&& fn) {
    Listed& listed = _listed[list];
    const uint64_t last = _orderCounter;  // those created meanwhile wait for the next pass
    struct Pass {
        int& depth;
        explicit Pass(int& d) : depth(d) { ++depth; }
        ~Pass() { --depth; }
    } pass(_behaviourPasses);
    uint64_t after = 0;  // the creation order of the last one visited
    uint64_t seen = listed.changes;
    for (size_t i = 0;;) {
        auto& items = listed.items;
        if (listed.changes != seen) {
            // A callback enabled or disabled behaviours: the next is the first created after the last visited.
            i = static_cast<size_t>(std::upper_bound(items.begin(), items.end(), after, [](uint64_t order, const Behaviour* x) { return order < x->_order; }) -
                                    items.begin());
            seen = listed.changes;
        }
        if (i >= items.size()) break;
        Behaviour* b = items[i];
        if (b->_order > last) break;
        after = b->_order;
        if (b->_inherits & bit) {
            // Its class has not this callback (found at its first call): it leaves the list.
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            b->_listed &= static_cast<uint8_t>(~bit);
            seen = ++listed.changes;
            continue;
        }
        ++i;
        if (!b->IsAlive() || !b->isActiveAndEnabled() || !b->_startCalled) continue;
        fn(b);
    }
}

template <typename F>
void Engine::ForEachBehaviour(F&& fn, bool needsStart, uint8_t skipInherited) {
    // In place, by index up to the count at the start: behaviours created meanwhile join at the end and
    // wait for the next pass, and the dead are dropped only when no pass runs (their objects are freed
    // after the frame, so a pointer of the list stays safe to test until then).
    if (_behavioursDirty && _behaviourPasses == 0) {
        std::erase_if(_behaviours, [](Behaviour* b) { return !b->IsAlive(); });
        _behavioursDirty = false;
    }
    struct Pass {
        int& depth;
        explicit Pass(int& d) : depth(d) { ++depth; }
        ~Pass() { --depth; }
    } pass(_behaviourPasses);
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = _behaviours[i];
        if (b->_inherits & skipInherited) continue;
        if (!b->IsAlive() || !b->isActiveAndEnabled()) continue;
        if (needsStart && !b->_startCalled) continue;
        fn(b);
    }
}

// Going to the background writes the stored preferences after the behaviours have stored theirs: the
// app may be killed there without another frame.
void Engine::SendApplicationFocus(bool hasFocus) {
    _focused = hasFocus;
    ForEachBehaviour([&](Behaviour* b) { CallSafely(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(hasFocus); }); }, false);
    if (!hasFocus) Preferences::SaveIfChanged();
}

void Engine::SendApplicationPause(bool paused) {
    ForEachBehaviour([&](Behaviour* b) { CallSafely(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); }); }, false);
    if (paused) Preferences::SaveIfChanged();
}

void Engine::Quit() {
    if (_quitRequested) return;
    _quitRequested = true;
    ForEachBehaviour([&](Behaviour* b) { CallSafely(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); }); }, false);
    quitting.Raise();
}

// ---- frame loop ----

void Engine::RunStarts() {
    // Behaviours created by a Start get their own Start in the same pass. Only those not started yet and
    // enabled are looked at, in the order of those waiting (creation order); the others (inactive,
    // disabled) wait outside the list until their OnEnable puts them back in their place.
    for (int guard = 0; guard < 64; ++guard) {
        if (_startReady.empty()) return;
        std::vector<Ref<Behaviour>> pending;
        std::vector<StartEntry> waiting;
        for (StartEntry& e : _startReady) {
            Behaviour* b = e.behaviour.Get();
            if (!b) continue;
            if (!b->_startCalled && b->_enabledCalled && !(b->_awakeCalled && b->isActiveAndEnabled())) {
                waiting.push_back(std::move(e));
                continue;
            }
            b->_startListed = false;
            if (!b->_startCalled && b->_awakeCalled && b->isActiveAndEnabled()) pending.push_back(std::move(e.behaviour));
        }
        _startReady = std::move(waiting);  // those enabled by the Starts below join after them
        if (pending.empty()) return;
        for (auto& ref : pending) {
            Behaviour* b = ref.Get();
            if (!b || b->_startCalled) continue;
            if (!b->isActiveAndEnabled()) {
                // Turned off by an earlier Start: it starts once it is on again, after those waiting now.
                b->_startKey = ++_startKeys;
                if (b->_enabledCalled && !b->_startListed) InsertStartReady(b);
                continue;
            }
            b->_startCalled = true;
            b->_startKey = 0;
            CallSafely(b, "Start", [b] { b->Start(); });
        }
    }
}

void Engine::RunFixedSteps() {
    // Fixed steps catch scaled time up, a bounded number per frame.
    int steps = 0;
    while (_time.fixedTime + _time.fixedDeltaTime <= _time.time + 1e-9 && steps < 50) {
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedStep = true;
        ForEachListed(2, Behaviour::kInheritsFixedUpdate, [](Behaviour* b) { Lifecycle::CallNow(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
        RunHooks(FramePhase::FixedStep);
        RunHooks(FramePhase::AfterFixedStep);
        _time.inFixedStep = false;
        _routines.AfterFixedStep();
        ++steps;
    }
    if (steps == 50) _time.fixedTime = _time.time;
}

void Engine::ProcessDestroys() {
    if (_destroyQueue.empty()) return;
    std::vector<std::pair<Ref<Object>, double>> due, later;
    for (auto& entry : _destroyQueue) (entry.second <= _time.time + 1e-9 ? due : later).push_back(entry);
    _destroyQueue = std::move(later);
    for (auto& [ref, when] : due)
        if (Object* o = ref.Get()) DestroyImmediate(o);
}

void Engine::FreeDead() {
    // Never under a pass over the behaviours, which still holds pointers to the dead.
    if (_graveyard.empty() || _behaviourPasses > 0) return;
    std::erase_if(_behaviours, [](Behaviour* b) { return !b->IsAlive(); });
    _behavioursDirty = false;
    // Those freed without an OnDisable (never enabled, or a build's) are normally in no list; any left goes.
    for (Listed& listed : _listed)
        if (std::erase_if(listed.items, [](Behaviour* b) { return !b->IsAlive(); }) > 0) ++listed.changes;
    auto dead = std::move(_graveyard);
    _graveyard.clear();
    dead.clear();
}

void Engine::Step(double dt) {
    if (dt < 0) dt = 0;
    TimeState& t = _time;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtime += dt;
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    RunHooks(FramePhase::Input);
    ProcessLoads();
    RunHooks(FramePhase::SceneLoads);
    RunFixedSteps();
    RunHooks(FramePhase::BeforeUpdate);
    RunStarts();
    ForEachListed(0, Behaviour::kInheritsUpdate, [](Behaviour* b) { Lifecycle::CallNow(b, "Update", [b] { b->Update(); }); });
    _routines.AfterUpdate();
    RunHooks(FramePhase::AfterUpdate);
    ForEachListed(1, Behaviour::kInheritsLateUpdate, [](Behaviour* b) { Lifecycle::CallNow(b, "LateUpdate", [b] { b->LateUpdate(); }); });
    RunHooks(FramePhase::AfterLateUpdate);
    _routines.EndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroys();
    MainThread::Drain();
    FlushPreferencesWhenDue();
    FreeDead();
}

// Stored preferences reach their file PreferencesFlushDelay seconds of real time after they change, or a
// write interval after the file's last write when that is later, so a kill loses no more than the
// interval; pause, focus loss and quit flush at once besides. A failed write (logged once by the store) is
// tried again on a backoff.
namespace {
std::function<bool()>& WriterPending() {
    static std::function<bool()> pending;
    return pending;
}
}  // namespace

void Engine::SetPreferencesWriterPending(std::function<bool()> pending) { WriterPending() = std::move(pending); }

void Engine::FlushPreferencesWhenDue() {
    PreferencesWrites& w = FlushState();
    const double now = _time.realtime;
    if (const uint64_t writes = Preferences::Writes(); writes != w.seen) {
        w.seen = writes;
        w.writtenAt = now;
    }
    if (!Preferences::Changed()) {
        _preferencesChangedAt.reset();
        return;
    }
    if (!_preferencesChangedAt) _preferencesChangedAt = now;
    if (now < std::max({*_preferencesChangedAt + PreferencesFlushDelay, w.writtenAt + kPreferencesWriteInterval, w.retryAt})) return;
    if (now < *_preferencesChangedAt + kPreferencesWriteInterval && WriterPending() && WriterPending()()) return;
    if (Preferences::SaveIfChanged()) {
        _preferencesChangedAt.reset();
        w.retryDelay = 0;
        return;
    }
    w.retryDelay = w.retryDelay == 0 ? kPreferencesRetryDelay : std::min(2 * w.retryDelay, kPreferencesLongestRetry);
    w.retryAt = now + w.retryDelay;
}

}  // namespace platform
