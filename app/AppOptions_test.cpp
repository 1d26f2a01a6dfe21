#include "app/AppOptions.h"

#include <gtest/gtest.h>

using nookhaven::AppOptions;

TEST(AppOptions, ParsesAndRejects) {
    std::string error;
    auto o = AppOptions::Parse({"--content", "c", "--data", "d", "--seconds", "2.5"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->contentDir, "c");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_FALSE(o->realtime);
    EXPECT_TRUE(AppOptions::Parse({"--realtime"}, error)->realtime);
    for (auto bad : std::vector<std::vector<std::string>>{{"--seconds"}, {"--seconds", "-1"}, {"--seconds", "x"}, {"--bogus"}}) {
        error.clear();
        EXPECT_FALSE(AppOptions::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}
