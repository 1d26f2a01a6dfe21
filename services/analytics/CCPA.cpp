/*
 * Answers the privacy questions from stored preferences and passes the two opt-outs on to the
 * engine analytics. Nothing is cached here, so the preferences are the only state the methods
 * share.
 */
#include "services/analytics/CCPA.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/system/Log.h"

using platform::Preferences;

// An age of exactly 16 is no longer a minor, but an opt-out outweighs any age: 30 with CCPAOut at
// 1 still gives true.
bool CCPA::isMinor() { return Preferences::GetInt("PlayerAge", 99) < 16 || isGDPR() || isCCPA(); }

bool CCPA::isGDPR() { return Preferences::GetInt("GDPROut", 0) != 0; }

bool CCPA::isCCPA() { return Preferences::GetInt("CCPAOut", 0) != 0; }

void CCPA::GDPROptOut(bool value) {
    // Stored first, because SetEngineAnalytics reads both flags back from the preferences.
    Preferences::SetInt("GDPROut", value ? 1 : 0);
    SetEngineAnalytics();
}

void CCPA::CCPAOptOut(bool value) {
    Preferences::SetInt("CCPAOut", value ? 1 : 0);
    SetEngineAnalytics();
}

void CCPA::SetEngineAnalytics() {
    // Lifting one opt-out while the other stands leaves all three switches off.
    const bool allowed = !isGDPR() && !isCCPA();
    auto& engine = platform::sdk::EngineAnalytics::Get();
    engine.SetEnabled(allowed);
    engine.SetDeviceStatsEnabled(allowed);
    engine.SetPerformanceReportingEnabled(allowed);
}

void DisableAnalyticsOnStartup::OnRuntimeMethodLoad() {
    if (CCPA::isMinor()) platform::sdk::EngineAnalytics::Get().LimitUserTracking();
}

void FacebookTracking::OnInit() {
    platform::Log::Debug("[FacebookTracking] OnInit");
    platform::Log::Debug("[FacebookTracking] The social network's tracking is not used.");
}

void FacebookTracking::OnHide(bool isGameShown) {
    platform::Log::Debug(std::string("[FacebookTracking] OnHide: ") + (isGameShown ? "True" : "False"));
}

NH_REGISTER_COMPONENT(CCPA);
NH_REGISTER_COMPONENT(FacebookTracking);
