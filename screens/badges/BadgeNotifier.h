#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/system/Event.h"
#include "platform/system/Listeners.h"
#include "screens/catalog/CatalogTabNotifier.h"
#include "shell/view/INotifier.h"

namespace Fennmoor::Nookhaven {
class ZoneData;
}

namespace Fennmoor::Nookhaven::View {

// The base of the HUD's red-dot notifiers: a dot state and its event. Every evaluation raises the event,
// also with an unchanged state; adding a listener does not call it (the indicator reads ShouldNotify).
class BadgeNotifier : public platform::Behaviour, public Fennmoor::View::INotifier {
public:
    bool ShouldNotify() const override { return _shouldNotify; }
    platform::EventHandle AddNotificationStateChanged(std::function<void(bool)> listener) override {
        return NotificationStateChanged.Subscribe(std::move(listener));
    }
    void RemoveNotificationStateChanged(platform::EventHandle& handle) override { NotificationStateChanged.Unsubscribe(handle); }
    // The product and wallet listeners held now.
    size_t FollowedCount() const { return _following.Count(); }

protected:
    void SetNotify(bool on) {
        _shouldNotify = on;
        NotificationStateChanged.Raise(on);
    }

    bool _shouldNotify = false;
    platform::Event<bool> NotificationStateChanged;
    // The product and wallet listeners, dropped and made again as each notifier's steps say (at a disable,
    // an enable, a new set-up); they go with the notifier.
    platform::Listeners _following;
};

// The base of the catalog tabs' red-dot notifiers, over the tab's own selection behaviour.
class TabBadgeNotifier : public CatalogTabNotifier {
public:
    size_t FollowedCount() const { return _following.Count(); }

protected:
    void SetNotify(bool on) {
        _shouldNotify = on;
        Notify();
    }
    platform::Listeners _following;  // as in BadgeNotifier
};

namespace BadgeRules {
// The hotel's zones in order; empty without a hotel or its zones.
std::vector<ZoneData*> HotelZones();
// The zone of a tab index; null, logged with the notifier's name, when the hotel has none there.
ZoneData* TabZone(int index, const char* notifier);
}  // namespace BadgeRules

}  // namespace Fennmoor::Nookhaven::View
