#pragma once
#include <vector>

#include "screens/badges/BadgeNotifier.h"

namespace Fennmoor::Nookhaven {
class CatalogGroup;
class CharacterData;
class ProductsCatalogData;
namespace Data {
class UnlockData;
class UpgradeData;
}  // namespace Data
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// The dot of hiring staff: the staff team has someone to hire and the hard currency covers the cost.
//
// Scene data: {"type": "BuyStaffNotificationListener", "_staffCatalog": catalog path}.
class BuyStaffNotificationListener : public BadgeNotifier {
public:
    void Evaluate();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Subscribe();

    platform::Ref<ProductsCatalogData> _staffCatalog;
    std::vector<platform::Ref<CharacterData>> _staff;
    bool _initialized = false;
};

// The team button's dot: a staff member can be hired, or a manager bought or upgraded.
//
// Scene data: {"type": "WorkersNotificationListener", "_workersCatalog": catalog group path}.
class WorkersNotificationListener : public BadgeNotifier {
public:
    void Evaluate();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<CatalogGroup> _workersCatalog;
    std::vector<platform::Ref<CharacterData>> _workers;
    bool _initialized = false;
};

// The dot of one tab of the team catalog: a manager of the tab can be bought or upgraded.
//
// Scene data: {"type": "WorkersTabNotifier", "_showWhenSelected": false}.
class WorkersTabNotifier : public TabBadgeNotifier {
public:
    void Initialize(CatalogTabHeader* tab, int tabIndex) override;
    void Evaluate();

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override { CatalogTabNotifier::Deserialize(reader); }

private:
    void Subscribe();

    bool _subscribed = false;
    std::vector<platform::Ref<CharacterData>> _workers;
};

}  // namespace Fennmoor::Nookhaven::View
