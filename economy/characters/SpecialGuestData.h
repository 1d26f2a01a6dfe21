#pragma once
#include <cstdint>

#include "economy/characters/CharacterData.h"
#include "platform/engine/InterfaceRef.h"

namespace Fennmoor::Nookhaven {

// A special or unwanted visitor: it appears by chance, at most once per minimum time, stays for its
// active duration and is driven away by taps. The special-guest holder and controller read its values.
//
// Content: the CharacterData fields and {"_guestHolderPrefab": template path, "_minTimeToAppear",
// "_maxTimeToAppear", "_activeDuration": 60, "_hitsToLeave": 10, "_repelWhenHitsLimitExceeded": true,
// "_autoRepel": true, "_spawnCondition": path of an asset implementing ISpecialSpawnCondition}.
class SpecialGuestData : public CharacterData {
public:
    platform::GameObjectTemplate* GuestHolderPrefab() const { return _guestHolderPrefab.Get(); }
    float MinTimeToAppear() const { return _minTimeToAppear; }
    float ActiveDuration() const { return _activeDuration; }
    int32_t HitsToLeave() const { return _hitsToLeave; }
    bool RepelWhenHitsLimitExceeded() const { return _repelWhenHitsLimitExceeded; }
    bool AutoRepel() const { return _autoRepel; }
    ISpecialSpawnCondition* SpawnCondition() const { return _spawnCondition.Get(); }
    void SetSpawnCondition(platform::InterfaceRef<ISpecialSpawnCondition> condition) { _spawnCondition = condition; }

    // With times in seconds of real time since the app started: false before the minimum time since the
    // last appearance; then an even chance; then the spawn condition, when one is set.
    bool ShouldSpawn(float lastTimeSpawned);

    void Read(const platform::AssetReader& reader) override;

private:
    platform::Ref<platform::GameObjectTemplate> _guestHolderPrefab;
    float _minTimeToAppear = 0;
    float _maxTimeToAppear = 0;  // authored beside the minimum; nothing reads it
    float _activeDuration = 60;
    int32_t _hitsToLeave = 10;
    bool _repelWhenHitsLimitExceeded = true;
    bool _autoRepel = true;
    platform::InterfaceRef<ISpecialSpawnCondition> _spawnCondition;
};

}  // namespace Fennmoor::Nookhaven
