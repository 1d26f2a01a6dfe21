#pragma once
#include <functional>
#include <vector>

#include "economy/zones/ProductsCatalogData.h"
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
// Logs a catalog entry that is not of the kind a notifier watches; the notifier skips it.
void ReportSkipped(const char* notifier, const ProductsCatalogData* catalog);
// The products of a catalog of the kind T, in catalog order; an entry of another kind is skipped, logged.
template <typename T>
std::vector<T*> ProductsOf(ProductsCatalogData* catalog, const char* notifier) {
    std::vector<T*> products;
    if (!catalog) return products;
    for (ICatalogable* item : catalog->Products()) {
        if (auto* product = dynamic_cast<T*>(item)) products.push_back(product);
        else if (item) ReportSkipped(notifier, catalog);
    }
    return products;
}
// The hotel's zones in order; empty without a hotel or its zones.
std::vector<ZoneData*> HotelZones();
// The zone of a tab index; null, logged with the notifier's name, when the hotel has none there.
ZoneData* TabZone(int index, const char* notifier);
}  // namespace BadgeRules

}  // namespace Fennmoor::Nookhaven::View
