#pragma once
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace Lexmere {

// The parameter cells of one key, parallel to the parameter names.
struct ParameterObject {
    std::vector<std::string> parameters;
};

// Per-key parameters: the names (the sheet's header columns) and one row per key position.
class ParametersObject : public platform::Asset {
public:
    std::vector<std::string> keys;
    std::vector<ParameterObject> parameters;

    // Edit-time builders.
    void AddHeaderParameters(const std::vector<std::string>& names);
    void AddParameters(std::vector<std::string> values);
    // Sets a cell when the name is a parameter name and the row exists.
    void assignParameter(int index, std::string_view name, std::string value);

    void Read(const platform::AssetReader& reader) override;
};

}  // namespace Lexmere
