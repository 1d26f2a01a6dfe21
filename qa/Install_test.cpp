// A binary of every module: each port is filled by its module's install, so none says it is empty, and
// the world setups of every module run in layer order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/TimerUtils.h"
#include "economy/recipes/IGuestsController.h"
#include "economy/rewards/ProgressionServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/DialogueMenus.h"
#include "shell/popups/IAdsMediation.h"
#include "shell/popups/RewardPayout.h"
#include "shell/startup/ConsentState.h"
#include "shell/startup/CrossPromotion.h"

using namespace platform;

namespace {

TEST(InstallTest, EveryPortIsFilledByItsModule) {
    using namespace Brackenfold::CentrilizedManager;
    using namespace Brackenfold::VuvodFramework;
    using namespace Fennmoor::Nookhaven;
    testkit::World world;
    testkit::LogCapture log;
    Preferences::SetInt("PlayerAge", 30);
    EXPECT_FALSE(ConsentState::IsMinor()) << "the analytics' CCPA answers";
    EXPECT_EQ(CrossPromotion::Manager(), nullptr) << "no cross-promotion manager in an empty world";
    EXPECT_FALSE(AnalyticsSink::AnalyticsInitialized());
    EXPECT_NE(AnalyticsSink::Installed(), AnalyticsSink::Functions{});
    IAdsMediation::CreateSegment(2);
    EXPECT_TRUE(DialogueMenus::FindAll().empty());
    EXPECT_TRUE(RewardPayout::PayHardCurrency(0, {0, 0}, 1));
    EXPECT_NE(ProgressionServices::Installed(), ProgressionServices::Functions{});
    EXPECT_EQ(ProgressionServices::CurrentDay(), 1);
    EXPECT_EQ(IGuestsController::Current(), nullptr) << "no hotel in an empty world";
    EXPECT_EQ(Brackenfold::TimeManager::TimerUtils::Text("General_ShortDays"), "d");
    EXPECT_FALSE(log.ContainsSubstring("Nothing fills this port"));
}

// Resets run in layer order: platform, core, shell, economy, progression, narrative, services, qa (the hotel
// and the screens have none), every one registered by its module's install.
TEST(InstallTest, WorldSetupsRunInLayerOrder) {
    std::vector<std::string> modules;
    for (const std::string& setup : Engine::DescribeWorldSetups()) {
        const std::string module = setup.substr(0, setup.find(' '));
        if (modules.empty() || modules.back() != module) modules.push_back(module);
    }
    EXPECT_EQ(modules, (std::vector<std::string>{"platform", "core", "shell", "economy", "progression", "narrative", "services", "qa"}));
}

}  // namespace
