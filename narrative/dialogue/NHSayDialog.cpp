/*
 * Registers NHSayDialog as a component that templates name by type.
 */
#include "narrative/dialogue/NHSayDialog.h"

#include "platform/engine/ComponentRegistry.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(NHSayDialog);

}  // namespace Brackenfold::Skein
