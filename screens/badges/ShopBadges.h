#pragma once
#include <vector>

#include "platform/engine/Routine.h"
#include "screens/badges/BadgeNotifier.h"

namespace Fennmoor::Nookhaven {
class CatalogGroup;
class IapProduct;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// The shop button's dot: a limited offer (a cooldown, a time window or a skin bundle) is on and the player
// has not looked at it (or it always tells the home screen). It checks at the end of the frame it is
// enabled in and every 3 s of game time while enabled, and at every claim.
//
// Scene data: {"type": "ShopNotificationListener", "_shopProducts": catalog group path}.
class ShopNotificationListener : public BadgeNotifier {
public:
    static constexpr float CheckInterval = 3.0f;

    void Evaluate();
    size_t LimitedCount() const { return _limitedProducts.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine CheckPeriodically();

    platform::Ref<CatalogGroup> _shopProducts;
    std::vector<platform::Ref<IapProduct>> _limitedProducts;
};

// The dot of one shop tab: while the tab is not selected, a limited offer of it is on and unseen (or always
// tells its tab). Checked as the shop button's dot is, and at once when the tab is left.
//
// Scene data: {"type": "ShopTabNotifier", "_showWhenSelected": false}.
class ShopTabNotifier : public TabBadgeNotifier {
public:
    void Initialize(CatalogTabHeader* tab, int tabIndex) override;
    void OnTabDeselected() override;
    void Evaluate();
    size_t ProductCount() const { return _products.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override { CatalogTabNotifier::Deserialize(reader); }

private:
    platform::Routine CheckPeriodically();
    std::vector<platform::Ref<IapProduct>> _products;
};

}  // namespace Fennmoor::Nookhaven::View
