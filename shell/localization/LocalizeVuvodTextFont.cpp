/*
 * Finds the rich text on its own object if none is set and passes it to ApplyLanguageFont. Nothing
 * here subscribes to language changes, so a new language shows once SetFont runs again.
 */
#include "shell/localization/LocalizeVuvodTextFont.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "shell/localization/Localization.h"
#include "shell/localization/LocalizedTexts.h"

namespace Lexmere {

NH_REGISTER_COMPONENT(LocalizeVuvodTextFont);

void LocalizeVuvodTextFont::SetFont() {
    if (!text && gameObject()) text = GetComponent<platform::RichText>();
    if (!text || !Localization::Instance()) return;
    text->UpdateFontAsset();
    ApplyLanguageFont(*text, MaterialId, false);
}

void LocalizeVuvodTextFont::Deserialize(platform::SceneReader& r) {
    r.ReadRef("text", text);
    r.Read("MaterialId", MaterialId);
}

}  // namespace Lexmere
