#include "platform/system/JsonGlue.h"

#include <gtest/gtest.h>

#include "platform/system/Log.h"
#include "platform/testing/JsonTexts.h"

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

TEST(Json, TypedReadsOfWrongTypesAndHugeNumbersGiveDefaultsOrSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    constexpr float kFMax = std::numeric_limits<float>::max();
    struct Case {
        const char* value;
        int asInt;
        float asFloat;
        const char* asText;
        bool asBool;
    };
    // The fallbacks: -7, -0.5, "fallback", false.
    for (const Case& c : {Case{"41", 41, 41, "fallback", false}, Case{"2.7", 2, 2.7f, "fallback", false},
                          Case{"1e300", kMax, kFMax, "fallback", false}, Case{"-1e300", kMin, -kFMax, "fallback", false},
                          Case{"4294967296", kMax, 4294967296.0f, "fallback", false},
                          Case{"18446744073709551615", kMax, 1.8446744e19f, "fallback", false},
                          Case{"-9223372036854775808", kMin, -9.223372e18f, "fallback", false},
                          Case{"\"x\"", -7, -0.5f, "x", false}, Case{"true", -7, -0.5f, "fallback", true},
                          Case{"null", -7, -0.5f, "fallback", false}, Case{"[]", -7, -0.5f, "fallback", false},
                          Case{"{}", -7, -0.5f, "fallback", false}}) {
        SCOPED_TRACE(c.value);
        const Json j = Json::parse(std::string("{\"m\": ") + c.value + "}");
        EXPECT_EQ(Read<int>(j, "m", -7), c.asInt);
        EXPECT_FLOAT_EQ(Read<float>(j, "m", -0.5f), c.asFloat);
        EXPECT_EQ(Read<std::string>(j, "m", "fallback"), c.asText);
        EXPECT_EQ(Read<bool>(j, "m", false), c.asBool);
        EXPECT_EQ(Read<int>(Json::array(), "m", -7), -7);  // not an object at all
    }
    // Exact reads refuse what does not fit instead of saturating.
    EXPECT_EQ(NumberAs<int>(Json(4294967296LL), true), std::nullopt);
    EXPECT_EQ(NumberAs<int>(Json(2.5), true), std::nullopt);
    EXPECT_EQ(NumberAs<float>(Json(1e300), true), std::nullopt);
    EXPECT_EQ(NumberAs<int>(Json(-12), true), -12);
    EXPECT_EQ(NumberAs<uint8_t>(Json(-1)), 0);
}

namespace {
std::string NlohmannString(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }
}  // namespace

TEST(Json, AppendedStringsAreWhatNlohmannDumps) {
    for (const std::string& text : testkit::TrickyJsonTexts()) {
        SCOPED_TRACE(::testing::PrintToString(text));
        std::string out = "[1,";
        AppendJsonString(out, text);
        EXPECT_EQ(out, "[1," + NlohmannString(text));
    }
    // Every pair of bytes, with room after it for a longer sequence: whatever nlohmann takes for UTF-8 is
    // written as it stands, and nothing else is.
    for (int lead = 0; lead < 256; ++lead) {
        for (int next = 0; next < 256; ++next) {
            const std::string text = {'<', static_cast<char>(lead), static_cast<char>(next), '\x80', '\xbf', '>'};
            std::string out;
            AppendJsonString(out, text);
            ASSERT_EQ(out, NlohmannString(text)) << "bytes " << lead << " " << next;
        }
    }
    // Each byte at each place of a longer text, which is read eight bytes at a time where it can be.
    for (int byte = 0; byte < 256; ++byte) {
        for (size_t at = 0; at < 17; ++at) {
            std::string text(24, 'a');
            text[at] = static_cast<char>(byte);
            std::string out = "x";
            AppendJsonString(out, text);
            ASSERT_EQ(out, "x" + NlohmannString(text)) << "byte " << byte << " at " << at;
        }
    }
}

TEST(JsonGlue, EveryReaderRefusesNestingPastTheLimitWithAReason) {
    const std::string deep = std::string(8001, '[') + std::string(8001, ']');
    const std::string limit = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    const std::string past = "[" + limit + "]";
    EXPECT_FALSE(JsonDepthError(limit));
    EXPECT_FALSE(JsonDepthError(R"(["[[[[", "\"{{{{"])")) << "brackets inside texts do not count";
    for (const std::string* text : {&deep, &past}) {
        std::string error;
        EXPECT_FALSE(TryParseJson(*text, &error));
        EXPECT_NE(error.find("nests deeper than 128 levels"), std::string::npos) << error;
        EXPECT_FALSE(TryParseOrderedJson(*text));
        EXPECT_TRUE(ParseJsonOrDiscarded(*text).is_discarded());
        EXPECT_THROW(ParseJsonOrThrow(*text), std::runtime_error);
    }
    EXPECT_TRUE(TryParseJson(limit));
    const std::string objects = [] {
        std::string t;
        for (int i = 0; i < 5000; ++i) t += R"({"a":)";
        return t + "1" + std::string(5000, '}');
    }();
    EXPECT_FALSE(TryParseJson(objects));
}

TEST(Log, QuotedOutsideTextStaysOnItsLineAndWithinItsLength) {
    EXPECT_EQ(Log::Quote("a\r\n[error] forged\tx\x1b\x7f"), "a\\r\\n[error] forged\\tx\\x1b\\x7f");
    EXPECT_EQ(Log::Quote("caf\xc3\xa9"), "caf\xc3\xa9") << "text that is not control stays";
    EXPECT_EQ(Log::Quote(std::string(10, 'x'), 4), "xxxx\u2026 (10 bytes)");
    EXPECT_EQ(Log::Quote(std::string(4, 'x'), 4), "xxxx");
}
