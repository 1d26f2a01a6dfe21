#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"

namespace Brackenfold::CentrilizedManager::PrivacyCenter {

// The privacy center's opt-out panel. The opt-out is stored as soon as it is chosen; the reset message's
// button then closes the center and quits, so every service starts again with the player counted as a
// minor.
class OptOutPopup : public platform::Behaviour {
public:
    platform::Ref<platform::Button> optOutBtn;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> optoutResetBtn;
    platform::Ref<platform::GameObject> resetAppMessage;

    // Hides the panel, stores the GDPR opt-out and shows the reset message.
    void OnOptOutClicked();
    // Hides the reset message, closes the privacy center and quits.
    void OnOptOutSuccess();
    // Hides the panel; nothing is stored.
    void OnCloseClicked();

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
};

}  // namespace Brackenfold::CentrilizedManager::PrivacyCenter
