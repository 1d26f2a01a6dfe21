#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"
#include "shell/view/INotifier.h"
#include "shell/view/NotifierSubscription.h"

namespace Fennmoor::View {

// A red-dot badge: shows its `notification` object while the notifier on `notifierObject` (its own
// object when unset) says so. It connects once, when created, and lets go when destroyed.
class ViewNotificationIndicator : public platform::Behaviour, public INotifiable {
public:
    platform::Ref<platform::GameObject> notifierObject;
    platform::Ref<platform::GameObject> notification;
    platform::SceneEvent<> notificationChanged;
    platform::SceneEvent<> notificationTurnedOn;
    platform::SceneEvent<> notificationTurnedOff;

    void OnNotificationChanged(bool show) override;
    bool HasSource() const { return _source.Alive(); }

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    NotifierSubscription _source;
};

}  // namespace Fennmoor::View
