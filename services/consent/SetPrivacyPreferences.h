#pragma once
#include "platform/engine/Component.h"

// The settings screen's opt-out buttons. All four write the GDPR opt-out, the CCPA pair too: testers and
// stored games rely on that flag, and the privacy gate treats both flags alike.
class SetPrivacyPreferences : public platform::Behaviour {
public:
    void EnableGDPRTracking();
    void DisableGDPRTracking();
    void EnableCCPATracking();
    void DisableCCPATracking();
};
