#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/util/SerializationError.h"

namespace VuvodFramework {

// A hash dictionary that data assets can store: the pairs are mirrored into two parallel lists when it is
// saved and rebuilt from them when it is loaded. Between saves the lists are stale.
template <typename K, typename V, typename Hash = std::hash<K>>
class VuvodSerializableDictionary : public std::unordered_map<K, V, Hash> {
public:
    using Map = std::unordered_map<K, V, Hash>;
    using Map::Map;

    std::vector<K> keys;
    std::vector<V> values;

    // Before the dictionary is stored: the lists get every pair, in enumeration order.
    void OnBeforeSerialize() { MirrorInto(keys, values); }
    // After the lists were filled: the dictionary is rebuilt from them. SerializationError when the counts
    // differ or a key repeats.
    void OnAfterDeserialize() {
        detail::RefillFromLists(static_cast<Map&>(*this), keys, values.size(), [this](size_t i) { return values[i]; });
    }
    // The pairs as parallel lists, in enumeration order.
    void MirrorInto(std::vector<K>& keysOut, std::vector<V>& valuesOut) const {
        keysOut.clear();
        valuesOut.clear();
        for (const auto& [k, v] : *this) {
            keysOut.push_back(k);
            valuesOut.push_back(v);
        }
    }
};

// The stored form {"keys": [...], "values": [...]}; reading rebuilds the dictionary.
template <typename J, typename K, typename V, typename H>
void to_json(J& j, const VuvodSerializableDictionary<K, V, H>& d) {
    std::vector<K> keys;
    std::vector<V> values;
    d.MirrorInto(keys, values);
    j = J::object();
    j["keys"] = std::move(keys);
    j["values"] = std::move(values);
}
template <typename J, typename K, typename V, typename H>
void from_json(const J& j, VuvodSerializableDictionary<K, V, H>& d) {
    d.keys = j.contains("keys") ? j.at("keys").template get<std::vector<K>>() : std::vector<K>{};
    d.values = j.contains("values") ? j.at("values").template get<std::vector<V>>() : std::vector<V>{};
    d.OnAfterDeserialize();
}

}  // namespace VuvodFramework
