/*
 * Raises SpawnTriggered at random moments, with odds read from a curve over the current
 * reputation. Start() launches a chain of coroutines that waits out a fixed delay, any running
 * tutorial and a locked zone, then loops over cycles without end. Each cycle is an active stretch
 * of periodic checks and then a quiet one, both timed by the same elapsed counter.
 */
#include "hotel/spawning/AutoSpawner.h"

#include <algorithm>
#include <string>

#include "economy/currencies/EconomyManager.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/NumberFormat.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT_AS(Fennmoor::Nookhaven::AutoSpawner, "AutoSpawner");

namespace Fennmoor::Nookhaven {

namespace {
constexpr float kStartWait = 10;
}

float AutoSpawner::GetSpawnProbability() const {
    return _spawnProbabilityCurve.Evaluate(static_cast<float>(EconomyManager::Instance()->Reputation()));
}

void AutoSpawner::Start() { StartCoroutine(StartSpawning()); }

platform::Routine AutoSpawner::StartSpawning() {
    co_await platform::WaitForSeconds{kStartWait};
    co_await platform::WaitWhile{[] { return ProgressionServices::IsAnyTutorialRunning(); }};
    StartCoroutine(SpawnRoutine());
}

platform::Routine AutoSpawner::SpawnRoutine() {
    // Without a _zone there is nothing to wait for.
    co_await platform::WaitWhile{[this] { return _zone && !_zone->UnlockData().IsUnlocked(); }};
    Trace("Spawner started");
    // The floor keeps elapsed growing; with an interval of 0 the check loop below would never end.
    const float interval = std::max(_checkSpawnEveryXSeconds, 0.01f);
    for (;;) {
        float elapsed = 0;
        int spawned = 0;
        const int maxSpawn = _maxSpawnPerCycle > _minSpawnPerCycle ? platform::Random::Range(_minSpawnPerCycle, _maxSpawnPerCycle) : _minSpawnPerCycle;
        const float roll = platform::Random::Range(0.0f, 1.0f);
        // The probability counts twice, here for the whole cycle and again at each check: at 0.5,
        // about half the cycles are active and about half their checks send.
        const bool spawns = roll <= GetSpawnProbability();
        Trace(std::string("Should Spawn: ") + (spawns ? "True" : "False") + " " + platform::ToString(roll) + " - " +
              platform::ToString(GetSpawnProbability()));
        if (spawns) {
            while (elapsed < _cycleDuration) {
                if (spawned < maxSpawn) {
                    const bool send = platform::Random::Range(0.0f, 1.0f) <= GetSpawnProbability();
                    Trace(std::string("Will spawn guest ") + (send ? "True" : "False"));
                    if (send) {
                        ++spawned;
                        SpawnTriggered.Invoke();
                    }
                }
                // Runs even once maxSpawn is reached, so the cycle keeps its length. With
                // _cycleDuration 10 and interval 3, checks fall at 0, 3, 6 and 9, and elapsed ends
                // at 12.
                co_await platform::WaitForSeconds{interval};
                elapsed += interval;
            }
        } else {
            Trace("Waiting");
        }
        // Continues from that count: with a _cycleSpan of 5, 3 seconds remain after 12, while a
        // skipped cycle waits all 15.
        while (elapsed < _cycleDuration + _cycleSpan) {
            co_await platform::NextFrame{};
            elapsed += platform::Time::deltaTime();
        }
    }
}

void AutoSpawner::Trace(const std::string& line) const {
    if (_debug) platform::Log::Error(line, Name());
}

void AutoSpawner::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("SpawnTriggered", SpawnTriggered);
    r.Read("_maxSpawnPerCycle", _maxSpawnPerCycle);
    r.Read("_minSpawnPerCycle", _minSpawnPerCycle);
    r.Read("_cycleDuration", _cycleDuration);
    r.Read("_cycleSpan", _cycleSpan);
    r.Read("_checkSpawnEveryXSeconds", _checkSpawnEveryXSeconds);
    platform::ReadCurve(r, "_spawnProbabilityCurve", _spawnProbabilityCurve);
    r.ReadAsset("_zone", _zone);
    r.Read("_debug", _debug);
}

}  // namespace Fennmoor::Nookhaven
