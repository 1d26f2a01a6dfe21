#pragma once
// The onboarding's tutorial blocks. The goal blocks know their goal: one whose goal the player reached
// outside the tutorial (the furniture bought, the recipe or the manager unlocked, the guide task claimed)
// finishes the moment it is triggered, skipping its steps, music, "TB_Triggered" and trigger objects, and
// the tutorial moves on to its next block. The visitor block brings the tutorial guest to the reception.
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "progression/tutorial/NHTutorialBlock.h"

namespace Fennmoor::Nookhaven {
class IUnlockable;
class NormalGuestData;
namespace Guide {
class TaskData;
}
}  // namespace Fennmoor::Nookhaven

namespace Wadewell {

class GuestController;
class GuestSpawner;
class ServiceQueue;

// A block that finishes at its trigger when its goal already holds.
class WWellGoalBlock : public Fennmoor::Nookhaven::Tutorial::NHTutorialBlock {
public:
    void OnTrigger() override;
    virtual bool GoalReached() const = 0;

protected:
    WWellGoalBlock() = default;
};

// A goal block whose goal is a product unlocked; the product is the asset of the field the kind names.
class WWellUnlockGoalBlock : public WWellGoalBlock {
public:
    bool GoalReached() const override;
    Fennmoor::Nookhaven::IUnlockable* Goal() const { return _goal.Get(); }
    void Deserialize(platform::SceneReader& reader) override;

protected:
    explicit WWellUnlockGoalBlock(const char* field) : _field(field) {}

private:
    const char* _field;
    platform::InterfaceRef<Fennmoor::Nookhaven::IUnlockable> _goal;
};

// Scene data: the block's, "_tentFurniture" ({"asset": furniture path}).
class WWellBuyTentBlock : public WWellUnlockGoalBlock {
public:
    WWellBuyTentBlock() : WWellUnlockGoalBlock("_tentFurniture") {}
};

// Scene data: the block's, "_campfire" ({"asset": furniture path}).
class WWellPiggyBankBlock : public WWellUnlockGoalBlock {
public:
    WWellPiggyBankBlock() : WWellUnlockGoalBlock("_campfire") {}
};

// Scene data: the block's, "_targetFood" ({"asset": recipe path}).
class WWellBuyFoodBlock : public WWellUnlockGoalBlock {
public:
    WWellBuyFoodBlock() : WWellUnlockGoalBlock("_targetFood") {}
};

// Scene data: the block's, "_targetManager" ({"asset": character path}).
class WWellHireManagerBlock : public WWellUnlockGoalBlock {
public:
    WWellHireManagerBlock() : WWellUnlockGoalBlock("_targetManager") {}
};

// Finishes at its trigger when its guide task is claimed.
//
// Scene data: the block's, "_task" (a guide task asset path).
class WWellGuideBlock : public WWellGoalBlock {
public:
    bool GoalReached() const override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<Fennmoor::Nookhaven::Guide::TaskData> _task;
};

// At its trigger, brings the tutorial guest to the reception unless a guest already waits at its
// attention spot or the tutorial guest is already in play; then runs its steps.
//
// Scene data: the block's, "_entryQueue" (path), "_spawner" (path), "_visitor" (path of a guest in the
// scene; absent: one from the spawner's pool), "_visitorData" (a normal guest asset path).
class WWellAttendVisitorBlock : public Fennmoor::Nookhaven::Tutorial::NHTutorialBlock {
public:
    void OnTrigger() override;
    GuestController* Visitor() const { return _visitor.Get(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void BringVisitor();

    platform::Ref<ServiceQueue> _entryQueue;
    platform::Ref<GuestSpawner> _spawner;
    platform::Ref<GuestController> _visitor;
    platform::Ref<Fennmoor::Nookhaven::NormalGuestData> _visitorData;
};

// A plain block with steps.
class WWellCameraControlBlock : public Fennmoor::Nookhaven::Tutorial::NHTutorialBlock {};

}  // namespace Wadewell
