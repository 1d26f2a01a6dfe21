#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"

namespace Wadewell {
class ServiceQueue;
}

namespace Fennmoor::Nookhaven {

// The progress of the invite promotion: the points needed and those collected.
struct PromotionStatus {
    float Target = 0;
    float Current = 0;
};

// The invite promotion: the player taps while the reception has room, each tap adding points, and a
// full bar sends one guest (PromotionCompleted) and starts again. The points live in memory only.
//
// Scene data: {"type": "PromoteController", "_spawnQueue": path, "_requiredPromotionsToSpawn": 8,
// "_currentPromotionIncrement": 1, "_currentPromotionMultiplier": 1, "PromotionCompleted": [listeners]}.
class PromoteController : public platform::Behaviour {
public:
    platform::SceneEvent<> PromotionCompleted;
    // After each promotion that does not fill the bar.
    platform::Event<PromotionStatus> PromotionUpdated;
    // On every change of the queue's count: whether it has room.
    platform::Event<bool> PromoteAvailabilityChanged;

    // Whether the queue has room.
    bool IsAvailable() const;
    // One tap: nothing while the queue is full.
    void Promote();
    float CurrentPromotionCount() const { return _currentPromotionCount; }
    const PromotionStatus& Status() const { return _promotionStatus; }

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<Wadewell::ServiceQueue> _spawnQueue;
    float _requiredPromotionsToSpawn = 8;
    float _currentPromotionIncrement = 1;
    float _currentPromotionMultiplier = 1;
    float _currentPromotionCount = 0;
    PromotionStatus _promotionStatus;
};

}  // namespace Fennmoor::Nookhaven
