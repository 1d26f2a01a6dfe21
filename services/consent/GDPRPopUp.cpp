/*
 * Shows one of two layouts by the screen's shape and, on accept, records the choice and takes the
 * notice down. The caller sees that only by asking IsGDPROn, which looks at the layouts
 * themselves.
 */
#include "services/consent/GDPRPopUp.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"

void GDPRPopUp::SetGDPRStatus(bool value) {
    // Equal sides count as portrait: 1200 x 1200 is not landscape.
    const bool landscape = platform::Screen::width() > platform::Screen::height();
    if (platform::GameObject* child = landscape ? GDPRChildLandscape.Get() : GDPRChildPortrait.Get()) child->SetActive(value);
}

bool GDPRPopUp::IsGDPROn() const {
    return (GDPRChildPortrait && GDPRChildPortrait->activeSelf()) || (GDPRChildLandscape && GDPRChildLandscape->activeSelf());
}

// Hides both layouts, as the screen may have turned since one was shown.
void GDPRPopUp::AcceptAndKill() {
    platform::Preferences::SetInt("HasShownGDPR", 1);
    if (GDPRChildPortrait) GDPRChildPortrait->SetActive(false);
    if (GDPRChildLandscape) GDPRChildLandscape->SetActive(false);
}

void GDPRPopUp::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("GDPRChildPortrait", GDPRChildPortrait);
    reader.ReadRef("GDPRChildLandscape", GDPRChildLandscape);
}

NH_REGISTER_COMPONENT(GDPRPopUp);
NH_STATIC_INIT(+[] { platform::ComponentRegistry::RegisterMethod("GDPRPopUp", "AcceptAndKill", &GDPRPopUp::AcceptAndKill); });
