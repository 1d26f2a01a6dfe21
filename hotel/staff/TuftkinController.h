#pragma once
#include <memory>
#include <vector>

#include "core/patterns/EventListener.h"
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

// The root of a manager's figure: its animator, its sorting group and the renderers that show a held dish.
//
// Scene data: {"type": "TuftkinController", "_tuftkinAnimator": path, "_foodRenderer": [paths],
// "_sortingGroup": path}.
class TuftkinController : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    TuftkinAnimator* Animator() const { return _tuftkinAnimator.Get(); }
    bool IsJumping() const { return _tuftkinAnimator && _tuftkinAnimator->IsJumping(); }
    platform::Transform* VisualContainer() const { return _tuftkinAnimator ? _tuftkinAnimator->VisualContainer() : nullptr; }
    int CurrentDirection() const { return _tuftkinAnimator ? _tuftkinAnimator->CurrentDirection() : 1; }

    void SetDirection(int direction);
    // Faces the other way from the own x scale.
    void FlipDirection();
    void SetSorting(int sortingLayer, int sortingOrder);
    void JumpVisualToPivot(std::shared_ptr<JumpParameters> jumpParameters);
    // Clears the dish, then shows the recipe's food sprite once it is loaded.
    void SetFood(RecipeData* recipeData);
    void UpdateFoodSprite(platform::Sprite* sprite);

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<TuftkinAnimator> _tuftkinAnimator;
    std::vector<platform::Ref<platform::SpriteRenderer>> _foodRenderer;
    platform::Ref<platform::SortingGroup> _sortingGroup;
};

}  // namespace Fennmoor::Nookhaven
