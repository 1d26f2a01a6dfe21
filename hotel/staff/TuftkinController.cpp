/*
 * Gives callers one entry point to a figure, passing facing, walk and jump calls to its animator
 * and draw order to its sorting group. Parts that are not set are skipped, so a figure may lack
 * some of them. Food sprites arrive through a callback, after the previous ones have been cleared.
 */
#include "hotel/staff/TuftkinController.h"

#include "economy/recipes/RecipeData.h"
#include "hotel/carried/TuftkinNavigationController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SpriteRenderer.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(TuftkinController);

void TuftkinController::SetDirection(int direction) {
    if (_tuftkinAnimator) _tuftkinAnimator->SetDirection(direction);
}

void TuftkinController::FlipDirection() {
    // Only the sign of the negated scale is used: 1.5 gives -1, -1.5 gives 1, and zero gives 1.
    // The scale is read from this component's transform but SetDirection changes the animator's,
    // so repeated calls alternate only if both share an object.
    const float x = -transform()->localScale().x;
    SetDirection(x >= 0 ? 1 : -1);
}

void TuftkinController::SetSorting(int sortingLayer, int sortingOrder) {
    if (!_sortingGroup) return;
    _sortingGroup->SetSortingLayerID(sortingLayer);
    _sortingGroup->SetSortingOrder(sortingOrder);
}

void TuftkinController::JumpVisualToPivot(std::shared_ptr<JumpParameters> jumpParameters) {
    // Without an animator the parameters are dropped and their callback is not run.
    if (_tuftkinAnimator) _tuftkinAnimator->JumpVisualToPivot(std::move(jumpParameters));
}

void TuftkinController::AnimateWalk() {
    if (_tuftkinAnimator) _tuftkinAnimator->AnimateWalk();
}

void TuftkinController::StopWalk() {
    if (_tuftkinAnimator) _tuftkinAnimator->StopWalk();
}

void TuftkinController::Awake() {
    // A figure that walks by itself is its own walker's agent, with no door passage under way.
    if (_navigationController) _navigationController->Initialize(this);
}

void TuftkinController::SetFood(RecipeData* recipeData) {
    // The old dish is cleared before loading, so it doesn't linger while the new sprite is on its
    // way. A null recipe stops after this and leaves the renderers empty.
    for (const auto& renderer : _foodRenderer)
        if (renderer) renderer->SetSprite(nullptr);
    if (!recipeData) return;
    platform::Ref<TuftkinController> self(this);
    recipeData->LoadFoodSprite([self](platform::Sprite* sprite) {
        // The reference is checked because the figure may be gone by the time the sprite arrives.
        if (self) self->UpdateFoodSprite(sprite);
    });
}

void TuftkinController::UpdateFoodSprite(platform::Sprite* sprite) {
    for (const auto& renderer : _foodRenderer)
        if (renderer) renderer->SetSprite(sprite);
}

void TuftkinController::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_tuftkinAnimator", _tuftkinAnimator);
    reader.ReadRef("_navigationController", _navigationController);
    reader.ReadRefs("_foodRenderer", _foodRenderer);
    reader.ReadRef("_sortingGroup", _sortingGroup);
}

}  // namespace Fennmoor::Nookhaven
