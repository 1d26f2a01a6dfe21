/*
 * Builds rich-text markup by appending to one string; colour and text go in exactly as given,
 * unescaped.
 */
#include "core/util/DebugUtils.h"

namespace VuvodFramework {

std::string DebugUtils::Colorize(std::string_view text, std::string_view color, bool bold) {
    std::string out = "<color=";
    out.append(color).append(">");
    if (bold) out += "<b>";
    out.append(text);
    if (bold) out += "</b>";
    return out + "</color>";
}

}  // namespace VuvodFramework
