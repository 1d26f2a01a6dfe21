#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// The numeric age gate of the start-up's consent chain: a two-digit entry ("- -" while empty) whose
// accept button is enabled only for an age above 0. Accepting stores "PlayerAge" and hides the gate.
class AgeGateNumpad : public platform::Behaviour {
public:
    platform::Ref<platform::Text> ageText;
    // Each button's child text is its digit.
    std::vector<platform::Ref<platform::Button>> numPadButtons;
    platform::Ref<platform::Button> backButton;
    platform::Ref<platform::Button> okButton;
    // Hidden on accept; the gate's own object when unset.
    platform::Ref<platform::GameObject> agegateUI;
    int ageInt = 0;

    // Keeps the last two digits typed.
    void SetAgeButton(int digit);
    void OnNumberTap(platform::Button* button);
    void OnBackTap();
    void OnAcceptTap();

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

private:
    void Show();
};
