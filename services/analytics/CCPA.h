#pragma once
#include "platform/engine/Component.h"

// The privacy gate: whether the player counts as a minor, whom no remote service may report, track or
// target. Read fresh from the stored preferences on every call.
class CCPA : public platform::Behaviour {
public:
    // "PlayerAge" (absent: 99) below 16, or a GDPR or CCPA opt-out.
    static bool isMinor();
    // "GDPROut" (absent: 0) is not 0.
    static bool isGDPR();
    // "CCPAOut" (absent: 0) is not 0.
    static bool isCCPA();
    static bool isGDPRorCCPAOut() { return isGDPR() || isCCPA(); }
    // Store the opt-out switches (1 on, 0 off).
    static void GDPROptOut(bool value);
    static void CCPAOptOut(bool value);
};
