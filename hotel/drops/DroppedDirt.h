#pragma once
#include "hotel/drops/Drop.h"
#include "platform/engine/GameObjectTemplate.h"

namespace Wadewell {

// Trash a guest left behind: a tap makes it vanish in a puff and reports the garbage statistics.
//
// Template data: {"type": "DroppedDirt", "_puffParticlePrefab": template path}.
class DroppedDirt : public Drop {
public:
    // Hides the dirt, shows the puff where it lay for 0.6 s, and reports "AchievementPickGarbage" and
    // "DailyPickGarbage" by 1.
    void CollectDrop() override;

    void SetPuffParticlePrefab(platform::GameObjectTemplate* puff) { _puffParticlePrefab = puff; }
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::GameObjectTemplate> _puffParticlePrefab;
};

}  // namespace Wadewell
