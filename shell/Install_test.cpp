// A binary of the shell and the layers below it: the ports the higher layers fill stay empty, each says so
// once per world and answers its fallback, and the world setups are the lower layers' own, in layer order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/time/TimerUtils.h"
#include "platform/engine/Engine.h"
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

struct EmptyPort {
    const char* name;
    const char* line;
    std::function<void()> use;  // checks the fallback answer
};

TEST(ShellInstallTest, PortsOfHigherModulesAreEmptyAndSaySoOncePerWorld) {
    using namespace Brackenfold::CentrilizedManager;
    using namespace Brackenfold::VuvodFramework;
    const std::vector<EmptyPort> ports{
        {"ConsentState", "[ConsentState] Nothing fills this port: services is not installed in this program; every player counts as a minor.",
         [] { EXPECT_TRUE(ConsentState::IsMinor()); }},
        {"CrossPromotion", "[CrossPromotion] Nothing fills this port: services is not installed in this program; no promotion is shown.",
         [] { EXPECT_EQ(CrossPromotion::Manager(), nullptr); }},
        {"AnalyticsSink", "[AnalyticsSink] Nothing fills this port: services is not installed in this program; analytics events go nowhere.",
         [] {
             AnalyticsSink::SendEvent("level_up");
             EXPECT_FALSE(AnalyticsSink::AnalyticsInitialized());
         }},
        {"IAdsMediation", "[IAdsMediation] Nothing fills this port: services is not installed in this program; no user segment is sent.",
         [] { IAdsMediation::CreateSegment(2); }},
        {"DialogueMenus", "[DialogueMenus] Nothing fills this port: narrative is not installed in this program; there are no dialogue menus.",
         [] { EXPECT_TRUE(DialogueMenus::FindAll().empty()); }},
        {"RewardPayout", "[RewardPayout] Nothing fills this port: economy is not installed in this program; popup rewards pay nothing.",
         [] { EXPECT_FALSE(RewardPayout::PayHardCurrency(5, {0, 0}, 2)); }},
    };
    for (const EmptyPort& port : ports) {
        SCOPED_TRACE(port.name);
        testkit::World world;
        testkit::LogCapture log;
        port.use();
        port.use();
        EXPECT_EQ(log.Lines(LogLevel::Warning), (std::vector<std::string>{port.line}));
        Engine::Reset();  // a new world says it again
        port.use();
        EXPECT_EQ(log.Lines(LogLevel::Warning), (std::vector<std::string>{port.line, port.line}));
    }
}

// The core's port the shell fills: the clock's texts come from the localization (none loaded here, so the
// clock's own texts answer), and nothing is logged.
TEST(ShellInstallTest, TheShellFillsTheCoresClockTexts) {
    testkit::World world;
    testkit::LogCapture log;
    EXPECT_EQ(Brackenfold::TimeManager::TimerUtils::Text("General_ShortDays"), "d");
    EXPECT_FALSE(log.ContainsSubstring("Nothing fills this port"));
}

// Resets run in layer order, and only the installed modules have any.
TEST(ShellInstallTest, WorldSetupsRunInLayerOrder) {
    const std::vector<std::string> order{"platform", "core", "shell"};
    std::vector<std::string> modules;
    for (const std::string& setup : Engine::DescribeWorldSetups()) {
        const std::string module = setup.substr(0, setup.find(' '));
        if (modules.empty() || modules.back() != module) modules.push_back(module);
    }
    EXPECT_EQ(modules, order);
}

}  // namespace
