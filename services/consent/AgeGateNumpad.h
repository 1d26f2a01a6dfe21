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
    // What the display shows while no age is entered.
    static constexpr const char* EmptyText = "- -";

    // Stores "PlayerAge". A player the stored age makes a minor gets the engine analytics' limit on user
    // tracking at once: the start-up's own limit was decided before the age was known.
    static void StoreAge(int age);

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
    // A number button: its child text is the digit.
    void OnNumberTap(platform::Button* button);
    // Takes the last character off the displayed age.
    void OnBackTap();
    // Logs "AGE INT <age>", stores it and hides the gate's root (else the gate itself).
    void OnAcceptTap();

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

private:
    void Show();
};
