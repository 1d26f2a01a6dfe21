#pragma once
#include <string>

#include "platform/ui/Text.h"
#include "shell/localization/LocalizedTextComponent.h"

namespace Lexmere {

// The localized rich text placed in the world: the selected language's font and material.
class LocalizedWorldText : public LocalizedTextComponent<platform::RichText> {
public:
    int MaterialId = 0;
    bool textApply = true;
    bool fontApply = true;

    void SetText(platform::RichText* element, const std::string& value, bool fallback) override;
    void Deserialize(platform::SceneReader& reader) override;
};

// The localized plain UI text: the selected language's plain font.
class LocalizedText : public LocalizedTextComponent<platform::Text> {
public:
    bool textApply = true;
    bool fontApply = true;

    void SetText(platform::Text* element, const std::string& value, bool fallback) override;
    void Deserialize(platform::SceneReader& reader) override;
};

// The maker's localized rich texts: font, material and text are always applied.
class LocalizeVuvodText : public LocalizedTextComponent<platform::RichText> {
public:
    int MaterialId = 0;

    void SetText(platform::RichText* element, const std::string& value, bool fallback) override;
    void Deserialize(platform::SceneReader& reader) override;
};
class LocalizeVuvodUIText : public LocalizeVuvodText {};
class LocalizeVuvodWorldText : public LocalizeVuvodText {};
class LocalizeVuvodWorldMeshText : public LocalizeVuvodWorldText {};

// The language's rich-text font and material pack (fallback or selected) applied to an element.
void ApplyLanguageFont(platform::RichText& element, int materialId, bool fallback);

}  // namespace Lexmere
