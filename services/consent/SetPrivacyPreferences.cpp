/*
 * Turns the four settings buttons into writes of one opt-out flag, and registers them by name so
 * that they can be called by string.
 */
#include "services/consent/SetPrivacyPreferences.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/analytics/CCPA.h"

// The stored flag means opted out, so enabling tracking passes false and disabling passes true.
void SetPrivacyPreferences::EnableGDPRTracking() { CCPA::GDPROptOut(false); }
void SetPrivacyPreferences::DisableGDPRTracking() { CCPA::GDPROptOut(true); }
void SetPrivacyPreferences::EnableCCPATracking() { CCPA::GDPROptOut(false); }
void SetPrivacyPreferences::DisableCCPATracking() { CCPA::GDPROptOut(true); }

NH_REGISTER_COMPONENT(SetPrivacyPreferences);
NH_STATIC_INIT(+[] {
    using R = platform::ComponentRegistry;
    // These strings are separate from the C++ names and do not follow a rename.
    R::RegisterMethod("SetPrivacyPreferences", "EnableGDPRTracking", &SetPrivacyPreferences::EnableGDPRTracking);
    R::RegisterMethod("SetPrivacyPreferences", "DisableGDPRTracking", &SetPrivacyPreferences::DisableGDPRTracking);
    R::RegisterMethod("SetPrivacyPreferences", "EnableCCPATracking", &SetPrivacyPreferences::EnableCCPATracking);
    R::RegisterMethod("SetPrivacyPreferences", "DisableCCPATracking", &SetPrivacyPreferences::DisableCCPATracking);
});
