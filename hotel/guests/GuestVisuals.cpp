/*
 * Turns a guest's poses into changes on the parts of its figure: which objects show, which sprite
 * the ground renderer carries, and which tweens, particles and sequences run. A pose sets just the
 * parts it names and leaves the others as the pose before left them, so the look depends on the
 * order of calls. Deserialize fills the references to the parts, and small helpers test a
 * reference before using it, which lets a figure lack parts. The walking sway and the tint run
 * beside the poses; swimming is the one pose that ends the sway.
 */
#include "hotel/guests/GuestVisuals.h"

#include "economy/recipes/RecipeData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/ParticleSystem.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"
#include "shell/view/SequenceRunner.h"
#include "shell/view/TweenUtilities.h"

// The registered name is what figure templates write as the component's "type", so changing it
// here means changing the templates too.
NH_REGISTER_COMPONENT_AS(Wadewell::GuestVisuals, "GuestVisuals");

namespace Wadewell {

using namespace platform;

namespace {
void ShowObject(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void GuestVisuals::Awake() {
    // The easing kinds from InSine to InOutFlash: neither unset nor linear, nor the package's own two.
    if (!_useRandomEase) _walkingSwingType = static_cast<Ease>(Random::Range(2, kEaseCount - 2));
}

// Follows the pose without a flag of its own: the water pose deactivates the ground state, and a
// renderer below that object then stops being active in the hierarchy. The result is null when the
// figure has no swimming renderer to fall back on.
SpriteRenderer* GuestVisuals::CurrentRenderer() const {
    if (_groundRenderer && _groundRenderer->gameObject()->activeInHierarchy()) return _groundRenderer.Get();
    return _swimmingRenderer.Get();
}

SortingGroup* GuestVisuals::SortingGroup() {
    // A reference read from the scene data wins over the search. A failed search is not
    // remembered, so a figure put under a group later still finds it on the next call.
    if (!_sortingGroup) _sortingGroup = GetComponentInParent<platform::SortingGroup>(true);
    return _sortingGroup.Get();
}

bool GuestVisuals::IsLookingRight() const { return _visualContainer && _visualContainer->localScale().x > 0; }

void GuestVisuals::LookRight(bool isLookingRight) {
    // Facing is a mirror on the x scale, which IsLookingRight reads back by its sign. The other
    // axes are set to 1, so a different authored scale on this container would be lost.
    if (_visualContainer) _visualContainer->SetLocalScale({isLookingRight ? 1.0f : -1.0f, 1, 1});
}

void GuestVisuals::SetWalking() {
    // The sway loops without end, so its handle stays active until it is killed; a second call
    // must leave here or two tweens would turn the same pivot.
    if (_walkingTween.IsActive() || !_walkingPivot) return;
    // The pivot is put at one extreme first because the tween starts from where it stands. With
    // the default rotation of 3 it swings between -3 and 3 degrees, 0.15 seconds each way.
    _walkingPivot->SetLocalEulerAngles({0, 0, -_walkingRotation});
    _walkingTween = Tweens::LocalRotate(_walkingPivot.Get(), {0, 0, _walkingRotation}, _walkingSwingDuration)
                        .SetEase(_walkingSwingType)
                        .SetLoops(-1, LoopType::Yoyo);
}

void GuestVisuals::StopWalking() {
    if (!_walkingTween.IsActive()) return;
    // Killing without completing leaves the pivot at whatever angle it had reached, hence the
    // reset to level below.
    _walkingTween.Kill(false);
    _walkingTween = {};
    if (_walkingPivot) _walkingPivot->SetLocalRotation(Quaternion::identity());
}

void GuestVisuals::UpdateFoodSprite(Sprite* sprite) {
    if (_foodRenderer) _foodRenderer->SetSprite(sprite);
}

void FlashTint(SpriteRenderer* renderer, Color tintColor, float duration) {
    if (!renderer) return;
    // The renderer's only tweens are its colour's.
    Tweens::Kill(renderer);
    // Starting from white matters when a flash interrupts another: the way back ends at the
    // starting colour, so a half-tinted start would stay on the sprite.
    renderer->SetColor(Color::white());
    // The two loops are one leg out and one leg back, so a duration of 1 reaches the tint after 1
    // second and is white again after 2.
    Tweens::ColorTo(renderer, tintColor, duration).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

void GuestVisuals::ApplyTint(Color tintColor, float duration) {
    // The hidden renderer is tinted as well, so a guest that enters or leaves the water during a
    // flash keeps showing it.
    for (const Ref<SpriteRenderer>& renderer : {_groundRenderer, _swimmingRenderer}) FlashTint(renderer.Get(), tintColor, duration);
}

// ---- what the poses are made of ----

void GuestVisuals::SurprisedFace(bool on) { ShowObject(_surprisedFace, on); }
void GuestVisuals::Food(bool on) {
    // Hiding switches the object and keeps the sprite, so a sprite set while the food is hidden
    // appears the next time it is shown.
    if (_foodRenderer) _foodRenderer->gameObject()->SetActive(on);
}
void GuestVisuals::Marshmallow(bool on) { ShowObject(_marshmallow, on); }
void GuestVisuals::GroundState(bool on) { ShowObject(_groundState, on); }
void GuestVisuals::WaterState(bool on) { ShowObject(_waterState, on); }
void GuestVisuals::GroundSprite(const Ref<Sprite>& sprite) {
    if (_groundRenderer) _groundRenderer->SetSprite(sprite.Get());
}
void GuestVisuals::PlayIdle() {
    if (_idleTween) _idleTween->TweenAll();
}
void GuestVisuals::KillIdle() {
    if (_idleTween) _idleTween->KillAll(true);
}
void GuestVisuals::KillEating() {
    if (_eatingTween) _eatingTween->KillAll(true);
}
void GuestVisuals::SleepingParticles(bool play) {
    if (!_sleepingParticles) return;
    if (play) _sleepingParticles->Play();
    else _sleepingParticles->Stop();
}
void GuestVisuals::StopSequence(const Ref<SequenceRunner>& sequence) {
    if (sequence) sequence->StopSequence();
}
void GuestVisuals::RunSequence(const Ref<SequenceRunner>& sequence) {
    if (sequence) sequence->RunSequence();
}

// ---- poses ----

void GuestVisuals::SetIdle() {
    // The widest reset of the poses: it stops both cheer sequences, clears the extras and brings
    // back the ground state. A running sway is left alone.
    StopSequence(_holdCheerSequence);
    StopSequence(_cheerSequence);
    SurprisedFace(false);
    SleepingParticles(false);
    KillEating();
    Marshmallow(false);
    PlayIdle();
    Food(false);
    GroundState(true);
    WaterState(false);
    GroundSprite(_poseIdle);
    // Done last, so a figure without a sorting group still gets the whole idle pose and only its
    // layer is left unchanged.
    if (platform::SortingGroup* group = SortingGroup()) group->SetSortingLayerName("World");
    else Log::Error("[GuestVisuals] " + Name() + " has no sorting group above it; its layer stays as it is.", Name());
}

void GuestVisuals::SetSleeping() {
    // Laid over the current pose: the ground sprite, the food and the tweens stay as they were.
    SurprisedFace(false);
    SleepingParticles(true);
}

void GuestVisuals::SetSeating() {
    SurprisedFace(false);
    // Seating ends both cheers, while resting and fishing let a running one go on. The sleeping
    // particles are not touched here.
    StopSequence(_holdCheerSequence);
    StopSequence(_cheerSequence);
    KillEating();
    PlayIdle();
    GroundSprite(_poseLazySpotA);
    Food(false);
    Marshmallow(false);
}

void GuestVisuals::SetResting() {
    SurprisedFace(false);
    KillEating();
    PlayIdle();
    SleepingParticles(true);
    GroundSprite(_poseLazySpotB);
    Food(false);
    Marshmallow(false);
}

void GuestVisuals::SetSwimming() {
    SurprisedFace(false);
    // Of the poses, only idle and campfire switch the ground state back on. Another pose straight
    // after swimming changes the ground sprite while that object is still hidden.
    GroundState(false);
    WaterState(true);
    if (_swimmingRenderer) _swimmingRenderer->SetSprite(_poseSwimming.Get());
    if (_splashParticles) _splashParticles->Play();
    StopWalking();
}

void GuestVisuals::SetFishing() {
    SurprisedFace(false);
    GroundSprite(_poseFishing);
    KillEating();
    PlayIdle();
    SleepingParticles(false);
    Food(false);
    Marshmallow(false);
}

void GuestVisuals::Cheer() {
    SurprisedFace(false);
    // The two cheers exclude each other, so each stops the other's sequence before running its
    // own.
    StopSequence(_holdCheerSequence);
    RunSequence(_cheerSequence);
}

void GuestVisuals::HoldCheer() {
    StopSequence(_cheerSequence);
    RunSequence(_holdCheerSequence);
}

void GuestVisuals::SetScared() {
    Food(false);
    SleepingParticles(false);
    KillEating();
    Marshmallow(false);
    SurprisedFace(true);
    // Shares its sequence with HoldCheer, so whatever stops the held cheer, such as SetIdle,
    // SetSeating or Cheer, ends the scared motion too.
    RunSequence(_holdCheerSequence);
}

void GuestVisuals::SetEating(Fennmoor::Nookhaven::RecipeData* recipe) {
    // Tested before anything is touched, so a missing recipe cannot leave the guest half in the
    // eating pose.
    if (!recipe) {
        Log::Error("[GuestVisuals] " + Name() + " was asked to eat without a recipe; the pose stays as it is.", Name());
        return;
    }
    SurprisedFace(false);
    SleepingParticles(false);
    GroundSprite(_poseMunching);
    Marshmallow(false);
    KillIdle();
    if (_eatingTween) _eatingTween->TweenAll();
    Food(true);
    // Clears the dish of an earlier meal. It has to come before the load is requested, or a sprite
    // delivered at once would be wiped again.
    UpdateFoodSprite(nullptr);
    // The sprite may come later, when the guest has moved on: it is shown all the same, unless the
    // figure has gone meanwhile.
    Ref<GuestVisuals> self(this);
    recipe->LoadFoodSprite([self](Sprite* sprite) {
        if (self) self->UpdateFoodSprite(sprite);
    });
}

void GuestVisuals::SetAtCampfire() {
    SurprisedFace(false);
    PlayIdle();
    Marshmallow(false);
    SleepingParticles(false);
    KillEating();
    Food(false);
    GroundState(true);
    WaterState(false);
    GroundSprite(_poseCampfire);
}

void GuestVisuals::SetMarshmallowBurning() { Marshmallow(true); }

void GuestVisuals::Deserialize(SceneReader& r) {
    r.ReadRef("_visualContainer", _visualContainer);
    r.ReadRef("_groundState", _groundState);
    r.ReadRef("_groundRenderer", _groundRenderer);
    r.ReadRef("_swimmingRenderer", _swimmingRenderer);
    ReadSprite(r, "_poseIdle", _poseIdle);
    ReadSprite(r, "_poseCheering", _poseCheering);
    ReadSprite(r, "_poseCampfire", _poseCampfire);
    r.ReadRef("_marshmallow", _marshmallow);
    ReadSprite(r, "_poseMunching", _poseMunching);
    ReadSprite(r, "_poseLazySpotA", _poseLazySpotA);
    ReadSprite(r, "_poseLazySpotB", _poseLazySpotB);
    ReadSprite(r, "_poseFishing", _poseFishing);
    ReadSprite(r, "_poseSwimming", _poseSwimming);
    ReadSprite(r, "SleepingIcon", SleepingIcon);
    ReadSprite(r, "_swimming", _swimming);
    r.ReadRef("_surprisedFace", _surprisedFace);
    r.ReadRef("_idleTween", _idleTween);
    r.ReadRef("_eatingTween", _eatingTween);
    r.ReadRef("_foodRenderer", _foodRenderer);
    r.ReadRef("_sleepingParticles", _sleepingParticles);
    r.ReadRef("_splashParticles", _splashParticles);
    r.ReadRef("_waterState", _waterState);
    r.ReadRef("_cheerSequence", _cheerSequence);
    r.ReadRef("_holdCheerSequence", _holdCheerSequence);
    r.ReadRef("_walkingPivot", _walkingPivot);
    r.Read("_walkingRotation", _walkingRotation);
    r.Read("_walkingSwingDuration", _walkingSwingDuration);
    r.Read("_useRandomEase", _useRandomEase);
    int ease = static_cast<int>(_walkingSwingType);
    // A number outside the known easings is dropped and the field keeps its value. The easing and
    // the flag above must be read before Awake, whose draw replaces the easing.
    if (r.Read("_walkingSwingType", ease) && ease >= 0 && ease < kEaseCount) _walkingSwingType = static_cast<Ease>(ease);
    r.ReadRef("_sortingGroup", _sortingGroup);
}

}  // namespace Wadewell
