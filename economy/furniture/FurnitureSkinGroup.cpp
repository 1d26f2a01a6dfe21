/*
 * Turns a list of slots and a matching list of indices into runtime skins, then works out price,
 * effects, unlock state and use by folding over those skins. GetSkins is the root of it: the
 * folds, the grants and the subscriptions all start there, so the slots have to be initialized
 * first. Results are kept in member records and returned by reference, so a later call overwrites
 * what an earlier caller still holds. After Initialize, a change in a skin runs the same folds and
 * reaches the group's own listeners.
 */
#include "economy/furniture/FurnitureSkinGroup.h"

#include <algorithm>
#include <string>

#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {
using Data::AvailableStatus;

NH_REGISTER_ASSET(FurnitureSkinGroup);

void AddReputationEffects(Data::ReputationData& sum, const Data::ReputationData& item) {
    sum.SetReputationIncrease(sum.ReputationIncrease() + item.ReputationIncrease());
    sum.SetTipsIncrease(sum.TipsIncrease() + item.TipsIncrease());
    sum.SetStorageAmount(sum.StorageAmount() + item.StorageAmount());
    sum.SetExtraIncome(sum.ExtraIncome() + item.ExtraIncome());
    sum.SetVisitsConversion(sum.VisitsConversion() + item.VisitsConversion());
}

// Returns a copy, so a caller can keep looping over it while SetCurrentSkin or a listener calls
// back into the group.
std::vector<FurnitureSkinData*> FurnitureSkinGroup::GetSkins() {
    if (_skinsResolved) return _runtimeSkins;
    std::vector<FurnitureSkinData*> skins;
    bool complete = true;
    for (size_t i = 0; i < _furnitures.size(); ++i) {
        FurnitureData* slot = _furnitures[i];
        if (!slot) {
            platform::Log::Error("[FurnitureSkinGroup] The group " + Name() + " lists an empty slot at " + std::to_string(i) + ".", Name());
            continue;
        }
        if (!slot->IsInitialized()) {
            // Its runtime skins do not exist yet: ask again once the zones are initialized.
            platform::Log::Error("[FurnitureSkinGroup] The group " + Name() + " is used before its slot " + slot->Name() +
                                     " is initialized.",
                                 Name());
            // Only this case prevents caching, because a later call can succeed; an empty slot or
            // a bad index just leaves its skin out of the cached list.
            complete = false;
            continue;
        }
        // Slots past the end of _skins share its last index: with _skins [2, 0] the third slot has
        // i = 2, min(2, 1) = 1, so skin 0. The empty check comes first because size() - 1 would
        // wrap around on an unsigned zero.
        const int index = _skins.empty() ? -1 : _skins[std::min(i, _skins.size() - 1)];
        const auto& runtime = slot->Skins();
        if (index < 0 || static_cast<size_t>(index) >= runtime.size()) {
            platform::Log::Error("[FurnitureSkinGroup] The group " + Name() + " names skin " + std::to_string(index) + " of " +
                                     slot->Name() + ", which has " + std::to_string(runtime.size()) + " skins.",
                                 Name());
            continue;
        }
        skins.push_back(runtime[static_cast<size_t>(index)]);
    }
    if (complete) {
        _runtimeSkins = skins;
        _skinsResolved = true;
    }
    return skins;
}

Data::PurchaseData& FurnitureSkinGroup::PurchaseData() {
    double price = 0;
    CurrencyType currency = CurrencyType::SoftCurrency;
    for (FurnitureSkinData* skin : GetSkins()) {
        price = std::max(price, skin->PurchaseData().Price());
        // Overwritten on each pass, so price and currency can come from different skins.
        currency = skin->PurchaseData().CurrencyType();
    }
    _purchaseData = Data::PurchaseData(price, currency);
    return _purchaseData;
}

Data::ReputationData& FurnitureSkinGroup::ReputationData() {
    Data::ReputationData sum;
    for (FurnitureSkinData* skin : GetSkins()) AddReputationEffects(sum, skin->ReputationData());
    _reputationData = sum;
    return _reputationData;
}

Data::UnlockData& FurnitureSkinGroup::UnlockData() {
    bool owned = true;
    double needed = 0;
    AvailableStatus status = AvailableStatus::Available;
    for (FurnitureSkinData* skin : GetSkins()) {
        Data::UnlockData& u = skin->UnlockData();
        owned = owned && u.IsUnlocked();
        needed = std::max(needed, u.ReputationNeeded());
        // Relies on the declared order of AvailableStatus, where JustDiscovered sorts below
        // Available.
        status = std::min(status, u.Status());
    }
    _unlockData.SetReputationNeeded(needed);
    _unlockData.SetStatus(status);
    // The guard unlocks the group's record once, however often the state is read; nothing here
    // locks it again.
    if (owned && !_unlockData.IsUnlocked()) _unlockData.SetUnlocked();
    return _unlockData;
}

void FurnitureSkinGroup::SetUnlocked() {
    for (FurnitureSkinData* skin : GetSkins())
        if (auto* slot = dynamic_cast<FurnitureData*>(skin->Owner())) slot->SetCurrentSkin(skin);
    _unlockData.SetStatus(AvailableStatus::Available);
    _unlockData.SetUnlocked();
}

Data::UseData& FurnitureSkinGroup::GetUseData(bool notify) {
    bool inUse = true;
    // Starting from true, a group without skins counts as in use.
    for (FurnitureSkinData* skin : GetSkins()) inUse = inUse && skin->UseData().IsInUse();
    _useData.SetUsing(inUse, notify);
    return _useData;
}

void FurnitureSkinGroup::SetUsing(bool, bool) {
    for (FurnitureSkinData* skin : GetSkins())
        if (auto* slot = dynamic_cast<FurnitureData*>(skin->Owner())) slot->SetCurrentSkin(skin);
    _useData.SetUsing(true, true);
}

double FurnitureSkinGroup::GetRemainingReputation() {
    double sum = 0;
    for (FurnitureSkinData* skin : GetSkins())
        if (!skin->UnlockData().IsUnlocked()) sum += skin->ReputationData().ReputationIncrease();
    return sum;
}

void FurnitureSkinGroup::Initialize() {
    if (_initialized) return;  // a group listed by two bundles follows its skins once
    const std::vector<FurnitureSkinData*> skins = GetSkins();
    // Leaving _initialized false here is what lets the later call get past the first check.
    if (!_skinsResolved) return;  // a slot is not initialized yet (logged): a later call follows the skins
    _initialized = true;
    for (FurnitureSkinData* skin : skins) {
        // The callback captures this, so the subscriptions must not outlive the group; _listeners
        // holds them.
        _listeners.Add(skin->UseData().SubscribeSilently([this](Data::UseData&) { GetUseData(true); }));
        Data::UnlockData& u = skin->UnlockData();
        // Called for its side effect: the fold updates _unlockData, which raises the group's own
        // events.
        _listeners.Listen(u.UnlockStateChanged, [this](Data::UnlockData&) { UnlockData(); });
        _listeners.Listen(u.AvailableStatusChanged, [this](Data::UnlockData&) { UnlockData(); });
    }
}

void FurnitureSkinGroup::SetBundle(IapProduct* product) {
    for (FurnitureSkinData* skin : GetSkins()) skin->SetBundle(product);
}

void FurnitureSkinGroup::Read(const platform::AssetReader& r) {
    r.ReadRecord("_nameData", [this](const platform::AssetReader& n) { _nameData.Read(n); });
    r.ReadRecord("_drawableData", [this](const platform::AssetReader& d) { _drawableData.Read(d); });
    r.ReadRecord("_useData", [this](const platform::AssetReader& u) { _useData.Read(u); });
    r.ReadRecord("_unlockData", [this](const platform::AssetReader& u) { _unlockData.Read(u); });
    // Read straight into the member and not through SetBundle, which would hand the product to the
    // skins.
    r.ReadAsset("_bundle", _bundle);
    r.ReadAssets("_furnitures", _furnitures);
    r.Read("_skins", _skins);
}

}  // namespace Fennmoor::Nookhaven
