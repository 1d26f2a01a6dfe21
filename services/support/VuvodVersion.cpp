/*
 * Sets a version from four numbers or from free text and prints it back with dots. Both setters
 * replace all four parts.
 */
#include "services/support/VuvodVersion.h"

#include <charconv>

#include "platform/system/Log.h"
using platform::Log;
#include "platform/system/Regex.h"

void VuvodVersion::SetVersion(int32_t major, int32_t minor, int32_t build, int32_t revision) {
    codeVersion = {major, minor, build, revision};
}

void VuvodVersion::SetVersion(std::string_view text) {
    static const platform::Regex digits(R"((\d+){1})");
    // Cleared first so that a shorter text keeps nothing of the earlier version.
    codeVersion = {0, 0, 0, 0};
    size_t part = 0;
    for (const platform::Regex::Match& m : digits.Matches(text)) {
        // Further runs are ignored: "1.2.3.4.5" stays 1.2.3.4.
        if (part == codeVersion.size()) break;
        int32_t value = 0;
        const std::string& run = m.Value;
        if (std::from_chars(run.data(), run.data() + run.size(), value).ec != std::errc()) {
            Log::Error("[VuvodVersion] \"" + run + "\" in \"" + std::string(text) + "\" is too large for a version part; read as 0.");
            value = 0;
        }
        codeVersion[part++] = value;
    }
}

std::string VuvodVersion::ToString() const {
    return std::to_string(codeVersion[0]) + "." + std::to_string(codeVersion[1]) + "." + std::to_string(codeVersion[2]) + "." +
           std::to_string(codeVersion[3]);
}
