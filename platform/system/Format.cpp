/*
 * Expands composite format strings, in which {index,width:spec} stands for an argument and the
 * width and spec are optional. One pass copies plain text and, at each placeholder, parses its
 * fields, lets the argument format itself with the spec, then pads the result. Malformed input
 * throws FormatError, which the Try variant turns into an empty optional.
 */
#include "platform/system/Format.h"

#include "platform/system/NumberFormat.h"

namespace platform {

// An unset argument yields empty text, and bools and strings ignore the format. For the other
// types an empty format selects the type's default text.
std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "";
            else if constexpr (std::is_same_v<T, bool>) return platform::ToString(v);
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, DateTime>) return format.empty() ? v.ToString() : v.ToString(format);
            else if constexpr (std::is_same_v<T, TimeSpan>) return format.empty() ? v.ToString() : v.ToString(format);
            else return format.empty() ? platform::ToString(v) : platform::ToString(v, format);
        },
        _v);
}

std::string FormatComposite(std::string_view f, const std::vector<FormatArg>& args) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        // A closing brace in plain text must be doubled; the one that ends a placeholder never
        // gets here, because the placeholder branch consumes it.
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') { out += '}'; ++i; continue; }
            throw FormatError("Input string was not in a correct format.");
        }
        if (c != '{') { out += c; continue; }
        if (i + 1 < f.size() && f[i + 1] == '{') { out += '{'; ++i; continue; }
        size_t j = i + 1;
        size_t index = 0;
        bool digits = false;
        while (j < f.size() && f[j] >= '0' && f[j] <= '9') { index = index * 10 + static_cast<size_t>(f[j] - '0'); ++j; digits = true; }
        if (!digits) throw FormatError("Input string was not in a correct format.");
        while (j < f.size() && f[j] == ' ') ++j;
        int align = 0;
        if (j < f.size() && f[j] == ',') {
            ++j;
            while (j < f.size() && f[j] == ' ') ++j;
            bool neg = false;
            if (j < f.size() && f[j] == '-') { neg = true; ++j; }
            bool alignDigits = false;
            while (j < f.size() && f[j] >= '0' && f[j] <= '9') { align = align * 10 + (f[j] - '0'); ++j; alignDigits = true; }
            if (!alignDigits) throw FormatError("Input string was not in a correct format.");
            if (neg) align = -align;
            while (j < f.size() && f[j] == ' ') ++j;
        }
        std::string spec;
        if (j < f.size() && f[j] == ':') {
            ++j;
            // The spec runs to the first closing brace and may hold further colons: "{0:HH:mm}"
            // passes on "HH:mm". Braces cannot be escaped inside it.
            while (j < f.size() && f[j] != '}') {
                if (f[j] == '{') throw FormatError("Input string was not in a correct format.");
                spec += f[j++];
            }
        }
        if (j >= f.size() || f[j] != '}') throw FormatError("Input string was not in a correct format.");
        if (index >= args.size())
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        std::string text = args[index].ToString(spec);
        // The sign only picks the side: "ab" becomes "   ab" with 5 and "ab   " with -5. Width is
        // counted in bytes, and longer text is never cut.
        size_t width = static_cast<size_t>(align < 0 ? -align : align);
        if (text.size() < width) {
            if (align > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
        // Leaves i on the closing brace, which the loop's own increment then steps over.
        i = j;
    }
    return out;
}

std::optional<std::string> TryFormatComposite(std::string_view format, const std::vector<FormatArg>& args) {
    // Only FormatError is absorbed; other exceptions, such as a failed allocation, still reach the
    // caller.
    try {
        return FormatComposite(format, args);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace platform
