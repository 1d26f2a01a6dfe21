#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/patterns/SceneSingleton.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/render2d/Vector.h"

class PoolManager;

// Marks a pooled object with the key it returns to the pool under.
class RecycledObject : public platform::Behaviour {
public:
    std::string Type;

    // Returns the object to the pool, deactivated and detached as a root of its scene. Does nothing when
    // no pool exists (while the application shuts down, for example).
    void Recycle();
    void Deserialize(platform::SceneReader& reader) override;

private:
    friend class PoolManager;
    uint64_t _handOut = 0;  // counts the times the pool handed the object out
};

// The process-wide pool of reusable scene objects, grouped by a text key (usually the template's name).
// Idle objects stay, inactive, in the scene they were returned in; the pool holds them first in, first out
// per key, owns nothing that is handed out and has no upper bound.
class PoolManager : public Fennmoor::Framework::Utilities::Patterns::SceneSingleton<PoolManager> {
public:
    // An active object of that key under `parent` (none makes it a root): the oldest idle one, or a new
    // copy of `instance` named `type` and marked with a RecycledObject of that type. Placing it is the
    // caller's job. Null only when there is no idle object and no template to copy.
    platform::GameObject* GetRecycledObject(const std::string& type, const platform::GameObject* instance,
                                            platform::Transform* parent);
    platform::GameObject* GetRecycledObject(const std::string& type, const platform::GameObjectTemplate* instance,
                                            platform::Transform* parent);
    // Queues the object under its key and deactivates it (its parent stays), then calls `recycleAction`.
    // An object already idle in the pool is not queued again.
    void RecycleObject(RecycledObject* recycled, const std::function<void()>& recycleAction = {});
    // Shows a pooled object at (position.x, position.y, 0), hands it to `spawnCallback`, and takes it back
    // after `duration` seconds of scaled time. Runs on the pool, so the caller may go away meanwhile; an
    // object that came back early (and may have gone out again) is left to its new owner.
    void SpawnTemporalObject(platform::Vector2 position, std::string type, const platform::GameObject* instance,
                             float duration, std::function<void(platform::GameObject*)> spawnCallback = {});
    void SpawnTemporalObject(platform::Vector2 position, std::string type, const platform::GameObjectTemplate* instance,
                             float duration, std::function<void(platform::GameObject*)> spawnCallback = {});

    // How many live objects wait under the key.
    int IdleCount(std::string_view type) const;

protected:
    void InitializeSingleton() override;

private:
    using Copier = std::function<platform::GameObject*(platform::Transform* parent)>;
    platform::GameObject* TakeOrCreate(const std::string& type, platform::Transform* parent, const Copier& copy);
    platform::Routine TemporalObject(platform::Vector2 position, std::string type, Copier copy, float duration,
                                     std::function<void(platform::GameObject*)> spawnCallback);

    std::map<std::string, std::deque<platform::Ref<platform::GameObject>>, std::less<>> _recycledObjects;
    std::unordered_set<int> _idle;  // instance ids of the queued objects
};
