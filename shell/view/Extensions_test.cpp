/*
 * Pins the exact texts and edge cases of the helpers in Extensions.h. The text tests run tables of
 * inputs and expected strings, the shuffle test checks properties because the order is random, and
 * the last test looks up a module and calls an operation registered on it.
 */
#include "shell/view/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using platform::TimeSpan;

// Units below the two shown are cut off, not rounded: 1 day, 5 hours and 30 minutes gives
// 01d:05hr. Days have no upper limit or fixed width, so 123 days shows all three digits.
TEST(ExtensionsTest, DisplayTimeStandardShowsTheTwoLargestUnits) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(1, 5, 30, 0), "01d:05hr"},
        {TimeSpan(2, 0, 59), "02hr:00min"},
        {TimeSpan(0, 0, 59), "00min:59sec"},
        {TimeSpan(123, 0, 0, 0), "123d:00hr"},
        {TimeSpan(), "00min:00sec"},
        {TimeSpan(23, 59, 59), "23hr:59min"},
        {TimeSpan(0, 0, 0, 59, 999), "00min:59sec"},  // the fraction of a second is dropped
        {TimeSpan(0, 0, -5), "00min:-05sec"},
        {TimeSpan(-2, 0, 0), "00min:00sec"},  // negative hours never reach the hours row
    };
    // The expected text is also the failure message, so a failing row can be told from the others.
    for (const Case& c : cases) EXPECT_EQ(Extensions::DisplayTimeStandard(c.span), c.text) << c.text;
}

// Unit words are appended exactly as given: empty ones leave the digits and the colon, and a
// leading space in a word is kept.
TEST(ExtensionsTest, DisplayTimeWithEmptyUnitWords) {
    EXPECT_EQ(Extensions::DisplayTime(TimeSpan(0, 5, 3), "", "", "", ""), "05:03");
    EXPECT_EQ(Extensions::DisplayTime(TimeSpan(3, 4, 0, 0), " days", " h", " m", " s"), "03 days:04 h");
}

TEST(ExtensionsTest, DisplayNumberTable) {
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {1234.5678, "1234.57"},
        {9999, "9999"},  // the thousands suffix starts at 10000
        {9999.999, "10000"},
        {10000, "10k"},
        {12345, "12.35k"},  // 12.345 rounds up on its 15-digit decimal form
        {999999, "1000k"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {999999999, "1000M"},
        {1e9, "1B"},
        {2.3456e9, "2.35B"},
        {1.5e12, "1500B"},
        {-20000, "-20000"},
        {-1.005, "-1.01"},
        {0.004, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::DisplayNumber(c.number), c.text) << c.text;
}

TEST(ExtensionsTest, MathHelpers) {
    EXPECT_DOUBLE_EQ(Extensions::Lerp(10, 20, -1), 10);
    EXPECT_DOUBLE_EQ(Extensions::Lerp(10, 20, 2), 20);
    // 0.25 is exact in binary, so widening the float to double adds no error to the expected 12.5.
    EXPECT_DOUBLE_EQ(Extensions::Lerp(10, 20, 0.25f), 12.5);
    EXPECT_DOUBLE_EQ(Extensions::Clamp(-1, 0, 5), 0);
    EXPECT_DOUBLE_EQ(Extensions::Clamp(6, 0, 5), 5);
    EXPECT_DOUBLE_EQ(Extensions::Clamp(3, 0, 5), 3);

    using platform::Vector2;
    using platform::Vector3;
    EXPECT_TRUE(Extensions::IsApproximatedTo(Vector3(1, 2, 3), Vector3(1.05f, 1.95f, 3), 0.1f));
    // One coordinate out of tolerance is enough to fail: x and y are equal, but z differs by about
    // 0.2.
    EXPECT_FALSE(Extensions::IsApproximatedTo(Vector3(1, 2, 3), Vector3(1, 2, 3.2f), 0.1f));
    EXPECT_FALSE(Extensions::IsApproximatedTo(Vector3(1, 2, 3), Vector3(1, 2, 3), 0));  // strictly below
    EXPECT_TRUE(Extensions::IsApproximatedTo(Vector2(1, 2), Vector2(1.05f, 2), 0.1f));
    EXPECT_FALSE(Extensions::IsApproximatedTo(Vector2(1, 2), Vector2(1, 2), 0));
}

TEST(ListExtensionMethodsTest, ShuffleKeepsTheElementsAndTheKeptPrefix) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) original[i] = i;

    // A shuffle may by chance return the original order, so up to 20 rounds are tried until one of
    // them moves something.
    bool moved = false;
    for (int round = 0; round < 20 && !moved; ++round) {
        std::vector<int> list = original;
        ListExtensionMethods::Shuffle(list, 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(list[i], i);
        // Equality after sorting proves that no element was lost or duplicated, whatever the
        // order.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, original);
        moved = list != original;
    }
    EXPECT_TRUE(moved);

    // Lists with at most one element to shuffle return early: sizes 1 and 0 with a keep of 0, and
    // size 3 with a keep of 2.
    std::vector<int> one{7};
    ListExtensionMethods::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> empty;
    ListExtensionMethods::Shuffle(empty);
    std::vector<int> kept = {1, 2, 3};
    ListExtensionMethods::Shuffle(kept, 2);  // keep at count - 1: nothing moves
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 3}));
    ListExtensionMethods::Shuffle(kept, -3);  // a negative keep shuffles the whole list, in range
    // The order is random here, so the list is sorted before comparing; that also gives Swap below
    // a known start.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 3}));
    ListExtensionMethods::Swap(kept, 0, 2);
    EXPECT_EQ(kept, (std::vector<int>{3, 2, 1}));
}

TEST(AppDomainExtensionsTest, FindsALoadedModuleByItsExactName) {
    AppDomain domain;
    Assembly& store = domain.Load("Store");
    EXPECT_EQ(&domain.Load("Store"), &store);  // loaded once
    int bought = 0;
    // The operation writes its argument to bought, and 4 is registered with the parameter
    // "amount".
    store.RegisterOperation("Hooks", "OnBuyService", std::function<void(int)>([&](int n) { bought = n; }), {{"amount", {}, 4}});
    EXPECT_EQ(AppDomainExtensions::GetAssemblyByName(domain, "Store"), &store);
    EXPECT_EQ(AppDomainExtensions::GetAssemblyByName(domain, "store"), nullptr);
    const platform::MethodTable::Method* hook = store.FindOperation("Hooks", "OnBuyService");
    // Stops the test on null, since the next lines dereference the hook.
    ASSERT_NE(hook, nullptr);
    // No arguments are supplied, so the 4 found in bought afterwards comes from Complete filling
    // in the registered value.
    EXPECT_TRUE(hook->invoke(nullptr, platform::MethodTable::Complete(*hook, {})));
    EXPECT_EQ(bought, 4);
    EXPECT_EQ(store.FindOperation("Hooks", "Other"), nullptr);
}
