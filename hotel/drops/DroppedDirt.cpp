/*
 * Makes a piece of trash vanish in a puff and reports it, leaving the return to the pool to
 * DropsManager, which calls CollectDrop first.
 */
#include "hotel/drops/DroppedDirt.h"

#include "economy/rewards/ProgressionServices.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "shell/view/PoolManager.h"

namespace Wadewell {

using Fennmoor::Nookhaven::ProgressionServices;

NH_REGISTER_COMPONENT(DroppedDirt);

void DroppedDirt::CollectDrop() {
    gameObject()->SetActive(false);
    // A deactivated object keeps its position. The puff is an object of its own, so hiding the
    // dirt does not hide it.
    const platform::Vector3 at = transform()->position();
    if (_puffParticlePrefab)
        PoolManager::Instance()->SpawnTemporalObject({at.x, at.y}, _puffParticlePrefab->Name(), _puffParticlePrefab.Get(), 0.6f);
    else
        platform::Log::Warning("[DroppedDirt] " + gameObject()->Name() + " has no puff template; it vanishes without one.");
    ProgressionServices::ReportPersistentStatistic("AchievementPickGarbage", 1);
    ProgressionServices::ReportPersistentStatistic("DailyPickGarbage", 1);
}

void DroppedDirt::Deserialize(platform::SceneReader& reader) {
    Drop::Deserialize(reader);
    reader.ReadAsset("_puffParticlePrefab", _puffParticlePrefab);
}

}  // namespace Wadewell
