#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace Fennmoor::Nookhaven::Data {
class UnlockData;
}

namespace Fennmoor::Nookhaven::View {

// The reputation (or player level) a product needs, and whether it is available: its containers and
// the icon's transparency follow the product's availability.
//
// Scene data: {"type": "ReputationAvailableView", "JustDiscovered", "AlreadyDiscovered": [persistent
// calls], "_availableContainer", "_availableContainers", "_unavailableContainer", "_txtRequiredReputation",
// "_icon": paths, "_showLevel": false}.
class ReputationAvailableView : public ItemPropertyDisplayer {
public:
    platform::SceneEvent<> JustDiscovered;
    platform::SceneEvent<> AlreadyDiscovered;

    void DisplayProperty(ICatalogable* product) override { SetUnlockable(dynamic_cast<IUnlockable*>(product)); }
    // Bound to none, it forgets the product it showed.
    void SetUnlockable(IUnlockable* unlockable);

    void OnEnable() override;
    void OnDisable() override { _subscription.Reset(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Subscribe();
    void Apply();

    platform::Ref<platform::GameObject> _availableContainer;
    std::vector<platform::Ref<platform::GameObject>> _availableContainers;
    platform::Ref<platform::GameObject> _unavailableContainer;
    platform::Ref<platform::TextGraphic> _txtRequiredReputation;
    bool _showLevel = false;
    platform::Ref<platform::Image> _icon;
    platform::InterfaceRef<IUnlockable> _currentUnlockable;
    platform::ScopedSubscription _subscription;
};

// Whether a product's bonus may be shown yet.
class IRevealStatCondition {
public:
    virtual ~IRevealStatCondition() = default;
    virtual bool ShouldRevealStat(IReputationIncreaser* reputationIncreaser) = 0;
};

// Hides the bonus of a locked product that is priced in no currency.
class FurnitureReputationStatRevealCondition : public IRevealStatCondition {
public:
    bool ShouldRevealStat(IReputationIncreaser* reputationIncreaser) override;
};

// One bonus of the product's reputation data; the renderer's object shows only while the bonus is above 0.
//
// Scene data: {"type": "ReputationIncreaserView", "_reputationProperty": 0..5, "_txtProperty": path,
// "_revealCondition": {"type": "FurnitureReputationStatRevealCondition"}}.
class ReputationIncreaserView : public ItemPropertyDisplayer {
public:
    enum class ReputationProperty : int32_t { Reputation = 0, Tips = 1, ExtraIncome = 2, Storage = 3, VisitsConversion = 4, FishingSkills = 5 };
    static constexpr const char* HiddenStatText = "???";

    void DisplayProperty(ICatalogable* product) override;
    void SetReputationIncreaser(IReputationIncreaser* increaser);
    void HideStat();
    void RevealStat();
    void Deserialize(platform::SceneReader& reader) override;

private:
    ReputationProperty _reputationProperty = ReputationProperty::Reputation;
    platform::Ref<platform::TextGraphic> _txtProperty;
    std::unique_ptr<IRevealStatCondition> _revealCondition;
    platform::InterfaceRef<IReputationIncreaser> _reputationIncreaser;
};

}  // namespace Fennmoor::Nookhaven::View
