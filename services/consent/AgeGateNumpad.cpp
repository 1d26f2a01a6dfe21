/*
 * Lets the player type an age on number buttons and stores it on accept. Awake wires the buttons
 * to the tap handlers, which change ageInt and then call Show to bring the text and the OK button
 * into line with it.
 */
#include "services/consent/AgeGateNumpad.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "services/analytics/CCPA.h"

namespace {
constexpr const char* kEmpty = AgeGateNumpad::EmptyText;
}

// The preference is written first, so the analytics startup step that is run again here finds the
// new age. The value is stored as given; AgeGate limits its own before calling.
void AgeGateNumpad::StoreAge(int age) {
    platform::Preferences::SetInt("PlayerAge", age);
    DisableAnalyticsOnStartup::OnRuntimeMethodLoad();
}

void AgeGateNumpad::Show() {
    // Zero stands for "nothing entered": it shows the placeholder and keeps OK from being pressed.
    if (ageText) ageText->SetText(ageInt <= 0 ? std::string(kEmpty) : std::to_string(ageInt));
    if (okButton) okButton->SetInteractable(ageInt > 0);
}

void AgeGateNumpad::SetAgeButton(int digit) {
    // Keeps the last two digits: 1 then 8 gives 18, and a further 5 gives 85. With single digits
    // the result stays within 0 to 99.
    ageInt = (ageInt % 10) * 10 + digit;
    Show();
}

void AgeGateNumpad::OnNumberTap(platform::Button* button) {
    if (!button) return;
    auto* label = button->GetComponentInChildren<platform::Text>(true);
    auto digit = label ? platform::TryParseInt(label->text()) : std::nullopt;
    if (!digit) {
        platform::Log::Error("[AgeGateNumpad] The number button \"" + button->gameObject()->Name() + "\" has no digit as its text.");
        return;
    }
    SetAgeButton(*digit);
}

void AgeGateNumpad::OnBackTap() {
    if (!ageText) return;
    std::string shown = ageText->text();
    // The placeholder is not a number, so there is nothing to delete from it.
    if (shown.empty() || shown == kEmpty) return;
    shown.pop_back();
    auto remaining = platform::TryParseInt(shown);
    // Works from the shown text: "18" becomes 1, while "7" becomes empty and so 0, which brings
    // the placeholder back.
    ageInt = shown.empty() || !remaining ? 0 : *remaining;
    if (ageInt <= 0) ageInt = 0;
    Show();
}

void AgeGateNumpad::OnAcceptTap() {
    platform::Log::Info("AGE INT " + std::to_string(ageInt));
    StoreAge(ageInt);
    if (agegateUI) agegateUI->SetActive(false);
    else gameObject()->SetActive(false);
}

void AgeGateNumpad::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("ageText", ageText);
    reader.ReadRefs("numPadButtons", numPadButtons);
    reader.ReadRef("backButton", backButton);
    reader.ReadRef("okButton", okButton);
    reader.ReadRef("agegateUI", agegateUI);
}

void AgeGateNumpad::Awake() {
    ageInt = 0;
    Show();
    platform::Ref<AgeGateNumpad> self(this);
    for (const auto& b : numPadButtons) {
        if (!b) continue;
        // Cleared first so that one tap runs one handler and enters its digit once.
        b->onClick().RemoveAllListeners();
        // The listener keeps its own Ref to the button, because the loop variable is gone by the
        // time of a tap.
        platform::Ref<platform::Button> button = b;
        b->onClick().AddListener([self, button] {
            if (self) self->OnNumberTap(button.Get());
        });
    }
    if (backButton) {
        backButton->onClick().RemoveAllListeners();
        backButton->onClick().AddListener([self] {
            if (self) self->OnBackTap();
        });
    }
    if (okButton)
        okButton->onClick().AddListener([self] {
            if (self) self->OnAcceptTap();
        });
}

NH_REGISTER_COMPONENT(AgeGateNumpad);
