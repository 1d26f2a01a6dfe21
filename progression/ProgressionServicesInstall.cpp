// Progression answers what the economy and the hotel ask of it.
#include "economy/rewards/ProgressionServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "progression/statistics/PlayerSessionInfo.h"
#include "progression/statistics/StatisticsController.h"
#include "progression/tutorial/NHTutorialControllerBase.h"

namespace Fennmoor::Nookhaven {

// This step only hands over functions. Each one looks up its source when it is called, so
// installing touches no StatisticsController and keeps no pointer to one.
NH_STATIC_INIT([] {
    ProgressionServices::Install({
        .isAnyTutorialRunning = [] { return Tutorial::NHTutorialControllerBase::IsAnyTutorialRunning(); },
        .currentDay = [] { return PlayerSessionInfo::CurrentDay(); },
        .currentSession = [] { return PlayerSessionInfo::CurrentSession(); },
        .reportStatistic = [](const std::string& name, double amount) { StatisticsController::Instance()->ReportStatistic(name, amount); },
        .reportPersistentStatistic = [](const std::string& name, double amount) {
            // Unlike `reportStatistic`, this entry passes the controller's result back, so the
            // `return` has to stay.
            return StatisticsController::Instance()->ReportPersistentStatistic(name, amount);
        },
    });
});

}  // namespace Fennmoor::Nookhaven
