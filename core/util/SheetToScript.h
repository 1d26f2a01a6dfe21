#pragma once
// Edit-time data of the spreadsheet import: the sheets of a spreadsheet to turn into data, sample values
// of the import, and the field markers the import's editor reads. No code of the running game reads them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/BidimensionalArray.h"
#include "core/util/VuvodSerializableDictionary.h"
#include "platform/engine/Asset.h"

namespace VuvodFramework {

// One sheet of a spreadsheet: its name, its id inside the spreadsheet, whether it is imported, and the
// GUID of the data it becomes.
struct sheet {
    std::string name;
    std::string gid;
    bool enabled = false;
    std::string guid;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Gid() const { return gid; }
    void SetGid(std::string value) { gid = std::move(value); }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    const std::string& Guid() const { return guid; }
    void SetGuid(std::string value) { guid = std::move(value); }
};

class SheetToScript : public platform::Asset {
public:
    std::string sheetURL;
    std::vector<sheet> sheets;

    void Read(const platform::AssetReader& reader) override;
};

// Sample values of the import.
class arrayTest : public platform::Asset {
public:
    std::vector<int32_t> level;
    std::vector<int32_t> gacha_Monedas_Min;
    std::vector<int32_t> gacha_Monedas_Max;
    BidimensionalArray<int32_t, std::string, int32_t> dad;
    VuvodSerializableDictionary<int32_t, std::string> test;

    // A dictionary whose keys and values do not pair up fails the read (the asset is refused).
    void Read(const platform::AssetReader& reader) override;
};

// Field markers: show a text field as a date and time, or as a JSON document.
struct DateTimeProperty {};
struct JSONProperty {};

}  // namespace VuvodFramework
