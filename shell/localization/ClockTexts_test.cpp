/*
 * Runs the countdown clock's texts against the repository's real localization content. One test
 * stores a language preference and checks the clock's letters in it; the other goes through the
 * languages the settings list and checks that the clock's keys exist and that its blank texts
 * cause no warning.
 */
#include <gtest/gtest.h>

#include "core/time/TimerUtils.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/localization/Localization.h"

using namespace platform;
using Brackenfold::TimeManager::TimerUtils;

TEST(ClockTexts, RemainingTimeUsesTheSelectedLanguage) {
    testkit::World world;  // the repository's content
    // Stored before the first Instance() call, because Localization::Prepare reads this preference
    // while the settings load.
    Preferences::SetString(Lexmere::Localization::SelectedLanguageKey, "ar");
    ASSERT_NE(Lexmere::Localization::Instance(), nullptr);
    EXPECT_EQ(TimerUtils::Text("General_ShortDays"), "ي");
    // Texts left empty keep the clock's own.
    EXPECT_EQ(TimerUtils::Text("General_SeparatorBlank"), "");
    // Five minutes as hours, minutes and seconds (0, 5, 0).
    EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(TimeSpan(0, 5, 0), ""), "5د 0ث");
}

TEST(ClockTexts, EveryLanguageHoldsEveryKeyTheClockReads) {
    testkit::World world;  // the repository's content
    testkit::LogCapture log;
    auto* localization = Lexmere::Localization::Instance();
    ASSERT_NE(localization, nullptr);
    const std::vector<std::string> codes = localization->LanguageCodes();
    EXPECT_EQ(codes.size(), 3u);
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        localization->SelectLanguage(code);
        for (const char* key : {"General_TimerPrefix", "General_ShortDays", "General_ShortHours", "General_ShortMinutes",
                                "General_ShortSeconds", "General_Separator", "General_SeparatorJapan", "General_SeparatorBlank"})
            EXPECT_TRUE(Lexmere::Localization::KeyExist(key)) << key;
        // The prefix and the blank separator are empty in every language: the clock writes nothing there.
        EXPECT_EQ(TimerUtils::Text("General_TimerPrefix"), "");
        EXPECT_EQ(TimerUtils::Text("General_SeparatorBlank"), "");
        // A square bracket would betray a key shown in place of its text.
        EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(TimeSpan(2, 3, 0, 0), "").find('['), std::string::npos);
    }
    // IndexObject::GetText logs this for an empty text, so the blank ones must not trigger it.
    EXPECT_FALSE(log.ContainsSubstring("Could not find key")) << "empty clock texts are no missing texts";
}
