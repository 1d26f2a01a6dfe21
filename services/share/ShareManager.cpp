#include "services/share/ShareManager.h"

#include "platform/engine/ComponentRegistry.h"

NH_REGISTER_COMPONENT(ShareManager);
