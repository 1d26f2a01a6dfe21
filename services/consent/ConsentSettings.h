#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// The settings screen's consent-form button: shown only once the advertising consent was obtained; it opens
// the consent form's privacy options.
class ConsentSettings : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> button;

    void OpenConsentSettings();

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
};
