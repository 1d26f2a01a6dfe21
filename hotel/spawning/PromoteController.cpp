/*
 * Collects points from taps and invokes PromotionCompleted when the requirement is met, provided
 * the queue has room. It sends no guest itself; the listeners bound to that event do.
 */
#include "hotel/spawning/PromoteController.h"

#include "economy/rewards/ProgressionServices.h"
#include "hotel/reception/ServiceQueue.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Sprite.h"  // the queue's header sets its icon inline

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(PromoteController);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("PromoteController", "Promote", &PromoteController::Promote); });

bool PromoteController::IsAvailable() const { return _spawnQueue && _spawnQueue->HasAvailableSpace(); }

void PromoteController::Start() {
    // Raised on count changes even when the answer stays the same, and not at start: filling a
    // queue of two gives true, then false.
    if (_spawnQueue) Listen(_spawnQueue->CountChanged, [this] { PromoteAvailabilityChanged.Raise(IsAvailable()); });
    // Copied once, so the requirement must have been read from the scene before Start.
    _promotionStatus.Target = _requiredPromotionsToSpawn;
    _promotionStatus.Current = 0;
}

void PromoteController::Promote() {
    if (!IsAvailable()) return;
    _currentPromotionCount += _currentPromotionIncrement * _currentPromotionMultiplier;
    // With 8 required and 1 per tap, taps one to seven raise updates and the eighth completes.
    if (_currentPromotionCount < _requiredPromotionsToSpawn) {
        _promotionStatus.Current = _currentPromotionCount;
        PromotionUpdated.Raise(_promotionStatus);
        return;
    }
    // Reset before the event, so listeners see 0. Surplus is dropped: steps of 3 go 3, 6, 9 and
    // restart from 0, not 1.
    _currentPromotionCount = 0;
    ProgressionServices::ReportStatistic("InviteGuests", 1);
    ProgressionServices::ReportPersistentStatistic("AchievmentInvite", 1);
    ProgressionServices::ReportPersistentStatistic("DailyInvite", 1);
    PromotionCompleted.Invoke();
}

void PromoteController::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("PromotionCompleted", PromotionCompleted);
    r.ReadRef("_spawnQueue", _spawnQueue);
    r.Read("_requiredPromotionsToSpawn", _requiredPromotionsToSpawn);
    r.Read("_currentPromotionIncrement", _currentPromotionIncrement);
    r.Read("_currentPromotionMultiplier", _currentPromotionMultiplier);
}

}  // namespace Fennmoor::Nookhaven
