#include "core/Install.h"

#include "core/util/AnalyticsHelper.h"

// The core's part of the frame table:
//   Input  20 debug lines   timed debug lines expire
// Ports the core fills from the platform: the engine's analytics behind AnalyticsHelper.
void InstallCore() {
    ZQV_Framework::InstallDebugLineOverlay();
    ZQV_Framework::EngineAnalyticsService::InstallPlatformService();
}
