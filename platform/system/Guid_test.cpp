#include "platform/system/Guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/system/SecureRandom.h"

using namespace platform;

TEST(Guid, ParseAnyCaseWriteLowercase) {
    auto a = Guid::TryParse("3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    auto b = Guid::TryParse("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    auto c = Guid::TryParse("3F2504E04F8911D39A0C0305E82C3301");
    auto d = Guid::TryParse("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}");
    ASSERT_TRUE(a && b && c && d);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(*a, *c);
    EXPECT_EQ(*a, *d);
    EXPECT_EQ(a->ToString(), "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    EXPECT_EQ(a->ToString("N"), "3f2504e04f8911d39a0c0305e82c3301");
    std::string appended = "id:";
    a->AppendTo(appended);
    EXPECT_EQ(appended, "id:3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    EXPECT_EQ(std::hash<Guid>{}(*a), std::hash<Guid>{}(*b));
    EXPECT_EQ(Guid::TryParse(" \t(3F2504E0-4F89-11D3-9A0C-0305E82C3301)\t"), a);
    for (const char* bad : {"", "3f2504e0-4f89-11d3-9a0c-0305e82c330", "3f2504e0_4f89-11d3-9a0c-0305e82c3301",
                            "zf2504e0-4f89-11d3-9a0c-0305e82c3301", "3f2504e04-f89-11d3-9a0c-0305e82c3301",
                            "3f2504e0-4f89-11d3-9a0c0-305e82c3301", "{3f2504e0-4f89-11d3-9a0c-0305e82c3301)",
                            "-f2504e04f8911d39a0c0305e82c3301", "3f2504e04f8911d39a0c0305e82c330g"})
        EXPECT_FALSE(Guid::TryParse(bad)) << bad;
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, NewGuidsAreDistinctVersion4) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        Guid g = Guid::NewGuid();
        EXPECT_EQ(g.ToString()[14], '4');
        EXPECT_TRUE(seen.insert(g).second);
        EXPECT_EQ(Guid::TryParse(g.ToString()), g);
    }
}

TEST(Guid, NewGuidsComeFromTheSystemRandomSource) {
    // All 16 bytes are drawn from the source; only the version and variant bits are set on top.
    SecureRandom::SetSource([](uint8_t* out, size_t n) {
        for (size_t i = 0; i < n; ++i) out[i] = 0xFF;
    });
    EXPECT_EQ(Guid::NewGuid().ToString(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    SecureRandom::SetSource({});
}
