#pragma once
#include <functional>

#include "core/patterns/EventListener.h"
#include "platform/engine/GameObject.h"

namespace Wadewell {
class GuestController;
}
namespace Fennmoor::Nookhaven {
class CharacterData;
class RecipeData;
}  // namespace Fennmoor::Nookhaven

// The guests' service and room-service messages, on the event bus. The guest named is valid while the
// message is published: a handler that keeps it keeps a Ref.

// A guest shows its request balloon.
struct VisitorInteractionRequested : Fennmoor::Patterns::EventBus::IEvent {
    explicit VisitorInteractionRequested(Wadewell::GuestController* guest) : Guest(guest) {}
    Wadewell::GuestController* Guest;
};

// A guest's meal order was taken; whoever serves it calls Callback with the guest, the recipe served and
// the staff member who served it (null when nobody walked over).
struct EatActivityAttentionRequested : Fennmoor::Patterns::EventBus::IEvent {
    using ServedCallback = std::function<void(Wadewell::GuestController*, Fennmoor::Nookhaven::RecipeData*,
                                              Fennmoor::Nookhaven::CharacterData*)>;
    EatActivityAttentionRequested(Wadewell::GuestController* guest, ServedCallback callback)
        : Guest(guest), Callback(std::move(callback)) {}
    Wadewell::GuestController* Guest;
    ServedCallback Callback;
};

// The player tapped a guest's service-request balloon.
struct StaffRequested : Fennmoor::Patterns::EventBus::IEvent {
    explicit StaffRequested(Wadewell::GuestController* guest) : Guest(guest) {}
    Wadewell::GuestController* Guest;
};

// The request-balloon service: a guest asks for service, is served, or gives up.
struct ServiceRequested : Fennmoor::Patterns::EventBus::IEvent {
    explicit ServiceRequested(Wadewell::GuestController* guest) : Guest(guest) {}
    Wadewell::GuestController* Guest;
};
struct ServiceFulfilled : Fennmoor::Patterns::EventBus::IEvent {
    explicit ServiceFulfilled(Wadewell::GuestController* guest) : Guest(guest) {}
    Wadewell::GuestController* Guest;
};
struct ServiceCancelled : Fennmoor::Patterns::EventBus::IEvent {
    explicit ServiceCancelled(Wadewell::GuestController* guest) : Guest(guest) {}
    Wadewell::GuestController* Guest;
};

// An open service request of the food service: the balloon shown and the request it answers (the food
// service's PendingService).
struct PendingService {
    platform::Ref<platform::GameObject> Balloon;
    ::ServiceRequested ServiceRequested{nullptr};
};

// The food service showed a request balloon.
struct ServiceRequestCreated : Fennmoor::Patterns::EventBus::IEvent {
    explicit ServiceRequestCreated(::PendingService pendingService) : PendingService(std::move(pendingService)) {}
    ::PendingService PendingService;
};
