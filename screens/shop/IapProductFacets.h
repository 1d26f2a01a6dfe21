#pragma once
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Listeners.h"
#include "platform/system/TimeSpan.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace platform {
class TextGraphic;
}
namespace Fennmoor::Nookhaven {
class IapProduct;
}

namespace Fennmoor::Nookhaven::View {

// A shop tile's cooldown: while a claimed cooldown product cannot be claimed again it writes the time left
// into its texts at once and then once a second, and says when the cooldown starts and ends.
//
// Scene data: {"type": "IapProductCooldownView", "_txtRemainingTime": [paths of texts], "CooldownStarted",
// "CooldownCompleted": events}.
class IapProductCooldownView : public ItemPropertyDisplayer {
public:
    platform::SceneEvent<> CooldownStarted;
    platform::SceneEvent<> CooldownCompleted;

    void DisplayProperty(ICatalogable* product) override;
    void CheckAvailability();
    void OnProductClaimed() { CheckAvailability(); }

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Timer();

    std::vector<platform::Ref<platform::TextGraphic>> _txtRemainingTime;
    platform::Ref<IapProduct> _product;
    platform::Listening _claimed;
};

// A shop tile's window: for a timed product, the time left of its window at once and then once a second;
// it says when the product is on offer and when its window has ended (or it was claimed).
//
// Scene data: {"type": "TemporalIapProductView", "_txtTimer": [paths of texts], "_timerContainer": path,
// "ProductExpired", "ProductAvailable": events}.
class TemporalIapProductView : public ItemPropertyDisplayer {
public:
    platform::SceneEvent<> ProductExpired;
    platform::SceneEvent<> ProductAvailable;

    void DisplayProperty(ICatalogable* product) override;
    void UpdateTime(platform::TimeSpan time);
    void OnProductClaimed();

    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Timer();

    platform::Ref<IapProduct> _product;
    std::vector<platform::Ref<platform::TextGraphic>> _txtTimer;
    platform::Ref<platform::GameObject> _timerContainer;
    platform::Listening _claimed;
};

}  // namespace Fennmoor::Nookhaven::View
