#include "progression/onboarding/OnboardingBlocks.h"

#include "economy/characters/NormalGuestData.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/UnlockData.h"
#include "hotel/guests/GuestController.h"
#include "hotel/reception/ServiceQueue.h"
#include "platform/render2d/Sprite.h"
#include "hotel/spawning/GuestSpawner.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "progression/guide/TaskData.h"
#include "progression/tutorial/TutorialManager.h"

NH_REGISTER_COMPONENT_AS(Wadewell::WWellBuyTentBlock, "WWellBuyTentBlock");
NH_REGISTER_COMPONENT_AS(Wadewell::WWellPiggyBankBlock, "WWellPiggyBankBlock");
NH_REGISTER_COMPONENT_AS(Wadewell::WWellBuyFoodBlock, "WWellBuyFoodBlock");
NH_REGISTER_COMPONENT_AS(Wadewell::WWellHireManagerBlock, "WWellHireManagerBlock");
NH_REGISTER_COMPONENT_AS(Wadewell::WWellGuideBlock, "WWellGuideBlock");
NH_REGISTER_COMPONENT_AS(Wadewell::WWellAttendVisitorBlock, "WWellAttendVisitorBlock");
NH_REGISTER_COMPONENT_AS(Wadewell::WWellCameraControlBlock, "WWellCameraControlBlock");

namespace Wadewell {

void WWellGoalBlock::OnTrigger() {
    // The manager has just set the triggered flag, so the finish is accepted; its callbacks run this
    // block's OnFinish, which moves the tutorial on.
    if (GoalReached()) Brackenfold::TutorialManager::Finish(key);
    else NHTutorialBlock::OnTrigger();
}

bool WWellUnlockGoalBlock::GoalReached() const {
    auto* goal = _goal.Get();
    if (!goal) {
        platform::Log::Error("[" + BlockKey() + "] " + gameObject()->Name() + " names no product in " + _field +
                             "; its steps run whatever the player owns.");
        return false;
    }
    return goal->UnlockData().IsUnlocked();
}

void WWellUnlockGoalBlock::Deserialize(platform::SceneReader& r) {
    NHTutorialBlock::Deserialize(r);
    r.ReadInterface(_field, _goal);
}

bool WWellGuideBlock::GoalReached() const {
    if (!_task) {
        platform::Log::Error("[" + BlockKey() + "] " + gameObject()->Name() + " names no guide task; its steps run.");
        return false;
    }
    return _task->IsClaimed();
}

void WWellGuideBlock::Deserialize(platform::SceneReader& r) {
    NHTutorialBlock::Deserialize(r);
    r.ReadAsset("_task", _task);
}

void WWellAttendVisitorBlock::OnTrigger() {
    BringVisitor();
    NHTutorialBlock::OnTrigger();
}

void WWellAttendVisitorBlock::BringVisitor() {
    ServiceQueue* queue = _entryQueue.Get();
    if (!queue || !_spawner) {
        platform::Log::Error("[WWellAttendVisitorBlock] " + gameObject()->Name() + " has no reception queue or spawner; no tutorial guest comes.");
        return;
    }
    // A guest already at the attention spot is the one to attend.
    if (queue->CurrentGuestWaiting()) return;
    if (GuestController* visitor = _visitor.Get()) {
        // Still on its way or in the inn: it is not sent twice.
        if (visitor->gameObject()->activeInHierarchy()) return;
        visitor->gameObject()->SetActive(true);
        _spawner->SpawnVisitor(visitor, _visitorData.Get());
        return;
    }
    // No guest of the scene: one from the spawner's pool, put at a spawn point as the spawner does.
    platform::ScopedSubscription spawned = _spawner->QuonkSpawned.AddListener([this](GuestController* guest) { _visitor = guest; });
    _spawner->OnSpawnCompleted(_visitorData.Get());
}

void WWellAttendVisitorBlock::Deserialize(platform::SceneReader& r) {
    NHTutorialBlock::Deserialize(r);
    r.ReadRef("_entryQueue", _entryQueue);
    r.ReadRef("_spawner", _spawner);
    r.ReadRef("_visitor", _visitor);
    r.ReadAsset("_visitorData", _visitorData);
}

}  // namespace Wadewell
