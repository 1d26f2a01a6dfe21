#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shell/startup/IGDPRNotice.h"

// The GDPR notice of the start-up's consent chain: two layouts of the same panel, one for each screen
// shape. The chain shows it and waits while it is on; accepting it stores "HasShownGDPR" = 1.
class GDPRPopUp : public platform::Behaviour, public Brackenfold::VuvodFramework::IGDPRNotice {
public:
    platform::Ref<platform::GameObject> GDPRChildPortrait;
    platform::Ref<platform::GameObject> GDPRChildLandscape;

    // Turns on (or off) the layout of the screen's current shape: landscape when wider than high.
    void SetGDPRStatus(bool value) override;
    // True while either layout is active.
    bool IsGDPROn() const override;
    // The accept button: stores "HasShownGDPR" = 1 and hides both layouts.
    void AcceptAndKill();

    void Deserialize(platform::SceneReader& reader) override;
};
