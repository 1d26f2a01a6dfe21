#pragma once
#include "platform/engine/Component.h"

// The locator's tool for local notifications. The locator holds it and hands it out; its operations join
// it with the rest of the online services.
class NotificationManager : public platform::Behaviour {};
