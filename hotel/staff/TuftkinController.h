#pragma once
#include <memory>
#include <vector>

#include "core/patterns/EventListener.h"
#include "hotel/carried/INavigatorAgent.h"
#include "hotel/staff/TuftkinAnimator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class SortingGroup;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace Fennmoor::Nookhaven {

class RecipeData;
class TuftkinNavigationController;

// The root of a manager's figure: its animator, its sorting group, the renderers that show a held dish and,
// on figures that walk by themselves, their own walker, whose agent the figure makes itself when created.
//
// Scene data: {"type": "TuftkinController", "_tuftkinAnimator": path, "_navigationController": path (optional),
// "_foodRenderer": [paths], "_sortingGroup": path}.
class TuftkinController : public platform::Behaviour, public Patterns::EventBus::IEventPublisher, public INavigatorAgent {
public:
    TuftkinAnimator* Animator() const override { return _tuftkinAnimator.Get(); }
    TuftkinNavigationController* Navigation() const { return _navigationController.Get(); }
    bool IsJumping() const override { return _tuftkinAnimator && _tuftkinAnimator->IsJumping(); }
    platform::Transform* VisualContainer() const override {
        return _tuftkinAnimator ? _tuftkinAnimator->VisualContainer() : nullptr;
    }
    // 1 (facing right) without an animator.
    int CurrentDirection() const override { return _tuftkinAnimator ? _tuftkinAnimator->CurrentDirection() : 1; }

    void SetDirection(int direction) override;
    // Faces the other way from the own x scale.
    void FlipDirection();
    void SetSorting(int sortingLayer, int sortingOrder) override;
    void JumpVisualToPivot(std::shared_ptr<JumpParameters> jumpParameters) override;
    void AnimateWalk() override;
    void StopWalk() override;
    // Clears the dish, then shows the recipe's food sprite once it is loaded.
    void SetFood(RecipeData* recipeData);
    void UpdateFoodSprite(platform::Sprite* sprite);

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<TuftkinAnimator> _tuftkinAnimator;
    platform::Ref<TuftkinNavigationController> _navigationController;
    std::vector<platform::Ref<platform::SpriteRenderer>> _foodRenderer;
    platform::Ref<platform::SortingGroup> _sortingGroup;
};

}  // namespace Fennmoor::Nookhaven
