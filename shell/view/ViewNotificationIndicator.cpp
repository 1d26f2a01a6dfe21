/*
 * Finds a notifier when the component wakes and mirrors its yes-or-no state onto a badge object
 * and three scene events. Awake subscribes first and then pushes the current state through the
 * same handler that later changes use. OnDestroy drops the subscription, whose callback holds a
 * bare pointer to this component.
 */
#include "shell/view/ViewNotificationIndicator.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::View {

NH_REGISTER_COMPONENT(ViewNotificationIndicator);
NH_STATIC_INIT([] {
    platform::ComponentRegistry::RegisterMethod("ViewNotificationIndicator", "OnNotificationChanged", &ViewNotificationIndicator::OnNotificationChanged);
});

void ViewNotificationIndicator::Awake() {
    platform::GameObject* holder = notifierObject ? notifierObject.Get() : gameObject();
    INotifier* source = NotifierSubscription::FindOn(holder);
    if (!source) return;  // the badge keeps its state from the scene
    _source = NotifierSubscription::Make(source, [this](bool show) { OnNotificationChanged(show); });
    OnNotificationChanged(source->ShouldNotify());
}

void ViewNotificationIndicator::OnNotificationChanged(bool show) {
    // The object is switched before the events fire, so listeners see its new state. Nothing
    // compares with the previous value, so a repeated state fires the events again.
    if (notification) notification->SetActive(show);
    if (show) notificationTurnedOn.Invoke();
    else notificationTurnedOff.Invoke();
    notificationChanged.Invoke();
}

void ViewNotificationIndicator::OnDestroy() { _source.Remove(); }

void ViewNotificationIndicator::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("notifierObject", notifierObject);
    reader.ReadRef("notification", notification);
    reader.ReadEvent("notificationChanged", notificationChanged);
    reader.ReadEvent("notificationTurnedOn", notificationTurnedOn);
    reader.ReadEvent("notificationTurnedOff", notificationTurnedOff);
}

}  // namespace Fennmoor::View
