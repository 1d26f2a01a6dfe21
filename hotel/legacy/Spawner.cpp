/*
 * Creates a guest from a template near a randomly drawn spawn point and hands it to the spawn
 * queue. The spawn signal reaches OnSpawnCompleted by its registered name; a full or missing queue
 * ends the call silently, while missing points or a missing template are logged.
 */
#include "hotel/legacy/Spawner.h"

#include "hotel/legacy/GuestController.h"
#include "hotel/legacy/SpawnQueue.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT_AS(Bogstead::Spawner, "Spawner");

namespace Bogstead {

namespace {
void RegisterSpawnerMethods() {
    platform::ComponentRegistry::RegisterMethod("Spawner", "OnSpawnCompleted", &Spawner::OnSpawnCompleted);
}
NH_STATIC_INIT(RegisterSpawnerMethods);
}  // namespace

void Spawner::OnSpawnCompleted() {
    SpawnQueue* queue = _spawnQueue.Get();
    // AddToQueue does not enforce the limit, so room is checked here before anything is created.
    if (!queue || !queue->HasAvailableSpace()) return;
    if (_spawnPoints.empty() || !_quonkPrefab) {
        platform::Log::Error("[Spawner] " + Name() + " has no spawn points or no guest template; no guest comes.", Name());
        return;
    }
    platform::Transform* point = _spawnPoints[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(_spawnPoints.size())))].Get();
    if (!point) return;
    platform::Vector3 at = point->position();
    // With the default dispersion a point at x 2 gives an x between 1.75 and 2.25; z stays
    // unchanged.
    at.x += platform::Random::Range(-_spawnDispersion.x, _spawnDispersion.x);
    at.y += platform::Random::Range(-_spawnDispersion.y, _spawnDispersion.y);
    platform::GameObject* quonk = platform::Instantiate(_quonkPrefab.Get(), at, platform::Quaternion::identity());
    if (GuestController* guest = quonk ? quonk->GetComponent<GuestController>() : nullptr) queue->AddToQueue(guest);
    else platform::Log::Error("[Spawner] The guest template of " + Name() + " carries no guest controller.", Name());
    // Raised after the guest has joined the queue, and also when the template had no guest
    // controller.
    QuonkSpawned(quonk);
}

void Spawner::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_spawnQueue", _spawnQueue);
    reader.ReadAsset("_quonkPrefab", _quonkPrefab);
    reader.ReadRefs("_spawnPoints", _spawnPoints);
    reader.Read("_spawnDispersion", _spawnDispersion);
}

}  // namespace Bogstead
