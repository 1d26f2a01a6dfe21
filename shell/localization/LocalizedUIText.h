#pragma once
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "shell/localization/LocalizedTextComponent.h"

namespace Lexmere {

// The localized rich text of the UI: the language's font and material, and optional text-animation tags
// around the text (the twelve switches in a fixed order, then the custom tag names in list order).
class LocalizedUIText : public LocalizedTextComponent<platform::RichText> {
public:
    // Index into the font's material pack; -1 works it out from the element's material on first use.
    int MaterialId = -1;
    bool textApply = true;
    bool fontApply = true;
    bool pendulumBool = false;
    bool dangleBool = false;
    bool fadeBool = false;
    bool rainbowBool = false;
    bool rotationBool = false;
    bool bounceBool = false;
    bool slideBool = false;
    bool swingBool = false;
    bool waveBool = false;
    bool increaseBool = false;
    bool shakeBool = false;
    bool wiggleBool = false;
    std::vector<std::string> customTextEffects;

    void SetText(platform::RichText* element, const std::string& value, bool fallback) override;
    void Deserialize(platform::SceneReader& reader) override;

    // The text wrapped in the tags of the switches that are on and of the custom effects.
    std::string WrapInEffects(std::string text) const;
    bool HasEffects() const;
};

}  // namespace Lexmere
