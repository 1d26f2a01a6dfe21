#include "shell/startup/BasicSetupData.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/system/JsonGlue.h"

namespace Brackenfold::VuvodFramework {

namespace {
platform::GameObjectTemplate* TemplateAt(const nlohmann::json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
    return platform::Resources::Load<platform::GameObjectTemplate>(it->get<std::string>());
}
}  // namespace

void BasicSetupData::Read(const nlohmann::json& data) {
    gameName = platform::Read<std::string>(data, "gameName", gameName);
    gameSplashTemplate = TemplateAt(data, "gameSplashTemplate");
    showPopupsInNextScene = platform::Read<bool>(data, "showPopupsInNextScene", showPopupsInNextScene);
    hideMFProgressBar = platform::Read<bool>(data, "hideMFProgressBar", hideMFProgressBar);
    GDPR = TemplateAt(data, "GDPR");
    NumericAgeGate = TemplateAt(data, "NumericAgeGate");
    AttPrePrompt = TemplateAt(data, "AttPrePrompt");
    androidTenjinSDKKey = platform::Read<std::string>(data, "androidTenjinSDKKey", androidTenjinSDKKey);
    iosTenjinSDKKey = platform::Read<std::string>(data, "iosTenjinSDKKey", iosTenjinSDKKey);
    GADApplicationIdentifier = platform::Read<std::string>(data, "GADApplicationIdentifier", GADApplicationIdentifier);
    isGlobalAudience = platform::Read<bool>(data, "isGlobalAudience", isGlobalAudience);
    admobRating = static_cast<AdmobContentRating>(platform::Read<int>(data, "admobRating", static_cast<int>(admobRating)));
    ESRBVerified = platform::Read<bool>(data, "ESRBVerified", ESRBVerified);
}

NH_REGISTER_ASSET_AS(BasicSetupData, "BasicSetupData");

}  // namespace Brackenfold::VuvodFramework
