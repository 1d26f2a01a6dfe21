#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/engine/FieldReader.h"

namespace platform {

// What a data asset's Read gets: the fields of its file (or of one of its records), read with the house
// rule (absent or mistyped keeps the default), records and lists of records, and references to other
// assets by resource path. The asset being read is already cached under its path, so a reference back to
// it (directly or through other assets) resolves to the same object.
class AssetReader : public FieldReader {
public:
    AssetReader(const nlohmann::json& fields, Asset* asset) : FieldReader(fields), _asset(asset) {}

    // The asset being read (records read within it see the same one).
    Asset* Owner() const { return _asset; }
    // The resource path of the asset being read, for log lines.
    std::string_view Path() const;

    // An object-valued field (a record), or each element of an array of records.
    bool ReadRecord(std::string_view key, const std::function<void(const AssetReader&)>& fn) const;
    void ForEachRecord(std::string_view key, const std::function<void(const AssetReader&)>& fn) const;
    // Reads a list of records of type R, each with R::Read(const AssetReader&); absent keeps the list.
    template <typename R>
    bool ReadRecords(std::string_view key, std::vector<R>& out) const {
        if (!IsArray(key)) return false;
        out.clear();
        ForEachRecord(key, [&out](const AssetReader& r) { out.emplace_back().Read(r); });
        return true;
    }

private:
    bool IsArray(std::string_view key) const;
    Asset* _asset;
};

}  // namespace platform
