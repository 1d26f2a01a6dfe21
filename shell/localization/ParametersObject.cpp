/*
 * Holds a table of strings in which keys names the columns and each entry of parameters is one
 * row, addressed by position. The builders append names and rows, assignParameter changes one cell
 * by row index and column name, and Read loads the table from an asset.
 */
#include "shell/localization/ParametersObject.h"

#include <algorithm>

#include "platform/engine/AssetReader.h"

namespace Lexmere {

NH_REGISTER_ASSET(ParametersObject);

void ParametersObject::AddHeaderParameters(const std::vector<std::string>& names) {
    keys.insert(keys.end(), names.begin(), names.end());
}

void ParametersObject::AddParameters(std::vector<std::string> values) { parameters.push_back({std::move(values)}); }

void ParametersObject::assignParameter(int index, std::string_view name, std::string value) {
    auto it = std::find(keys.begin(), keys.end(), name);
    if (it == keys.end() || index < 0 || static_cast<size_t>(index) >= parameters.size()) return;
    auto& row = parameters[static_cast<size_t>(index)].parameters;
    size_t column = static_cast<size_t>(it - keys.begin());
    // Rows may be shorter than keys: writing column 3 of a one-cell row grows it to four cells,
    // the ones between left empty.
    if (row.size() <= column) row.resize(column + 1);
    row[column] = std::move(value);
}

void ParametersObject::Read(const platform::AssetReader& r) {
    r.Read("keys", keys);
    parameters.clear();
    // A row that is not a record keeps its place, empty.
    r.ForEachRecord("parameters", [this](const platform::AssetReader& row) { row.Read("parameters", parameters.emplace_back().parameters); });
}

}  // namespace Lexmere
