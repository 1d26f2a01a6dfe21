#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/patterns/EventListener.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "economy/products/UnlockData.h"
#include "platform/engine/Asset.h"

namespace Fennmoor::Nookhaven {

class ZoneData;

// A furniture slot of a zone (a tent, a campfire, a fishing spot) and its skins. One skin is shown at a
// time (the current skin), remembered across runs by its inventory item name in the persistent text
// variable that the slot's unlock record names. Owning the leading skins raises the slot's level, which
// drives the places that show it. The slot's own unlock record unlocks the first time a skin is made
// current or bought; its inventory is the inventory of all its skins.
//
// Content: {"type": "FurnitureData", "_groupType": "Furniture", "_collection": "FurnitureCurrentSkin",
// "_unlockData": {...}, "_useOverrides", "_skinsPrices": [..], "_skins": [skin paths],
// "_requiredSkinsToLevelUp": [..], "_levelIcons": [sprite paths], "_levelDescriptions": [keys],
// "_levelValues": [..], "_levelUpMessage", "_levelUpIcon", "_customPropertyDescription",
// "_customPropertyIcon", "_nameData": {...}}.
class FurnitureData : public platform::Asset,
                      public INameable,
                      public IUnlockable,
                      public ICatalogable,
                      public IDrawable,
                      public ISaveable,
                      public Patterns::EventBus::IEventPublisher {
public:
    using SkinListener = std::function<void(FurnitureSkinData*)>;

    platform::Event<FurnitureData&> LevelChanged;

    // Prepares the slot once per run (the zone calls it at start): builds the runtime skins (copies with
    // the override prices when the slot overrides them) and restores the current skin. A second call
    // changes nothing.
    void Initialize(ZoneData* zone);
    bool IsInitialized() const { return _isInitialized; }

    // Makes the skin of that name the shown one: every other skin out of use, it in use (unlocked when it
    // was not), saved; raises SkinChanged, then DrawableChanged, and unlocks the slot.
    void SetCurrentSkin(FurnitureSkinData* skin);
    // Grants a bought skin (no money is checked) and, with autoAssign, shows it, raising DrawableChanged
    // before SkinChanged; unlocks the slot.
    void BuySkin(FurnitureSkinData* skin, bool autoAssign);
    // Whether some locked skin is on offer, discovered and affordable now.
    bool HasAvailableSkins();
    // The override price at min(index, count - 1); none, logged, when no override price is authored.
    std::optional<double> GetPrice(int index) const;
    // The reputation of the authored skins; without premium skins (those a shop product sells) unless
    // asked.
    double CalculateTotalReputationIncrease(bool countPremium);

    // ---- levels: by the count of leading owned skins against the ascending thresholds ----
    bool HasLevels() const { return !_requiredSkinsToLevelUp.empty(); }
    int CurrentLevel();
    // The threshold of the next level (the last one at the top). Callers check HasLevels first.
    int NextLevelTarget();
    bool HasEnoughSkinsToLevelUp();
    platform::Sprite* CurrentLevelIcon();
    platform::Sprite* NextLevelIcon();
    // Null without levels or descriptions.
    const std::string* CurrentLevelDescription();
    int CurrentLevelValue();

    // ---- events ----
    // Subscribing calls the listener at once with the current skin, when there is one.
    platform::EventHandle SubscribeSkinChanged(SkinListener listener);
    void UnsubscribeSkinChanged(platform::EventHandle& handle) { _skinChanged.Unsubscribe(handle); }
    platform::Event<const Data::DrawableData*>& DrawableChanged() override { return _drawableChanged; }
    // The current skin's drawable record; null without a current skin.
    Data::DrawableData* DrawableData() override;
    // Stores nothing; raises DrawableChanged with the value.
    void SetDrawableData(const Data::DrawableData& value) override { _drawableChanged.Raise(&value); }

    // ---- facets and accessors ----
    Data::NameData& NameData() override { return _nameData; }
    void SetNameData(const Data::NameData& value) override { _nameData = value; }
    Data::UnlockData& UnlockData() override { return _unlockData; }
    void SetUnlockData(const Data::UnlockData& value) override { _unlockData = value; }
    void SetUnlocked() override { _unlockData.SetUnlocked(); }
    // A new list of the runtime skins.
    std::vector<ICatalogable*> SubCatalog() override;
    platform::Object* Owner() override { return _owner.Get(); }
    void SetOwner(platform::Object* owner) override { _owner = owner; }
    const std::string& Collection() const override { return _collection; }
    IUnlockable* Unlockable() override { return this; }

    FurnitureSkinData* CurrentSkin() const { return _currentSkin.Get(); }
    // Stores the skin and writes its item name to the save.
    void SetCurrentSkinValue(FurnitureSkinData* skin);
    const std::vector<FurnitureSkinData*>& Skins() const { return _runtimeSkins; }
    void SetSkins(std::vector<FurnitureSkinData*> skins) { _runtimeSkins = std::move(skins); }
    const std::vector<FurnitureSkinData*>& DefinitionSkins() const { return _skins; }
    bool UseOverrides() const { return _useOverrides; }
    const std::vector<double>& OverrideCost() const { return _skinsPrices; }
    const std::string& GroupType() const { return _groupType; }
    ZoneData* Zone() const { return _zone.Get(); }
    const std::string& LevelUpMessage() const { return _levelUpMessage; }
    platform::Sprite* LevelUpIcon() const { return _levelUpIcon.Get(); }
    const std::string& CustomPropertyDescription() const { return _customPropertyDescription; }
    platform::Sprite* CustomPropertyIcon() const { return _customPropertyIcon.Get(); }

    void Read(const platform::AssetReader& reader) override;

private:
    FurnitureSkinData* FindRuntimeSkin(const FurnitureSkinData* skin) const;
    void PrepareSkin(FurnitureSkinData* skin);
    FurnitureSkinData* FindSavedSkin(const std::string& id);
    int LeadingOwnedSkins();
    void NotifyLevelUp(int levelBefore);

    platform::Event<const Data::DrawableData*> _drawableChanged;
    platform::Event<FurnitureSkinData*> _skinChanged;
    platform::Ref<platform::Object> _owner;
    std::string _groupType = "Furniture";
    std::string _collection = "FurnitureCurrentSkin";
    Data::UnlockData _unlockData;
    bool _useOverrides = false;
    std::vector<double> _skinsPrices;
    std::vector<FurnitureSkinData*> _skins;
    std::vector<FurnitureSkinData*> _runtimeSkins;
    // The copies with override prices, owned by the slot.
    std::vector<std::unique_ptr<FurnitureSkinData>> _skinCopies;
    platform::Ref<FurnitureSkinData> _currentSkin;
    std::vector<int> _requiredSkinsToLevelUp;
    std::vector<platform::Ref<platform::Sprite>> _levelIcons;
    std::vector<std::string> _levelDescriptions;
    std::vector<int> _levelValues;
    std::string _levelUpMessage;
    platform::Ref<platform::Sprite> _levelUpIcon;
    std::string _customPropertyDescription;
    platform::Ref<platform::Sprite> _customPropertyIcon;
    Data::NameData _nameData;
    bool _isInitialized = false;
    platform::Ref<ZoneData> _zone;
};

}  // namespace Fennmoor::Nookhaven
