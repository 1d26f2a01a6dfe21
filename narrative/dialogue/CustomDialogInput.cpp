/*
 * Gates the base class's input processing behind one static flag shared by all instances.
 */
#include "narrative/dialogue/CustomDialogInput.h"

#include "platform/engine/ComponentRegistry.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(CustomDialogInput);

void CustomDialogInput::ProcessInput() {
    if (BlockDialogInput) return;
    DialogInput::ProcessInput();
}

}  // namespace Brackenfold::Skein
