#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"

namespace platform {

class Asset;

// What a field holds, for fields that may take more than one form.
enum class FieldKind { Absent, Null, Bool, Number, Text, List, Record };

// Typed reads of the fields of one record of scene or asset data. The rule for every read: an absent or
// mistyped field leaves the target unchanged (the default stands) and the read returns false; a mistyped one
// (not absent, not null) is also reported once through Mistyped, which asset data logs. Whole numbers out of
// the target's range saturate. A reference to a data asset is its resource path.
class FieldReader {
public:
    explicit FieldReader(const nlohmann::json& fields) : _fields(fields) {}
    virtual ~FieldReader() = default;

    const nlohmann::json& Fields() const { return _fields; }
    bool Has(std::string_view key) const;
    const nlohmann::json* Raw(std::string_view key) const;
    FieldKind Kind(std::string_view key) const;
    // The names of this record's fields, in name order (a record used as a map of names to values).
    std::vector<std::string> Keys() const;

    bool Read(std::string_view key, bool& out) const;
    bool Read(std::string_view key, int& out) const;
    bool Read(std::string_view key, int64_t& out) const;
    bool Read(std::string_view key, float& out) const;
    bool Read(std::string_view key, double& out) const;
    bool Read(std::string_view key, std::string& out) const;
    bool Read(std::string_view key, Vector2& out) const;
    bool Read(std::string_view key, Vector3& out) const;
    bool Read(std::string_view key, std::vector<int>& out) const;
    bool Read(std::string_view key, std::vector<float>& out) const;
    bool Read(std::string_view key, std::vector<double>& out) const;
    bool Read(std::string_view key, std::vector<std::string>& out) const;
    bool Read(std::string_view key, std::vector<Vector2>& out) const;
    // A colour: {"r", "g", "b", "a"} (a missing channel keeps its value) or "#RRGGBB[AA]".
    bool Read(std::string_view key, Color& out) const;
    // A list of plain values read one by one, keeping their places: an element of another type reads as
    // none (the field is reported once).
    bool Read(std::string_view key, std::vector<std::optional<int>>& out) const;
    bool Read(std::string_view key, std::vector<std::optional<std::string>>& out) const;
    template <typename E>
        requires std::is_enum_v<E>
    bool Read(std::string_view key, E& out) const {
        int v;
        if (!Read(key, v)) return false;
        out = static_cast<E>(v);
        return true;
    }

    // A data asset named by its resource path (an empty path reads as null). A cached asset is returned
    // as it is, so two assets naming each other each see the other.
    template <typename T>
    bool ReadAsset(std::string_view key, T*& out) const {
        Asset* a = nullptr;
        if (!ReadAssetPath(key, a)) return false;
        out = dynamic_cast<T*>(a);
        return true;
    }
    template <typename T>
    bool ReadAsset(std::string_view key, Ref<T>& out) const {
        T* p = nullptr;
        if (!ReadAsset(key, p)) return false;
        out = p;
        return true;
    }
    // A list of data assets by resource path; entries that name nothing are logged and skipped.
    template <typename T>
    bool ReadAssets(std::string_view key, std::vector<T*>& out) const {
        std::vector<Asset*> list;
        if (!ReadAssetPaths(key, list)) return false;
        out.clear();
        for (Asset* a : list)
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
            else LogWrongAsset(key, a);
        return true;
    }

    // A data asset implementing I, by resource path.
    template <typename I>
    bool ReadInterface(std::string_view key, InterfaceRef<I>& out) const {
        Asset* a = nullptr;
        if (!ReadAssetPath(key, a)) return false;
        out = InterfaceRef<I>::FromObject(AsObject(a));
        if (a && !out) LogWrongAsset(key, a);
        return true;
    }

    // Reports a field that holds a value of another type than the one asked for; `expected` says what it
    // should be ("a number", "a text", ...). Scene data is quiet about it; asset data logs it.
    virtual void Mistyped(std::string_view key, std::string_view expected) const {}

protected:
    // `ok` as it is; a failed read of a field that is present and not null is reported.
    bool Checked(bool ok, std::string_view key, std::string_view expected) const;
    static Object* AsObject(Asset* asset);
    bool ReadAssetPath(std::string_view key, Asset*& out) const;
    void LogWrongAsset(std::string_view key, const Asset* asset) const;
    const nlohmann::json& _fields;
    // Member names match ignoring letter case (an exact match wins), as the player's older stored texts need.
    bool _anyCase = false;

private:
    bool ReadAssetPaths(std::string_view key, std::vector<Asset*>& out) const;
};

}  // namespace platform
