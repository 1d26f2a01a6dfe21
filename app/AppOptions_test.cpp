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
    auto player = AppOptions::Parse({"--age", "12", "--consent", "decline"}, error);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->playerAge, 12);
    EXPECT_FALSE(player->acceptConsent);
    EXPECT_EQ(o->playerAge, 30);
    EXPECT_TRUE(o->acceptConsent);
    for (auto bad : std::vector<std::vector<std::string>>{{"--seconds"}, {"--seconds", "-1"}, {"--seconds", "x"}, {"--bogus"},
                                                          {"--age", "0"}, {"--age", "100"}, {"--age", "x"}, {"--consent", "maybe"}}) {
        error.clear();
        EXPECT_FALSE(AppOptions::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}
