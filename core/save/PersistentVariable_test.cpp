/*
 * Checks that PersistentVariable handles keep no value of their own: reads, writes, equality and
 * hashing follow what the save manager holds at that moment. Each test builds handles over GUIDs,
 * changes values through them and looks at the result through a second handle, the definition or
 * the stored text.
 */
#include "core/save/PersistentVariable.h"

#include <gtest/gtest.h>

#include "core/save/SaveTestSupport.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using namespace savetest;

namespace {
using PersistentVariableTest = SaveFixture;
}

TEST_F(PersistentVariableTest, ReadsAndWritesThroughTheSave) {
    PersistentVariable<int> coins(kCoins, "Economy", "Coins", 100);
    EXPECT_EQ(coins.Value(), 7);  // the defined default wins over the handle's
    EXPECT_EQ(coins.ToString(), "7");
    EXPECT_EQ(coins.Body(), SaveManager::GetPersistentVariableBase(G(kCoins)));
    coins.SetValue(8);
    // The same GUID in capitals, with other names and another default, still reads the 8 written
    // through the first handle: the parsed GUID alone picks the variable.
    PersistentVariable<int> other("0A1B2C3D-0000-4000-8000-000000000001", "x", "y", -1);
    EXPECT_EQ(other.Value(), 8);
    // 3000 ms is the debounce delay, so the write falls due here, with the GUID stored in small
    // letters.
    RunTimer(3000);
    EXPECT_EQ(Stored(), "[{\"value\":\"8\",\"IdVariable\":\"0a1b2c3d-0000-4000-8000-000000000001\"}]");
}

TEST_F(PersistentVariableTest, AnUndefinedGuidReadsTheHandlesDefaultAndRefusesWrites) {
    PersistentVariable<std::string> missing("12345678-1234-1234-1234-123456789abc", "Quests", "Tracked", "none");
    EXPECT_EQ(missing.Value(), "none");
    EXPECT_EQ(missing.Body(), nullptr);
    EXPECT_EQ(missing.ToString(), "");
    testkit::LogCapture logs;
    // A write to an undefined GUID is logged and dropped without an exception.
    missing.SetValue("x");
    EXPECT_TRUE(logs.Contains("ERROR: 12345678-1234-1234-1234-123456789abc Dont exist"));
    EXPECT_EQ(missing.Value(), "none");
    EXPECT_THROW(PersistentVariable<int>("not a guid", "a", "b", 0), ValueFormatError);
}

TEST_F(PersistentVariableTest, EqualityFollowsTheCurrentValues) {
    PersistentVariable<int> coins(kCoins, "Economy", "Coins", 0);
    PersistentVariable<int> tool(kEditor, "Editor", "Tool", 0);
    coins.SetValue(4);
    tool.SetValue(4);
    EXPECT_TRUE(coins.Equals(tool));
    EXPECT_EQ(coins.GetHashCode(), tool.GetHashCode());
    EXPECT_TRUE(coins.Equals(std::any(4)));
    EXPECT_FALSE(coins.Equals(std::any(4.0)));
    // This any holds a handle, not an int, so the type check fails although both variables hold 4.
    EXPECT_FALSE(coins.Equals(std::any(tool)));
    EXPECT_FALSE(coins.Equals(std::any()));
    tool.SetValue(5);
    EXPECT_FALSE(coins.Equals(tool));

    // Values of another run-time type are never equal, even when they compare equal as numbers.
    PersistentVariable<double> money(kMoney, "Economy", "Money", 0);
    money.SetValue(4.0);
    EXPECT_FALSE(coins.Equals(money));
    EXPECT_FALSE(money.Equals(coins));
    EXPECT_TRUE(money.Equals(std::any(4.0)));
    EXPECT_FALSE(money.Equals(std::any(4)));

    PersistentVariable<DateTime> login(kLogin, "Economy", "Login", DateTime());
    // Dates are hashed by their ticks, so the 1234567 ticks past the whole second must match too.
    EXPECT_TRUE(login.Equals(std::any(DateTime(DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234567))));
}
