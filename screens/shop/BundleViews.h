#pragma once
#include "core/patterns/EventBus.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/events/ViewEvents.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Brackenfold::CentrilizedManager {
class ModalWithClosePopup;
}
namespace Fennmoor::Nookhaven {
class DailyRewardsManager;
class ProductsCatalogData;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// Presents "SkinBundleCatalog" for OpenFurnitureBundleTriggered with the product on its tile, reports
// "ShopSkinBundleOpened", and closes that popup when the shop is asked for while it is on top.
//
// Scene data: {"type": "FurnitureBundleView"}.
class FurnitureBundleView : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    static constexpr const char* PopupName = "SkinBundleCatalog";
    void OnOpenFurnitureBundle(Patterns::EventBus::IEventPublisher* publisher, const Events::Gameplay::OpenFurnitureBundleTriggered& message);
    void OnOpenShopRequested(Patterns::EventBus::IEventPublisher* publisher, const Events::View::OpenIAPShopRequested& request);

    void Start() override;

private:
    platform::Ref<Brackenfold::CentrilizedManager::ModalWithClosePopup> _currentModal;
};

// Presents "WarningBundleUnlocked" with the bundle a claimed product granted.
//
// Scene data: {"type": "BundleUnlockedView"}.
class BundleUnlockedView : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    static constexpr const char* PopupName = "WarningBundleUnlocked";
    void OnBundleUnlocked(Patterns::EventBus::IEventPublisher* publisher, const Events::Gameplay::BundleUnlocked& message);
    void Start() override;
};

// Presents "FurnitureInfoScreen" with the skin asked about.
//
// Scene data: {"type": "FurnitureMoreInfoView"}.
class FurnitureMoreInfoView : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    static constexpr const char* PopupName = "FurnitureInfoScreen";
    void OnMoreInfoTriggered(Patterns::EventBus::IEventPublisher* publisher, const Events::Gameplay::FurnitureMoreInfoTriggered& message);
    void Start() override;
};

// Once a scene start, points the player to a dated bundle not seen yet ("WarningBundleAvailable"): after
// the main tutorial, the day's reward and the store's start-up, when a home-screen popup may open (asked
// every 5 s, then every 25 s until one was shown).
//
// Scene data: {"type": "BundleReminderPopUp", "_bundles": catalog path, "_dailyRewards": daily rewards path}.
class BundleReminderPopUp : public platform::Behaviour {
public:
    static constexpr const char* PopupName = "WarningBundleAvailable";
    static constexpr const char* MainTutorial = "Main";

    // True when a reminder was shown.
    bool LoadReminder();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Remind();

    platform::Ref<ProductsCatalogData> _bundles;
    platform::Ref<DailyRewardsManager> _dailyRewards;
};

}  // namespace Fennmoor::Nookhaven::View
