/*
 * Slides a panel between a hidden and a visible height, driven by two separate signals. A reward
 * message brings the panel in, while a wallet change only restarts the timer that takes it out.
 * Both directions use one slide method on the same target, and `_hide` holds the one pending
 * timer.
 */
#include "screens/hud/ViewAdTicketsListener.h"

#include "economy/currencies/EconomyManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/tween/Tweens.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(ViewAdTicketsListener);

void ViewAdTicketsListener::Start() {
    Listen(EconomyManager::Instance()->SubscribeAdTicketChanged([this](double amount) { OnAdTicketChanged(amount); }));
    Listen(Patterns::EventBus::EventBus::Instance().Messages<AdTicketRewardTriggered>(), this, &ViewAdTicketsListener::OnAdTicketRewardTriggered);
    if (platform::RectTransform* target = _targetTransform.Get())
        target->SetAnchoredPosition({target->anchoredPosition().x, _hiddenPositionY});
}

void ViewAdTicketsListener::SlideTo(float y, platform::Ease ease) {
    platform::RectTransform* target = _targetTransform.Get();
    if (!target) return;
    // A slide in the other direction may still be running on this target, and the two would fight
    // over its position.
    platform::Tweens::Kill(target);
    platform::Tweens::AnchorPos(target, {target->anchoredPosition().x, y}, _duration).SetEase(ease);
}

void ViewAdTicketsListener::OnAdTicketRewardTriggered(Patterns::EventBus::IEventPublisher*, const AdTicketRewardTriggered&) {
    // A timer left from an earlier wallet change would pull the panel out again during this
    // showing. The next change starts a new one.
    if (_hide.Running()) StopCoroutine(_hide);
    SlideTo(_visibleTargetPosition ? _visibleTargetPosition->anchoredPosition().y : _hiddenPositionY, _inEase);
}

void ViewAdTicketsListener::OnAdTicketChanged(double) {
    // Each change restarts the full wait: with changes at 0, 1 and 2 s the panel starts to leave
    // at 3.5 s.
    if (_hide.Running()) StopCoroutine(_hide);
    _hide = StartCoroutine(HideView());
}

platform::Routine ViewAdTicketsListener::HideView() {
    co_await platform::WaitForSeconds{1.5f};
    SlideTo(_hiddenPositionY, _outEase);
}

void ViewAdTicketsListener::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_targetTransform", _targetTransform);
    r.Read("_hiddenPositionY", _hiddenPositionY);
    r.ReadRef("_visibleTargetPosition", _visibleTargetPosition);
    r.Read("_duration", _duration);
    r.Read("_inEase", _inEase);
    r.Read("_outEase", _outEase);
}

}  // namespace Fennmoor::Nookhaven::View
