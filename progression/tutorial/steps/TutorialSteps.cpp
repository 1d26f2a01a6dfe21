/*
 * Runs the tutorial steps that wait for one event, such as a click, a purchase, a statistic, a
 * camera move, a collected drop, a closed popup or a timeline signal. PreConditionCompleted
 * returns true when the action may start with the trigger, and false when the step calls
 * StartAction itself once its target turns up. ExecuteAction typically lifts the target, points
 * the hand at it and registers a handler through Follow. The handler ends in ListeningStep::Done,
 * which drops the followed events and calls Finish. Several steps return before following anything
 * when their target is missing, and so stay open.
 */
#include "progression/tutorial/steps/TutorialSteps.h"

#include "core/patterns/EventBus.h"
#include "hotel/camera/CameraController.h"
#include "hotel/drops/Drop.h"
#include "hotel/drops/DropsManager.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/guests/GuestController.h"
#include "hotel/reception/ServiceQueue.h"
#include "platform/render2d/Sprite.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2DRaycaster.h"
#include "platform/system/Log.h"
#include "platform/ui/Selectable.h"
#include "progression/statistics/StatisticsController.h"
#include "progression/tutorial/HighlightSystem.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/catalog/ProductsCatalogView.h"
#include "screens/catalog/UsableView.h"
#include "screens/purchase/ButtonPurchase.h"
#include "screens/purchase/PurchasableView.h"
#include "shell/popups/Fader.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::Tutorial {

NH_REGISTER_COMPONENT(TSClickButton);
NH_REGISTER_COMPONENT(TSClickCatalogItem);
NH_REGISTER_COMPONENT(TSClickCatalogPurchasable);
NH_REGISTER_COMPONENT(TSClickPurchaseable);
NH_REGISTER_COMPONENT(TSClickReceptionBalloon);
NH_REGISTER_COMPONENT(TSClickRoomServiceBalloon);
NH_REGISTER_COMPONENT(TSInviteGuests);
NH_REGISTER_COMPONENT(TSPanCamera);
NH_REGISTER_COMPONENT(TSPinchCamera);
NH_REGISTER_COMPONENT(TSPickUpDrop);
NH_REGISTER_COMPONENT(TSWaitForWindowClose);
NH_REGISTER_COMPONENT(TSWaitOrders);
NH_REGISTER_COMPONENT(TSWaitSceneFading);
NH_REGISTER_COMPONENT(TSWaitTimelineSignal);

namespace {
// The strings are the names the scene data uses, so renaming the class or the method in code alone
// would break the binding.
void RegisterStepMethods() {
    // A timeline's signal, a scene binding of the timeline's data.
    platform::ComponentRegistry::RegisterMethod("TSWaitTimelineSignal", "OnSignalReceived", &TSWaitTimelineSignal::OnSignalReceived);
    platform::ComponentRegistry::RegisterBase<TutorialStepExecuteAction>("TutorialStepExecuteAction");
}
NH_STATIC_INIT(RegisterStepMethods);

using Highlight::HighlightSystem;
using Brackenfold::CentrilizedManager::ModalPopUpWithEvents;

HighlightSystem* Highlights() { return HighlightSystem::Instance(); }

// Null is skipped, so callers may pass an optional object, such as a guest's balloon, without
// testing it first.
void Lift(platform::GameObject* object, HighlightSystem::HighlightType type) {
    if (object) Highlights()->AddToHighlight(object, type);
}

platform::GameObject* ObjectOf(platform::Component* component) { return component ? component->gameObject() : nullptr; }

// The popup of that name on top of the popup stack, or null.
Brackenfold::CentrilizedManager::NavigationItem* PopupOnTop(const std::string& name) {
    auto* popups = ::Vuvod::PopUp();
    return popups ? popups->GetPopupIfIsOnTop(name) : nullptr;
}

// The first of the tile's property displayers that is a V.
template <typename V>
V* FirstDisplayerOf(View::ProductCatalogViewItem* item) {
    if (!item) return nullptr;
    // The displayers' own order decides when several match. An empty entry is passed over, since
    // dynamic_cast of a null pointer gives null.
    for (const auto& displayer : item->PropertyDisplayers())
        if (auto* view = dynamic_cast<V*>(displayer.Get())) return view;
    return nullptr;
}
}  // namespace

// ---- the shared part ----

void ListeningStep::Trigger() {
    // Cleared before the base trigger runs: if the step ends inside that call, _done must stay
    // true afterwards. Clearing it also lets a step that has ended be triggered again.
    _done = false;
    NHTutorialStep::Trigger();
}

// Covers the events kept by Follow. A subscription that a step takes with Listen and holds in its
// own field, such as _waitingForDrop, is stopped by that step's handler instead.
void ListeningStep::StopListening() {
    for (auto& listening : _listening) listening.Stop();
    _listening.clear();
}

// Ends the step once per trigger. The flag is set first, so a second event, or one raised during
// the calls below, returns at the test. Finish comes last, when the handlers are gone and the hand
// is hidden, so whatever it sets off does not meet this step still listening.
void ListeningStep::Done() {
    if (_done) return;
    _done = true;
    StopListening();
    HideTappyHand();
    Finish();
}

// ---- TSClickButton ----

void TSClickButton::ExecuteAction() {
    platform::Button* button = _targetButton.Get();
    if (!button) {
        platform::Log::Error("[TSClickButton] " + gameObject()->Name() + " has no button to wait for.");
        return;
    }
    Follow(button->onClick(), [this] { OnButtonClicked(); });
    // Must come before the expiry routine starts, because that routine ends the step as soon as it
    // finds the button inactive; a button hidden in the scene would otherwise end the wait at the
    // first check.
    button->gameObject()->SetActive(true);
    if (_highlightButton) Lift(button->gameObject(), _blockerHighlightType);
    if (_tappyHandButton) ShowTappyHand(button->gameObject(), nullptr);
    if (_expireAfterTime) _expiry = StartCoroutine(ExpiryRoutine());
}

// The click and the expiry both end here. The timer has to stop on a click: Trigger clears _done,
// so a timer left over from one run could end a later run too early.
void TSClickButton::OnButtonClicked() {
    StopCoroutine(_expiry);
    Done();
}

// Counts frame times up to _expirationTime, and gives up sooner when the button is gone or
// inactive, since it can no longer be clicked. With a limit of 1 and frames of 0.4 seconds,
// elapsed reads 0.4, 0.8 and 1.2, and the loop ends on the frame after 1.2.
platform::Routine TSClickButton::ExpiryRoutine() {
    float elapsed = 0;
    while (elapsed < _expirationTime) {
        elapsed += platform::Time::deltaTime();
        platform::Button* button = _targetButton.Get();
        if (!button || !button->isActiveAndEnabled()) break;
        co_await platform::NextFrame{};
    }
    OnButtonClicked();
}

void TSClickButton::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.ReadRef("_targetButton", _targetButton);
    r.Read("_highlightButton", _highlightButton);
    r.Read("_tappyHandButton", _tappyHandButton);
    r.Read("_expireAfterTime", _expireAfterTime);
    r.Read("_expirationTime", _expirationTime);
}

// ---- the catalog kinds ----

View::ProductCatalogViewItem* CatalogStep::FindItem() const {
    View::ProductsCatalogView* catalog = _targetCatalog.Get();
    if (!catalog) return nullptr;
    return _useIndex ? catalog->GetItemByIndex(_index) : catalog->GetItemByProduct(_targetItem.Get());
}

// Shared by both catalog steps. The _item read here matters only to TSClickCatalogPurchasable,
// which keeps it; TSClickCatalogItem looks the tile up anew and overwrites it.
void CatalogStep::ReadCatalog(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.ReadRef("_targetCatalog", _targetCatalog);
    r.Read("_useIndex", _useIndex);
    r.ReadInterface("_targetItem", _targetItem);
    r.Read("_index", _index);
    r.ReadRef("_item", _item);
}

void TSClickCatalogItem::ExecuteAction() {
    // Looked up on each run, so the step follows the tile the catalog gives now and not one kept
    // from an earlier run.
    _item = FindItem();
    View::ProductCatalogViewItem* item = _item.Get();
    if (!item) {
        platform::Log::Error("Item Not found");
        return;
    }
    if (_highlightItem) Lift(item->gameObject(), _blockerHighlightType);
    if (_tappyHandItem) ShowTappyHand(item->gameObject(), nullptr);
    Follow(item->Clicked, [this] { Done(); });
}

void TSClickCatalogItem::Deserialize(platform::SceneReader& r) {
    ReadCatalog(r);
    r.Read("_highlightItem", _highlightItem);
    r.Read("_tappyHandItem", _tappyHandItem);
}

// Fills in only what is still empty, so targets given in the scene or found by an earlier call are
// kept, and calling it from both the precondition and the action is harmless. The tile comes first
// because the purchasable view is searched for among its displayers. The tile is required even
// when the scene already names the view.
bool TSClickCatalogPurchasable::FindTargets() {
    if (!_item) _item = FindItem();
    if (!_item) {
        platform::Log::Error("Item Not found");
        return false;
    }
    if (!_purchaseable) _purchaseable = FirstDisplayerOf<View::PurchasableView>(_item.Get());
    if (!_purchaseable) {
        platform::Log::Error("Purchaseable not found");
        return false;
    }
    return true;
}

bool TSClickCatalogPurchasable::PreConditionCompleted() {
    // The order of the tests matters: FindTargets runs only when the hand is wanted early, and it
    // must succeed before _purchaseable is used. A failed search does not hold the step back,
    // since ExecuteAction searches again.
    if (_showTappyHandBeforeAction && FindTargets() && _tappyHandPurchaseable) ShowTappyHand(_purchaseable->gameObject(), nullptr);
    return true;
}

void TSClickCatalogPurchasable::ExecuteAction() {
    if (!FindTargets()) return;
    // Any other highlight type lifts nothing, but the purchase is still followed and the hand may
    // still be shown.
    if (_highlightType == HighlightType::HighlightItem) Lift(_item->gameObject(), _blockerHighlightType);
    else if (_highlightType == HighlightType::HighlightPurchaseable) Lift(_purchaseable->gameObject(), _blockerHighlightType);
    Follow(_purchaseable->Succeeded, [this] { Done(); });
    // Skipped when PreConditionCompleted was already responsible for the hand, so it is not shown
    // a second time.
    if (_tappyHandPurchaseable && !_showTappyHandBeforeAction) ShowTappyHand(_purchaseable->gameObject(), nullptr);
}

void TSClickCatalogPurchasable::Deserialize(platform::SceneReader& r) {
    ReadCatalog(r);
    r.ReadRef("_purchaseable", _purchaseable);
    r.Read("_highlightType", _highlightType);
    r.Read("_tappyHandPurchaseable", _tappyHandPurchaseable);
    r.Read("_showTappyHandBeforeAction", _showTappyHandBeforeAction);
}

void TSClickPurchaseable::ExecuteAction() {
    if (!_purchasable) {
        platform::Log::Error("Purchaseable not found");
        return;
    }
    Follow(_purchasable->Succeeded, [this] { Done(); });
}

void TSClickPurchaseable::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.ReadRef("_purchasable", _purchasable);
}

// ---- the balloons ----

namespace {
// Lifts the guest and its balloon and points at the balloon.
void PointAtGuest(NHTutorialStep& step, Wadewell::GuestController* guest, HighlightSystem::HighlightType type) {
    Lift(guest->gameObject(), type);
    // A guest without a balloon is lifted alone, and the hand then falls back to the guest itself.
    Lift(guest->Balloon(), type);
    step.ShowTappyHand(guest->Balloon() ? guest->Balloon() : guest->gameObject(), nullptr);
}
}  // namespace

// Returns false on every path, because the step calls StartAction itself: at once for a guest
// already waiting, or later from the listener. Returning true as well would ask for the same
// action twice. The old visitor is cleared first, so a repeated trigger cannot point at the guest
// of the run before.
bool TSClickReceptionBalloon::PreConditionCompleted() {
    _visitor = nullptr;
    Highlights()->ShowBlocker(HighlightSystem::HighlightType::Transparent);
    Wadewell::ServiceQueue* queue = _entryQueue.Get();
    if (!queue) {
        platform::Log::Error("[TSClickReceptionBalloon] " + gameObject()->Name() + " has no reception queue to watch.");
        return false;
    }
    // Checked before listening, since a guest who is already waiting may have raised its request
    // earlier and would then never reach the listener.
    if (Wadewell::GuestController* waiting = queue->CurrentGuestWaiting()) {
        _visitor = waiting;
        StartAction();
        return false;
    }
    // Serves one guest only: it stops itself before starting the action, so a later request cannot
    // replace the chosen visitor. A request without a guest is ignored and the listening goes on.
    _waitingForAttention = Listen(queue->AttentionRequested, [this](Wadewell::GuestController* guest) {
        if (!guest) return;
        _waitingForAttention.Stop();
        _visitor = guest;
        StartAction();
    });
    return false;
}

void TSClickReceptionBalloon::ExecuteAction() {
    Wadewell::GuestController* guest = _visitor.Get();
    if (!guest) return;
    PointAtGuest(*this, guest, _blockerHighlightType);
    Follow(guest->InteractionReceived, [this] { Done(); });
}

void TSClickReceptionBalloon::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.ReadRef("_entryQueue", _entryQueue);
}

bool TSClickRoomServiceBalloon::PreConditionCompleted() {
    _visitor = nullptr;
    // Followed from the precondition onward, so the subscription lasts through the action and is
    // dropped by Done along with the guests' own events.
    Follow(Patterns::EventBus::EventBus::Instance().Messages<::VisitorInteractionRequested>(), this,
           &TSClickRoomServiceBalloon::OnInteractionRequested);
    Highlights()->ShowBlocker(HighlightSystem::HighlightType::Transparent);
    return false;
}

// Unlike the reception step, this keeps listening after the first request. Each further guest
// becomes _visitor and StartAction is called again, while handlers added for earlier guests stay
// in place. If guest A asks and then guest B, an interaction with either can end the step.
void TSClickRoomServiceBalloon::OnInteractionRequested(Patterns::EventBus::IEventPublisher*, const ::VisitorInteractionRequested& message) {
    if (!message.Guest || IsDone()) return;
    _visitor = message.Guest;
    StartAction();
}

void TSClickRoomServiceBalloon::ExecuteAction() {
    Wadewell::GuestController* guest = _visitor.Get();
    if (!guest) return;
    PointAtGuest(*this, guest, _blockerHighlightType);
    // The handler keeps its own reference to the guest, because _visitor may have moved on to a
    // later one by the time this guest responds. Storing it back leaves _visitor naming the guest
    // that ended the step.
    platform::Ref<Wadewell::GuestController> tapped(guest);
    Follow(guest->InteractionReceived, [this, tapped] {
        _visitor = tapped;
        Done();
    });
}

// ---- the statistics ----

void TSInviteGuests::ExecuteAction() {
    auto* statistics = StatisticsController::Instance();
    // The count has to restart before subscribing, so that only invitations made during this step
    // count toward the goal.
    statistics->ResetStatistic("InviteGuests");
    if (_promoteButton) {
        _promoteButton->SetActive(true);
        if (_highlightButton) Lift(_promoteButton.Get(), _blockerHighlightType);
        if (_tappyHandButton) ShowTappyHand(_promoteButton.Get(), nullptr);
    }
    Follow(platform::ScopedSubscription(statistics->SubscribeToStatistic("InviteGuests", [this](const std::string&, double value) {
        // With _requiredGuests at 3, the values 1 and 2 return here and 3 goes on. The IsDone test
        // turns away updates that arrive after the goal is met but before the subscription is
        // stopped.
        if (IsDone() || value < _requiredGuests) return;
        Highlights()->RemoveHighlight();
        Done();
    })));
    // A goal met by the subscription's first call ends the step before the subscription is kept.
    if (IsDone()) StopListening();
}

void TSInviteGuests::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.Read("_requiredGuests", _requiredGuests);
    r.ReadRef("_promoteButton", _promoteButton);
    r.Read("_highlightButton", _highlightButton);
    r.Read("_tappyHandButton", _tappyHandButton);
}

// The statistic is not reset here, unlike in TSInviteGuests, so orders counted before the step
// also count. With _requiredAmount at 2 and a count already at 2, the first value reported ends
// the step.
void TSWaitOrders::ExecuteAction() {
    Follow(platform::ScopedSubscription(StatisticsController::Instance()->SubscribeToStatistic(
        "TakeOrders", [this](const std::string&, double value) {
            if (!IsDone() && value >= _requiredAmount) Done();
        })));
    if (IsDone()) StopListening();
}

void TSWaitOrders::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.Read("_requiredAmount", _requiredAmount);
}

// ---- the camera ----

CameraController* CameraStep::ShowHandAndWatch() {
    if (_targetHand) _targetHand->SetActive(true);
    if (!_cameraController)
        platform::Log::Error("[" + StepTypeName() + "] " + gameObject()->Name() + " has no camera controller to watch.");
    return _cameraController.Get();
}

void CameraStep::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.ReadRef("_cameraController", _cameraController);
    r.ReadRef("_targetHand", _targetHand);
}

void TSPanCamera::ExecuteAction() {
    if (CameraController* camera = ShowHandAndWatch())
        Follow(camera->PositionChanged, [this](platform::Vector2 drag) {
            // Each reported vector is judged alone and nothing is added up between events. With
            // _dragMagnitude at 5, a vector of (3, 4) has length 5 and ends the step, while two of
            // length 3 in a row do not.
            if (drag.magnitude() >= _dragMagnitude) Done();
        });
}

void TSPanCamera::Deserialize(platform::SceneReader& r) {
    CameraStep::Deserialize(r);
    r.Read("_dragMagnitude", _dragMagnitude);
}

// Has no threshold, unlike the pan: the first zoom change reported ends the step.
void TSPinchCamera::ExecuteAction() {
    if (CameraController* camera = ShowHandAndWatch()) Follow(camera->ZoomChanged, [this] { Done(); });
}

// ---- the drops ----

bool TSPickUpDrop::Listed(const std::string& type) const {
    for (const auto& t : _dropType)
        if (t == type) return true;
    return false;
}

// Chooses the drop type the whole run works with. If a listed type already lies in the scene, the
// action may start with the trigger; otherwise a blocker is shown and the step waits for one to
// fall. The choice is cleared first, so neither the value read from the scene data nor that of an
// earlier run carries over.
bool TSPickUpDrop::PreConditionCompleted() {
    auto* drops = Wadewell::DropsManager::Instance();
    _selectedType.clear();
    // The order of _dropType is the priority. With two types listed and counts of 0 and 2 the
    // second is chosen; with 1 and 2 it is the first.
    for (const auto& type : _dropType)
        if (drops->GetDropsCount(type) > 0) {
            _selectedType = type;
            return true;
        }
    Highlights()->ShowBlocker(HighlightSystem::HighlightType::Transparent);
    _waitingForDrop = Listen(drops->DropDropped, [this](const std::string& type) {
        // Drops of other types leave the listener running. For a listed one the type must be
        // stored before StartAction, as the action looks up its drops by _selectedType.
        if (!Listed(type)) return;
        _selectedType = type;
        _waitingForDrop.Stop();
        StartAction();
    });
    return false;
}

void TSPickUpDrop::PointAtRandomDrop() {
    if (!_tappyHandDrops) return;
    if (Wadewell::Drop* drop = Wadewell::DropsManager::Instance()->GetRandomDrop(_selectedType)) ShowTappyHand(drop->gameObject(), nullptr);
}

void TSPickUpDrop::ExecuteAction() {
    auto* drops = Wadewell::DropsManager::Instance();
    // This mask stays in force for the whole action; OnDropsCollected replaces it with
    // _exitLayerMask when the step ends.
    if (_raycaster) _raycaster->eventMask = _actionLayerMask;
    Follow(drops->DropsCollected, [this](const std::string& type) { OnDropsCollected(type); });
    _drops.clear();
    // Collecting all lifts each drop of the type and points at a random one; otherwise a single
    // random drop is lifted. That drop is only a suggestion, since OnDropsCollected compares types
    // and accepts any drop of the right one.
    if (_collectAll) {
        for (const auto& drop : drops->GetAllDrops(_selectedType))
            if (drop) _drops.push_back(drop);
        PointAtRandomDrop();
    } else if (Wadewell::Drop* drop = drops->GetRandomDrop(_selectedType)) {
        _drops.emplace_back(drop);
        if (_tappyHandDrops) ShowTappyHand(drop->gameObject(), nullptr);
    }
    for (const auto& drop : _drops) Lift(ObjectOf(drop.Get()), HighlightSystem::HighlightType::Dark);
}

void TSPickUpDrop::OnDropsCollected(const std::string& type) {
    if (type != _selectedType) return;
    // Asks the manager and not _drops, so drops of this type that fell after the action began must
    // be collected too. It relies on the count already leaving out what was just collected:
    // starting from three drops, counts of 2 and 1 move the hand to another drop, and 0 ends the
    // step.
    if (_collectAll && Wadewell::DropsManager::Instance()->GetDropsCount(type) > 0) {
        PointAtRandomDrop();
        return;
    }
    // Done would stop the listening as well, but stopping it first keeps this handler from running
    // again during the cleanup below.
    StopListening();
    Highlights()->RemoveHighlight();
    if (_raycaster) _raycaster->eventMask = _exitLayerMask;
    Done();
}

void TSPickUpDrop::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.Read("_collectAll", _collectAll);
    r.Read("_dropType", _dropType);
    r.Read("_tappyHandDrops", _tappyHandDrops);
    r.ReadRef("_raycaster", _raycaster);
    platform::ReadLayerMask(r, "_actionLayerMask", _actionLayerMask);
    platform::ReadLayerMask(r, "_exitLayerMask", _exitLayerMask);
    r.Read("_selectedType", _selectedType);
}

// ---- the popups ----

bool TSWaitForWindowClose::PreConditionCompleted() {
    // Without this a repeated trigger would find the flag still set, and ExecuteAction would
    // return at its first test.
    _actionStarted = false;
    // A popup given in the scene starts the action with the trigger; otherwise the routine waits for the
    // named one to be on top (it may be already), so the action starts once either way.
    if (_popUpWithEvents) return true;
    StartCoroutine(WaitForPopup());
    return false;
}

platform::Routine TSWaitForWindowClose::WaitForPopup() {
    if (_showBlockerBefore) Highlights()->ShowBlocker(_blockerHighlightType);
    while (!_popUpWithEvents) {
        if (auto* popup = PopupOnTop(_popUpName)) {
            platform::Log::Error(popup->gameObject()->Name());
            _popUpWithEvents = popup->GetComponent<ModalPopUpWithEvents>();
            // Looking again would not help while the same popup lacks the component, so the
            // routine ends here and StartAction is not called.
            if (!_popUpWithEvents) {
                platform::Log::Error("[TSWaitForWindowClose] The popup " + _popUpName + " has no close events; the step waits.");
                co_return;
            }
            break;
        }
        // A positive _refreshRate is the pause between looks in seconds, so 0.5 looks about twice
        // a second; zero or less looks every frame.
        if (_refreshRate > 0) co_await platform::WaitForSeconds{_refreshRate};
        else co_await platform::NextFrame{};
    }
    // Must come before StartAction, because the action may lift the close button and clearing
    // afterwards would take that highlight away again.
    Highlights()->RemoveHighlight();
    StartAction();
}

void TSWaitForWindowClose::ExecuteAction() {
    // Guards against a second start within one run, which would follow the close button twice.
    if (_actionStarted) return;
    _actionStarted = true;
    platform::Button* close = _popUpWithEvents ? _popUpWithEvents->CloseButton() : nullptr;
    if (!close) {
        platform::Log::Error("[TSWaitForWindowClose] The popup " + _popUpName + " has no close button; the step waits.");
        return;
    }
    if (_tappyHandButton) ShowTappyHand(close->gameObject(), nullptr);
    if (_highlightButton) Lift(close->gameObject(), _blockerHighlightType);
    Follow(close->onClick(), [this] { Done(); });
}

void TSWaitForWindowClose::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.Read("_popUpName", _popUpName);
    r.Read("_refreshRate", _refreshRate);
    r.Read("_tappyHandButton", _tappyHandButton);
    r.Read("_highlightButton", _highlightButton);
    r.Read("_showBlockerBefore", _showBlockerBefore);
    r.ReadRef("_popUpWithEvents", _popUpWithEvents);
}

// ---- the fade and the timeline ----

void TSWaitSceneFading::ExecuteAction() { StartCoroutine(WaitForFade()); }

// With no fade running the loop is never entered and the step ends without waiting a frame.
platform::Routine TSWaitSceneFading::WaitForFade() {
    while (Fader::IsFading) co_await platform::NextFrame{};
    Done();
}

bool TSWaitTimelineSignal::PreConditionCompleted() {
    // With no timeline there is no signal to wait for, so it is treated as having arrived. Both
    // paths return false, because OnSignalReceived is what starts the action.
    if (!_timeline) {
        OnSignalReceived();
        return false;
    }
    _timeline->SetActive(true);
    if (_useBlockerWhilePlaying) Highlights()->ShowBlocker(_blockerHighlightType);
    return false;
}

void TSWaitTimelineSignal::OnSignalReceived() {
    StartAction();
    if (_disableTimelineOnSignal && _timeline) _timeline->SetActive(false);
}

// Without an _action the signal alone ends the step; otherwise control passes to _action and Done
// is not called here.
void TSWaitTimelineSignal::ExecuteAction() {
    if (_action) _action->ExecuteAction();
    else Done();
}

void TSWaitTimelineSignal::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.Read("_useBlockerWhilePlaying", _useBlockerWhilePlaying);
    r.ReadRef("_action", _action);
    r.ReadRef("_timeline", _timeline);
    r.Read("_disableTimelineOnSignal", _disableTimelineOnSignal);
}

}  // namespace Fennmoor::Nookhaven::Tutorial

// ---- the kinds for popups created anew ----

using Fennmoor::Nookhaven::Tutorial::Highlights;
using Fennmoor::Nookhaven::Tutorial::Lift;
using Fennmoor::Nookhaven::Tutorial::PopupOnTop;

NH_REGISTER_COMPONENT(TSClickCloseButtonFromNonCachedScreen);
NH_REGISTER_COMPONENT(TSClickPurchaseableFromNonCachedScreen);
NH_REGISTER_COMPONENT(TSClickUsableFromNonCachedScreen);

// Looks for the popup once and does not poll, so it must already be on top when the action starts;
// otherwise nothing is followed. The popup is fetched on each run, because one kept from before
// may not be the one now shown.
void TSClickCloseButtonFromNonCachedScreen::ExecuteAction() {
    auto* popup = PopupOnTop(_popUpName);
    _popUpWithEvents = popup ? popup->GetComponent<Brackenfold::CentrilizedManager::ModalPopUpWithEvents>() : nullptr;
    if (!_popUpWithEvents) return;
    if (platform::Button* close = _popUpWithEvents->CloseButton()) {
        if (_tappyHandButton) ShowTappyHand(close->gameObject(), nullptr);
        if (_highlightButton) Lift(close->gameObject(), _blockerHighlightType);
    }
    // Follows the popup's own closing and not the button's click, so the step can also end when
    // the popup closes another way or has no close button.
    Follow(_popUpWithEvents->CloseStarted, [this] { Done(); });
}

void TSClickCloseButtonFromNonCachedScreen::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.Read("_popUpName", _popUpName);
    r.Read("_tappyHandButton", _tappyHandButton);
    r.Read("_highlightButton", _highlightButton);
}

namespace {
// The tile of the popup named so on top of the stack; null (logged when the popup has none) otherwise.
Fennmoor::Nookhaven::View::ProductCatalogViewItem* TileOfPopupOnTop(const std::string& name) {
    auto* popup = PopupOnTop(name);
    if (!popup) return nullptr;
    auto* item = popup->GetComponentInChildren<Fennmoor::Nookhaven::View::ProductCatalogViewItem>();
    if (!item) platform::Log::Error("Item not found");
    return item;
}

// Lifts and points at the target a non-cached kind chose.
void PointAtTarget(Fennmoor::Nookhaven::Tutorial::NHTutorialStep& step, platform::GameObject* target, bool lift, bool point,
                   Fennmoor::Highlight::HighlightSystem::HighlightType type) {
    // A null target drops the hand along with the lift. A highlight type of None therefore shows
    // no hand, even when the scene data asks for one.
    if (!target) return;
    if (lift) Lift(target, type);
    if (point) step.ShowTappyHand(target, nullptr);
}
}  // namespace

void TSClickPurchaseableFromNonCachedScreen::ExecuteAction() {
    using namespace Fennmoor::Nookhaven::View;
    _item = TileOfPopupOnTop(_popUpName);
    if (!_item) return;
    _purchaseable = Fennmoor::Nookhaven::Tutorial::FirstDisplayerOf<PurchasableView>(_item.Get());
    if (!_purchaseable) {
        platform::Log::Error("Purchaseable not found");
        return;
    }
    // Followed before the target is chosen, so the step can still end when there is nothing to
    // highlight.
    Follow(_purchaseable->Succeeded, [this] { Done(); });
    platform::GameObject* target = nullptr;
    // One choice serves both the lift and the hand. A view without a purchase button leaves the
    // target null, which PointAtTarget ignores.
    switch (_highlightType) {
        case HighlightType::HighlightItem: target = _item->gameObject(); break;
        case HighlightType::HighlightPurchaseable: target = _purchaseable->gameObject(); break;
        case HighlightType::HighlightButtonPurchase:
            target = _purchaseable->PurchaseButton() ? _purchaseable->PurchaseButton()->gameObject() : nullptr;
            break;
        case HighlightType::None: break;
    }
    PointAtTarget(*this, target, true, _tappyHandPurchaseable, _blockerHighlightType);
}

void TSClickPurchaseableFromNonCachedScreen::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.Read("_popUpName", _popUpName);
    r.Read("_tappyHandPurchaseable", _tappyHandPurchaseable);
    r.Read("_highlightType", _highlightType);
}

// Takes the same path as the purchase step above, with the tile's UsableView as the view and its
// UseSelected event as the end.
void TSClickUsableFromNonCachedScreen::ExecuteAction() {
    using namespace Fennmoor::Nookhaven::View;
    _item = TileOfPopupOnTop(_popUpName);
    if (!_item) return;
    _usable = Fennmoor::Nookhaven::Tutorial::FirstDisplayerOf<UsableView>(_item.Get());
    if (!_usable) {
        platform::Log::Error("usable not found");
        return;
    }
    Follow(_usable->UseSelected, [this] { Done(); });
    platform::GameObject* target = nullptr;
    switch (_highlightType) {
        case HighlightType::HighlightItem: target = _item->gameObject(); break;
        case HighlightType::HighlightUsable: target = _usable->gameObject(); break;
        case HighlightType::HighlightButtonUse: target = _usable->UseButton() ? _usable->UseButton()->gameObject() : nullptr; break;
        case HighlightType::None: break;
    }
    PointAtTarget(*this, target, true, _tappyHandPurchaseable, _blockerHighlightType);
}

void TSClickUsableFromNonCachedScreen::Deserialize(platform::SceneReader& r) {
    NHTutorialStep::Deserialize(r);
    r.Read("_popUpName", _popUpName);
    // The hand's key has the same name as in the purchase step, although here it points at the
    // usable target; scene data must use this spelling.
    r.Read("_tappyHandPurchaseable", _tappyHandPurchaseable);
    r.Read("_highlightType", _highlightType);
}
