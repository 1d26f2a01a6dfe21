/*
 * Subscribes to the localize event in Start and unsubscribes in OnDestroy; OnLocalize looks up the
 * key and then mirrors the alignment for the language's direction. Assigning key later changes
 * nothing on screen until the next OnLocalize.
 */
#include "shell/localization/LocalizedLegacyWorldText.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "shell/localization/Localization.h"
#include "shell/localization/TextAlignmentMirror.h"

namespace Lexmere {

NH_REGISTER_COMPONENT(LocalizedLegacyWorldText);

void LocalizedLegacyWorldText::Start() {
    if (Localization* settings = Localization::Instance()) settings->AddOnLocalizeEvent(*this);
}

void LocalizedLegacyWorldText::OnDestroy() {
    if (Localization* settings = Localization::LoadedInstance()) settings->RemoveOnLocalizeEvent(*this);
}

void LocalizedLegacyWorldText::OnLocalize() {
    // The reference is resolved late, so a text added after this component is still found.
    if (!text && gameObject()) text = GetComponent<platform::Text>();
    if (!text) return;
    text->SetText(Localization::Get(key));
    if (Localization* settings = Localization::LoadedInstance()) UpdateAlignment(*text, settings->SelectedLanguageDirection());
}

void LocalizedLegacyWorldText::Deserialize(platform::SceneReader& r) {
    r.ReadRef("text", text);
    r.Read("key", key);
}

}  // namespace Lexmere
