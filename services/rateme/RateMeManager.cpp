#include "services/rateme/RateMeManager.h"

#include "platform/engine/ComponentRegistry.h"

NH_REGISTER_COMPONENT(RateMeManager);
