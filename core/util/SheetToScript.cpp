#include "core/util/SheetToScript.h"

#include "platform/system/JsonGlue.h"

namespace VuvodFramework {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(sheet, name, gid, enabled, guid)

void SheetToScript::Read(const nlohmann::json& data) {
    sheetURL = platform::Read<std::string>(data, "sheetURL");
    sheets = platform::Read<std::vector<sheet>>(data, "sheets");
}

void arrayTest::Read(const nlohmann::json& data) {
    level = platform::Read<std::vector<int32_t>>(data, "level");
    gacha_Monedas_Min = platform::Read<std::vector<int32_t>>(data, "gacha_Monedas_Min");
    gacha_Monedas_Max = platform::Read<std::vector<int32_t>>(data, "gacha_Monedas_Max");
    if (auto it = data.find("dad"); it != data.end() && it->is_object()) it->get_to(dad);
    if (auto it = data.find("test"); it != data.end() && it->is_object()) it->get_to(test);
}

NH_REGISTER_ASSET(SheetToScript);
NH_REGISTER_ASSET(arrayTest);

}  // namespace VuvodFramework
