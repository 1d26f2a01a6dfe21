/*
 * Looks up build keys in settings that the first Get reads and keeps in one shared state. Get and
 * Reload hold the same mutex, and Get returns a copy, so a value outlives a later Reload. Each
 * missing key is logged once until Reload clears both the values and the record of logged names.
 */
#include "core/util/KeysFile.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/engine/Resources.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace VuvodFramework {

namespace {

using Sections = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

struct KeysState {
    std::mutex mutex;
    std::optional<Sections> values;
    std::set<std::string, std::less<>> reported;  // missing keys already logged
};
KeysState& K() {
    static KeysState state;
    return state;
}

Sections ReadSettings() {
    Sections sections;
    platform::Json data;
    if (!platform::Resources::ReadJson(BuildKeys::ResourcePath, data) || !data.is_object()) {
        platform::Log::Error("[KeysFile] The build keys \"" + std::string(BuildKeys::ResourcePath) +
                             "\" could not be read; every key reads as an empty text.");
        // The empty result is kept like a good one, so a failed read is not tried again before
        // Reload.
        return sections;
    }
    for (auto& [section, keys] : data.items()) {
        if (!keys.is_object()) continue;
        // Values that are not texts are left out, so a number reads as a missing key.
        for (auto& [name, value] : keys.items())
            if (value.is_string()) sections[section][name] = value.get<std::string>();
    }
    return sections;
}

}  // namespace

std::string BuildKeys::Get(std::string_view section, std::string_view name) {
    KeysState& k = K();
    std::lock_guard lock(k.mutex);
    if (!k.values) k.values = ReadSettings();
    if (auto s = k.values->find(section); s != k.values->end())
        if (auto v = s->second.find(name); v != s->second.end()) return v->second;
    std::string qualified = std::string(section) + "." + std::string(name);
    // The insert succeeds only for a name not yet reported, which keeps repeated lookups silent.
    if (k.reported.insert(qualified).second)
        platform::Log::Error("[KeysFile] The build key \"" + qualified + "\" is not set; it reads as an empty text.");
    return {};
}

void BuildKeys::Reload() {
    KeysState& k = K();
    std::lock_guard lock(k.mutex);
    k.values.reset();
    k.reported.clear();
}

}  // namespace VuvodFramework
