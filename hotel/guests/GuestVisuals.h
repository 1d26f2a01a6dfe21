#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render2d/Color.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class ParticleSystem;
class SortingGroup;
class Sprite;
class SpriteRenderer;
}  // namespace platform
namespace Fennmoor::Nookhaven {
class RecipeData;
}
class SequenceRunner;
class TweenUtilities;

namespace Wadewell {

// Kills the renderer's tweens, sets it white and blends it to the colour and back, twice, eased in-out sine.
void FlashTint(platform::SpriteRenderer* renderer, platform::Color tintColor, float duration);

// The drawable side of a guest, inside its loaded figure: pose sprites, idle and eating tweens, particle
// effects and cheer sequences, a sway while walking, facing and a flashing tint. The guest agent forwards
// every pose here. Every part is optional: a part the figure lacks is skipped.
class GuestVisuals : public platform::Behaviour {
public:
    // The icon other parts show for this guest while it sleeps.
    platform::Ref<platform::Sprite> SleepingIcon;

    platform::SpriteRenderer* GroundRenderer() const { return _groundRenderer.Get(); }
    // The ground renderer while its object is active in the hierarchy, else the swimming one.
    platform::SpriteRenderer* CurrentRenderer() const;
    // The nearest sorting group on this object or above it, found once.
    platform::SortingGroup* SortingGroup();
    bool IsLookingRight() const;
    bool IsWalking() const { return _walkingTween.IsActive(); }
    platform::Ease WalkingSwingType() const { return _walkingSwingType; }

    // Draws the sway's easing when _useRandomEase is false (as the figures were authored).
    void Awake() override;

    void LookRight(bool isLookingRight);
    // Starts the sway unless one runs.
    void SetWalking();
    // Kills the sway, if any, and levels the pivot.
    void StopWalking();
    void UpdateFoodSprite(platform::Sprite* sprite);
    // Flashes both renderers from white to the colour and back, twice.
    void ApplyTint(platform::Color tintColor, float duration);

    void SetIdle();
    void SetSleeping();
    void SetSeating();
    void SetResting();
    void SetSwimming();
    void SetFishing();
    void Cheer();
    void HoldCheer();
    void SetScared();
    // The eating pose with the recipe's food; without a recipe nothing changes (logged).
    void SetEating(Fennmoor::Nookhaven::RecipeData* recipe);
    void SetAtCampfire();
    void SetMarshmallowBurning();

    // The fields by their names: transforms and objects by path, sprites by resource path,
    // "_walkingSwingType" as the easing's number.
    void Deserialize(platform::SceneReader& reader) override;

private:
    void SurprisedFace(bool on);
    void Food(bool on);
    void Marshmallow(bool on);
    void GroundState(bool on);
    void WaterState(bool on);
    void GroundSprite(const platform::Ref<platform::Sprite>& sprite);
    void PlayIdle();
    void KillIdle();
    void KillEating();
    void SleepingParticles(bool play);
    void StopSequence(const platform::Ref<SequenceRunner>& sequence);
    void RunSequence(const platform::Ref<SequenceRunner>& sequence);

    platform::Ref<platform::Transform> _visualContainer;
    platform::Ref<platform::GameObject> _groundState;
    platform::Ref<platform::SpriteRenderer> _groundRenderer;
    platform::Ref<platform::SpriteRenderer> _swimmingRenderer;
    platform::Ref<platform::Sprite> _poseIdle, _poseCheering, _poseCampfire;
    platform::Ref<platform::GameObject> _marshmallow;
    platform::Ref<platform::Sprite> _poseMunching, _poseLazySpotA, _poseLazySpotB, _poseFishing, _poseSwimming;
    platform::Ref<platform::Sprite> _swimming;
    platform::Ref<platform::GameObject> _surprisedFace;
    platform::Ref<TweenUtilities> _idleTween, _eatingTween;
    platform::Ref<platform::SpriteRenderer> _foodRenderer;
    platform::Ref<platform::ParticleSystem> _sleepingParticles, _splashParticles;
    platform::Ref<platform::GameObject> _waterState;
    platform::Ref<SequenceRunner> _cheerSequence, _holdCheerSequence;
    platform::Ref<platform::Transform> _walkingPivot;
    float _walkingRotation = 3;
    float _walkingSwingDuration = 0.15f;
    bool _useRandomEase = true;
    platform::Ease _walkingSwingType = platform::Ease::Unset;
    platform::Tween _walkingTween;
    platform::Ref<platform::SortingGroup> _sortingGroup;
};

}  // namespace Wadewell
