#include "platform/system/JsonGlue.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct Reward {
    std::string name;
    int amount = 0;
    double multiplier = 1;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Reward, name, amount, multiplier)
}  // namespace

TEST(Json, CaseInsensitiveLookupAndRecords) {
    auto j = TryParseJson(R"({"Value": 3, "idVariable": "x"})");
    ASSERT_TRUE(j);
    EXPECT_EQ(Read<int>(*j, "value"), 3);
    EXPECT_EQ(Read<std::string>(*j, "IdVariable"), "x");
    EXPECT_EQ(Read<int>(*j, "missing", 7), 7);
    EXPECT_EQ(Read<int>(*j, "idVariable", 9), 9);  // wrong type reads as the default
    EXPECT_FALSE(TryParseJson("{bad"));

    Reward r{"gems", 5, 2};
    EXPECT_EQ(ToJsonRecord(r), R"({"amount":5,"multiplier":2.0,"name":"gems"})");
    Reward back;
    back.multiplier = 3;
    EXPECT_TRUE(FromJsonOverwrite(R"({"name": "coins", "amount": 9})", back));
    EXPECT_EQ(back.name, "coins");
    EXPECT_EQ(back.amount, 9);
    EXPECT_EQ(back.multiplier, 3);  // absent member keeps its value
    EXPECT_FALSE(FromJsonOverwrite("[1]", back));
    EXPECT_EQ(back.name, "coins");
}

TEST(Json, OrderedJsonKeepsMemberOrder) {
    OrderedJson o;
    o["value"] = "1";
    o["IdVariable"] = "g";
    EXPECT_EQ(o.dump(), R"({"value":"1","IdVariable":"g"})");
}
