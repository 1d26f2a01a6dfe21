/*
 * Logs one line when initialized and registers the component; it keeps no state and starts no
 * other work.
 */
#include "shell/popups/ToolDailyRewardsManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"

namespace Brackenfold::CentrilizedManager {

void ToolDailyRewardsManager::Init() { platform::Log::Info("Init From Daily Reward Manager"); }

NH_REGISTER_COMPONENT(ToolDailyRewardsManager);

}  // namespace Brackenfold::CentrilizedManager
