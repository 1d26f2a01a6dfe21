/*
 * Hands out scene objects by text key and takes them back for reuse. Direct and timed requests
 * both reach TakeOrCreate, which prefers the oldest live idle object and copies the template only
 * when none is left; RecycleObject is the way back in. A waiting object is recorded twice, in the
 * queue of its key and by instance id in _idle, and the two must change together. Timed objects
 * run through a coroutine that compares hand-out numbers to recognise the hand-out it made itself.
 */
#include "shell/view/PoolManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

using platform::GameObject;
using platform::Ref;
using platform::Transform;

NH_REGISTER_COMPONENT(RecycledObject);
NH_REGISTER_COMPONENT(PoolManager);

void RecycledObject::Recycle() {
    if (!PoolManager::IsInstanceAvailable()) return;
    PoolManager::Instance()->RecycleObject(this);
    // RecycleObject has already deactivated an object it queued. For one it refused as already
    // idle, this call and the detaching below still take effect.
    gameObject()->SetActive(false);
    transform()->SetParent(nullptr, true);
}

void RecycledObject::Deserialize(platform::SceneReader& reader) { reader.Read("Type", Type); }

void PoolManager::InitializeSingleton() { SetAsPersistentSingleton(); }

GameObject* PoolManager::GetRecycledObject(const std::string& type, const GameObject* instance, Transform* parent) {
    Ref<const GameObject> original(instance);
    // The copier runs only when the queue has no live object, so `instance` may be null as long as
    // an idle object can serve the request.
    return TakeOrCreate(type, parent, [original](Transform* p) { return platform::Instantiate(original.Get(), p, false); });
}

GameObject* PoolManager::GetRecycledObject(const std::string& type, const platform::GameObjectTemplate* instance,
                                           Transform* parent) {
    return TakeOrCreate(type, parent, [instance](Transform* p) { return platform::Instantiate(instance, p, false); });
}

GameObject* PoolManager::TakeOrCreate(const std::string& type, Transform* parent, const Copier& copy) {
    GameObject* object = nullptr;
    if (auto it = _recycledObjects.find(type); it != _recycledObjects.end()) {
        auto& queue = it->second;
        // Objects destroyed while idle (their scene unloaded) are dropped as they come up.
        while (!queue.empty() && !object) {
            GameObject* front = queue.front().Get();
            // The id must leave _idle along with the queue entry, or the next RecycleObject would
            // refuse this object as already pooled.
            if (front) _idle.erase(front->GetInstanceID());
            queue.pop_front();
            object = front;
        }
    }
    if (object) {
        object->SetActive(true);
        // `true` keeps the world position, so a reused object shows up where it was last left
        // until the caller places it.
        object->transform()->SetParent(parent, true);
    } else {
        object = copy(parent);
        if (!object) return nullptr;
        object->SetName(type);
        // A template may carry its own mark; overwriting Type makes the copy return under the
        // requested key.
        object->GetOrAddComponent<RecycledObject>()->Type = type;
        object->SetActive(true);  // a template kept inactive in the scene still gives an active object
    }
    // Reuse and first copy both count, so a newly added mark goes from 0 to 1.
    if (auto* mark = object->GetComponent<RecycledObject>()) ++mark->_handOut;
    return object;
}

void PoolManager::RecycleObject(RecycledObject* recycled, const std::function<void()>& recycleAction) {
    if (!recycled || !recycled->IsAlive()) {
        platform::Log::Error("[PoolManager] An object to recycle is missing or destroyed; nothing was queued.");
        return;
    }
    GameObject* object = recycled->gameObject();
    // One insert both tests and registers: `second` is false when the id was there already, and
    // then recycleAction is skipped too.
    if (!_idle.insert(object->GetInstanceID()).second) {
        platform::Log::Warning("[PoolManager] The object \"" + object->Name() + "\" is already in the pool; it is not queued again.");
        return;
    }
    // The key is read at return time, so a Type changed while the object was out sends it to
    // another queue.
    _recycledObjects[recycled->Type].emplace_back(object);
    object->SetActive(false);
    if (recycleAction) recycleAction();
}

int PoolManager::IdleCount(std::string_view type) const {
    auto it = _recycledObjects.find(type);
    if (it == _recycledObjects.end()) return 0;
    int count = 0;
    // Destroyed objects keep their queue entry until they reach the front, so the queue's size
    // could be too high.
    for (const auto& ref : it->second) count += ref ? 1 : 0;
    return count;
}

void PoolManager::SpawnTemporalObject(platform::Vector2 position, std::string type, const GameObject* instance,
                                      float duration, std::function<void(GameObject*)> spawnCallback) {
    Ref<const GameObject> original(instance);
    StartCoroutine(TemporalObject(position, std::move(type),
                                  [original](Transform* p) { return platform::Instantiate(original.Get(), p, false); },
                                  duration, std::move(spawnCallback)));
}

void PoolManager::SpawnTemporalObject(platform::Vector2 position, std::string type,
                                      const platform::GameObjectTemplate* instance, float duration,
                                      std::function<void(GameObject*)> spawnCallback) {
    StartCoroutine(TemporalObject(position, std::move(type),
                                  [instance](Transform* p) { return platform::Instantiate(instance, p, false); },
                                  duration, std::move(spawnCallback)));
}

// Parameters are taken by value because the coroutine outlives the call that started it.
platform::Routine PoolManager::TemporalObject(platform::Vector2 position, std::string type, Copier copy,
                                              float duration, std::function<void(GameObject*)> spawnCallback) {
    GameObject* object = TakeOrCreate(type, nullptr, copy);
    if (!object) co_return;
    object->transform()->SetPosition({position.x, position.y, 0});
    if (spawnCallback) spawnCallback(object);
    Ref<RecycledObject> mark(object->GetComponent<RecycledObject>());
    // Example: the object goes out as 1, returns early and goes out again as 2; the saved 1 no
    // longer matches. If it returned early and still waits, the number is unchanged and the _idle
    // test below catches it.
    const uint64_t handOut = mark ? mark->_handOut : 0;
    co_await platform::WaitForSeconds{duration};
    // Only the hand-out this routine made is returned: not one that came back early or went out again.
    if (mark && mark->_handOut == handOut && !_idle.contains(mark->gameObject()->GetInstanceID())) RecycleObject(mark.Get());
}
