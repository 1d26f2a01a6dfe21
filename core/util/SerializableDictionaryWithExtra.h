#pragma once
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/util/SerializationError.h"

namespace VuvodFramework {

// Marks the constructor that reads a container from its named entries.
struct StreamingContext {};

// A hash dictionary stored as parallel arrays of keys and stored values; the derived class says how one
// value is read from and written into the stored array.
template <typename K, typename V, typename Stored, typename Hash = std::hash<K>>
class SerializableDictionaryBase : public std::unordered_map<K, V, Hash> {
public:
    using Map = std::unordered_map<K, V, Hash>;

    SerializableDictionaryBase() = default;
    explicit SerializableDictionaryBase(const Map& dictionary) : Map(dictionary) {}
    virtual ~SerializableDictionaryBase() = default;

    // Before the dictionary is stored: the arrays get every pair, in enumeration order.
    void OnBeforeSerialize() { MirrorInto(storedKeys, storedValues); }
    // After the arrays were filled: the dictionary is rebuilt from them (SerializationError when the
    // counts differ or a key repeats).
    void OnAfterDeserialize() {
        detail::RefillFromLists(static_cast<Map&>(*this), storedKeys, storedValues.size(),
                                [this](size_t i) { return GetValue(storedValues, static_cast<int>(i)); });
    }

    // The named entries "keys" and "values".
    template <typename J>
    void GetObjectData(J& info) const {
        std::vector<K> keys;
        std::vector<Stored> values;
        MirrorInto(keys, values);
        info["keys"] = std::move(keys);
        info["values"] = std::move(values);
    }

protected:
    virtual V GetValue(const std::vector<Stored>& storage, int index) const = 0;
    virtual void SetValue(std::vector<Stored>& storage, int index, const V& value) const = 0;

    // Reads the named entries written by GetObjectData (absent entries read as empty).
    template <typename J>
    void ReadObjectData(const J& info) {
        storedKeys = info.contains("keys") ? info.at("keys").template get<std::vector<K>>() : std::vector<K>{};
        storedValues = info.contains("values") ? info.at("values").template get<std::vector<Stored>>() : std::vector<Stored>{};
        OnAfterDeserialize();
    }

    std::vector<K> storedKeys;
    std::vector<Stored> storedValues;

private:
    void MirrorInto(std::vector<K>& keys, std::vector<Stored>& values) const {
        keys.clear();
        values.assign(this->size(), Stored{});
        int i = 0;
        for (const auto& [k, v] : *this) {
            keys.push_back(k);
            SetValue(values, i++, v);
        }
    }
};

// A serializable dictionary with one extra value per entry index of the stored arrays. The extra values
// are kept by index only: changing the dictionary does not move them.
template <typename K, typename V, typename E, typename Hash = std::hash<K>>
class SerializableDictionaryWithExtra : public SerializableDictionaryBase<K, V, V, Hash> {
    using Base = SerializableDictionaryBase<K, V, V, Hash>;

public:
    SerializableDictionaryWithExtra() = default;
    SerializableDictionaryWithExtra(const typename Base::Map& dictionary, std::vector<E> extra)
        : Base(dictionary), extraData(std::move(extra)) {}
    // From the named entries of GetObjectData; "extraData" may be absent.
    template <typename J>
    SerializableDictionaryWithExtra(const J& info, StreamingContext) {
        this->ReadObjectData(info);
        if (info.contains("extraData")) extraData = info.at("extraData").template get<std::vector<E>>();
    }

    // std::out_of_range("Index out of range") outside the array.
    const E& GetExtraData(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= extraData.size()) throw std::out_of_range("Index out of range");
        return extraData[static_cast<size_t>(index)];
    }
    const std::vector<E>& ExtraData() const { return extraData; }
    void SetExtraData(std::vector<E> value) { extraData = std::move(value); }

    template <typename J>
    void GetObjectData(J& info) const {
        Base::GetObjectData(info);
        info["extraData"] = extraData;
    }

protected:
    V GetValue(const std::vector<V>& storage, int index) const override { return storage[static_cast<size_t>(index)]; }
    void SetValue(std::vector<V>& storage, int index, const V& value) const override { storage[static_cast<size_t>(index)] = value; }

private:
    std::vector<E> extraData;
};

}  // namespace VuvodFramework
