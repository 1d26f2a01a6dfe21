#pragma once
#include <vector>

#include "platform/engine/Routine.h"
#include "screens/badges/BadgeNotifier.h"

namespace Fennmoor::Nookhaven {
class FurnitureData;
class FurnitureSkinData;
namespace Data {
class UnlockData;
}
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// The furniture button's dot: in an unlocked zone a skin can be bought with the money at hand, or an owned
// skin is new. Every enable waits for the hotel's start-up and follows every zone's skins again.
//
// Scene data: {"type": "FurnitureNotificationsListener"}.
class FurnitureNotificationsListener : public BadgeNotifier {
public:
    void Evaluate();
    bool Initialized() const { return _initialized; }

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine SetUp();
    void OnUnlockChanged(Data::UnlockData& unlock);
    bool _initialized = false;
    // The zones with a furniture catalog and their furniture, in order, taken at each set-up.
    struct ZoneFurniture {
        platform::Ref<ZoneData> zone;
        std::vector<platform::Ref<FurnitureData>> furniture;
    };
    std::vector<ZoneFurniture> _zones;
};

// The dot of one zone's tab in the furniture catalog: the zone is unlocked and one of its skins can be
// bought, or is new.
//
// Scene data: {"type": "FurnitureTabNotifier", "_showWhenSelected": false}.
class FurnitureTabNotifier : public TabBadgeNotifier {
public:
    void Initialize(CatalogTabHeader* tab, int tabIndex) override;
    void Evaluate();

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override { CatalogTabNotifier::Deserialize(reader); }

private:
    void Subscribe();

    bool _initialized = false;
    bool _subscribed = false;
    platform::Ref<ZoneData> _zone;
    std::vector<platform::Ref<FurnitureSkinData>> _skins;
};

}  // namespace Fennmoor::Nookhaven::View
