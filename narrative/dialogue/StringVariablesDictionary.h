#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dialogue/VariableData.h"

namespace Brackenfold::Skein {

// Named values, each a text or a text variable of the flowchart, in the order they were added (the
// parameters of analytics commands and of the menu button's signal).
class StringVariablesDictionary {
public:
    using Entry = std::pair<std::string, platform::dialogue::StringData>;

    // Sets a direct text (replacing an entry of that key in its place).
    void Add(std::string key, std::string value) { Set(std::move(key), platform::dialogue::StringData{std::move(value), {}}); }
    void Set(std::string key, platform::dialogue::StringData value) {
        for (Entry& e : _entries)
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        _entries.emplace_back(std::move(key), std::move(value));
    }
    const platform::dialogue::StringData* Find(std::string_view key) const {
        for (const Entry& e : _entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    size_t Count() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Brackenfold::Skein
