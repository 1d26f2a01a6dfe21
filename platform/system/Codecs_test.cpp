/*
 * Table-driven checks of the Base64 codec and the mail address parser. The Base64 pairs are run in
 * both directions, then a list of malformed texts must decode to nothing. The address cases give
 * either the address expected from the parse or a null pointer for a text to be refused, and one
 * last parse checks the display name, user and host separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/system/Base64.h"
#include "platform/system/MailAddress.h"

using namespace platform;

TEST(Base64, EncodesTheStandardVectorsAndRefusesWhatIsNotPaddedBase64) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(std::string(plain)), encoded) << plain;
        EXPECT_EQ(Base64::Decode(encoded), std::string(plain)) << encoded;
    }
    // The length is given because the literal starts with a NUL. These bytes bring out both '/'
    // and '+' in the encoded text, and five bytes leave one pad.
    const std::string bytes("\x00\xff\xfe+/", 5);
    EXPECT_EQ(Base64::Encode(bytes), "AP/+Ky8=");
    EXPECT_EQ(Base64::Decode("AP/+Ky8="), bytes);
    // "Zh==" and "Zm9=" have a valid shape but leave nonzero bits under the padding: "Zh==" makes
    // the chunk 0x661000, whose low 16 bits must be zero.
    for (const char* bad : {"Zg", "Zg=", "Zg===", "=Zg=", "Z===", "Zm9v=Zg=", "Zg==Zg==", "Zh==", "Zm9=", "Zm 9", "Zm-_",
                            "Zm9v\n"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(MailAddress, ReadsAnAddressSpecificationAsWrittenAndRefusesBrokenOnes) {
    struct Case {
        const char* text;
        const char* address;  // nullptr: refused
    };
    const Case cases[] = {
        {"a@b.c", "a@b.c"},
        {"\"a b\"@c.d", "\"a b\"@c.d"},
        {"first.last+tag@sub.example.com", "first.last+tag@sub.example.com"},
        {"user@[192.168.0.1]", "user@[192.168.0.1]"},
        {"\"a\\\"b\"@c.d", "\"a\\\"b\"@c.d"},
        {"Bob <a@b.c>", "a@b.c"},  // read, but not as written
        {"\"Bob B\" <a@b.c>", "a@b.c"},
        {" a@b.c", "a@b.c"},
        {"a@b.c ", "a@b.c"},
        {"a@@b", nullptr},
        {"a.@b.c", nullptr},
        {".a@b.c", nullptr},
        {"a..b@c.d", nullptr},
        {"a@b..c", nullptr},
        {"a@", nullptr},
        {"@b.c", nullptr},
        {"ab.c", nullptr},
        {"", nullptr},
        {"a b@c.d", nullptr},
        {"\"a@b.c", nullptr},
        {"a@[b", nullptr},
        {"Bob <a@b.c", nullptr},
        {"a@b.c\r\n", nullptr},
    };
    for (const Case& c : cases) {
        auto parsed = MailAddress::TryParse(c.text);
        if (!c.address) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        // Stops the test here on a refusal, since the next line dereferences the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Address(), c.address) << c.text;
    }
    auto named = MailAddress::TryParse("\"Bob B\" <bob@inn.example>");
    EXPECT_EQ(named->DisplayName(), "Bob B");
    EXPECT_EQ(named->User(), "bob");
    EXPECT_EQ(named->Host(), "inn.example");
}
