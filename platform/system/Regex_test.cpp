/*
 * Checks the regular expression wrapper and the text casing helpers on ASCII, accented and
 * malformed input. The expected offsets are in bytes, which matters wherever a letter takes two of
 * them.
 */
#include "platform/system/Regex.h"

#include <gtest/gtest.h>

#include "platform/system/TextCase.h"

using namespace platform;

TEST(Regex, LookAroundGroupsAndReplace) {
    // The look-ahead refuses a bracket that a digit follows, so [Other]7 does not count and one
    // match remains.
    Regex refs(R"(\[(?<key>[A-Za-z_]+)\](?!\d))");
    auto m = refs.FirstMatch("Hello [Name] and [Other]7");
    ASSERT_TRUE(m.Success);
    EXPECT_EQ(m.Named("key")->Value, "Name");
    EXPECT_EQ(refs.Matches("Hello [Name] and [Other]7").size(), 1u);
    EXPECT_EQ(Regex::Replace("a1b22c", R"(\d+)", "<$0>"), "a<1>b<22>c");
    EXPECT_EQ(Regex("(?<=@)\\w+").FirstMatch("mail me@home").Value, "home");
    EXPECT_EQ(Regex("(\\w)(\\w)").Replace("ab cd", "$2$1"), "ba dc");
    EXPECT_EQ(Regex(",\\s*").Split("a, b,c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(Regex::IsMatch("ÑANDÚ", "ñandú", Regex::IgnoreCase));
}

TEST(Regex, EscapedNamesMatchLiterally) {
    std::string name = "Coins (x2) + $5?";
    // Unescaped, the parentheses would form a group and + and ? would act as quantifiers.
    EXPECT_TRUE(Regex::IsMatch("buy Coins (x2) + $5? now", Regex::Escape(name)));
    EXPECT_FALSE(Regex::IsMatch("Coins x2  5", Regex::Escape(name)));
    Regex bad("(unclosed");
    EXPECT_FALSE(bad.Valid());
    EXPECT_FALSE(bad.IsMatch("unclosed"));
    EXPECT_FALSE(bad.ErrorText().empty());
}

TEST(Regex, ScansOfManyMatchesAndTextThatIsNotUtf8) {
    const Regex word(R"(\w+)");
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "añb ";
    const auto all = word.Matches(text);
    ASSERT_EQ(all.size(), 2000u);
    // "añb " takes five bytes, since ñ needs two, so the last word starts five bytes before the
    // end.
    EXPECT_EQ(all.back().Index, text.size() - 5);
    EXPECT_EQ(all.back().Value, "añb");
    // Empty matches step over whole characters.
    EXPECT_EQ(Regex("x*").Matches("ñé").size(), 3u);
    // Bytes that are not UTF-8 match nothing, anywhere in the text.
    const std::string broken = "abc \xC3 def";
    // Even the "abc" before the bad byte is not found, because the whole subject is checked before
    // matching.
    EXPECT_TRUE(word.Matches(broken).empty());
    EXPECT_FALSE(word.IsMatch(broken));
    EXPECT_EQ(word.Replace(broken, "x"), broken);
}

TEST(TextCase, InvariantCasingWithDiacritics) {
    EXPECT_EQ(ToLowerInvariant("ÑANDÚ Straße ÀÉÎÕÜ ŁÓDŹ"), "ñandú straße àéîõü łódź");
    // Ÿ lies outside the Latin-1 block that holds ÿ, so a fixed offset between the cases would
    // miss it.
    EXPECT_EQ(ToUpperInvariant("ñandú àéîõü ÿ"), "ÑANDÚ ÀÉÎÕÜ Ÿ");
    EXPECT_EQ(ToLowerInvariant("ПРИВЕТ ΑΒΓ"), "привет αβγ");
    EXPECT_TRUE(EqualsIgnoreCase("Ñu", "ñU"));
    // Plain ASCII on both sides, and one side not.
    EXPECT_TRUE(EqualsIgnoreCase("Coin_Pickup", "coin_PICKUP"));
    EXPECT_FALSE(EqualsIgnoreCase("Coin", "Coins"));
    // These brackets differ by the same bit as upper and lower case letters.
    EXPECT_FALSE(EqualsIgnoreCase("[at]", "{AT}")) << "only letters fold";
    EXPECT_FALSE(EqualsIgnoreCase("Nu", "Ñu"));
    EXPECT_TRUE(EqualsIgnoreCase("", ""));
    EXPECT_EQ(Trim("  x y \n"), "x y");
}
