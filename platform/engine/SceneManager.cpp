/*
 * Turns requests to load, unload, merge and look up scenes into work on the Engine's scene
 * records. Asynchronous loads and unloads share one queue of pending entries, which ProcessLoads
 * works off from the front, in order. A load is read, replaces the old scenes if it is single,
 * gets its record, becomes active if needed and is built; only then do listeners and the operation
 * hear of it. A Scene is just a handle, looked up again on each query, so one kept after its scene
 * is gone gives defaults instead of a stale record.
 */
#include "platform/engine/SceneManager.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

namespace {
// A missing asset or a "scenes" that is not an array gives an empty list. Entries that are not
// text are skipped and take no index: ["A", 5, "B"] puts B at index 1.
std::vector<std::string> BuildList() {
    nlohmann::json j;
    std::vector<std::string> out;
    if (Resources::ReadJson("BuildSettings", j) && j.contains("scenes") && j["scenes"].is_array())
        for (auto& s : j["scenes"])
            if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

// "Scenes/Main" gives "Main"; a path without a slash comes back whole.
std::string LastSegment(const std::string& p) {
    size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// The resource path and build index of a scene named by name or path.
std::pair<std::string, int> Locate(std::string_view nameOrPath) {
    auto list = BuildList();
    std::string key(nameOrPath);
    // The first match in build order wins, so of two paths with the same last segment, the bare
    // name finds the earlier one.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == key || LastSegment(list[i]) == key) return {list[i], static_cast<int>(i)};
    // Outside the build list, a key with a slash is taken as a full path, while a bare "Main"
    // becomes "Scenes/Main". Both get build index -1.
    if (key.find('/') != std::string::npos) return {key, -1};
    return {"Scenes/" + key, -1};
}

void Unload(Engine& e, int handle) {
    Engine::SceneRecord* rec = e.FindScene(handle);
    if (!rec) return;
    // Walks a copy, since destroying a root can change the record's own list. A callback may also
    // destroy a later root, hence the check for life.
    auto roots = rec->roots;
    for (GameObject* r : roots)
        if (r->IsAlive()) Object::DestroyImmediate(r);
    Scene s{handle};
    // The record outlives the event: listeners can still read the scene's name and path through
    // the handle, but isLoaded is already false and SetActiveScene refuses it.
    rec->loaded = false;
    e.WalkOrderChanged();
    SceneManager::sceneUnloaded.Raise(s);
    e.RemoveScene(handle);
}
}  // namespace

// Content is checked before queueing, so a missing scene returns null and leaves the queue alone.
// Otherwise the caller gets the operation at once, and ProcessLoads does the loading.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    auto [path, index] = Locate(nameOrPath);
    if (!Resources::Exists(path)) {
        Log::Error("[SceneManager] Scene '" + std::string(nameOrPath) +
                   "' couldn't be loaded because it is not in the build list and its content is missing.");
        return nullptr;
    }
    auto load = std::make_shared<Engine::PendingLoad>();
    load->operation = std::make_shared<AsyncOperation>();
    load->path = path;
    load->buildIndex = index;
    load->mode = mode;
    Engine::Get().QueueLoad(load);
    return load->operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string path = ScenePathByBuildIndex(buildIndex);
    if (path.empty()) {
        Log::Error("[SceneManager] Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list.");
        return nullptr;
    }
    return LoadSceneAsync(path, mode);
}

// Drops the operation, so the caller can't hold the activation, and a failure shows only in the
// log.
void SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) { LoadSceneAsync(nameOrPath, mode); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { LoadSceneAsync(buildIndex, mode); }

// Each ProcessLoads call counts as one waited frame. With an empty queue the load activates on the
// second call; each fresh load ahead of it costs one more, so four calls get past two of them. A
// held load in front makes the calls run out.
Scene SceneManager::LoadSceneNow(std::string_view nameOrPath, LoadSceneMode mode) {
    auto op = LoadSceneAsync(nameOrPath, mode);
    if (!op) return {};
    Engine& e = Engine::Get();
    // Activate this load at once, ahead of the frame loop.
    for (int i = 0; i < 4 && !op->isDone(); ++i) e.ProcessLoads();
    for (auto* s : e.LoadedScenes())
        if (s->path == Locate(nameOrPath).first) return Scene{s->handle};
    return {};
}

// Keeps going until the queue is empty or the front load has to wait. After one load finishes, the
// next starts its count in the same call and so activates on a later one.
void Engine::ProcessLoads() {
    while (!_pendingLoads.empty()) {
        auto load = _pendingLoads.front();
        if (load->unload) {
            // Entries leave the queue before they run, so that a callback which re-enters this
            // method does not find the same entry again. The local shared pointer keeps the entry
            // alive.
            _pendingLoads.erase(_pendingLoads.begin());
            Unload(*this, load->unloadHandle);
            load->operation->Complete();
            continue;
        }
        load->framesWaited++;
        // Progress reads 0.45 after the first call and 0.9 from the second on, where a held load
        // stays until activation is allowed.
        load->operation->SetProgress(std::min(0.9f, 0.45f * static_cast<float>(load->framesWaited)));
        if (load->framesWaited < 2 || !load->operation->allowSceneActivation()) return;  // held loads block the queue
        _pendingLoads.erase(_pendingLoads.begin());

        nlohmann::json data;
        // Reading comes before any unloading, so a failed read leaves the current scenes standing.
        // The operation still completes, so that nothing waits on it forever.
        if (!Resources::ReadJson(load->path, data)) {
            Log::Error("[SceneManager] The scene \"" + load->path + "\" could not be read.");
            load->operation->Complete();
            continue;
        }
        if (load->mode == LoadSceneMode::Single) {
            std::vector<int> handles;
            // Handles are gathered first because Unload removes records while the loop runs.
            for (auto* s : LoadedScenes()) handles.push_back(s->handle);
            for (int h : handles) Unload(*this, h);
        }
        std::string name = LastSegment(load->path);
        if (const nlohmann::json* n = FindMember(data, "name"); n && !n->is_string())
            Log::Warning("[SceneManager] The name of the scene \"" + load->path + "\" is not a text; it is named \"" + name + "\".");
        else name = platform::Read<std::string>(data, "name", name);
        SceneRecord& rec = NewScene(name, load->path, load->buildIndex);
        // From here on the scene is known by its handle, which stays usable even if callbacks
        // during the build add or remove scenes.
        int handle = rec.handle;
        Scene previous{_activeScene};
        // A single load, or the first real scene of a fresh world (only the empty placeholder is active).
        const SceneRecord* active = FindScene(_activeScene);
        if (load->mode == LoadSceneMode::Single || !active || (active->roots.empty() && active->path.empty())) {
            int old = _activeScene;
            // The new scene becomes active before the placeholder is removed, so the active handle
            // does not name a removed record.
            _activeScene = handle;
            // Drop the empty placeholder scene of a fresh world.
            if (auto* o = FindScene(old); o && o->path.empty() && o->roots.empty() && old != _ddolScene && old != handle) RemoveScene(old);
        }
        // Set before the build, so activation callbacks already read a time since level load of
        // zero. Additive loads leave it running.
        if (load->mode == LoadSceneMode::Single) _time.levelLoadTime = _time.time;
        static const nlohmann::json kEmpty = nlohmann::json::array();
        SceneBuilder::BuildScene(data.contains("objects") ? data["objects"] : kEmpty, handle);
        // Both events come after the build, so listeners find the scene's objects in place; the
        // change of active scene is told first.
        if (!(previous == Scene{_activeScene})) SceneManager::activeSceneChanged.Raise(previous, Scene{_activeScene});
        SceneManager::sceneLoaded.Raise(Scene{handle}, load->mode);
        load->operation->Complete();
        if (!_firstSceneLoaded) {
            // Set before the hooks run, so a load processed from inside a hook does not run them a
            // second time.
            _firstSceneLoaded = true;
            RunFirstLoadHooks();
        }
    }
}

// Only the handle is queued. If the scene is gone by its turn, Unload does nothing and the
// operation still completes.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    Engine& e = Engine::Get();
    if (!scene.IsValid() || scene.handle == e.DontDestroyOnLoadHandle()) return nullptr;
    auto load = std::make_shared<Engine::PendingLoad>();
    load->operation = std::make_shared<AsyncOperation>();
    load->unload = true;
    load->unloadHandle = scene.handle;
    e.QueueLoad(load);
    return load->operation;
}

void SceneManager::MergeScenes(Scene source, Scene destination) {
    Engine& e = Engine::Get();
    auto* src = e.FindScene(source.handle);
    auto* dst = e.FindScene(destination.handle);
    if (!src || !dst || src == dst) {
        Log::Error("[SceneManager] MergeScenes needs two different loaded scenes.");
        return;
    }
    // Copied because RemoveRoot takes each object out of the list being walked. The source record
    // is then dropped without raising sceneUnloaded.
    auto roots = src->roots;
    for (GameObject* r : roots) {
        e.RemoveRoot(r);
        e.AddRoot(r, destination.handle);
    }
    e.RemoveScene(source.handle);
}

void SceneManager::MoveGameObjectToScene(GameObject* root, Scene scene) {
    Engine& e = Engine::Get();
    // Only a root can move; a child, a null object or an unknown scene is ignored without a log.
    if (!root || root->transform()->parent() || !e.FindScene(scene.handle)) return;
    e.RemoveRoot(root);
    e.AddRoot(root, scene.handle);
}

// With no path and index -1, an active scene made here counts as the placeholder while it has no
// roots, and the next load drops it.
Scene SceneManager::CreateScene(std::string name) { return Scene{Engine::Get().NewScene(std::move(name), "", -1).handle}; }

Scene SceneManager::GetActiveScene() { return Scene{Engine::Get().ActiveSceneHandle()}; }

bool SceneManager::SetActiveScene(Scene scene) {
    Engine& e = Engine::Get();
    auto* rec = e.FindScene(scene.handle);
    if (!rec || !rec->loaded || scene.handle == e.DontDestroyOnLoadHandle()) return false;
    Scene previous{e.ActiveSceneHandle()};
    e.SetActiveSceneHandle(scene.handle);
    // Choosing the scene that is already active succeeds but raises nothing.
    if (!(previous == scene)) activeSceneChanged.Raise(previous, scene);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(Engine::Get().LoadedScenes().size()); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

// The index is a position among the loaded scenes, not a build index.
Scene SceneManager::GetSceneAt(int index) {
    auto loaded = Engine::Get().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(loaded.size())) return {};
    return Scene{loaded[static_cast<size_t>(index)]->handle};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto* s : Engine::Get().LoadedScenes())
        if (s->name == name || s->path == name) return Scene{s->handle};
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    // Scenes outside the build list all carry -1, so a negative index must match none of them.
    for (auto* s : Engine::Get().LoadedScenes())
        if (s->buildIndex == buildIndex && buildIndex >= 0) return Scene{s->handle};
    return {};
}

// The int overload of LoadSceneAsync takes the empty result as its sign of failure.
std::string SceneManager::ScenePathByBuildIndex(int buildIndex) {
    auto list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(buildIndex)];
}

// ---- Scene ----

namespace {
// name() and path() return references, so the fallback has to outlive the call.
const std::string kNone;
}
bool Scene::IsValid() const { return Engine::Get().FindScene(handle) != nullptr; }
const std::string& Scene::name() const {
    auto* s = Engine::Get().FindScene(handle);
    return s ? s->name : kNone;
}
const std::string& Scene::path() const {
    auto* s = Engine::Get().FindScene(handle);
    return s ? s->path : kNone;
}
int Scene::buildIndex() const {
    auto* s = Engine::Get().FindScene(handle);
    return s ? s->buildIndex : -1;
}
bool Scene::isLoaded() const {
    auto* s = Engine::Get().FindScene(handle);
    return s && s->loaded;
}
int Scene::rootCount() const {
    auto* s = Engine::Get().FindScene(handle);
    return s ? static_cast<int>(s->roots.size()) : 0;
}
// Leaves out destroyed roots still in the record, which rootCount does count.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* s = Engine::Get().FindScene(handle);
    std::vector<GameObject*> out;
    if (s)
        for (GameObject* g : s->roots)
            if (g->IsAlive()) out.push_back(g);
    return out;
}

}  // namespace platform
