/*
 * Feeds argument lists to AppOptions::Parse and checks the fields it fills or the one-line reason
 * it gives. Parsed serves the lines that must succeed; the lines that must fail call Parse
 * directly, since they need the error text. The content and data defaults depend on the
 * environment, so those two fields are checked only where their options are given.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

using nookhaven::AppOptions;

namespace {
using Args = std::vector<std::string>;

AppOptions Parsed(const Args& args) {
    std::string error;
    auto o = AppOptions::Parse(args, error);
    EXPECT_TRUE(o) << error;
    // On failure the test is marked failed with the reason and plain defaults are returned, so the
    // caller can go on without touching an empty optional.
    return o.value_or(AppOptions{});
}
}  // namespace

TEST(AppOptions, ReadsEveryOptionInBothForms) {
    // Values come both as a separate argument and after "=". "-3:30" starts with a dash and still
    // has to be taken as the value of --utc-offset.
    const AppOptions o = Parsed({"--content", "c", "--data=d", "--seconds", "2.5", "--fixed-step=0.02", "--age", "12",
                                 "--consent=decline", "--utc-offset", "-3:30", "--verbose", "--log", "run.log", "--seed", "42", "--screenshot", "inn.png"});
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_DOUBLE_EQ(o.fixedStep, 0.02);
    EXPECT_EQ(o.playerAge, 12);
    EXPECT_FALSE(o.acceptConsent);
    // -(3 * 60 + 30): the sign covers the minutes too.
    EXPECT_EQ(o.utcOffsetMinutes, -210);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.logFile, "run.log");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.screenshotFile, "inn.png");
    EXPECT_FALSE(o.realtime);
    EXPECT_EQ(Parsed({"--replay", "a.macro"}).replayFile, "a.macro");
    EXPECT_EQ(Parsed({"--record=b.macro"}).recordFile, "b.macro");

    // An empty command line shows the struct's initial values, so a changed default has to be
    // changed here as well.
    const AppOptions defaults = Parsed({});
    EXPECT_DOUBLE_EQ(defaults.seconds, 10);
    EXPECT_EQ(defaults.playerAge, 30);
    EXPECT_TRUE(defaults.acceptConsent);
    EXPECT_FALSE(defaults.utcOffsetMinutes);
    EXPECT_FALSE(defaults.verbose);
    EXPECT_FALSE(defaults.fresh);
    EXPECT_FALSE(defaults.seed);

    EXPECT_TRUE(Parsed({"--realtime"}).realtime);
    EXPECT_TRUE(Parsed({"--fresh"}).fresh);
    EXPECT_TRUE(Parsed({"--stats"}).stats);
    EXPECT_FALSE(defaults.stats);
    EXPECT_TRUE(Parsed({"--version"}).version);
    EXPECT_TRUE(Parsed({"--help"}).help);
    // Help wins over an unknown option on the same line.
    EXPECT_TRUE(Parsed({"-h", "--bogus"}).help);
    // The engine's longest frame is the longest step.
    EXPECT_NEAR(Parsed({"--fixed-step", "0.3333"}).fixedStep, 0.3333, 1e-12);
    // A tenth of a millisecond is the shortest.
    EXPECT_DOUBLE_EQ(Parsed({"--fixed-step", "0.0001"}).fixedStep, 0.0001);
}

TEST(AppOptions, UtcOffsets) {
    // Both ends of the range are here, 14 * 60 = 840 on either side, and hours without minutes.
    const std::vector<std::pair<std::string, int>> good{{"0", 0}, {"9", 540}, {"+5:30", 330}, {"-3:30", -210},
                                                        {"+14:00", 840}, {"-14", -840}, {"5:45", 345}};
    for (const auto& [text, minutes] : good) EXPECT_EQ(Parsed({"--utc-offset", text}).utcOffsetMinutes, minutes) << text;
    // Each text breaks a rule of the format: "15" is 900 minutes and "+14:01" is 841, both over
    // 840; "5:60" has too many minutes, "5:5" too few digits, and "+" leaves no hours.
    for (std::string bad : {"15", "+14:01", "5:60", "5:5", "9h", "", "+", "1:2:3", "0x1", "- 3"}) {
        std::string error;
        EXPECT_FALSE(AppOptions::Parse({"--utc-offset", bad}, error)) << bad;
        EXPECT_NE(error.find("--utc-offset"), std::string::npos) << error;
    }
}

// Each malformed or contradictory command line is refused with a one-line reason that names the option.
TEST(AppOptions, RefusesWithOneLineReason) {
    // The second text of a pair is what the reason must contain: an option's name, or a phrase
    // that tells one reason from others about the same option. "1e8" fails on its exponent before
    // its size matters, and the pairs of paths are compared as text first, so no file has to
    // exist.
    const std::vector<std::pair<Args, std::string>> bad{
        {{"--seconds", "1,5"}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "2s"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "1e3"}, "--seconds"},
        {{"--seconds", "1e8"}, "--seconds"},
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "1", "--seconds", "2"}, "--seconds"},
        {{"--fixed-step", "5", "--seconds", "10"}, "longest frame"},
        {{"--fixed-step", "0.34"}, "longest frame"},
        {{"--fixed-step", "0"}, "--fixed-step"},
        {{"--fixed-step", "0.000000001", "--seconds", "1"}, "shortest frame"},
        {{"--fixed-step", "0.00009"}, "shortest frame"},
        {{"--data", ""}, "--data"},
        {{"--data="}, "--data"},
        {{"--realtime", "--seconds", "3"}, "--realtime"},
        {{"--fresh", "--data", "d"}, "--fresh"},
        {{"--fresh", "--data"}, "--data"},
        {{"--data", "a", "--data", "b"}, "--data"},
        {{"--age", "0"}, "--age"},
        {{"--age", "100"}, "--age"},
        {{"--age", "3.0"}, "--age"},
        {{"--age", "0x1f"}, "--age"},
        {{"--consent", "maybe"}, "--consent"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "1234567890"}, "--seed"},
        {{"--replay", ""}, "--replay"},
        {{"--replay"}, "--replay"},
        {{"--record="}, "--record"},
        {{"--replay", "run.macro", "--record", "./run.macro"}, "--replay and --record name the same file"},
        {{"--log", "out/run.log", "--screenshot", "out/../out/run.log"}, "--log and --screenshot name the same file"},
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
    };
    for (const auto& [args, named] : bad) {
        std::string error;
        // args[0] labels a failure, so each row needs at least one argument.
        EXPECT_FALSE(AppOptions::Parse(args, error)) << args[0];
        EXPECT_NE(error.find(named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // The app's own sentence with an example, never the parser's text.
        EXPECT_TRUE(error.find("such as") != std::string::npos || error.find("for example") != std::string::npos) << error;
        for (const char* parserText : {"required", "received", "missing", "Extras", "not expected"})
            EXPECT_EQ(error.find(parserText), std::string::npos) << error;
    }
}

TEST(AppOptions, ServiceHosts) {
    EXPECT_EQ(Parsed({}).serviceHost, "");
    EXPECT_EQ(Parsed({"--service-host", "http://127.0.0.1:8080"}).serviceHost, "http://127.0.0.1:8080");
    // The host is stored in one form: lower case, no trailing slash, and the port written out, 443
    // for https.
    EXPECT_EQ(Parsed({"--service-host=https://Fake.Test/"}).serviceHost, "https://fake.test:443");
    for (std::string bad : {"", "127.0.0.1:8080", "ftp://h", "http://h/api", "http://h:99999", "http://u:p@h"}) {
        std::string error;
        EXPECT_FALSE(AppOptions::Parse({"--service-host", bad}, error)) << bad;
        EXPECT_NE(error.find("--service-host"), std::string::npos) << error;
        // The refused text is quoted as typed, so the empty one has to appear as a pair of quotes.
        EXPECT_NE(error.find("\"" + bad + "\""), std::string::npos) << error;
    }
}
