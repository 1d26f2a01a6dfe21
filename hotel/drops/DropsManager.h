#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"

namespace Wadewell {

class Drop;

// Spawns the coins and dirt guests leave behind, keeps the active ones by pool key and collects them.
// A pool key is the zone object's name followed by "pay" (coins) or "dirt"; it is both the key the
// pool recycles the drop objects under and the key of the active-drops table. A tap collects the
// tapped drop with every drop of the same key within _distanceBatch of it. A scene singleton, not
// persistent.
//
// Scene data: {"type": "DropsManager", "_softCurrencyPrefab": template path, "_dirtPrefabs": [template
// paths], "_distanceBatch": 1.5}.
class DropsManager : public Fennmoor::Framework::Utilities::Patterns::SceneSingleton<DropsManager> {
public:
    using DropList = std::vector<platform::Ref<Drop>>;

    // With the pool key, after a coin drop is placed.
    platform::SceneEvent<std::string> PaymentDropped;
    // After a dirt drop is placed.
    platform::SceneEvent<> GarbageDropped;
    // With the pool key of the tapped drop, once after each collection.
    platform::SceneEvent<std::string> DropsCollected;
    // With the pool key, after any drop is filed as active.
    platform::SceneEvent<std::string> DropDropped;

    // A coin drop worth `amount` of soft currency at (x, y, 0), filed under the parent's name + "pay".
    // Null, logged, without a parent or a coin template.
    Drop* DropPayment(double amount, platform::Vector2 position, platform::GameObject* parent);
    // A dirt drop at (x, y, 0), filed under the parent's name + "dirt": a recycled dirt object of that
    // key whatever its template, else a copy of a template drawn from _dirtPrefabs. Null, logged,
    // without a parent or anything to copy.
    Drop* DropDirt(platform::Vector2 position, platform::GameObject* parent);
    // Appends the drop to the key's list, then raises DropDropped.
    void AddActiveDrop(const std::string& key, Drop* drop);

    // Collects under the drop's pool key: with `useBatch`, every listed drop within _distanceBatch of it
    // (plane distance; the drop itself while it is listed), else the drop alone. Each one pays out when
    // `callCollect` and goes back to the pool; then DropsCollected is raised once.
    void CollectDrop(Drop* drop, bool useBatch, bool callCollect);

    // The key's list itself; an empty list, not stored, for a key that never had drops.
    const DropList& GetAllDrops(const std::string& key) const;
    // A uniform pick from the key's list; null when it is missing or empty.
    Drop* GetRandomDrop(const std::string& key) const;
    int GetDropsCount(const std::string& key) const;

    float DistanceBatch() const { return _distanceBatch; }
    void SetDistanceBatch(float distance) { _distanceBatch = distance; }
    void SetSoftCurrencyPrefab(platform::GameObjectTemplate* prefab) { _softCurrencyPrefab = prefab; }
    void SetDirtPrefabs(std::vector<platform::GameObjectTemplate*> prefabs) { _dirtPrefabs = std::move(prefabs); }

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override {}

private:
    // The pool key of a drop: its pool record's type, else the key of the list that holds it (logged).
    // Empty when neither exists.
    std::string PoolKeyOf(Drop* drop) const;

    platform::Ref<platform::GameObjectTemplate> _softCurrencyPrefab;
    std::vector<platform::GameObjectTemplate*> _dirtPrefabs;
    float _distanceBatch = 0;
    std::map<std::string, DropList, std::less<>> _activeDrops;
};

}  // namespace Wadewell
