#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics2d/TriggerHandler2D.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Collider2D;
class GameObjectTemplate;
class Image;
class ParticleSystem;
class SortingGroup;
class Sprite;
class SpriteRenderer;
}  // namespace platform
class TweenUtilities;

namespace Bogstead {

class Navigator;
class PlaceActivity;
class PlaceController;

// A guest of the older simulation: swims from its spawn point to a place the player sends it to, walks to
// its spot, runs the place's activities and swims to the scene's "Exit", leaving a coin and some dirt. Its
// land and water looks, its poses and its request balloon are here.
//
// Scene data: {"type": "Bogstead.GuestController", "IsAquatic": false, "_visualContainer", "_groundState",
// "_waterState", "_groundRenderer", "_swimmingRenderer": paths, "_idle", "_eating", "_benchSleeping",
// "_fishing", "_floating", "_swimming": sprites, "_idleTween", "_eatingTween", "_food", "_sleepingParticles",
// "_splashParticles", "_navigator", "_balloon", "_balloonIcon", "_collider", "_sortingGroup": paths,
// "_coinPrefab", "_dirtPrefab": templates}; the balloon's tap binds to "OnBallonClicked".
class GuestController : public platform::Behaviour, public platform::ITriggerHandler2D {
public:
    using Action = std::function<void(GuestController*)>;

    bool IsAquatic = false;

    bool IsRequestingInteraction() const { return _isRequestingInteraction; }
    PlaceController* CurrentPlace() const;
    PlaceActivity* CurrentActivity() const;
    Navigator* GetNavigator() const;

    // Swims to the place's entry, then walks to its spot there and takes the place's main activity.
    void GoToPlace(PlaceController* place);
    // Swims to the position, then goes on as at a place's entry.
    void GoToPoint(platform::Vector3 position);
    // Walks to the target; there the activity (now the current one) is told the guest reached it.
    void GoToActivity(platform::Transform* target, PlaceActivity* activity);
    // Shows the balloon (with the icon, when given) until it is tapped; the tap runs the action.
    void RequestInteraction(Action action, platform::Sprite* icon);
    void OnBallonClicked();
    // A free activity of the place, drawn uniformly; with none the guest stays idle at its spot.
    void RequestSecondActivity();
    void LookRight(bool lookRight);
    // Gives the spot and activity up, swims to "Exit" and leaves a coin and dirt where it stood.
    void Leave();

    void SetIdle();
    void SetSwimming();
    void SetEating();
    void SetFishing();
    void SetBenchSleeping();
    void SetSleeping();

    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnTriggerExit2D(platform::Collider2D* other) override;

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnPlaceEntryReached();
    void OnSpotReached();
    void ShowLand(bool onLand);
    void SetLayer(const char* layer);
    void SleepingParticles(bool play);
    void GroundSprite(const platform::Ref<platform::Sprite>& sprite);
    void ShowFood(bool show);
    void Drop(const platform::Ref<platform::GameObjectTemplate>& drop, platform::Vector3 at);

    platform::Ref<platform::Transform> _visualContainer;
    platform::Ref<platform::GameObject> _groundState, _waterState;
    platform::Ref<platform::SpriteRenderer> _groundRenderer, _swimmingRenderer;
    platform::Ref<platform::Sprite> _idle, _eating, _benchSleeping, _fishing, _floating, _swimming;
    platform::Ref<TweenUtilities> _idleTween, _eatingTween;
    platform::Ref<platform::GameObject> _food;
    platform::Ref<platform::ParticleSystem> _sleepingParticles, _splashParticles;
    platform::Ref<Navigator> _navigator;
    platform::Ref<platform::GameObject> _balloon;
    platform::Ref<platform::Image> _balloonIcon;
    Action _balloonAction;
    platform::Ref<PlaceController> _currentPlace;
    platform::Ref<PlaceActivity> _currentActivity;
    bool _isRequestingInteraction = false;
    bool _isSwimming = false;
    platform::Ref<platform::Collider2D> _collider;
    platform::Ref<platform::SortingGroup> _sortingGroup;
    platform::Ref<platform::GameObjectTemplate> _coinPrefab, _dirtPrefab;
};

}  // namespace Bogstead
