#pragma once
#include "shell/startup/VuvodToolManager.h"

namespace Brackenfold::CentrilizedManager {

// The daily-rewards tool manager: a place holder that only reports its initialization.
class ToolDailyRewardsManager : public VuvodToolManager {
public:
    void Init() override;
};

}  // namespace Brackenfold::CentrilizedManager
