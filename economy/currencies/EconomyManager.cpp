/*
 * Keeps the player's currencies and reputation and works out what follows from them: rush prices,
 * product availability and extra income. The three wallets live in save variables reached through
 * Wallet, and SetWallet is where they are written and their events raised. Reputation is not read
 * from a wallet: Start sums it from the unlocked products, and gains that come earlier wait in
 * _pendingReputation. SpendCurrency checks type, price and funds and then takes the amount through
 * AddCurrency. When AddCurrency changes reputation, the catalogs are walked again to lock or
 * discover products.
 */
#include "economy/currencies/EconomyManager.h"

#include "economy/daily/DailyRewardsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "economy/characters/CharacterData.h"
#include "economy/currencies/IAmountDisplay.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/CatalogWalk.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/UnlockData.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Convert.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/ParticleController.h"
#include "shell/view/PoolManager.h"

namespace Fennmoor::Nookhaven {
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;
using Data::AvailableStatus;

NH_REGISTER_COMPONENT(EconomyManager);

namespace {
// A static inside a function is created on the first call, so a source may be set even during
// static initialization in another translation unit. The source is empty until someone sets it,
// and callers have to test it before calling.
std::function<double()>& StaffCostSource() {
    static std::function<double()> source;
    return source;
}

std::function<double(const std::string&)>& TipsSource() {
    static std::function<double(const std::string&)> source;
    return source;
}

void PlaySound(const char* name) {
    if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByNameAndFolder("SFX", name);
}
}  // namespace

void EconomyManager::SetStaffCostSource(std::function<double()> source) { StaffCostSource() = std::move(source); }

void EconomyManager::SetTipsPerMinuteSource(std::function<double(const std::string&)> source) {
    TipsSource() = std::move(source);
}

double EconomyManager::TipsPerMinute() {
    // Tested before Instance() is used, so without a source the answer is 0 and no manager is
    // needed. The result is rounded to a whole number, with halves going to the even neighbour
    // (2.5 gives 2); TipsPerMinuteOf returns the unrounded figure.
    if (!TipsSource()) return 0;
    return platform::RoundHalfEven(TipsPerMinuteOf(Instance()->_tipsCounterName));
}

double EconomyManager::TipsPerMinuteOf(const std::string& counterId) { return TipsSource() ? TipsSource()(counterId) : 0; }

// ---- wallets ----

// The wallet variables are looked up on each use: a restored backup or a reloaded save replaces the
// definitions, and a kept pointer would outlive them.
VariableBase* EconomyManager::Wallet(CurrencyType type) {
    const std::string* address = type == CurrencyType::SoftCurrency ? &_softCurrencyVar
                                 : type == CurrencyType::HardCurrency ? &_hardCurrencyVar
                                 : type == CurrencyType::AdTicket     ? &_adTicketVar
                                                                      : nullptr;
    // Types without a wallet variable, Reputation among them, end here with null and no log line.
    // An address that leads to no variable is logged, because that is an error in the data.
    if (!address) return nullptr;
    // Soft currency uses slot 0, hard currency slot 1 and ad tickets slot 2, so each address is
    // always looked up through the same slot.
    VariableBase* v = _wallets[type == CurrencyType::SoftCurrency ? 0 : type == CurrencyType::HardCurrency ? 1 : 2].Find(*address);
    if (!v) platform::Log::Error("[EconomyManager] The wallet variable \"" + *address + "\" is not defined.");
    return v;
}

platform::Event<double>* EconomyManager::WalletEvent(CurrencyType type) {
    switch (type) {
        case CurrencyType::SoftCurrency: return &SoftCurrencyChanged;
        case CurrencyType::HardCurrency: return &HardCurrencyChanged;
        case CurrencyType::AdTicket: return &AdTicketChanged;
        default: return nullptr;
    }
}

// An empty result means that there is no such wallet, which differs from holding 0:
// HasEnoughCurrency refuses even a price of 0 then. The three getters below turn it into 0 for
// display.
std::optional<double> EconomyManager::Held(CurrencyType type) {
    if (type == CurrencyType::Reputation) return Reputation();
    VariableBase* v = Wallet(type);
    if (!v) return std::nullopt;
    return v->GetValue<double>();
}

double EconomyManager::SoftCurrency() { return Held(CurrencyType::SoftCurrency).value_or(0); }
double EconomyManager::HardCurrency() { return Held(CurrencyType::HardCurrency).value_or(0); }
double EconomyManager::AdTicket() { return Held(CurrencyType::AdTicket).value_or(0); }

// The new listener is handed the current amount at once and need not wait for a change. An
// undefined wallet is reported as 0.
platform::EventHandle EconomyManager::SubscribeSoftCurrencyChanged(Listener l) {
    return SoftCurrencyChanged.SubscribeAndCall(std::move(l), SoftCurrency());
}
platform::EventHandle EconomyManager::SubscribeHardCurrencyChanged(Listener l) {
    return HardCurrencyChanged.SubscribeAndCall(std::move(l), HardCurrency());
}
platform::EventHandle EconomyManager::SubscribeAdTicketChanged(Listener l) {
    return AdTicketChanged.SubscribeAndCall(std::move(l), AdTicket());
}
platform::EventHandle EconomyManager::SubscribeReputationChanged(Listener l) {
    // Before Start has summed the reputation there is no value to hand over, so the listener is
    // only registered and hears the next change.
    if (!_reputationLoaded) return ReputationChanged.Subscribe(std::move(l));
    return ReputationChanged.SubscribeAndCall(std::move(l), _reputation);
}

void EconomyManager::SetWallet(CurrencyType type, double value) {
    VariableBase* v = Wallet(type);
    // Writing the value already held does nothing, so no event is raised without a change.
    if (!v || v->GetValue<double>() == value) return;
    // The value is stored before the events, so a listener that reads the wallet sees the new
    // amount. The currency's own event comes first; CurrencyChanged then carries the amount but
    // not its type.
    v->SetValue(value);
    if (auto* e = WalletEvent(type)) e->Raise(value);
    CurrencyChanged.Raise(value);
}

void EconomyManager::ClampStoredWallets() {
    for (CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency, CurrencyType::AdTicket}) {
        VariableBase* v = Wallet(type);
        // Undefined wallets and variables that are not saved are passed over; only a stored amount
        // can need the repair.
        if (!v || !v->saved()) continue;
        const double held = v->GetValue<double>();
        if (held >= 0) continue;
        // The loaded save is put aside before SetWallet changes the value, so a wallet of -50,
        // say, can still be looked up after it has become 0.
        const auto aside = SaveManager::KeepLoadedSaveAside();
        platform::Log::Warning("[EconomyManager] The stored wallet \"" + v->FullPath() + "\" holds " + platform::ToString(held) +
                               ", below zero; it is set to 0" +
                               (aside ? " and the stored save was kept as \"" + *aside + "\"" : std::string()) + ".");
        SetWallet(type, 0);
    }
}

void EconomyManager::SetReputation(double value) {
    if (value == Reputation()) return;
    _reputation = value;
    // The value and the flag are set before the events. A listener that adds reputation in turn is
    // then served directly instead of landing in _pendingReputation.
    _reputationLoaded = true;
    ReputationChanged.Raise(value);
    CurrencyChanged.Raise(value);
    // The progression hears of the new value after the listeners of both events.
    _progressionData.SetCurrentProgress(value);
}

// ---- money ----

void EconomyManager::AddCurrency(double amount, CurrencyType type) {
    // Amounts are rounded to whole numbers, halves to the even neighbour: 2.5 adds 2 and 3.5 adds
    // 4. A negative amount is allowed here, since SpendCurrency takes money this way, and this
    // method does not check the funds.
    const double a = platform::RoundHalfEven(amount);
    switch (type) {
        case CurrencyType::SoftCurrency:
        case CurrencyType::HardCurrency:
        case CurrencyType::AdTicket:
            // An undefined wallet has already been logged by Wallet, and the amount is then
            // dropped.
            if (auto held = Held(type)) SetWallet(type, a + *held);
            return;
        case CurrencyType::Reputation:
            if (!_reputationLoaded) {
                // Start adds the waiting amount on top of the sum. Applied now, it would be
                // overwritten, because Start sets the reputation to that sum.
                _pendingReputation += a;
                return;
            }
            SetReputation(a + _reputation);
            // _reputation already holds the new value, so subtracting the gain gives the old one.
            // With 90 held and 30 gained, the call compares 90 with 120.
            UpdateStatusAvailability(_reputation - a);
            return;
        default: platform::Log::Error("Type not supported");
    }
}

namespace {
// A price the economy takes: a negative one would pay the buyer (a content error, logged at load).
bool IsPrice(double amount) { return std::isfinite(amount) && amount >= 0; }
}  // namespace

bool EconomyManager::HasEnoughCurrency(double amount, CurrencyType type) {
    if (type != CurrencyType::StaffCost && !IsPrice(amount)) return false;
    // A staff price ignores `amount`: the cost comes from the source and is compared with the hard
    // currency held. That is why the price check above leaves this type out.
    if (type == CurrencyType::StaffCost) {
        if (!StaffCostSource()) {
            platform::Log::Error("[EconomyManager] No staff team tells the staff cost; a staff price cannot be paid.");
            return false;
        }
        return HardCurrency() >= StaffCostSource()();
    }
    // Exactly enough is enough: 50 held pays a price of 50.
    auto held = Held(type);
    return held && amount <= *held;
}

double EconomyManager::GetMissingAmount(double amount, CurrencyType type) {
    // With 20 held, a price of 50 gives 30; with 60 held it gives -10, so a caller must expect
    // negative results. A type that holds nothing gives 0, whatever the amount.
    auto held = Held(type);
    return held ? amount - *held : 0;
}

bool EconomyManager::SpendCurrency(double amount, CurrencyType type) {
    // Only types with a held amount can be spent. StaffCost can be checked with HasEnoughCurrency
    // but is refused here.
    const bool hasAmount = type == CurrencyType::SoftCurrency || type == CurrencyType::HardCurrency ||
                           type == CurrencyType::AdTicket || type == CurrencyType::Reputation;
    if (!hasAmount) {
        // Nothing could be taken, so the purchase must not go through.
        platform::Log::Error("Type not supported");
        return false;
    }
    // Checked apart from the funds, so that a broken price is logged as an error and not announced
    // as a lack of money. A negative one would otherwise add to the wallet in the subtraction
    // below.
    if (!IsPrice(amount)) {
        platform::Log::Error("[EconomyManager] The price " + platform::ToString(amount) +
                             " is not a finite amount of 0 or more; nothing was bought.");
        return false;
    }
    if (!HasEnoughCurrency(amount, type)) {
        // PurchaseFailed is published for missing funds only; an unsupported type or a bad price
        // ends with a log line and false.
        Patterns::EventBus::EventBus::Instance().PublishEvent(this, PurchaseFailed{type, amount});
        return false;
    }
    // Taking is adding a negative amount, so spending raises the same events as a gain.
    AddCurrency(-amount, type);
    switch (type) {
        case CurrencyType::AdTicket: PlaySound("adTicketSpent"); break;
        case CurrencyType::HardCurrency: PlaySound("hardCurrencySpent_SFX"); break;
        case CurrencyType::SoftCurrency: PlaySound("softCurrencySpent_SFX"); break;
        default: platform::Log::Error("Type not supported");
    }
    return true;
}

void EconomyManager::AddCurrencyFromParticles(double amount, platform::Vector3 position, CurrencyType type, bool displayText) {
    // The amount is shown at once, while the wallet changes only when `arrive` runs. The 0.6 is
    // passed as a float together with a callback that fills in the number on the spawned object.
    if (displayText && _amountPrefab) {
        PoolManager::Instance()->SpawnTemporalObject({position.x, position.y}, _amountPrefab->Name(), _amountPrefab.Get(), 0.6f,
                                                     [amount](platform::GameObject* shown) {
                                                         if (auto* display = shown->GetComponentInChildren<IAmountDisplay>(true))
                                                             display->SetAmount(amount);
                                                     });
    }
    // Amount and type are copied, and the manager is fetched when the callback runs. It may run
    // after this method has returned, so it must not refer to the parameters here.
    auto arrive = [amount, type] {
        EconomyManager::Instance()->AddCurrency(amount, type);
        if (type == CurrencyType::SoftCurrency) PlaySound("softCurrencyReceived_SFX");
        else if (type == CurrencyType::HardCurrency) PlaySound("hardCurrencyReceived_SFX");
        else platform::Log::Error("currency type not added");
    };
    auto* particles = Vuvod::ParticleController();
    if (!particles) {
        arrive();  // nothing to fly: the amount is not lost
        return;
    }
    using Target = Brackenfold::Particles::ParticleController::eParticleTarget;
    // A sprite list that is too short gives null instead of a read past its end. Entry 0 is used
    // for soft currency and entry 1 for hard currency.
    auto sprite = [particles](size_t i) -> platform::Sprite* {
        return i < particles->ParticleSprites.size() ? particles->ParticleSprites[i] : nullptr;
    };
    if (type == CurrencyType::HardCurrency) particles->SpawnParticle(position, sprite(1), Target::gems, arrive);
    else if (type == CurrencyType::SoftCurrency) particles->SpawnParticle(position, sprite(0), Target::coins, arrive);
    else particles->SpawnParticle(position, nullptr, Target::coins, arrive);
}

// ---- derived figures ----

double EconomyManager::CalculateRushCost(double remainingTime) const {
    // The curve gives the price for the seconds left, and the result is rounded to a whole number.
    // With a curve of 0.25 per second, 80 s cost 20 and 10 s cost 2, since 2.5 rounds to the even
    // 2.
    return platform::RoundHalfEven(_rushCostCurve.Evaluate(static_cast<float>(remainingTime)));
}

platform::Sprite* EconomyManager::GetCurrencyIcon(CurrencyType currency) const {
    // The numbers are positions in the _currencyIcons list of the scene data: soft, hard,
    // reputation, ad ticket. They differ from the wallet slots, where ad tickets come third. -1
    // stands for a type without an icon.
    int index = -1;
    switch (currency) {
        case CurrencyType::SoftCurrency: index = 0; break;
        case CurrencyType::HardCurrency: index = 1; break;
        case CurrencyType::Reputation: index = 2; break;
        case CurrencyType::AdTicket: index = 3; break;
        default: break;
    }
    // The negative index is tested first, because converting -1 to size_t would give a huge
    // number. An empty entry counts as a missing icon too.
    if (index < 0 || static_cast<size_t>(index) >= _currencyIcons.size() || !_currencyIcons[static_cast<size_t>(index)]) {
        platform::Log::Error("[EconomyManager] There is no icon for the currency " +
                             std::to_string(static_cast<int>(currency)) + ".");
        return nullptr;
    }
    return _currencyIcons[static_cast<size_t>(index)].Get();
}

const RewardData* EconomyManager::GetRewardByLevel(int level) const {
    // This has to come before the clamp: with an empty list the upper limit would be -1, below the
    // lower one, and std::clamp is undefined then.
    if (_rewards.empty()) {
        platform::Log::Error("[EconomyManager] The level reward list is empty.");
        return nullptr;
    }
    // Levels count from 1 and the list from 0. With five rewards, level 1 gives the first, level 9
    // gives the fifth and level 0 gives the first again.
    const int index = std::clamp(level - 1, 0, static_cast<int>(_rewards.size()) - 1);
    return &_rewards[static_cast<size_t>(index)];
}

// ---- the inn's products ----

namespace {
// The items of a catalog (none for a missing one); an empty entry is logged and left out.
std::vector<ICatalogable*> ItemsOf(ProductsCatalogData* catalog, const std::string& where) {
    // Returns a plain list without null entries, so the walks below can use each item without a
    // test. `where` serves only the log line.
    std::vector<ICatalogable*> items;
    if (!catalog) return items;
    for (ICatalogable* item : catalog->Products()) {
        if (item) items.push_back(item);
        else platform::Log::Error("[EconomyManager] An empty entry in the catalog " + catalog->Name() + " of " + where + " is skipped.");
    }
    return items;
}

// A missing group gives an empty list, so each walk over the zones simply does nothing until zones
// are set.
std::vector<ZoneData*> ZonesOf(ZonesGroup* group) {
    std::vector<ZoneData*> zones;
    if (!group) return zones;
    for (ZoneData* zone : group->Zones())
        if (zone) zones.push_back(zone);
    return zones;
}
}  // namespace

void EconomyManager::SetZones(ZonesGroup* zones) { _zones = zones; }
void EconomyManager::SetGuests(CatalogGroup* guests) { _guests = guests; }

// The shared walk behind the starting availability and its later updates. Each zone comes before
// its own skins, recipes and workers, and the guests follow after the last zone. `kind` tells the
// visitor which rule applies, and locked products are visited as well.
void EconomyManager::ForEachReputationProduct(const std::function<void(IUnlockable&, ProductKind)>& visit) {
    // Workers and guests are both groups of catalogs, so one lambda serves the two. Items that
    // cannot be unlocked are passed over.
    auto characters = [&visit](IProductCatalogGroup* group, ProductKind kind, const std::string& where) {
        if (!group) return;
        for (ProductsCatalogData* catalog : group->Catalogs()) {
            if (!catalog) continue;
            for (ICatalogable* item : ItemsOf(catalog, where))
                if (auto* unlockable = dynamic_cast<IUnlockable*>(item)) visit(*unlockable, kind);
        }
    };
    for (ZoneData* zone : ZonesOf(_zones.Get())) {
        visit(*zone, ProductKind::Zone);
        // Every skin of every slot, locked slots included.
        ForEachFurniture(
            ItemsOf(zone->FurnitureCatalog(), zone->Name()),
            [&visit](FurnitureData& slot) {
                for (FurnitureSkinData* skin : slot.Skins()) visit(*skin, ProductKind::Product);
            },
            zone->Name(), zone->FurnitureCatalog());
        for (ICatalogable* item : ItemsOf(zone->FoodServiceCatalog(), zone->Name()))
            if (auto* recipe = dynamic_cast<IUnlockable*>(item)) visit(*recipe, ProductKind::Product);
        characters(zone->WorkersCatalog(), ProductKind::Product, zone->Name());
    }
    characters(_guests.Get(), ProductKind::Guest, "the guests");
}

// The reputation is rebuilt from what is unlocked. In an unlocked slot whose skins give 10 and 15,
// with only the first skin unlocked, 10 is added; a locked slot adds nothing even if its skins are
// unlocked. Recipes count when they are unlocked and also give reputation.
double EconomyManager::SumReputation() {
    double sum = 0;
    for (ZoneData* zone : ZonesOf(_zones.Get())) {
        ForEachFurniture(
            ItemsOf(zone->FurnitureCatalog(), zone->Name()),
            [&sum](FurnitureData& slot) {
                if (!slot.UnlockData().IsUnlocked()) return;
                for (FurnitureSkinData* skin : slot.Skins())
                    if (skin->UnlockData().IsUnlocked()) sum += skin->ReputationData().ReputationIncrease();
            },
            zone->Name(), zone->FurnitureCatalog());
        for (ICatalogable* item : ItemsOf(zone->FoodServiceCatalog(), zone->Name())) {
            auto* recipe = dynamic_cast<IUnlockable*>(item);
            auto* reputation = dynamic_cast<IReputationIncreaser*>(item);
            if (recipe && reputation && recipe->UnlockData().IsUnlocked()) sum += reputation->ReputationData().ReputationIncrease();
        }
    }
    return sum;
}

// A locked zone that reputation already reaches starts JustDiscovered, while a skin, recipe or character in
// the same case starts Available: zones are announced when first seen, products are simply on offer.
void EconomyManager::SetStartAvailability(double reputation) {
    ForEachReputationProduct([reputation](IUnlockable& product, ProductKind kind) {
        Data::UnlockData& u = product.UnlockData();
        if (kind == ProductKind::Zone) {
            // An unlocked zone stays Available even when the reputation is below its need. For the
            // other products the reputation alone decides. Reaching the need exactly counts in
            // both branches: a need of 100 is met at 100.
            u.SetStatus(u.IsUnlocked() ? AvailableStatus::Available
                        : u.ReputationNeeded() > reputation ? AvailableStatus::Locked
                                                             : AvailableStatus::JustDiscovered);
        } else {
            u.SetStatus(reputation < u.ReputationNeeded() ? AvailableStatus::Locked : AvailableStatus::Available);
        }
    });
}

double EconomyManager::CurrentExtraIncome() {
    double income = 0;
    for (ZoneData* zone : ZonesOf(_zones.Get())) {
        // Only zones that are unlocked and have a furniture catalog bring extra income.
        if (!zone->UnlockData().IsUnlocked() || !zone->FurnitureCatalog()) continue;
        ForEachFurniture(
            ItemsOf(zone->FurnitureCatalog(), zone->Name()),
            [&income](FurnitureData& slot) {
                // The current skin only decides whether the slot counts. Once it does, every
                // unlocked skin of the slot adds its income, not just the one in use.
                if (!slot.CurrentSkin()) return;
                for (FurnitureSkinData* skin : slot.Skins())
                    if (skin->UnlockData().IsUnlocked()) income += skin->ReputationData().ExtraIncome();
            },
            zone->Name(), zone->FurnitureCatalog());
    }
    return income;
}

void EconomyManager::TestCurrentExtraIncome() { platform::Log::Info("Extra income " + platform::ToString(CurrentExtraIncome())); }

// ---- availability ----

void EconomyManager::UpdateStatusAvailability(double previousAmount) {
    const double current = Reputation();
    ForEachReputationProduct([previousAmount, current](IUnlockable& u, ProductKind kind) {
        // Guests that need no reputation are left out, so a change of reputation never touches
        // their status.
        if (kind == ProductKind::Guest && !(u.UnlockData().ReputationNeeded() > 0)) return;
        SetUnlockableDiscovered(u, previousAmount, current);
    });
}

// Moves a product only when the change crosses its need. With a need of 100, going from 90 to 120
// turns Locked into JustDiscovered, and going from 120 to 150 changes nothing. Falling to 80 locks
// it again, whatever status it had.
void EconomyManager::SetUnlockableDiscovered(IUnlockable& unlockable, double previousAmount, double currentAmount) {
    Data::UnlockData& u = unlockable.UnlockData();
    const double needed = u.ReputationNeeded();
    if (u.Status() != AvailableStatus::Locked) {
        if (currentAmount < needed) u.SetStatus(AvailableStatus::Locked);
    } else if (previousAmount < needed && currentAmount >= needed) {
        u.SetStatus(AvailableStatus::JustDiscovered);
    }
}

// ---- start-up ----

void EconomyManager::ApplyUnappliedRewards() {
    // Leaves early because GetRewardByLevel would log an error for each level of an empty list.
    if (_rewards.empty()) return;
    for (int level = 1; level <= _progressionData.CurrentLevel(); ++level)
        if (const RewardData* reward = GetRewardByLevel(level)) RewardsManager::Instance()->ClaimReward(*reward, {0, 0}, false, 1);
}

void EconomyManager::Start() {
    // Runs before the rewards further down can add to a wallet, so gains are not swallowed by a
    // negative stored amount.
    ClampStoredWallets();
    // A bellboy still locked after more daily claims than his price in days: the daily rewards should
    // have handed him over.
    if (_bellBoy && !_bellBoy->UnlockData().IsUnlocked() && _dailyRewards &&
        _bellBoy->PurchaseData().Price() - 1 < _dailyRewards->GetCurrentDay())
        platform::Log::Error("Should give reward");
    // The sum is taken once; a reputation that is already loaded is left as it is.
    if (_reputationLoaded) return;
    const double sum = SumReputation();
    // The starting statuses are set straight from the sum, without the threshold crossing that
    // later changes need. The progression is initialized before SetReputation, which reports
    // progress to it.
    SetStartAvailability(sum);
    _progressionData.Initialize(sum);
    SetReputation(sum);
    // SetReputation returns early when the sum equals the value already held, such as 0 with
    // nothing unlocked. Without this line the flag would then stay false and later gains would
    // keep piling up in _pendingReputation.
    _reputationLoaded = true;
    ApplyUnappliedRewards();
    // Gains that arrived before the sum (a reward landing during start-up) count on top of it.
    if (_pendingReputation != 0) {
        // The waiting amount is cleared before it is added. Going through AddCurrency lets it
        // discover products: a sum of 80 with 30 waiting crosses a need of 100.
        const double pending = std::exchange(_pendingReputation, 0);
        AddCurrency(pending, CurrencyType::Reputation);
    }
}

void EconomyManager::Deserialize(platform::SceneReader& r) {
    SceneSingleton::Deserialize(r);
    r.Read("_softCurrencyVar", _softCurrencyVar);
    r.Read("_hardCurrencyVar", _hardCurrencyVar);
    r.Read("_adTicketVar", _adTicketVar);
    r.Read("_tipsCounterName", _tipsCounterName);
    r.ReadAsset("_amountPrefab", _amountPrefab);
    r.ReadRecord("_progressionData", [this](platform::SceneReader& p) { _progressionData.Read(p); });
    if (const nlohmann::json* rewards = r.Raw("_rewards"); rewards && rewards->is_array()) {
        // The old list is cleared first, so reading the data again does not append to it. Entries
        // that are not objects are skipped, and levels count the entries that were kept.
        _rewards.clear();
        for (const nlohmann::json& reward : *rewards)
            if (reward.is_object()) _rewards.emplace_back().Read(platform::AssetReader(reward, nullptr));
    }
    platform::ReadSprites(r, "_currencyIcons", _currencyIcons);
    platform::ReadCurve(r, "_rushCostCurve", _rushCostCurve);
    r.ReadAsset("_zones", _zones);
    r.ReadAsset("_guests", _guests);
    r.ReadAsset("_bellBoy", _bellBoy);
    r.ReadAsset("_dailyRewards", _dailyRewards);
}

}  // namespace Fennmoor::Nookhaven
