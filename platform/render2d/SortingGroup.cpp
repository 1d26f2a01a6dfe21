/*
 * Registers SortingGroup as a component; its behaviour is in the header.
 */
#include "platform/render2d/SortingGroup.h"

#include "platform/engine/ComponentRegistry.h"

namespace platform {

NH_REGISTER_COMPONENT(SortingGroup);

}  // namespace platform
