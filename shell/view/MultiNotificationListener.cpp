/*
 * Merges several notifiers into one by asking them again whenever a report is due. Start
 * subscribes to the sources, their changes arrive in OnSourceChanged, and OnDestroy ends the
 * subscriptions.
 */
#include "shell/view/MultiNotificationListener.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::View {

NH_REGISTER_COMPONENT(MultiNotificationListener);

bool MultiNotificationListener::ShouldNotify() const {
    // Destroyed sources are skipped, since their notifier pointer may dangle.
    for (const auto& source : _notifiersComponents)
        if (source.Alive() && source.notifier->ShouldNotify()) return true;
    return false;
}

platform::EventHandle MultiNotificationListener::AddNotificationStateChanged(std::function<void(bool)> listener) {
    return _notificationStateChanged.SubscribeAndCall(std::move(listener), ShouldNotify());
}

void MultiNotificationListener::RemoveNotificationStateChanged(platform::EventHandle& handle) {
    _notificationStateChanged.Unsubscribe(handle);
}

// Until Start has collected the sources the list is empty, so this reports false.
void MultiNotificationListener::OnEnable() { _notificationStateChanged.Raise(ShouldNotify()); }

void MultiNotificationListener::Start() {
    for (const auto& object : _notifiers) {
        // A listener never counts itself among its sources (that would ask itself forever).
        INotifier* source = NotifierSubscription::FindOn(object.Get(), this);
        if (!source) continue;
        // A source may call back while subscribing, before it is in the list; the raise after the
        // loop reports the complete state.
        _notifiersComponents.push_back(NotifierSubscription::Make(source, [this](bool show) { OnSourceChanged(show); }));
    }
    _notificationStateChanged.Raise(ShouldNotify());
}

// The source's own value is ignored: one turning false must not hide another that is still true.
void MultiNotificationListener::OnSourceChanged(bool) { _notificationStateChanged.Raise(ShouldNotify()); }

void MultiNotificationListener::OnDestroy() {
    // The listeners capture this, so they must be removed before the component goes away.
    for (auto& source : _notifiersComponents) source.Remove();
    _notifiersComponents.clear();
}

void MultiNotificationListener::Deserialize(platform::SceneReader& reader) { reader.ReadRefs("_notifiers", _notifiers); }

}  // namespace Fennmoor::View
