/*
 * Checks that SaveText::Write produces, byte for byte, the text an ordered_json tree of the same
 * records dumps. TreeWrite builds that reference text, and the test compares both writers on
 * single records, on one long list and on an empty list.
 */
#include "core/save/SaveText.h"

#include <gtest/gtest.h>

#include "platform/system/JsonGlue.h"
#include "platform/testing/JsonTexts.h"

using Brackenfold::VuvodFramework::SaveText;
using Brackenfold::VuvodFramework::UserVariableBase;

namespace {

// The save text as an ordered_json tree of the records dumps it: the form stored files hold.
std::string TreeWrite(const std::vector<UserVariableBase>& records) {
    platform::OrderedJson list = platform::OrderedJson::array();
    for (const UserVariableBase& r : records) {
        platform::OrderedJson item = platform::OrderedJson::object();
        // The value goes in before the id because ordered_json dumps members in insertion order,
        // and the comparison is on bytes.
        item["value"] = r.value ? platform::OrderedJson(*r.value) : platform::OrderedJson(nullptr);
        auto id = platform::Guid::TryParse(r.idVariable);
        item["IdVariable"] = id ? id->ToString() : r.idVariable;
        list.push_back(std::move(item));
    }
    // With the replace handler, invalid UTF-8 such as the \xff in one id becomes a replacement
    // character; the default strict handler would throw.
    return list.dump(-1, ' ', false, platform::OrderedJson::error_handler_t::replace);
}

}  // namespace

TEST(SaveText, WritesTheBytesOfTheRecordTree) {
    const std::vector<std::string> ids = {
        "0a1b2c3d-0000-4000-8000-000000000001",   "0A1B2C3D-0000-4000-8000-0000000000AA",
        "{0A1B2C3D-0000-4000-8000-0000000000AA}", "(0a1b2c3d-0000-4000-8000-000000000001)",
        "0A1B2C3D000040008000000000000001",       " 0a1b2c3d-0000-4000-8000-000000000001\t",
        "0a1b2c3d-0000-4000-8000-00000000000",    "{0a1b2c3d-0000-4000-8000-000000000001)",
        "0a1b2c3d_0000-4000-8000-000000000001",   "not a guid \"quoted\" \xff",
        "0a1b2c3d-0000-4000-8000-00000000000A",   "0a1b2c3d-0000-4000-8000-00000000000g",
        "0a1b2c3d-0000-4000-8000-0000000000010",  "",
    };
    std::vector<std::optional<std::string>> values = {std::nullopt};
    for (const std::string& text : platform::testkit::TrickyJsonTexts()) values.emplace_back(text);

    std::vector<UserVariableBase> all;
    // Runs to the longer list's length and wraps the shorter with the modulo, so each id and each
    // value appears at least once, though not in every pairing. With 14 ids, i = 14 takes ids[0]
    // again.
    for (size_t i = 0; i < ids.size() || i < values.size(); ++i) {
        const std::vector<UserVariableBase> one = {{ids[i % ids.size()], values[i % values.size()]}};
        SCOPED_TRACE(::testing::PrintToString(one[0].idVariable) + " = " + ::testing::PrintToString(one[0].value));
        EXPECT_EQ(SaveText::Write(one), TreeWrite(one));
        all.push_back(one[0]);
    }
    // Adds every id form once more with a null value to the joined list, which also exercises the
    // commas between records.
    for (const std::string& id : ids) all.emplace_back(id, std::nullopt);
    EXPECT_EQ(SaveText::Write(all), TreeWrite(all));
    EXPECT_EQ(SaveText::Write({}), "[]");
    EXPECT_EQ(SaveText::Write({}), TreeWrite({}));
}
