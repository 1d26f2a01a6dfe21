#pragma once
#include "platform/engine/Component.h"

// The privacy gate: whether the player counts as a minor, whom no remote service may report, track or
// target. Read fresh from the stored preferences on every call, so a change counts from the next call.
class CCPA : public platform::Behaviour {
public:
    // "PlayerAge" (absent: 99) below 16, or a GDPR or CCPA opt-out.
    static bool isMinor();
    // "GDPROut" (absent: 0) is not 0.
    static bool isGDPR();
    // "CCPAOut" (absent: 0) is not 0.
    static bool isCCPA();
    static bool isGDPRorCCPAOut() { return isGDPR() || isCCPA(); }
    // Store the opt-out switch (1 on, 0 off), then set the engine analytics' switches from both.
    static void GDPROptOut(bool value);
    static void CCPAOptOut(bool value);
    // The engine analytics' three switches (analytics, device statistics, performance reporting) are on
    // only while neither opt-out is; the age plays no part here.
    static void SetEngineAnalytics();
};

// Run once after the first scene of the run has loaded: a minor gets the engine analytics' limit on user
// tracking. It is never lifted.
class DisableAnalyticsOnStartup {
public:
    static void OnRuntimeMethodLoad();
};

// The social network's tracking, carried without effect: nothing registers its two callbacks.
class FacebookTracking : public platform::Behaviour {
public:
    void Start() override {}
    void OnInit();
    void OnHide(bool isGameShown);
};
