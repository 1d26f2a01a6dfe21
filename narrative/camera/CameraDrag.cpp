#include "narrative/camera/CameraDrag.h"

#include "platform/engine/ComponentRegistry.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::Cameras::Drag {

void CameraDrag::Awake() { Vuvod::SetCameraDrag(this); }

NH_REGISTER_COMPONENT(CameraDrag);

}  // namespace Brackenfold::Cameras::Drag
