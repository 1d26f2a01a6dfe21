/*
 * Two views present the current task of the guide: a small widget and a full screen. Both listen
 * to the same three guide events and redraw from the guide's state, which is completed, available
 * to complete, or still in progress. A tap on the widget publishes OpenGuideRequested; the screen
 * hears it, refreshes itself and pushes its popup. From there one button claims the reward and the
 * other leads to where the task is done.
 */
#include "screens/progression/GuideViews.h"

#include "core/patterns/EventBus.h"
#include "hotel/events/ViewEvents.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "screens/catalog/DrawableView.h"
#include "shell/localization/LocalizedUIText.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::CentrilizedManager::ModalPopUpWithEvents;
using Brackenfold::CentrilizedManager::ModalWithClosePopup;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Patterns::EventBus::EventBus;

NH_REGISTER_COMPONENT(GuideWidgetView);
NH_REGISTER_COMPONENT(TodoGuideView);
namespace {
void RegisterGuideMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("GuideWidgetView", "OnGuideClicked", &GuideWidgetView::OnGuideClicked);
    R::RegisterMethod("TodoGuideView", "OnClaimClicked", &TodoGuideView::OnClaimClicked);
    R::RegisterMethod("TodoGuideView", "OnGoClicked", &TodoGuideView::OnGoClicked);
}

// Progress comes first here, while both UpdateTaskProgress methods take the target first, so their
// calls swap the two.
std::string ProgressText(double progress, double target) {
    return ::Extensions::DisplayNumber(progress) + "/" + ::Extensions::DisplayNumber(target);
}

// An unset reference is skipped, so scene data may leave these objects out.
void Show(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace
NH_STATIC_INIT(RegisterGuideMethods);

// ---- the widget ----

void GuideWidgetView::Start() {
    // Hidden until a task is known. Without a guide it stays that way, because the method returns
    // before it listens to anything.
    Show(_widgetParent, false);
    ITodoGuide* guide = ITodoGuide::Find();
    if (!guide) return;
    // This event may bring another task or none, so its handler also shows or hides the whole
    // widget; the other two only redraw the content.
    Listen(guide->TaskUpdated, [this](ITodoTask* task) { OnTaskChanged(task); });
    Listen(guide->TaskCompletionAvailableChanged, [this](ITodoTask* task, bool) { UpdateTaskData(task); });
    Listen(guide->TaskCompleted, [this](ITodoTask* task) { UpdateTaskData(task); });
    // A task set before this Start was announced before the widget listened, so it is picked up
    // here.
    if (ITodoTask* task = guide->CurrentTask()) OnTaskChanged(task);
}

// A null task hides the widget, and UpdateTaskData then returns early and leaves the old content
// in place.
void GuideWidgetView::OnTaskChanged(ITodoTask* task) {
    Show(_widgetParent, task != nullptr);
    UpdateTaskData(task);
}

void GuideWidgetView::UpdateTaskData(ITodoTask* task) {
    ITodoGuide* guide = ITodoGuide::Find();
    if (!task || !guide) return;
    if (_txtTitle) _txtTitle->SetKey(task->TaskTitle());
    // All three parts are switched off first, so each branch below only has to turn on its own and
    // no part of an earlier state remains.
    Show(_claimButton, false);
    Show(_goButton, false);
    if (_progressBar) _progressBar->gameObject()->SetActive(false);
    // Completion is tested first, so a task that is both completed and available shows the claim
    // button.
    if (guide->IsCurrentTaskCompleted()) {
        Show(_claimButton, true);
    } else if (guide->IsCurrentTaskAvailableToComplete()) {
        Show(_goButton, true);
    } else {
        if (_progressBar) _progressBar->gameObject()->SetActive(true);
        UpdateTaskProgress(guide->GetCurrentTaskTarget(), guide->GetCurrentTaskProgress());
    }
}

void GuideWidgetView::UpdateTaskProgress(double target, double progress) {
    if (_txtTaskProgress) _txtTaskProgress->SetText(ProgressText(progress, target));
    platform::Slider* slider = _progressBar.Get();
    if (!slider) return;
    // The previous tween would otherwise keep pulling the bar towards the old progress.
    platform::Tweens::Kill(slider);
    // A target of 0 is a full bar.
    const float value = target == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(target);
    // The start is read from the slider, so quick updates continue from wherever the bar has got
    // to. Progress 3 with a target of 12 heads for 0.25.
    platform::Tweens::Value(slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, value, 0.15f);
}

void GuideWidgetView::OnGuideClicked() { EventBus::Instance().PublishEvent(this, Events::View::OpenGuideRequested{}); }

void GuideWidgetView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_txtTitle", _txtTitle);
    r.ReadRef("_txtTaskProgress", _txtTaskProgress);
    r.ReadRef("_progressBar", _progressBar);
    r.ReadRef("_claimButton", _claimButton);
    r.ReadRef("_goButton", _goButton);
    r.ReadRef("_widgetParent", _widgetParent);
}

// ---- the guide screen ----

void TodoGuideView::Start() {
    if (_claimButton) Listen(_claimButton->onClick(), [this] { OnClaimClicked(); });
    if (_goButton) Listen(_goButton->onClick(), [this] { OnGoClicked(); });
    // The screen becomes a sibling of this object, so it is not carried along when this object is
    // moved or switched off.
    if (_screen) _screen->transform()->SetParent(transform()->parent(), true);
    // Registered before the guide lookup and its early return, so a request can push the popup
    // even when no guide was found.
    Listen(EventBus::Instance().Messages<Events::View::OpenGuideRequested>(), this, &TodoGuideView::OnOpenGuideRequested);
    ITodoGuide* guide = ITodoGuide::Find();
    if (!guide) return;
    Listen(guide->TaskUpdated, [this](ITodoTask* task) { UpdateTaskData(task); });
    Listen(guide->TaskCompletionAvailableChanged, [this](ITodoTask* task, bool) { UpdateTaskData(task); });
    Listen(guide->TaskCompleted, [this](ITodoTask* task) { UpdateTaskData(task); });
}

void TodoGuideView::OnOpenGuideRequested(Patterns::EventBus::IEventPublisher*, const Events::View::OpenGuideRequested&) {
    PopupNavigationController* popups = Vuvod::PopUp();
    auto* popup = popups ? popups->GetPopup<ModalPopUpWithEvents>(ScreenName) : nullptr;
    // The content is refreshed before the push, so the popup opens on the current task. Start
    // draws nothing itself, so this may be the first drawing of the task.
    if (ITodoGuide* guide = ITodoGuide::Find()) UpdateTaskData(guide->CurrentTask());
    if (popup) popups->PushNavigationItem(popup);
}

void TodoGuideView::UpdateTaskData(ITodoTask* task) {
    ITodoGuide* guide = ITodoGuide::Find();
    // With no task or no guide the last content stays as it is.
    if (!task || !guide) return;
    if (_barRequirement) _barRequirement->SetSprite(task->ProgressBarSprite());
    if (_drawable) {
        // Completion hides the drawable even for a task that has one; UpdateTaskLayout shows the
        // check container in that state.
        _drawable->gameObject()->SetActive(task->ShowDrawable() && !guide->IsCurrentTaskCompleted());
        if (task->ShowDrawable()) _drawable->SetDrawable(task->Drawable());
    }
    if (_txtDesription) _txtDesription->SetText(task->GetTaskDescription());
    if (_txtRewardAmount) _txtRewardAmount->SetText(::Extensions::DisplayNumber(task->RewardAmount()));
    UpdateTaskLayout();
    UpdateTaskProgress(guide->GetCurrentTaskTarget(), guide->GetCurrentTaskProgress());
}

// Everything goes off first, also when there is no guide. A task still in progress matches neither
// branch and so ends with no button and no check.
void TodoGuideView::UpdateTaskLayout() {
    ITodoGuide* guide = ITodoGuide::Find();
    if (_claimButton) _claimButton->gameObject()->SetActive(false);
    if (_goButton) _goButton->gameObject()->SetActive(false);
    Show(_checkContainer, false);
    if (!guide) return;
    if (guide->IsCurrentTaskCompleted()) {
        if (_claimButton) _claimButton->gameObject()->SetActive(true);
        Show(_checkContainer, true);
    } else if (guide->IsCurrentTaskAvailableToComplete()) {
        if (_goButton) _goButton->gameObject()->SetActive(true);
    }
}

void TodoGuideView::UpdateTaskProgress(double target, double progress) {
    ITodoGuide* guide = ITodoGuide::Find();
    // A completed task always reads as exactly full: a reported 14 with a target of 10 is drawn as
    // 10 of 10.
    if (guide && guide->IsCurrentTaskCompleted()) progress = target;
    if (_txtTaskProgress) _txtTaskProgress->SetText(ProgressText(progress, target));
    // The equality test comes first so that 0 of 0 fills the bar instead of dividing zero by zero.
    if (_progressBar) _progressBar->SetFillAmount(progress == target ? 1.0f : static_cast<float>(progress) / static_cast<float>(target));
}

void TodoGuideView::OnClaimClicked() {
    ITodoGuide* guide = ITodoGuide::Find();
    ITodoTask* task = guide ? guide->CurrentTask() : nullptr;
    if (!task) return;
    // The name and type are read before the claim, so the event describes the claimed task
    // whatever the guide does with it next.
    AnalyticsSink::SendEvent("TaskClaimed", {{"TaskName", task->TaskName()}, {"TaskType", std::string(TaskTypeName(task->TaskRequired()))}});
    // The claim is given a screen origin: the reward text's position if there is one, else this
    // object's. Only x and y are passed on.
    const platform::Vector3 p = _txtRewardAmount ? _txtRewardAmount->transform()->position() : transform()->position();
    guide->ClaimTaskReward({p.x, p.y});
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopNavigationItem();
}

void TodoGuideView::OnGoClicked() {
    ITodoGuide* guide = ITodoGuide::Find();
    ITodoTask* task = guide ? guide->CurrentTask() : nullptr;
    if (!task) return;
    auto& bus = EventBus::Instance();
    // Each kind reads only the requirement that belongs to it. Furniture, manager and recipe
    // publish a request on the bus, while zone and staff act on the popups directly.
    switch (task->TaskRequired()) {
        case TaskType::BuyFurniture: bus.PublishEvent(this, Events::View::OpenFurnitureRequested(task->RequiredFurniture(), task->RequiredSkin())); break;
        case TaskType::HireManager: bus.PublishEvent(this, Events::View::OpenWorkersCatalogRequested(task->RequiredManager())); break;
        case TaskType::BuyRecipe: bus.PublishEvent(this, Events::View::OpenFoodCatalogRequested(task->RequiredRecipe())); break;
        case TaskType::BuyZone:
            // The guide popup closes first, so it does not cover the zone selected next.
            if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopNavigationItem();
            if (HotelController::IsInstanceAvailable()) HotelController::Instance()->SelectZone(task->RequiredZone());
            break;
        case TaskType::RecruitStaff: {
            PopupNavigationController* popups = Vuvod::PopUp();
            // The staff popup is presented over the guide, which is not popped here; a name that
            // finds no popup opens nothing.
            if (auto* popup = popups ? popups->GetPopup<ModalWithClosePopup>(_recruitStaffScreenName) : nullptr) popups->PresentNavigationItem(popup);
            break;
        }
        default: break;  // the statistic kinds are done in the inn itself
    }
}

// Every reference read here is tested before use by the methods above, so an unset one only leaves
// its part of the screen out.
void TodoGuideView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_screen", _screen);
    r.ReadRef("_txtDesription", _txtDesription);
    r.ReadRef("_txtTaskProgress", _txtTaskProgress);
    r.ReadRef("_progressBar", _progressBar);
    r.ReadRef("_barRequirement", _barRequirement);
    r.ReadRef("_checkContainer", _checkContainer);
    r.ReadRef("_drawable", _drawable);
    r.ReadRef("_claimButton", _claimButton);
    r.ReadRef("_goButton", _goButton);
    r.ReadRef("_txtRewardAmount", _txtRewardAmount);
    r.Read("_recruitStaffScreenName", _recruitStaffScreenName);
}

}  // namespace Fennmoor::Nookhaven::View
