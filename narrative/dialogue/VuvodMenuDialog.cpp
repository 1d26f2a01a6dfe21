#include "narrative/dialogue/VuvodMenuDialog.h"

#include "platform/engine/ComponentRegistry.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(VuvodMenuDialog);

}  // namespace Brackenfold::Skein
