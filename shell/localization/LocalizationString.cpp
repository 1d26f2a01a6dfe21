/*
 * Builds a text from the component's own entries, without the key lookup of Localization, and puts
 * it on a text element. Deserialize fills the entries and replacements, then Awake finds the
 * element and sets what ComposeText returns. ComposeText changes no member, so it also works when
 * there is no element.
 */
#include "shell/localization/LocalizationString.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "shell/localization/LanguageDetect.h"
#include "shell/localization/TextReplace.h"

namespace Lexmere {

NH_REGISTER_COMPONENT(LocalizationString);

std::string LocalizationString::ComposeText() const {
    if (mydata.empty()) return {};
    std::string text = mydata.front().textValue;
    const SystemLanguage device = LanguageDetect::GetSystemLanguage();
    // The first later entry for the device's language ends the search even when its text is empty:
    // English "Hi" followed by an empty Portuguese entry shows "Hi" on a Portuguese device.
    for (size_t i = 1; i < mydata.size(); ++i) {
        if (mydata[i].lang != device) continue;
        if (!mydata[i].textValue.empty()) text = mydata[i].textValue;
        break;
    }
    if (text.find(GameNameTag) != std::string::npos) {
        nlohmann::json data;
        if (!platform::Resources::ReadJson(GameNameDataPath, data) || !data.is_object()) {
            // The tag stays visible, so the missing data shows in the build.
            platform::Log::Warning(
                "GameNameData not found in Resources/BasicPackage. Please create one using the Brackenfold/BasicPackage/Create Game Name Data menu");
        } else {
            ReplaceAll(text, GameNameTag, platform::Read<std::string>(data, "gameName"));
        }
    }
    // Runs after the game name is inserted, so a pair can change that name too. Each pair sees the
    // result of the one before: "a" to "b", then "b" to "c", turns "a" into "c".
    for (const ReplaceString& r : replaceStrings) ReplaceAll(text, r.before, r.after);
    return text;
}

void LocalizationString::Awake() {
    if (!myText && gameObject()) myText = GetComponent<platform::Text>();
    std::string text = ComposeText();
    if (myText) myText->SetText(std::move(text));
}

void LocalizationString::Deserialize(platform::SceneReader& r) {
    mydata.clear();
    r.ForEachRecord("mydata", [this](platform::SceneReader& e) {
        LocalizationData d;
        std::string lang;
        // A missing language keeps the default English and an unreadable one becomes Unknown. The
        // entry stays in its place either way, because the first place supplies the default text.
        if (e.Read("lang", lang)) d.lang = ParseSystemLanguage(lang).value_or(SystemLanguage::Unknown);
        e.Read("textValue", d.textValue);
        mydata.push_back(std::move(d));
    });
    replaceStrings.clear();
    r.ForEachRecord("replaceStrings", [this](platform::SceneReader& e) {
        ReplaceString s;
        e.Read("before", s.before);
        e.Read("after", s.after);
        replaceStrings.push_back(std::move(s));
    });
    r.ReadRef("myText", myText);
}

}  // namespace Lexmere
