#pragma once
#include "core/patterns/EventListener.h"
#include "platform/engine/Component.h"

namespace Fennmoor::Nookhaven::View {

// Says whether a tab is unlocked, or whether a click on it is taken.
class CatalogTabValidator : public platform::Behaviour {
public:
    virtual bool IsValid(int index) = 0;
};

// The hotel's zone at the tab's index is unlocked. Scene data: {"type": "ZoneUnlockedTabValidator"}.
class ZoneUnlockedTabValidator : public CatalogTabValidator {
public:
    bool IsValid(int index) override;
};

// The zone is unlocked; otherwise publishes ZoneLockedTriggered with the zone and refuses.
// Scene data: {"type": "ZoneUnlockedTabClickValidator"}.
class ZoneUnlockedTabClickValidator : public CatalogTabValidator, public Patterns::EventBus::IEventPublisher {
public:
    bool IsValid(int index) override;
};

}  // namespace Fennmoor::Nookhaven::View
