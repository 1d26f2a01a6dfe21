#pragma once
// The step kinds of the game's tutorial blocks. Each decides when its action may start
// (PreConditionCompleted), what the action lifts, points at and listens to (ExecuteAction), and when the
// step is done (it calls Finish, having removed every listener it added). A kind whose precondition is
// false at trigger starts its action itself once its condition arrives (StartAction: the intro flowchart
// when the step has one, else the action). Targets a kind finds nothing for (a tile, a purchase control,
// a popup) leave the step waiting: a content error, logged where the player could not tell.
#include <string>
#include <vector>

#include "economy/products/ProductFacets.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"
#include "platform/system/Listeners.h"
#include "core/patterns/EventListener.h"
#include "progression/tutorial/NHTutorialStep.h"

struct VisitorInteractionRequested;

namespace platform {
class Button;
class Physics2DRaycaster;
}  // namespace platform
namespace Brackenfold::CentrilizedManager {
class ModalPopUpWithEvents;
}
namespace Fennmoor::Nookhaven {
class CameraController;
}
namespace Fennmoor::Nookhaven::View {
class ProductCatalogViewItem;
class ProductsCatalogView;
class PurchasableView;
class UsableView;
}  // namespace Fennmoor::Nookhaven::View
namespace Wadewell {
class Drop;
class GuestController;
class ServiceQueue;
}  // namespace Wadewell

namespace Fennmoor::Nookhaven::Tutorial {

// A step whose listeners are dropped together before it finishes.
class ListeningStep : public NHTutorialStep {
public:
    void Trigger() override;

protected:
    template <typename Source, typename... Handler>
    void Follow(Source&& source, Handler&&... handler) {
        _listening.push_back(Listen(std::forward<Source>(source), std::forward<Handler>(handler)...));
    }
    void Follow(platform::ScopedSubscription subscription) { _listening.push_back(Listen(std::move(subscription))); }
    void StopListening();
    // Stops listening, hides the hand and finishes; once per trigger.
    void Done();
    bool IsDone() const { return _done; }

private:
    std::vector<platform::Listening> _listening;
    bool _done = false;
};

// Done on a click of its button, or, with expiry, `_expirationTime` seconds after its action started or
// as soon as the button is hidden or disabled.
//
// Scene data: the step's, "_targetButton" (path), "_highlightButton", "_tappyHandButton",
// "_expireAfterTime", "_expirationTime" (3).
class TSClickButton : public ListeningStep {
public:
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override;
    void OnButtonClicked();
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine ExpiryRoutine();

    platform::Ref<platform::Button> _targetButton;
    bool _highlightButton = false;
    bool _tappyHandButton = false;
    bool _expireAfterTime = false;
    float _expirationTime = 3;
    platform::Coroutine _expiry;
};

// The tile of a catalog page: the one at `_index` with `_useIndex`, else the one showing `_targetItem`.
// Scene data of both catalog kinds: "_targetCatalog" (path), "_useIndex", "_targetItem" ({"asset": path}),
// "_index", "_item" (path, normally left to be found).
class CatalogStep : public ListeningStep {
protected:
    View::ProductCatalogViewItem* FindItem() const;
    void ReadCatalog(platform::SceneReader& reader);

    platform::Ref<View::ProductsCatalogView> _targetCatalog;
    bool _useIndex = false;
    platform::InterfaceRef<ICatalogable> _targetItem;
    int _index = 0;
    platform::Ref<View::ProductCatalogViewItem> _item;
};

// Done on a click of a catalog tile.
//
// Scene data: the catalog step's, "_highlightItem", "_tappyHandItem".
class TSClickCatalogItem : public CatalogStep {
public:
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _highlightItem = false;
    bool _tappyHandItem = false;
};

// Done when the purchase control of a catalog tile succeeds.
//
// Scene data: the catalog step's, "_purchaseable" (path, normally found), "_highlightType" (0 none,
// 1 the tile, 2 the purchase control), "_tappyHandPurchaseable", "_showTappyHandBeforeAction".
class TSClickCatalogPurchasable : public CatalogStep {
public:
    enum class HighlightType { None = 0, HighlightItem = 1, HighlightPurchaseable = 2 };
    bool PreConditionCompleted() override;
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    // Finds what is not known yet; false (logged) when the tile or its purchase control is missing.
    bool FindTargets();

    platform::Ref<View::PurchasableView> _purchaseable;
    HighlightType _highlightType = HighlightType::None;
    bool _tappyHandPurchaseable = false;
    bool _showTappyHandBeforeAction = false;
};

// Done when its purchase control succeeds.
//
// Scene data: the step's, "_purchasable" (path).
class TSClickPurchaseable : public ListeningStep {
public:
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<View::PurchasableView> _purchasable;
};

// Done when the guest at the reception's attention spot is tapped: the one already waiting at trigger,
// else the next one to ask. A transparent blocker takes other touches meanwhile.
//
// Scene data: the step's, "_entryQueue" (path of the zone's ServiceQueue).
class TSClickReceptionBalloon : public ListeningStep {
public:
    bool PreConditionCompleted() override;
    void ExecuteAction() override;
    Wadewell::GuestController* Visitor() const { return _visitor.Get(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<Wadewell::ServiceQueue> _entryQueue;
    platform::Ref<Wadewell::GuestController> _visitor;
    platform::Listening _waitingForAttention;
};

// Done when a guest that showed its balloon since the trigger is tapped: every guest that asks meanwhile
// is lifted, pointed at and listened to, and the first tapped one finishes it.
//
// Scene data: the step's.
class TSClickRoomServiceBalloon : public ListeningStep {
public:
    bool PreConditionCompleted() override;
    void ExecuteAction() override;
    void OnInteractionRequested(Patterns::EventBus::IEventPublisher* publisher, const ::VisitorInteractionRequested& message);
    Wadewell::GuestController* Visitor() const { return _visitor.Get(); }

private:
    platform::Ref<Wadewell::GuestController> _visitor;
};

// Done when the session's invited guests reach `_requiredGuests` (counted from 0 at the action).
//
// Scene data: the step's, "_requiredGuests", "_promoteButton" (path), "_highlightButton", "_tappyHandButton".
class TSInviteGuests : public ListeningStep {
public:
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    int _requiredGuests = 0;
    platform::Ref<platform::GameObject> _promoteButton;
    bool _highlightButton = false;
    bool _tappyHandButton = false;
};

// A camera step: its action shows `_targetHand` and listens to the inn's camera.
// Scene data of both: the step's, "_cameraController" (path), "_targetHand" (path).
class CameraStep : public ListeningStep {
public:
    bool PreConditionCompleted() override { return true; }
    void Deserialize(platform::SceneReader& reader) override;

protected:
    // Shows the hand object; the camera to listen to, or null (logged).
    CameraController* ShowHandAndWatch();

    platform::Ref<CameraController> _cameraController;
    platform::Ref<platform::GameObject> _targetHand;
};

// Done on a camera drag at least `_dragMagnitude` long.
//
// Scene data: the camera step's, "_dragMagnitude" (30).
class TSPanCamera : public CameraStep {
public:
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    float _dragMagnitude = 30;
};

// Done on any zoom of the camera.
class TSPinchCamera : public CameraStep {
public:
    void ExecuteAction() override;
};

// Done when the player has picked up a drop of the first listed kind (drops manager pool keys, such as
// "Zone00pay") that lies on the field, or, with `_collectAll`, every drop of it. With none on the field a
// transparent blocker shows until a drop of a listed kind falls. The raycaster's event mask is
// `_actionLayerMask` while it runs and `_exitLayerMask` after.
//
// Scene data: the step's, "_collectAll", "_dropType" (names), "_tappyHandDrops", "_raycaster" (path),
// "_actionLayerMask", "_exitLayerMask" (masks or layer names).
class TSPickUpDrop : public ListeningStep {
public:
    bool PreConditionCompleted() override;
    void ExecuteAction() override;
    const std::string& SelectedType() const { return _selectedType; }
    const std::vector<platform::Ref<Wadewell::Drop>>& Drops() const { return _drops; }
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool Listed(const std::string& type) const;
    void PointAtRandomDrop();
    void OnDropsCollected(const std::string& type);

    bool _collectAll = false;
    std::vector<std::string> _dropType;
    bool _tappyHandDrops = false;
    std::vector<platform::Ref<Wadewell::Drop>> _drops;
    platform::Ref<platform::Physics2DRaycaster> _raycaster;
    platform::LayerMask _actionLayerMask = platform::LayerMask::Everything;
    platform::LayerMask _exitLayerMask = platform::LayerMask::Everything;
    std::string _selectedType;
    platform::Listening _waitingForDrop;
};

// Done on a click of a popup's close button: the popup given, else the one named `_popUpName` once it
// is on top of the popup stack (looked for every `_refreshRate` seconds). The action starts once.
//
// Scene data: the step's, "_popUpName", "_refreshRate", "_tappyHandButton", "_highlightButton",
// "_showBlockerBefore", "_popUpWithEvents" (path, or found).
class TSWaitForWindowClose : public ListeningStep {
public:
    bool PreConditionCompleted() override;
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine WaitForPopup();

    std::string _popUpName;
    float _refreshRate = 0;
    bool _tappyHandButton = false;
    bool _highlightButton = false;
    bool _showBlockerBefore = false;
    platform::Ref<Brackenfold::CentrilizedManager::ModalPopUpWithEvents> _popUpWithEvents;
    bool _actionStarted = false;
};

// Done when the session's orders taken reach `_requiredAmount` (not counted again from 0).
//
// Scene data: the step's, "_requiredAmount" (10).
class TSWaitOrders : public ListeningStep {
public:
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    int _requiredAmount = 10;
};

// Done at the first frame (from the action's own) on which the scene fader is not fading.
class TSWaitSceneFading : public ListeningStep {
public:
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override;

private:
    platform::Routine WaitForFade();
};

// What a timeline step runs on its signal; it finishes the step itself.
class TutorialStepExecuteAction : public platform::Behaviour {
public:
    virtual void ExecuteAction() = 0;

protected:
    TutorialStepExecuteAction() = default;
};

// Plays its timeline (when set) and starts its action on the timeline's signal (OnSignalReceived, bound
// in the timeline's data), or at once without a timeline: the action runs `_action`, which finishes the
// step, or finishes it at once.
//
// Scene data: the step's, "_useBlockerWhilePlaying", "_action" (path), "_timeline" (path),
// "_disableTimelineOnSignal".
class TSWaitTimelineSignal : public ListeningStep {
public:
    bool PreConditionCompleted() override;
    void ExecuteAction() override;
    void OnSignalReceived();
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _useBlockerWhilePlaying = false;
    platform::Ref<TutorialStepExecuteAction> _action;
    platform::Ref<platform::GameObject> _timeline;
    bool _disableTimelineOnSignal = false;
};

}  // namespace Fennmoor::Nookhaven::Tutorial

// ---- the kinds for popups the stack creates anew each time they open ----
// `_popUpName` is the copy's name as the stack gives it ("<name>(Clone)"); a popup not on top when the
// action starts leaves the step waiting.

// Done when the popup starts closing.
//
// Scene data: the step's, "_popUpName", "_tappyHandButton", "_highlightButton".
class TSClickCloseButtonFromNonCachedScreen : public Fennmoor::Nookhaven::Tutorial::ListeningStep {
public:
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::string _popUpName;
    bool _tappyHandButton = false;
    bool _highlightButton = false;
    platform::Ref<Brackenfold::CentrilizedManager::ModalPopUpWithEvents> _popUpWithEvents;
};

// Done when the purchase control of the popup's product succeeds.
//
// Scene data: the step's, "_popUpName", "_tappyHandPurchaseable", "_highlightType" (0 none, 1 the tile,
// 2 the purchase control, 3 its price button).
class TSClickPurchaseableFromNonCachedScreen : public Fennmoor::Nookhaven::Tutorial::ListeningStep {
public:
    enum class HighlightType { None = 0, HighlightItem = 1, HighlightPurchaseable = 2, HighlightButtonPurchase = 3 };
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::string _popUpName;
    bool _tappyHandPurchaseable = false;
    HighlightType _highlightType = HighlightType::None;
    platform::Ref<Fennmoor::Nookhaven::View::ProductCatalogViewItem> _item;
    platform::Ref<Fennmoor::Nookhaven::View::PurchasableView> _purchaseable;
};

// Done when the popup's product is selected for use.
//
// Scene data: the step's, "_popUpName", "_tappyHandPurchaseable", "_highlightType" (0 none, 1 the tile,
// 2 the use control, 3 its use button).
class TSClickUsableFromNonCachedScreen : public Fennmoor::Nookhaven::Tutorial::ListeningStep {
public:
    enum class HighlightType { None = 0, HighlightItem = 1, HighlightUsable = 2, HighlightButtonUse = 3 };
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::string _popUpName;
    bool _tappyHandPurchaseable = false;
    HighlightType _highlightType = HighlightType::None;
    platform::Ref<Fennmoor::Nookhaven::View::ProductCatalogViewItem> _item;
    platform::Ref<Fennmoor::Nookhaven::View::UsableView> _usable;
};
