#pragma once
#include <memory>

#include "hotel/carried/INavigatorAgent.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace Wadewell {
class VisualContainer;
}

namespace Fennmoor::Nookhaven {

class CharacterData;
class TuftkinNavigationController;

// A carried guest: wears the figure of its character data in its container and walks by its walker,
// whose agent it is. The agent members forward to the loaded figure's own agent.
//
// Scene data: {"type": "GuestHolder", "_visualContainer": path, "_navigator": path, "_defaultMovementSpeed": 0} (the
// content sets the speed: at 0 a walk never ends).
class GuestHolder : public platform::Behaviour, public INavigatorAgent {
public:
    CharacterData* Guest() const { return _guest; }
    TuftkinNavigationController* Navigation() const { return _navigator.Get(); }
    float DefaultMovementSpeed() const { return _defaultMovementSpeed; }
    // The loaded figure's agent, or none.
    INavigatorAgent* CurrentGuest() const { return _currentGuest.Get(); }

    bool IsJumping() const override;
    TuftkinAnimator* Animator() const override;
    platform::Transform* VisualContainer() const override;
    // 1 (facing right) while no figure is loaded.
    int CurrentDirection() const override;
    void SetSorting(int sortingLayer, int sortingOrder) override;
    void SetDirection(int direction) override;
    void JumpVisualToPivot(std::shared_ptr<JumpParameters> jumpParameters) override;
    void AnimateWalk() override;
    void StopWalk() override;
    bool FigureLoaded() const override;

    // Stores the guest, sets the walker's speed to the default one and loads the guest's figure.
    virtual void Initialize(CharacterData* guest);

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    void OnVisualsLoaded();

    CharacterData* _guest = nullptr;  // a data asset, alive for the run
    platform::Ref<Wadewell::VisualContainer> _visualContainer;
    platform::Ref<TuftkinNavigationController> _navigator;
    float _defaultMovementSpeed = 0;
    platform::InterfaceRef<INavigatorAgent> _currentGuest;

private:
};

}  // namespace Fennmoor::Nookhaven
