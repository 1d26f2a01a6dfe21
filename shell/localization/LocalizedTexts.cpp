/*
 * Puts localized strings, fonts and materials on rich and plain text elements. The inherited
 * OnLocalize fetches the key's text and calls the SetText override, then mirrors the alignment
 * unless told to keep it. The rich text overrides share ApplyLanguageFont, which leaves the
 * element alone while no Localization is loaded.
 */
#include "shell/localization/LocalizedTexts.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"

namespace Lexmere {

NH_REGISTER_COMPONENT(LocalizedWorldText);
NH_REGISTER_COMPONENT(LocalizedText);
NH_REGISTER_COMPONENT(LocalizeVuvodUIText);
NH_REGISTER_COMPONENT(LocalizeVuvodWorldText);
NH_REGISTER_COMPONENT(LocalizeVuvodWorldMeshText);

void ApplyLanguageFont(platform::RichText& element, int materialId, bool fallback) {
    Localization* settings = Localization::LoadedInstance();
    if (!settings) return;
    // The cast gives both branches of the conditional one pointer type.
    element.SetFont(FontName(fallback ? static_cast<platform::Asset*>(settings->FallbackSdfFont()) : settings->CurrentSdfFont()));
    FontMaterialPack* pack = fallback ? settings->FallbackFontMaterial() : settings->CurrentFontMaterial();
    // Without a pack the material name is set to an empty string, not left as it was.
    element.SetFontSharedMaterial(pack ? pack->GetMaterial(materialId) : std::string());
}

// Ignores the fallback argument and uses the current language's font. UpdateFontAsset runs even
// when fontApply is off.
void LocalizedWorldText::SetText(platform::RichText* element, const std::string& value, bool) {
    if (!element) return;
    element->UpdateFontAsset();
    if (fontApply) ApplyLanguageFont(*element, MaterialId, false);
    if (textApply) element->SetText(value);
}

void LocalizedWorldText::Deserialize(platform::SceneReader& r) {
    LocalizedTextComponent::Deserialize(r);
    r.Read("MaterialId", MaterialId);
    r.Read("textApply", textApply);
    r.Read("fontApply", fontApply);
}

void LocalizedText::SetText(platform::Text* element, const std::string& value, bool) {
    if (!element) {
        std::string name = gameObject() ? gameObject()->Name() : Name();
        platform::Log::Warning("Missing Text Component on " + name, name);
        return;
    }
    if (textApply) element->SetText(value);
    Localization* settings = Localization::LoadedInstance();
    FontAsset* font = settings ? settings->CurrentFont() : nullptr;
    // The font is set only when its name differs; with no font for the language the element keeps
    // its own.
    if (fontApply && font && element->font() != font->Name()) element->SetFont(font->Name());
}

void LocalizedText::Deserialize(platform::SceneReader& r) {
    LocalizedTextComponent::Deserialize(r);
    r.Read("textApply", textApply);
    r.Read("fontApply", fontApply);
}

// OnLocalize passes false, so the fallback font is used only when a caller asks for it directly.
void LocalizeVuvodText::SetText(platform::RichText* element, const std::string& value, bool fallback) {
    if (!element) return;
    element->UpdateFontAsset();
    ApplyLanguageFont(*element, MaterialId, fallback);
    element->SetText(value);
}

void LocalizeVuvodText::Deserialize(platform::SceneReader& r) {
    LocalizedTextComponent::Deserialize(r);
    r.Read("MaterialId", MaterialId);
}

}  // namespace Lexmere
