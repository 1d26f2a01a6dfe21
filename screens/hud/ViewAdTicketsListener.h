#pragma once
#include "core/patterns/EventBus.h"
#include "economy/currencies/EconomyMessages.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"

namespace Fennmoor::Nookhaven::View {

// The ad-ticket panel: it slides in when ad tickets are paid as a reward and slides out 1.5 s after the
// last change of the ticket wallet, so it stays while paid tickets keep arriving.
//
// Scene data: {"type": "ViewAdTicketsListener", "_targetTransform": rect path, "_hiddenPositionY": y,
// "_visibleTargetPosition": rect path, "_duration": 0.3, "_inEase", "_outEase": ease numbers}.
class ViewAdTicketsListener : public platform::Behaviour {
public:
    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnAdTicketRewardTriggered(Patterns::EventBus::IEventPublisher*, const AdTicketRewardTriggered&);
    void OnAdTicketChanged(double amount);
    platform::Routine HideView();
    void SlideTo(float y, platform::Ease ease);

    platform::Ref<platform::RectTransform> _targetTransform;
    float _hiddenPositionY = 0;
    platform::Ref<platform::RectTransform> _visibleTargetPosition;
    float _duration = 0.3f;
    platform::Ease _inEase = platform::Ease::OutQuad;
    platform::Ease _outEase = platform::Ease::OutQuad;
    platform::Coroutine _hide;
};

}  // namespace Fennmoor::Nookhaven::View
