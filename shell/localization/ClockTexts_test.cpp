#include <gtest/gtest.h>

#include "core/time/TimerUtils.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/World.h"
#include "shell/localization/Localization.h"

using namespace platform;
using Brackenfold::TimeManager::TimerUtils;

TEST(ClockTexts, RemainingTimeUsesTheSelectedLanguage) {
    testkit::World world;  // the repository's content
    Preferences::SetString(Lexmere::Localization::SelectedLanguageKey, "ar");
    ASSERT_NE(Lexmere::Localization::Instance(), nullptr);
    EXPECT_EQ(TimerUtils::Text("General_ShortDays"), "ي");
    // Keys the texts lack keep the clock's own.
    EXPECT_EQ(TimerUtils::Text("General_SeparatorBlank"), "");
    EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(TimeSpan(0, 5, 0), ""), "5د 0ث");
}
