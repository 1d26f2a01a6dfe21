/*
 * Stores the controller before Initialize runs, so a derived behaviour can already use
 * Controller() there; it replaces the reference read from scene data.
 */
#include "hotel/special/SpecialGuestActions.h"

#include "hotel/special/SpecialGuestController.h"
#include "platform/engine/SceneReader.h"

namespace Wadewell {

void SpecialGuestActions::PreInitialize(SpecialGuestController* controller) {
    _controller = controller;
    Initialize();
}

void SpecialGuestActions::Deserialize(platform::SceneReader& reader) { reader.ReadRef("_controller", _controller); }

}  // namespace Wadewell
