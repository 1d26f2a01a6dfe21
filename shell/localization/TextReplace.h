#pragma once
#include <algorithm>
#include <string>
#include <string_view>

namespace Lexmere {

// Replaces every occurrence of `from` (left to right, not re-scanning replaced text). When the result
// would be longer than `maxLength`, nothing is replaced and the answer is false.
inline bool ReplaceAll(std::string& text, std::string_view from, std::string_view to, size_t maxLength = std::string::npos) {
    if (from.empty()) return true;
    size_t count = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size())) ++count;
    if (count == 0) return true;
    if (to.size() > from.size()) {
        const size_t growth = to.size() - from.size();
        if (growth > (maxLength - std::min(maxLength, text.size())) / count) return false;
    }
    std::string out;
    out.reserve(text.size() - count * from.size() + count * to.size());
    size_t done = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
        out.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    out.append(text, done, std::string::npos);
    text = std::move(out);
    return true;
}

}  // namespace Lexmere
