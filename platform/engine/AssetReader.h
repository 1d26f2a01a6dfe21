#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/FieldReader.h"

namespace platform {

// What a data asset's Read gets: the fields of its file (or of one of its records), read with the house
// rule (absent or mistyped keeps the default; a mistyped field is logged once, naming the field and the
// asset), records and lists of records, and references to other assets by resource path. The asset being
// read is already cached under its path, so a reference back to it (directly or through other assets)
// resolves to the same object.
class AssetReader : public FieldReader {
public:
    AssetReader(const nlohmann::json& fields, Asset* asset) : FieldReader(fields), _asset(asset) {}

    // The asset being read (records read within it see the same one).
    Asset* Owner() const { return _asset; }
    // The resource path of the asset being read, for log lines.
    std::string_view Path() const;

    // An object-valued field (a record), or each element of an array of records. An element that is not a
    // record is handed over all the same (its fields read as absent), so callers that count places keep them.
    bool ReadRecord(std::string_view key, const std::function<void(const AssetReader&)>& fn) const;
    bool ForEachRecord(std::string_view key, const std::function<void(const AssetReader&)>& fn) const;
    // Whether this reader's data is a record (an element of a list may be something else).
    bool IsRecord() const;
    // The data of this record as text, for parts read later by their own readers.
    std::string Text() const;
    // The same reader without the report of mistyped fields, for readers that log a fault of their own.
    AssetReader Quietly() const;
    // The same reader matching member names ignoring letter case (an exact match wins), for texts written
    // by older versions of the game that were read that way.
    AssetReader AnyCase() const;

    void Mistyped(std::string_view key, std::string_view expected) const override;
    // Reads a list of records of type R, each with R::Read(const AssetReader&); absent keeps the list.
    template <typename R>
    bool ReadRecords(std::string_view key, std::vector<R>& out) const {
        if (!IsList(key)) return false;
        out.clear();
        ForEachRecord(key, [&out](const AssetReader& r) { out.emplace_back().Read(r); });
        return true;
    }

private:
    // Whether the field is a list; a field of another type is reported.
    bool IsList(std::string_view key) const;
    Asset* _asset;
    bool _quiet = false;
};

}  // namespace platform
