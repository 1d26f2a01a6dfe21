/*
 * Pays tips to the counters for the time since the last tick. Start gives the counters a link to
 * this calculator and begins a routine that ticks at first and then after each pause of
 * _updateRate seconds of real time. A tick multiplies the rate of the unlocked furniture by the
 * minutes since the stored time, which lives in a save variable, and moves that time on.
 */
#include "economy/tips/TipsCalculator.h"

#include <exception>

#include "core/save/SaveManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/tips/TipsCounter.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Convert.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;

NH_REGISTER_COMPONENT(TipsCalculator);

// Every owned skin counts, not only the one shown.
double TipsCalculator::GetTipsPerMinute() {
    double sum = 0;
    for (ZoneData* zone : _zones) {
        if (!zone) continue;
        for (FurnitureData* slot : zone->DirectFurniture()) {
            // A slot must be unlocked and have a current skin before its skins count.
            if (!slot->UnlockData().IsUnlocked() || !slot->CurrentSkin()) continue;
            for (FurnitureSkinData* skin : slot->Skins())
                if (skin->UnlockData().IsUnlocked()) sum += skin->ReputationData().TipsIncrease();
        }
    }
    return sum;
}

bool TipsCalculator::HasTimeVariable() { return SaveManager::GetPersistentVariableBase(_lastTimeUpdatedVar) != nullptr; }

platform::DateTime TipsCalculator::LastTimeUpdated() {
    VariableBase* v = SaveManager::GetPersistentVariableBase(_lastTimeUpdatedVar);
    // Without the variable the last tick counts as now, so about no minutes pass and nothing
    // builds up.
    if (!v) return platform::DeviceClock::UtcNow();
    try {
        return v->GetValue<platform::DateTime>();
    } catch (const std::exception& e) {
        // A stored time that does not read counts as no tick yet: nothing is paid for it, and the next
        // tick writes a sound one.
        platform::Log::Error("[TipsCalculator] The time of the last tick does not read (" + std::string(e.what()) +
                             "); it counts as none.");
        return platform::DateTime::MinValue();
    }
}

double TipsCalculator::GetMinutesSinceLastUpdate() {
    const platform::DateTime last = LastTimeUpdated();
    // MinValue stands for no tick yet; subtracting it would pay for some two thousand years.
    if (last == platform::DateTime::MinValue()) return 0;
    return (platform::DeviceClock::UtcNow() - last).TotalMinutes();
}

void TipsCalculator::Tick() {
    // The amount is worked out before the time is renewed, since renewing it first would leave no
    // minutes to pay.
    const double tipsToAdd = GetTipsPerMinute() * GetMinutesSinceLastUpdate();
    if (HasTimeVariable()) SaveManager::SetPersistentVariable(_lastTimeUpdatedVar, platform::DeviceClock::UtcNow());
    // A clock set back gives negative minutes; nothing is taken away, and the stored time, if
    // defined, has already moved to the new clock.
    if (tipsToAdd <= 0) return;
    // Halves go to the even number: 3 tips a minute over 30 seconds make 1.5, paid as 2, while 2.5
    // is also paid as 2.
    const double rounded = platform::RoundHalfEven(tipsToAdd);
    // Each counter that still exists gets the full amount, not a share.
    for (const auto& counter : _counters)
        if (TipsCounter* c = counter.Get()) c->AddTips(rounded);
}

platform::Routine TipsCalculator::TipsPerMinute() {
    for (;;) {
        Tick();
        co_await platform::WaitForSecondsRealtime{_updateRate};
    }
}

void TipsCalculator::Start() {
    for (const auto& counter : _counters)
        if (TipsCounter* c = counter.Get()) c->SetTipsCalculator(this);
    if (!HasTimeVariable())
        platform::Log::Error("[TipsCalculator] The time variable \"" + _lastTimeUpdatedVar +
                             "\" is not defined: no tips will accrue.");
    StartCoroutine(TipsPerMinute());
}

void TipsCalculator::Deserialize(platform::SceneReader& r) {
    r.Read("_lastTimeUpdatedVar", _lastTimeUpdatedVar);
    r.ReadAssets("_zones", _zones);
    r.Read("_updateRate", _updateRate);
    r.ReadRefs("_counters", _counters);
}

}  // namespace Fennmoor::Nookhaven
