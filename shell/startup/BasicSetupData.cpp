#include "shell/startup/BasicSetupData.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

namespace Brackenfold::VuvodFramework {

namespace {
platform::GameObjectTemplate* TemplateAt(const nlohmann::json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
    return platform::Resources::Load<platform::GameObjectTemplate>(it->get<std::string>());
}
}  // namespace

void BasicSetupData::Read(const nlohmann::json& data) {
    gameName = data.value("gameName", gameName);
    gameSplashTemplate = TemplateAt(data, "gameSplashTemplate");
    showPopupsInNextScene = data.value("showPopupsInNextScene", showPopupsInNextScene);
    hideMFProgressBar = data.value("hideMFProgressBar", hideMFProgressBar);
    GDPR = TemplateAt(data, "GDPR");
    NumericAgeGate = TemplateAt(data, "NumericAgeGate");
    AttPrePrompt = TemplateAt(data, "AttPrePrompt");
    androidTenjinSDKKey = data.value("androidTenjinSDKKey", androidTenjinSDKKey);
    iosTenjinSDKKey = data.value("iosTenjinSDKKey", iosTenjinSDKKey);
    GADApplicationIdentifier = data.value("GADApplicationIdentifier", GADApplicationIdentifier);
    isGlobalAudience = data.value("isGlobalAudience", isGlobalAudience);
    admobRating = static_cast<AdmobContentRating>(data.value("admobRating", static_cast<int>(admobRating)));
    ESRBVerified = data.value("ESRBVerified", ESRBVerified);
}

NH_REGISTER_ASSET_AS(BasicSetupData, "BasicSetupData");

}  // namespace Brackenfold::VuvodFramework
