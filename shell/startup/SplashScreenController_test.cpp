/*
 * Checks the controller's static text and date rules, and the day rule of CrossPromoDates that
 * reads the same "FirstSessionDate" key, without booting a scene.
 */
#include "shell/startup/SplashScreenController.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/testing/World.h"
#include "shell/startup/CrossPromoDates.h"

using namespace platform;
using Brackenfold::VuvodFramework::CrossPromoDates;
using Brackenfold::VuvodFramework::SplashScreenController;

namespace {

TEST(SplashRulesTest, NumberListsDatesAndTheDaysAfterTheFirstLaunch) {
    for (auto [text, valid] : {std::pair{"0", true}, {"1,7,30", true}, {"", false}, {"1,,2", false}, {"1, 2", false}, {"1,", false}, {"a", false}})
        EXPECT_EQ(SplashScreenController::IsValidNUmberList(text), valid) << text;

    testkit::World world;
    // Two hours ahead of universal time, so 23:30 on 1 March must come out as 01:30 on 2 March.
    world.clock().SetLocalOffset(TimeSpan::FromHours(2));
    EXPECT_EQ(SplashScreenController::TryParseDate("2024-03-01T23:30:00Z"), DateTime(2024, 3, 2, 1, 30, 0)) << "read as local time";
    EXPECT_EQ(SplashScreenController::TryParseDate("2024-03-01 23:30"), DateTime::MinValue());

    world.AddAsset("Dates", R"({"type":"CrossPromoDates","showDaysAfterFirstLaunch":[4]})");
    world.AddAsset("NoDates", R"({"type":"CrossPromoDates"})");
    // An asset that lists no days is available even with no first session stored.
    EXPECT_TRUE(Resources::Load<CrossPromoDates>("NoDates")->IsAvailable());
    auto* dates = Resources::Load<CrossPromoDates>("Dates");
    EXPECT_FALSE(dates->IsAvailable()) << "no first session: days since the minimum date";
    // The game clock reads 2024-03-05 14:00 local; four days before, in UTC.
    Preferences::SetString("FirstSessionDate", "2024-03-01T12:00:00Z");
    // 12:00 universal time is 14:00 local, exactly 4 days before the clock and in the list; a
    // first session one day later gives 3, which is not.
    EXPECT_TRUE(dates->IsAvailable());
    Preferences::SetString("FirstSessionDate", "2024-03-02T12:00:00Z");
    EXPECT_FALSE(dates->IsAvailable());
}

}  // namespace
