#include "shell/localization/ParametersObject.h"

#include <algorithm>

#include "platform/system/JsonGlue.h"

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
    if (row.size() <= column) row.resize(column + 1);
    row[column] = std::move(value);
}

void ParametersObject::Read(const nlohmann::json& data) {
    keys = platform::Read<std::vector<std::string>>(data, "keys");
    parameters.clear();
    if (const auto* rows = platform::FindMember(data, "parameters"); rows && rows->is_array())
        for (const auto& row : *rows)
            parameters.push_back({row.is_object() ? platform::Read<std::vector<std::string>>(row, "parameters") : std::vector<std::string>{}});
}

}  // namespace Lexmere
