#pragma once
// Texts that a JSON writer must escape with care, for tests that compare a writer with nlohmann's dump.
#include <string>
#include <vector>

namespace platform::testkit {

inline std::vector<std::string> TrickyJsonTexts() {
    std::string controls;
    for (char c = 0; c < 0x20; ++c) controls += c;  // the NUL too
    return {
        "",
        "plain text 42",
        "say \"hi\"",
        "back\\slash\\",
        "\"",
        "\\",
        controls,
        "tab\there, line\nthere\r\n",
        "\x7f delete",
        "/slash stays",
        "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80 \xef\xbf\xbf \xf4\x8f\xbf\xbf",  // 2-, 3- and 4-byte UTF-8
        "\xff",
        "\x80 lone continuation",
        "ends in a cut \xc3",
        "cut \xe2\x82 in the middle",
        "cut four \xf0\x9f\x98",
        "\xc0\xaf overlong slash",
        "\xe0\x80\xaf overlong three",
        "\xf0\x80\x80\xaf overlong four",
        "\xed\xa0\x80 surrogate",
        "\xf4\x90\x80\x80 past the last code point",
        "\xf5\x80\x80\x80",
        "\"\xc3\xa9\xff\\\n\xe2\x82",  // every kind in one text
        "0A1B2C3D-0000-4000-8000-0000000000AA",
        std::string(300, 'a') + "\"" + std::string(300, 'b') + "\xc3\xa9",
    };
}

}  // namespace platform::testkit
