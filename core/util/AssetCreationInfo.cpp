#include "core/util/AssetCreationInfo.h"

#include <charconv>
#include <optional>

#include "platform/system/Format.h"
#include "platform/system/Regex.h"
#include "platform/system/TextCase.h"

namespace ZQV_Framework {

void AssetCreationArgs::ValidateName(const std::vector<std::string>& names) {
    if (platform::Trim(_name).empty()) {
        _name = "Unnamed";
        return;
    }
    // The name is matched literally: its characters are escaped, not read as pattern syntax.
    platform::Regex numbered(platform::Regex::Escape(_name) + R"(\s\((\d+)\))");
    std::optional<int64_t> highest;
    for (const std::string& existing : names) {
        platform::Regex::Match m = numbered.FirstMatch(existing);
        if (m.Success) {
            const std::string& digits = m.Groups[1].Value;
            int64_t n = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            if (ec != std::errc()) continue;  // more digits than any number of ours
            if (!highest || n > *highest) highest = n;
        } else if (existing == _name) {
            if (!highest || 0 > *highest) highest = 0;
        }
    }
    if (highest) _name = platform::Format("{0} ({1})", _name, *highest + 1);
}

}  // namespace ZQV_Framework
