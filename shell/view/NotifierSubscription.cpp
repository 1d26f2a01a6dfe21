/*
 * Ties a notifier pointer to a reference to its component, so that holders can tell whether the
 * pointer may still be used.
 */
#include "shell/view/NotifierSubscription.h"

#include "platform/engine/GameObject.h"

namespace Fennmoor::View {

INotifier* NotifierSubscription::FindOn(platform::GameObject* object, const INotifier* except) {
    if (!platform::IsAlive(object)) return nullptr;
    for (auto* n : object->GetComponents<INotifier>())
        if (n != except) return n;
    return nullptr;
}

NotifierSubscription NotifierSubscription::Make(INotifier* notifier, std::function<void(bool)> listener) {
    NotifierSubscription s;
    s.notifier = notifier;
    // INotifier offers no lifetime check, so Alive() relies on this component reference; a
    // notifier that is not a component leaves it empty.
    s.owner = dynamic_cast<platform::Component*>(notifier);
    s.handle = notifier->AddNotificationStateChanged(std::move(listener));
    return s;
}

void NotifierSubscription::Remove() {
    // A destroyed notifier must not be called. Clearing the fields below makes a second Remove
    // skip this call too.
    if (Alive()) notifier->RemoveNotificationStateChanged(handle);
    handle.Disconnect();
    notifier = nullptr;
    owner.Reset();
}

}  // namespace Fennmoor::View
