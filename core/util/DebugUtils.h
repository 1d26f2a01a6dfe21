#pragma once
#include <string>
#include <string_view>

namespace VuvodFramework {

class DebugUtils {
public:
    // The text in rich-text colour tags ("<color=red>text</color>"), in bold tags inside them when asked.
    // The colour is a colour name or "#" and hexadecimal digits.
    static std::string Colorize(std::string_view text, std::string_view color, bool bold = false);
};

}  // namespace VuvodFramework
