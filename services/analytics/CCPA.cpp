#include "services/analytics/CCPA.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"

using platform::Preferences;

bool CCPA::isMinor() { return Preferences::GetInt("PlayerAge", 99) < 16 || isGDPR() || isCCPA(); }

bool CCPA::isGDPR() { return Preferences::GetInt("GDPROut", 0) != 0; }

bool CCPA::isCCPA() { return Preferences::GetInt("CCPAOut", 0) != 0; }

void CCPA::GDPROptOut(bool value) { Preferences::SetInt("GDPROut", value ? 1 : 0); }

void CCPA::CCPAOptOut(bool value) { Preferences::SetInt("CCPAOut", value ? 1 : 0); }

NH_REGISTER_COMPONENT(CCPA);
