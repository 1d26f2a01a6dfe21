#pragma once
#include <string>
#include <vector>

#include "core/patterns/EventListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "platform/ui/Text.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform
namespace Lexmere {
class LocalizedUIText;
}
namespace Fennmoor::Nookhaven {
class FurnitureSkinBundle;
class IapProduct;
namespace Data {
class SkillData;
class UpgradeData;
}  // namespace Data
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

class ProductsCatalogView;
class PurchasableAction;
class PurchasableView;

// One stat row: a name (a localization key), a value (or a hidden-value mark) and an upgrade value.
// Scene data: {"type": "TuftkinSkillStatView", "_txtName", "_txtValue", "_txtUpgradeValue": paths,
// "_updateName": true, "_hideValue": false, "_hiddenValueIndicator": "???", "_upgradeIndicator": "→"}.
class TuftkinSkillStatView : public platform::Behaviour {
public:
    void SetStat(const std::string& name, const std::string& value, const std::string& upgradeValue);
    void SetUpgradeValues(const std::string& upgradeValue);
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<Lexmere::LocalizedUIText> _txtName;
    platform::Ref<platform::TextGraphic> _txtValue;
    platform::Ref<platform::TextGraphic> _txtUpgradeValue;
    bool _updateName = true;
    bool _hideValue = false;
    std::string _hiddenValueIndicator = "???";
    std::string _upgradeIndicator = "→";
};

// A product's upgrade track: its levels, skill rows, progress text and bar, the next level's price on the
// purchase renderer; a successful purchase upgrades (only behind a spending button: a checking one costs
// nothing) or runs the success action.
//
// Scene data: {"type": "UpgradeableView", "UpgradeUnlocked", "LevelChanged", "Maxed", "NotMaxed": [persistent
// calls], "_applyUpgrade": false, "_showLevelLabel": true, "_txtCurrentLevel", "_txtNextLevel",
// "_txtSkillDescription", "_txtCurrentProgress", "_txtUpgradeInstructions", "_progressBar", "_progressBarImage",
// "_purchasable", "_successAction": paths, "_upgradeInstructions": key, "_showUpgradeValues": true, "_stats": [paths]}.
class UpgradeableView : public ItemPropertyDisplayer {
public:
    platform::SceneEvent<> UpgradeUnlocked;
    platform::SceneEvent<> LevelChanged;
    platform::SceneEvent<> Maxed;
    platform::SceneEvent<> NotMaxed;

    void DisplayProperty(ICatalogable* product) override;
    void SetUpgradeable(IUpgradeable* upgradeable);
    void OnPurchaseSucceeded();
    // The bar's fraction towards the next target, within [0, 1]; full when the next target is not above the current one.
    static float BarFraction(double progress, double currentTarget, double nextTarget);

    void Start() override;
    void OnDestroy() override { _subscriptions.clear(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Refresh();
    void SetStats(const Data::SkillData& skill);
    void SetUpgrades(const Data::SkillData& skill);

    bool _applyUpgrade = false;
    bool _showLevelLabel = true;
    platform::Ref<platform::TextGraphic> _txtCurrentLevel;
    platform::Ref<platform::TextGraphic> _txtNextLevel;
    platform::Ref<platform::TextGraphic> _txtSkillDescription;
    platform::Ref<platform::TextGraphic> _txtCurrentProgress;
    std::string _upgradeInstructions;
    platform::Ref<platform::TextGraphic> _txtUpgradeInstructions;
    platform::Ref<platform::Slider> _progressBar;
    platform::Ref<platform::Image> _progressBarImage;
    platform::Ref<PurchasableView> _purchasable;
    platform::Ref<PurchasableAction> _successAction;
    bool _showUpgradeValues = true;
    std::vector<platform::Ref<TuftkinSkillStatView>> _stats;
    platform::InterfaceRef<ICatalogable> _currentUpgradeable;
    std::vector<platform::ScopedSubscription> _subscriptions;
};

// A recipe's sales and sale price. Scene data: {"type": "FoodStatsView", "_salePriceStat", "_numOfSalesStat": paths}.
class FoodStatsView : public ItemPropertyDisplayer {
public:
    void DisplayProperty(ICatalogable* product) override { SetUpgradeable(dynamic_cast<IUpgradeable*>(product)); }
    void SetUpgradeable(IUpgradeable* upgradeable);
    void OnDestroy() override { _subscriptions.clear(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Refresh();
    platform::Ref<TuftkinSkillStatView> _salePriceStat;
    platform::Ref<TuftkinSkillStatView> _numOfSalesStat;
    platform::InterfaceRef<ICatalogable> _currentUpgradeable;
    std::vector<platform::ScopedSubscription> _subscriptions;
};

// A normal guest's general effect and, once its upgrade track is complete, its regular effect.
// Scene data: {"type": "NormalGuestEffectsView", "_generalEffect", "_regularEffect": paths}.
class NormalGuestEffectsView : public ItemPropertyDisplayer {
public:
    static constexpr const char* General = "General";
    static constexpr const char* Regular = "Regular";
    static constexpr const char* Undefined = "???";

    void DisplayProperty(ICatalogable* product) override;
    void OnDestroy() override { _subscription.Reset(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Refresh();
    platform::Ref<TuftkinSkillStatView> _generalEffect;
    platform::Ref<TuftkinSkillStatView> _regularEffect;
    platform::InterfaceRef<ICatalogable> _currentProduct;
    platform::ScopedSubscription _subscription;
};

// A product's timed bundle offer: found or not, temporal or not, available or not, and its countdown.
// Scene data: {"type": "BundleableView", "BundleAvailable", "BundleUnavailable", "BundleableFound",
// "BundleableNotFound", "TemporalFound", "TemporalNotFound": [persistent calls], "_txtRemainingTime": path}.
// Its button binds "OnOpenBundleClicked".
class BundleableView : public ItemPropertyDisplayer, public Patterns::EventBus::IEventPublisher {
public:
    platform::SceneEvent<> BundleAvailable;
    platform::SceneEvent<> BundleUnavailable;
    platform::SceneEvent<> BundleableFound;
    platform::SceneEvent<> BundleableNotFound;
    platform::SceneEvent<> TemporalFound;
    platform::SceneEvent<> TemporalNotFound;

    void DisplayProperty(ICatalogable* product) override;
    void OnOpenBundleClicked();
    bool CountdownRunning() const { return _updating; }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    IapProduct* Bundle() const;
    void StartCountdown();
    platform::Routine Countdown();

    platform::InterfaceRef<ICatalogable> _bundleable;
    platform::Ref<platform::TextGraphic> _txtRemainingTime;
    bool _loaded = false;
    bool _updating = false;
};

// A shop product whose reward is a furniture skin bundle: the bundle on nested renderers and its owned count.
// Scene data: {"type": "SkinBundleDisplayer", "_propertyDisplayers": [paths], "_txtUnlockedCount": path};
// its button binds "OpenBundle".
class SkinBundleDisplayer : public ItemPropertyDisplayer, public Patterns::EventBus::IEventPublisher {
public:
    void DisplayProperty(ICatalogable* product) override;
    void OpenBundle();
    void OnDisable() override { _subscription.Reset(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ShowCount(int count);

    std::vector<platform::Ref<ItemPropertyDisplayer>> _propertyDisplayers;
    platform::Ref<platform::TextGraphic> _txtUnlockedCount;
    platform::Ref<IapProduct> _currentProduct;
    platform::Ref<FurnitureSkinBundle> _currentBundle;
    platform::ScopedSubscription _subscription;
};

// The skins of a bundle, one page per zone. Scene data: {"type": "SkinBundleGridDisplayer", "_catalogs": [paths]}.
class SkinBundleGridDisplayer : public ItemPropertyDisplayer, public Patterns::EventBus::IEventPublisher {
public:
    void DisplayProperty(ICatalogable* product) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<platform::Ref<ProductsCatalogView>> _catalogs;
};

}  // namespace Fennmoor::Nookhaven::View
