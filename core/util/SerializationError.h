#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace VuvodFramework {

// Serialized content that cannot be turned back into its container (the data asset is refused).
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// Refills a dictionary from parallel lists: lists of different lengths and a repeated key are errors.
template <typename Map, typename Keys, typename ValueAt>
void RefillFromLists(Map& map, const Keys& keys, size_t valueCount, ValueAt&& valueAt) {
    map.clear();
    if (keys.size() != valueCount)
        throw SerializationError("there are " + std::to_string(keys.size()) + " keys and " + std::to_string(valueCount) +
                                 " values after deserialization. Make sure that both key and value types are serializable.");
    for (size_t i = 0; i < keys.size(); ++i)
        if (!map.emplace(keys[i], valueAt(i)).second)
            throw SerializationError("An item with the same key has already been added.");
}

}  // namespace detail
}  // namespace VuvodFramework
