#pragma once
#include <functional>

#include "platform/system/Event.h"

namespace Fennmoor::View {

// A source of a red-dot badge: whether something needs the player's attention now, and an event raised
// with the new state whenever it may have changed. Implemented by scene components.
class INotifier {
public:
    virtual ~INotifier() = default;
    virtual bool ShouldNotify() const = 0;
    // The two halves of the event NotificationStateChanged.
    virtual platform::EventHandle AddNotificationStateChanged(std::function<void(bool)> listener) = 0;
    virtual void RemoveNotificationStateChanged(platform::EventHandle& handle) = 0;
};

// A view that follows a notifier.
class INotifiable {
public:
    virtual ~INotifiable() = default;
    virtual void OnNotificationChanged(bool show) = 0;
};

}  // namespace Fennmoor::View
