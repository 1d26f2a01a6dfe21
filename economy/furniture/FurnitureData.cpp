/*
 * Runs a furniture slot: it prepares the skins at start, restores the one shown last, applies
 * choices and purchases, and works out the slot's level from the skins owned. Read fills the
 * authored list _skins, and Initialize turns it into _runtimeSkins, on which choosing, buying and
 * levels work, so it has to run before them. SetCurrentSkin and BuySkin look up the runtime skin
 * by name, change unlock and use records, raise the events and end in NotifyLevelUp. The level is
 * not stored but counted anew on each call, which is why both take it before they unlock anything.
 */
#include "economy/furniture/FurnitureData.h"

#include <algorithm>
#include <cctype>

#include "core/patterns/EventBus.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureLeveledUp.h"
#include "economy/products/ProductRecordSave.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/AssetReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {
using Data::AvailableStatus;

NH_REGISTER_ASSET(FurnitureData);

namespace {
// Empty text counts as blank, because all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

// ---- start-up ----

void FurnitureData::Initialize(ZoneData* zone) {
    if (_isInitialized) return;  // the runtime skins are built once per run
    _zone = zone;
    // Read before the restore below, because SetCurrentSkin writes the chosen item name back
    // through the same unlock record.
    const std::string savedId = ProductRecordSave::Read(_unlockData);
    _unlockData.SetOwner(this);

    // Prices go by the authored index, so an empty entry still uses up its price: with skins A,
    // empty, C and prices 10, 20, 30, C costs 30 although it is the second runtime skin.
    for (size_t i = 0; i < _skins.size(); ++i) {
        FurnitureSkinData* authored = _skins[i];
        if (!authored) {
            platform::Log::Error("[FurnitureData] The slot " + Name() + " lists an empty skin at " + std::to_string(i) + ".", Name());
            continue;
        }
        if (!_useOverrides) {
            PrepareSkin(authored);
            continue;
        }
        // A copy of its own, so the override price leaves the shared asset as authored.
        std::unique_ptr<FurnitureSkinData> copy = authored->CloneAs<FurnitureSkinData>();
        if (!copy) {
            platform::Log::Error("[FurnitureData] The skin " + authored->Name() + " of " + Name() +
                                     " cannot be copied; the authored skin is used.",
                                 Name());
            PrepareSkin(authored);
            continue;
        }
        // FindRuntimeSkin matches by name, so the copy must carry the authored name or the
        // authored skin would no longer lead to it.
        copy->SetName(authored->Name());
        if (std::optional<double> price = GetPrice(static_cast<int>(i))) copy->PurchaseData().SetPrice(*price);
        PrepareSkin(copy.get());
        // _runtimeSkins already holds the raw pointer. Moving the unique_ptr keeps the object at
        // its address, and _skinCopies keeps it alive for as long as the slot lives.
        _skinCopies.push_back(std::move(copy));
    }

    // The flag is set after the restore so that NotifyLevelUp stays silent while the saved skin is
    // put back, even if that unlocks a skin.
    if (FurnitureSkinData* restored = FindSavedSkin(savedId)) SetCurrentSkin(restored);
    _isInitialized = true;
}

void FurnitureData::PrepareSkin(FurnitureSkinData* skin) {
    skin->SetOwner(this);
    // The inventory name is in place before Initialize, which reads the unlock state of this same
    // record. A borrowed record belongs to another product and keeps its own inventory.
    if (!skin->UseUnlockableReference()) skin->OwnUnlockData().SetInventoryName(_unlockData.InventoryName());
    skin->Initialize();
    _runtimeSkins.push_back(skin);
}

// The skin to show at start, from the authored list: by asset name, then by item name without blanks,
// then the first item name inside the id, then the first item name holding the id. Skins with a blank
// item name take no part in the text searches (the empty text is inside every id).
FurnitureSkinData* FurnitureData::FindSavedSkin(const std::string& id) {
    auto skins = _skins;
    std::erase(skins, nullptr);
    // Nothing was saved: an unlocked slot falls back to its first unlocked skin, while a locked
    // slot starts without a current skin.
    if (IsBlank(id)) {
        if (!_unlockData.IsUnlocked()) return nullptr;
        for (FurnitureSkinData* s : skins)
            if (s->UnlockData().IsUnlocked()) return s;
        return nullptr;
    }
    for (FurnitureSkinData* s : skins)
        if (s->Name() == id) return s;
    // Blanks are removed from the saved id only, so "Red Tent" finds the item name "RedTent". This
    // exact pass comes before the partial ones, otherwise the id "RedTent2" could stop at an
    // earlier skin named "RedTent".
    std::string compact = id;
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c) != 0; });
    auto itemName = [](FurnitureSkinData* s) -> const std::string& { return s->UnlockData().InventoryItemName(); };
    for (FurnitureSkinData* s : skins)
        if (!IsBlank(itemName(s)) && itemName(s) == compact) return s;
    for (FurnitureSkinData* s : skins)
        if (!IsBlank(itemName(s)) && id.find(itemName(s)) != std::string::npos) return s;
    for (FurnitureSkinData* s : skins)
        if (!IsBlank(itemName(s)) && itemName(s).find(id) != std::string::npos) return s;
    return nullptr;
}

// ---- the current skin ----

FurnitureSkinData* FurnitureData::FindRuntimeSkin(const FurnitureSkinData* skin) const {
    // Comparing names instead of pointers lets callers pass either the authored skin or its
    // runtime copy.
    if (!skin) return nullptr;
    for (FurnitureSkinData* s : _runtimeSkins)
        if (s->Name() == skin->Name()) return s;
    return nullptr;
}

void FurnitureData::SetCurrentSkin(FurnitureSkinData* skin) {
    FurnitureSkinData* found = FindRuntimeSkin(skin);
    const int levelBefore = CurrentLevel();
    if (found) {
        // Clearing every skin before setting one leaves a single skin in use. The new skin is
        // stored before its use record and the events fire, so a listener that asks for
        // CurrentSkin already gets it.
        for (FurnitureSkinData* s : _runtimeSkins) s->UseData().SetUsing(false, true);
        SetCurrentSkinValue(found);
        found->UseData().SetUsing(true, true);
        if (!found->UnlockData().IsUnlocked()) found->SetUnlocked();
        _skinChanged.Raise(found);
        _drawableChanged.Raise(found->DrawableData());
        _unlockData.SetUnlocked();
    }
    NotifyLevelUp(levelBefore);
}

void FurnitureData::BuySkin(FurnitureSkinData* skin, bool autoAssign) {
    FurnitureSkinData* found = FindRuntimeSkin(skin);
    const int levelBefore = CurrentLevel();
    if (found) {
        if (!found->UnlockData().IsUnlocked()) found->SetUnlocked();
        // Without autoAssign the purchase only unlocks: the shown skin, the saved name and the use
        // records stay as they are.
        if (autoAssign) {
            for (FurnitureSkinData* s : _runtimeSkins) s->SetUsing(false, true);
            SetCurrentSkinValue(found);
            found->SetUsing(true, true);
            _drawableChanged.Raise(found->DrawableData());
            _skinChanged.Raise(found);
        }
        _unlockData.SetUnlocked();
    }
    NotifyLevelUp(levelBefore);
}

// An unknown skin changes nothing, so the levels compare equal and nothing is raised. A jump over
// several levels raises each event once.
void FurnitureData::NotifyLevelUp(int levelBefore) {
    if (!_isInitialized || levelBefore >= CurrentLevel()) return;
    LevelChanged.Raise(*this);
    Patterns::EventBus::EventBus::Instance().PublishEvent(this, Events::Gameplay::FurnitureLeveledUp(this));
}

// Null clears the current skin but leaves the saved name. For a skin that borrows its unlock
// record, the name written is the item name of the borrowed record, the same one FindSavedSkin
// compares.
void FurnitureData::SetCurrentSkinValue(FurnitureSkinData* skin) {
    _currentSkin = skin;
    if (!skin) return;
    ProductRecordSave::Write(_unlockData, skin->UnlockData().InventoryItemName(), "Variable not found ", "");
}

platform::EventHandle FurnitureData::SubscribeSkinChanged(SkinListener listener) {
    if (FurnitureSkinData* current = CurrentSkin()) return _skinChanged.SubscribeAndCall(std::move(listener), current);
    return _skinChanged.Subscribe(std::move(listener));
}

Data::DrawableData* FurnitureData::DrawableData() {
    FurnitureSkinData* current = CurrentSkin();
    return current ? current->DrawableData() : nullptr;
}

std::vector<ICatalogable*> FurnitureData::SubCatalog() {
    return std::vector<ICatalogable*>(_runtimeSkins.begin(), _runtimeSkins.end());
}

// ---- buying ----

bool FurnitureData::HasAvailableSkins() {
    for (FurnitureSkinData* s : _runtimeSkins) {
        // Reading the runtime skins means the override price is the one compared with the player's
        // balance.
        if (s->UnlockData().IsUnlocked() || !s->IsAvailable() || s->UnlockData().Status() == AvailableStatus::Locked) continue;
        if (EconomyManager::Instance()->HasEnoughCurrency(s->PurchaseData().Price(), s->PurchaseData().CurrencyType()))
            return true;
    }
    return false;
}

std::optional<double> FurnitureData::GetPrice(int index) const {
    // This check must come first: with an empty list the upper bound below would be -1, and clamp
    // is undefined when it lies under the lower bound. With prices 100 and 250, index 5 gives 250.
    if (_skinsPrices.empty()) {
        platform::Log::Error("[FurnitureData] The slot " + Name() + " overrides its skin prices but lists none; the authored price stands.",
                             Name());
        return std::nullopt;
    }
    return _skinsPrices[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_skinsPrices.size()) - 1))];
}

// Sums over the authored list, so it also works before Initialize and has to skip empty entries
// itself.
double FurnitureData::CalculateTotalReputationIncrease(bool countPremium) {
    double total = 0;
    for (FurnitureSkinData* s : _skins)
        if (s && (countPremium || !s->Bundle())) total += s->ReputationData().ReputationIncrease();
    return total;
}

// ---- levels ----

// Skins owned out of order count only once the gap before them is filled.
int FurnitureData::LeadingOwnedSkins() {
    int count = 0;
    // With the first and third skin owned the count is 1; buying the second makes it 3 at once.
    for (FurnitureSkinData* s : _runtimeSkins) {
        if (!s->UnlockData().IsUnlocked()) break;
        ++count;
    }
    return count;
}

int FurnitureData::CurrentLevel() {
    if (_requiredSkinsToLevelUp.empty()) return 0;
    const int owned = LeadingOwnedSkins();
    // The level is the index of the first threshold above the owned count, which relies on
    // ascending thresholds. With 2 and 5, owning 1 gives level 0, owning 2 to 4 gives level 1, and
    // owning 5 gives level 2, the top.
    for (size_t i = 0; i < _requiredSkinsToLevelUp.size(); ++i)
        if (_requiredSkinsToLevelUp[i] > owned) return static_cast<int>(i);
    return static_cast<int>(_requiredSkinsToLevelUp.size());
}

int FurnitureData::NextLevelTarget() {
    if (_requiredSkinsToLevelUp.empty()) {
        platform::Log::Error("[FurnitureData] The slot " + Name() + " has no levels.", Name());
        return 0;
    }
    const size_t level = static_cast<size_t>(CurrentLevel());
    return level < _requiredSkinsToLevelUp.size() ? _requiredSkinsToLevelUp[level] : _requiredSkinsToLevelUp.back();
}

bool FurnitureData::HasEnoughSkinsToLevelUp() {
    if (!HasLevels()) return false;
    // Counts the skins the slot has, owned or not: it tells whether the next threshold can be
    // reached at all.
    return static_cast<int>(_runtimeSkins.size()) >= NextLevelTarget();
}

platform::Sprite* FurnitureData::CurrentLevelIcon() {
    if (!HasLevels() || _levelIcons.empty()) return nullptr;
    // Levels run from 0 to the number of thresholds, so a full list has one icon more than there
    // are thresholds. With a shorter list the last icon serves the remaining levels.
    return _levelIcons[std::min(static_cast<size_t>(CurrentLevel()), _levelIcons.size() - 1)].Get();
}

platform::Sprite* FurnitureData::NextLevelIcon() {
    if (!HasLevels() || _levelIcons.empty()) return nullptr;
    // At the top level the index is capped, so the last icon is shown again.
    return _levelIcons[std::min(static_cast<size_t>(CurrentLevel()) + 1, _levelIcons.size() - 1)].Get();
}

const std::string* FurnitureData::CurrentLevelDescription() {
    if (!HasLevels() || _levelDescriptions.empty()) return nullptr;
    // The pointer refers into the slot's own list and is valid only while that list is unchanged.
    return &_levelDescriptions[std::min(static_cast<size_t>(CurrentLevel()), _levelDescriptions.size() - 1)];
}

int FurnitureData::CurrentLevelValue() {
    if (!HasLevels() || _levelDescriptions.empty()) return 1;
    // Without authored values the level is shown counted from 1, so level 0 reads as 1.
    if (_levelValues.empty()) return CurrentLevel() + 1;
    return _levelValues[std::min(static_cast<size_t>(CurrentLevel()), _levelValues.size() - 1)];
}

void FurnitureData::Read(const platform::AssetReader& r) {
    r.Read("_groupType", _groupType);
    r.Read("_collection", _collection);
    r.ReadRecord("_unlockData", [this](const platform::AssetReader& u) { _unlockData.Read(u); });
    r.Read("_useOverrides", _useOverrides);
    r.Read("_skinsPrices", _skinsPrices);
    r.ReadAssets("_skins", _skins);
    r.Read("_requiredSkinsToLevelUp", _requiredSkinsToLevelUp);
    platform::ReadSprites(r, "_levelIcons", _levelIcons);
    r.Read("_levelDescriptions", _levelDescriptions);
    r.Read("_levelValues", _levelValues);
    r.Read("_levelUpMessage", _levelUpMessage);
    platform::ReadSprite(r, "_levelUpIcon", _levelUpIcon);
    r.Read("_customPropertyDescription", _customPropertyDescription);
    platform::ReadSprite(r, "_customPropertyIcon", _customPropertyIcon);
    r.ReadRecord("_nameData", [this](const platform::AssetReader& n) { _nameData.Read(n); });
}

}  // namespace Fennmoor::Nookhaven
