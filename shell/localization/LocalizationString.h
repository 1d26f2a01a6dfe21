#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"
#include "shell/localization/SystemLanguage.h"

namespace Lexmere {

// A text authored per system language, shown once when the component is created: the first entry, or the
// entry of the device's language when it has a text; "{GameName}" becomes the game's name and the
// replacements apply in order.
class LocalizationString : public platform::Behaviour {
public:
    static constexpr std::string_view GameNameDataPath = "BasicPackage/GameNameData";
    static constexpr std::string_view GameNameTag = "{GameName}";

    struct LocalizationData {
        SystemLanguage lang = SystemLanguage::English;
        std::string textValue;
    };
    struct ReplaceString {
        std::string before;
        std::string after;
    };

    std::vector<LocalizationData> mydata;
    std::vector<ReplaceString> replaceStrings;
    platform::Ref<platform::Text> myText;

    void Awake() override;
    // The text this component shows (before it is set on the element).
    std::string ComposeText() const;
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Lexmere
