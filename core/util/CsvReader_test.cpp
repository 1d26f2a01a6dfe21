#include "core/util/CsvReader.h"

#include <gtest/gtest.h>

#include "core/util/DebugUtils.h"

using namespace VuvodFramework;

namespace {
using Rows = std::vector<std::vector<std::string>>;
}

TEST(CsvReader, ParsesFieldsRowsQuotesAndLineEnds) {
    const std::pair<const char*, Rows> cases[] = {
        {"a,b", {{"a", "b"}}},
        {"a,b,", {{"a", "b", ""}}},
        {"x, y", {{"x", " y"}}},  // fields are not trimmed
        {"\"say \"\"hi\"\"\",b", {{"say \"hi\"", "b"}}},
        {"\"a,b\nc\",d", {{"a,b\nc", "d"}}},
        {"a\"b,c\"d", {{"ab,cd"}}},  // a quote in the middle of a field opens quote mode
        {"\"open, never closed", {{"open, never closed"}}},
        {"\"x\"\"\"", {{"x\""}}},
        {"a,\"", {{"a", "\""}}},  // a final quote outside quotes is text
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a\rb\nc", {{"a"}, {"b"}, {"c"}}},
        {"a\r\n\r\n   \t b\n\nc", {{"a"}, {"b"}, {"c"}}},  // blank lines and indentation after a line end
        {"\na", {{""}, {"a"}}},
        {"a,,b", {{"a", "", "b"}}},
        {"", {}},
        // A final line end ends the row like any other.
        {"x\n", {{"x"}}},
        {"a,b\n", {{"a", "b"}}},
        {"a,b\r", {{"a", "b"}}},
        {"a,b\r\n", {{"a", "b"}}},
        {"a\nb\n\n  ", {{"a"}, {"b"}}},
        {"\"q\"\n", {{"q"}}},
        {"x ", {{"x "}}},
    };
    for (const auto& [text, rows] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CsvReader::Parse(text), rows);
    }
}

TEST(DebugUtils, ColorizeWrapsTheTextInColourAndOptionallyBoldTags) {
    EXPECT_EQ(DebugUtils::Colorize("Saved", "green", false), "<color=green>Saved</color>");
    EXPECT_EQ(DebugUtils::Colorize("Saved", "#ff8800", true), "<color=#ff8800><b>Saved</b></color>");
    EXPECT_EQ(DebugUtils::Colorize("", "red"), "<color=red></color>");
}
