/*
 * Keeps a tip jar's amount in a saved variable, caps what is added to it and turns it into a
 * currency reward on a claim. A static registry, filled in Awake and cleared of the counter in
 * OnDestroy, leads from a furniture name to the live counter, and from there to its calculator for
 * the economy's rate. AddTips and ClaimTips both write through SetTips, which stores the value
 * before it tells the listeners. Rate queries give 0 until the calculator has set itself on the
 * counter.
 */
#include "economy/tips/TipsCounter.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <unordered_map>

#include "core/save/SaveManager.h"
#include "economy/Install.h"
#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/tips/TipsCalculator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace Fennmoor::Nookhaven {
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;

NH_REGISTER_COMPONENT(TipsCounter);

namespace {
// The map is a function static and so outlives a single world, which is why the world setup clears
// it. It holds Refs, so an entry whose counter is gone reads as null.
std::unordered_map<std::string, platform::Ref<TipsCounter>>& Registry() {
    static std::unordered_map<std::string, platform::Ref<TipsCounter>> counters;
    return counters;
}

// A fraction authored as a float (0.2) taken at its written decimal value, so that 20 % of 15 tips is 3
// and not a hair above it.
double DecimalFraction(float value) {
    // Widening 0.2f to double gives about 0.20000000298, and 15 times that rounds up to 4. The
    // shortest round-trip text is "0.2", which parses to the double nearest 0.2 and gives 3.
    const std::string text = platform::ToString(value, "R");
    // Starts at the widened float, because from_chars leaves its output alone when parsing fails.
    double parsed = value;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return parsed;
}

// The whole tips a bonus adds: the product rounded up, ignoring the last bits of binary noise.
double BonusTips(double fraction, double tips) {
    const double product = fraction * tips;
    // The tolerance is a billionth of the product, and at least 1e-9. A product of 1.5 still gives
    // 2, while 3.0000000000000004 gives 3. It is too small to hide the error of a widened float,
    // so the fraction has to pass through DecimalFraction first.
    return std::ceil(product - 1e-9 * std::max(1.0, std::abs(product)));
}

}  // namespace

// Each world starts with an empty registry, and the economy manager reads the tips per minute through it.
void InstallTipsCounters() {
    platform::Engine::RegisterWorldSetup("TipsCounter", [](platform::Engine&) {
        Registry().clear();
        EconomyManager::SetTipsPerMinuteSource([](const std::string& id) {
            TipsCounter* counter = TipsCounter::GetCounter(id);
            TipsCalculator* calculator = counter ? counter->TipsCalculator() : nullptr;
            return calculator ? calculator->GetTipsPerMinute() : 0.0;
        });
    });
}

// ---- the registry ----

void TipsCounter::RegisterCounter(const std::string& id, TipsCounter* counter) {
    // try_emplace leaves an existing entry untouched, so a second live counter with the same id is
    // silently turned away.
    auto [it, added] = Registry().try_emplace(id, counter);
    if (!added && !it->second.Get()) it->second = counter;  // the place of a destroyed counter is free
}

TipsCounter* TipsCounter::GetCounter(const std::string& id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second.Get();
}

// ---- tips ----

VariableBase* TipsCounter::Save() {
    VariableBase* v = SaveManager::GetPersistentVariableBase(_tipsCounterVar);
    // Tips and SetTips come through here on every call; the flag limits the error to one line per
    // counter.
    if (!v && !_reportedMissingSave) {
        _reportedMissingSave = true;
        platform::Log::Error("[TipsCounter] The tips variable \"" + _tipsCounterVar + "\" of " + _registeredId +
                             " is not defined; the counter holds nothing.");
    }
    return v;
}

double TipsCounter::Tips() {
    VariableBase* v = Save();
    if (!v) return 0;
    try {
        return v->GetValue<double>();
    } catch (const std::exception& e) {
        platform::Log::Error("[TipsCounter] The tips of " + _registeredId + " do not read (" + e.what() + "); they count as 0.");
        return 0;
    }
}

void TipsCounter::SetTips(double value) {
    // With the variable missing Tips() reads 0, so a write of 0 ends here and any other value ends
    // at the null check below. Either way no listener hears of an amount that was not stored.
    if (Tips() == value) return;
    VariableBase* v = Save();
    if (!v) return;
    v->SetValue(value);
    _tipsCountChanged.Raise(value);
}

double TipsCounter::TipsCapacity() {
    double capacity = 0;
    // Without furniture or an owned skin the capacity is 0, and AddTips then holds the counter at
    // 0.
    if (FurnitureData* furniture = _counter.Get())
        for (FurnitureSkinData* skin : furniture->Skins())
            if (skin->UnlockData().IsUnlocked()) capacity += skin->ReputationData().StorageAmount();
    return capacity;
}

void TipsCounter::AddTips(double amount) {
    // The cap applies to the sum, not to the addition: 364 tips plus 400 with a capacity of 700
    // leaves 700, and the other 64 are lost.
    double tips = Tips() + amount;
    const double capacity = TipsCapacity();
    if (capacity < tips) tips = capacity;
    SetTips(tips);
}

void TipsCounter::ClaimTips(platform::Vector2 position, int multiplier) {
    const double tips = Tips();
    // Written as a negation so that a NaN amount is turned away as well.
    if (!(tips > 0)) return;
    if (multiplier < 1) {
        // Nothing would be paid, and the tips would be gone: they stay for a sound claim.
        platform::Log::Error("[TipsCounter] A claim of " + _registeredId + " with the multiplier " + std::to_string(multiplier) +
                             " pays nothing; the tips are kept.");
        return;
    }
    // Stays 0 without a bellboy, with one not in use, or when the current level has no data.
    double bonus = 0;
    CharacterData* bellboy = _bellboy.Get();
    if (bellboy && bellboy->UseData().IsInUse()) {
        if (Data::UpgradeProgressionData* level = bellboy->UpgradeData().GetCurrentLevelData())
            bonus = DecimalFraction(level->SkillData().Percentage());
        // Counted after the percentage is read, so the claim uses the level held before it. A
        // level without data still gains progress.
        bellboy->UpgradeData().SetCurrentProgress(bellboy->UpgradeData().CurrentProgress() + 1);
    }
    // The bonus is rounded up before the multiplier applies: 15 tips at 10 % and times 2 give (15
    // + 2) * 2 = 34, not 33.
    const double amount = (tips + BonusTips(bonus, tips)) * multiplier;
    RewardsManager::Instance()->ClaimReward(amount, CurrencyType::SoftCurrency, position, 1);
    // Emptied only after the reward call has returned, so an exception from it leaves the tips
    // stored.
    SetTips(0);
}

platform::EventHandle TipsCounter::SubscribeTipsCountChanged(Listener listener) {
    return _tipsCountChanged.SubscribeAndCall(std::move(listener), Tips());
}

// ---- lifecycle ----

void TipsCounter::Awake() {
    FurnitureData* furniture = _counter.Get();
    if (!furniture) {
        platform::Log::Error("[TipsCounter] The counter on " + gameObject()->Name() + " names no furniture; it is not registered.");
        return;
    }
    // Remembered even when the registry refuses the counter because the name is taken; OnDestroy
    // therefore has to check whose entry it finds.
    _registeredId = furniture->Name();
    RegisterCounter(_registeredId, this);
}

// Called only for its side effect: a missing variable is logged at the start and not at the first
// read.
void TipsCounter::Start() { Save(); }

void TipsCounter::OnDestroy() {
    if (_registeredId.empty()) return;  // never registered
    auto it = Registry().find(_registeredId);
    // Erases the entry only if it is this counter's or already dead. Without the comparison,
    // destroying a refused duplicate would unregister the live first counter.
    if (it != Registry().end() && (it->second.Get() == this || !it->second.Get())) Registry().erase(it);
}

void TipsCounter::Deserialize(platform::SceneReader& r) {
    r.Read("_tipsCounterVar", _tipsCounterVar);
    r.ReadAsset("_counter", _counter);
    r.ReadAsset("_bellboy", _bellboy);
    r.Read("_adType", _adType);
}

}  // namespace Fennmoor::Nookhaven
