#pragma once
#include <functional>
#include <string>

#include "economy/currencies/EconomyMessages.h"
#include "economy/tips/TipsCalculator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace Brackenfold::VuvodFramework {
class VariableBase;
}

namespace Fennmoor::Nookhaven {

class CharacterData;
class FurnitureData;
class TipsCalculator;

// A tip jar of a counter furniture (the reception desk, the café counter): it holds the tips its
// calculator accrues, up to the capacity its furniture's owned skins give, until the player claims them as
// soft currency. The tips are saved in a double variable. Every counter is registered under the asset name
// of its furniture when it is created, and leaves the registry when it is destroyed. The tips per minute
// of the economy manager are read through the counter it names.
//
// Scene data: {"type": "TipsCounter", "_tipsCounterVar": GUID text, "_counter": furniture path,
// "_bellboy": manager path, "_adType": placement number}.
class TipsCounter : public platform::Behaviour {
public:
    using Listener = std::function<void(double)>;

    // Files the counter under the id unless the id is taken: the first registration stays.
    static void RegisterCounter(const std::string& id, TipsCounter* counter);
    // The live counter filed under the id; null when there is none.
    static TipsCounter* GetCounter(const std::string& id);

    // The saved tips; 0, logged, when the counter's variable is not defined.
    double Tips();
    // Writes a changed value and tells the listeners; the same value again does nothing.
    void SetTips(double value);
    // The storage of the furniture's owned skins, worked out on every read.
    double TipsCapacity();
    // Adds tips, holding the counter at its capacity (an addition of 0 lowers a counter above it).
    void AddTips(double amount);
    // Pays the tips as soft currency from the position, with the bellboy's bonus while the bellboy works
    // (which adds to the bellboy's progress) and times the multiplier, then empties the counter. Nothing
    // without tips; a multiplier below 1 is refused, logged, and the tips are kept.
    void ClaimTips(platform::Vector2 position, int multiplier);

    // Subscribing calls the listener at once with the stored tips.
    platform::EventHandle SubscribeTipsCountChanged(Listener listener);
    void UnsubscribeTipsCountChanged(platform::EventHandle& handle) { _tipsCountChanged.Unsubscribe(handle); }

    AdsControllerBridge::AdType AdType() const { return _adType; }
    // Set by the calculator at its start; null before.
    Nookhaven::TipsCalculator* TipsCalculator() const { return _tipsCalculator.Get(); }
    void SetTipsCalculator(Nookhaven::TipsCalculator* calculator) { _tipsCalculator = calculator; }
    FurnitureData* Counter() const { return _counter.Get(); }
    CharacterData* Bellboy() const { return _bellboy.Get(); }

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Looked up on each use: a restored backup or a reloaded save replaces the definitions.
    Brackenfold::VuvodFramework::VariableBase* Save();

    platform::Event<double> _tipsCountChanged;
    std::string _tipsCounterVar;
    platform::Ref<FurnitureData> _counter;
    platform::Ref<CharacterData> _bellboy;
    AdsControllerBridge::AdType _adType{};
    platform::Ref<Nookhaven::TipsCalculator> _tipsCalculator;
    std::string _registeredId;
    bool _reportedMissingSave = false;
};

}  // namespace Fennmoor::Nookhaven
