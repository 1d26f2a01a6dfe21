#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace platform {
class GameObjectTemplate;
}

namespace Bogstead {

class SpawnQueue;

// Brings a new guest of the older simulation at a spawn point, drawn uniformly and dispersed, into the
// spawn queue while the queue has room.
//
// Scene data: {"type": "Spawner", "_spawnQueue": path, "_quonkPrefab": template, "_spawnPoints": [paths],
// "_spawnDispersion": [0.25, 0.25]}; the spawn signal binds to "OnSpawnCompleted".
class Spawner : public platform::Behaviour {
public:
    platform::Event<platform::GameObject*> QuonkSpawned;

    void OnSpawnCompleted();

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<SpawnQueue> _spawnQueue;
    platform::Ref<platform::GameObjectTemplate> _quonkPrefab;
    std::vector<platform::Ref<platform::Transform>> _spawnPoints;
    platform::Vector2 _spawnDispersion{0.25f, 0.25f};
};

}  // namespace Bogstead
