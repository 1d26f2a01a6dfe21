#include "services/notifications/NotificationManager.h"

#include "platform/engine/ComponentRegistry.h"

NH_REGISTER_COMPONENT(NotificationManager);
