#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/AnimationCurve.h"

namespace Fennmoor::Nookhaven {

class ZoneData;

// Sends guests in cycles: after a start wait and any running tutorial, and once its zone is unlocked,
// each cycle draws how many guests it may send and whether it sends at all, then checks every few
// seconds during its spawning phase, each check sending a guest on a roll against the spawn chance at
// the current reputation, and pauses for the rest of the cycle.
//
// Scene data: {"type": "AutoSpawner", "_minSpawnPerCycle", "_maxSpawnPerCycle", "_cycleDuration": 50,
// "_cycleSpan": 10, "_checkSpawnEveryXSeconds": 2, "_spawnProbabilityCurve": curve, "_zone": zone asset,
// "_debug": false, "SpawnTriggered": [listeners]}.
class AutoSpawner : public platform::Behaviour {
public:
    platform::SceneEvent<> SpawnTriggered;

    // The curve at the economy's reputation.
    float GetSpawnProbability() const;
    void TestSpawn() { SpawnTriggered.Invoke(); }

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine StartSpawning();
    platform::Routine SpawnRoutine();
    void Trace(const std::string& line) const;

    int _maxSpawnPerCycle = 1;
    int _minSpawnPerCycle = 1;
    float _cycleDuration = 50;
    float _cycleSpan = 10;
    float _checkSpawnEveryXSeconds = 2;
    platform::AnimationCurve _spawnProbabilityCurve;
    platform::Ref<ZoneData> _zone;
    bool _debug = false;
};

}  // namespace Fennmoor::Nookhaven
