#include "hotel/Install.h"

#include "economy/recipes/IGuestsController.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/zones/HotelController.h"

// The hotel has no frame service and no per-world reset of its own; it fills the economy's guests port.
void InstallHotel() {
    using Fennmoor::Nookhaven::HotelController;
    using Fennmoor::Nookhaven::IGuestsController;
    // The economy asks the guests controller the hotel holds for new guests.
    IGuestsController::Install([]() -> IGuestsController* {
        return HotelController::IsInstanceAvailable() ? HotelController::Instance()->GuestsController() : nullptr;
    });
}
