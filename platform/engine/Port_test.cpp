#include "platform/engine/Port.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

namespace platform {
namespace {

struct Pair {
    int (*first)() = nullptr;
    int (*second)() = nullptr;
    bool operator==(const Pair&) const = default;
};

constexpr const char* kEmptyLine = "[Pair] Nothing fills this port: upper is not installed in this program; it answers 0.";

// A port of each kind of filler: empty at first, filled, and emptied again by an empty filler.
TEST(PortTest, AnEmptyFillerEmptiesItAgain) {
    testkit::World world;
    testkit::LogCapture log;
    Port<int (*)()> pointer{"Pointer", "upper", "it answers 0"};
    Port<Pair> functions{"Pair", "upper", "it answers 0"};
    Port<std::function<int()>> function{"Function", "upper", "it answers 0"};
    EXPECT_EQ(pointer.Use(), nullptr);
    EXPECT_EQ(functions.Use(), nullptr);
    EXPECT_EQ(function.Use(), nullptr);

    pointer.Fill([] { return 1; });
    functions.Fill({nullptr, [] { return 2; }});
    function.Fill([] { return 3; });
    ASSERT_NE(pointer.Use(), nullptr);
    ASSERT_NE(functions.Use(), nullptr);
    ASSERT_NE(function.Use(), nullptr);
    EXPECT_EQ((*pointer.Use())(), 1);
    EXPECT_EQ(functions.Use()->second(), 2);
    EXPECT_EQ((*function.Use())(), 3);

    pointer.Fill(nullptr);
    functions.Fill({});
    function.Fill({});
    EXPECT_FALSE(pointer.Filled());
    EXPECT_FALSE(functions.Filled());
    EXPECT_FALSE(function.Filled());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);  // one each, from the first empty use; none from the others
}

// However often an empty port is used, it says so once in each world; a filled one says nothing.
TEST(PortTest, AnEmptyPortLogsOncePerWorld) {
    testkit::World world;
    testkit::LogCapture log;
    Port<Pair> port{"Pair", "upper", "it answers 0"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(port.Use(), nullptr);
    EXPECT_EQ(log.Lines(LogLevel::Warning), (std::vector<std::string>{kEmptyLine}));

    Engine::Reset();
    for (int i = 0; i < 2; ++i) port.Use();
    EXPECT_EQ(log.Lines(LogLevel::Warning), (std::vector<std::string>{kEmptyLine, kEmptyLine}));

    Engine::Reset();
    port.Fill({[] { return 1; }, nullptr});
    port.Use();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

// World setups belong to the module whose install registered them: this binary installs the platform only
// (a test's own setups, registered outside the installs, have no module).
TEST(InstallTest, ThePlatformsWorldSetupsAreAllItsOwn) {
    const std::vector<std::string> setups = Engine::DescribeWorldSetups();
    ASSERT_FALSE(setups.empty());
    EXPECT_NE(std::find(setups.begin(), setups.end(), "platform device"), setups.end());
    for (const std::string& setup : setups) {
        if (setup.empty()) continue;
        EXPECT_EQ(setup.substr(0, setup.find(' ')), "platform") << setup;
    }
}

}  // namespace
}  // namespace platform
