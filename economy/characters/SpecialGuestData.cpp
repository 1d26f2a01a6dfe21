/*
 * Loads a special guest's settings and decides, on request, whether the guest should appear now.
 */
#include "economy/characters/SpecialGuestData.h"

#include "platform/engine/AssetReader.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(SpecialGuestData);

// Stores nothing about the outcome: the caller keeps the time of the last appearance and passes it
// in.
bool SpecialGuestData::ShouldSpawn(float lastTimeSpawned) {
    // With a minimum of 30 and a last appearance at 100, a call at 120 fails and one at 130 goes
    // on.
    if (platform::Time::realtimeSinceStartup() - lastTimeSpawned < _minTimeToAppear) return false;
    // Each call that gets here rolls again, so frequent calls bring the guest sooner.
    if (platform::Random::Value() <= 0.5f) return false;
    if (ISpecialSpawnCondition* condition = _spawnCondition.Get()) return condition->ShouldSpawn();
    return true;
}

void SpecialGuestData::Read(const platform::AssetReader& r) {
    CharacterData::Read(r);
    r.ReadAsset("_guestHolderPrefab", _guestHolderPrefab);
    r.Read("_minTimeToAppear", _minTimeToAppear);
    r.Read("_maxTimeToAppear", _maxTimeToAppear);
    r.Read("_activeDuration", _activeDuration);
    r.Read("_hitsToLeave", _hitsToLeave);
    r.Read("_repelWhenHitsLimitExceeded", _repelWhenHitsLimitExceeded);
    r.Read("_autoRepel", _autoRepel);
    r.ReadInterface("_spawnCondition", _spawnCondition);
}

}  // namespace Fennmoor::Nookhaven
