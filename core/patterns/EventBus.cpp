#include "core/patterns/EventBus.h"

namespace Fennmoor::Patterns::EventBus {

EventBus& EventBus::Instance() {
    // Never destroyed: listeners may still unsubscribe while the process shuts down.
    static EventBus* const instance = new EventBus();
    return *instance;
}

}  // namespace Fennmoor::Patterns::EventBus
