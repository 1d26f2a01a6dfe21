/*
 * Runs a reusable two-button dialog whose texts and actions are set for each use. SetCallBacks
 * clears both buttons' listeners, so it must come before ShowWarning, which adds the closing
 * listener to each button; in the reverse order the buttons would no longer close the dialog.
 */
#include "qa/menu/WarningLogic.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "qa/menu/SectionRows.h"

namespace VuvodFramework::Cheats {

NH_REGISTER_COMPONENT(WarningLogic);

void WarningLogic::SetOption(platform::Button* button, const std::string& text) {
    if (!button) return;
    // An empty option hides its button, so passing "" for one option gives a dialog with a single
    // button.
    button->gameObject()->SetActive(!text.empty());
    if (text.empty()) return;
    if (auto* label = SectionRows::Label(button->gameObject(), 0)) label->SetText(text);
}

void WarningLogic::SetTexts(const std::string& messageText, const std::string& option1, const std::string& option2) {
    if (message) message->SetText(messageText);
    SetOption(yes.Get(), option1);
    SetOption(no.Get(), option2);
}

void WarningLogic::ShowWarning() {
    platform::Ref<WarningLogic> self(this);
    for (platform::Button* b : {yes.Get(), no.Get()})
        if (b) b->onClick().AddListener([self] {
            if (self) self->CloseWarning();
        });
    gameObject()->SetActive(true);
}

void WarningLogic::SetCallBacks(std::function<void()> yesAction, std::function<void()> noAction) {
    if (yes) {
        yes->onClick().RemoveAllListeners();
        if (yesAction) yes->onClick().AddListener(std::move(yesAction));
    }
    if (no) {
        no->onClick().RemoveAllListeners();
        if (noAction) no->onClick().AddListener(std::move(noAction));
    }
}

// Clearing the listeners keeps this use's actions, and the closing listeners ShowWarning added,
// from piling up on the next showing.
void WarningLogic::CloseWarning() {
    gameObject()->SetActive(false);
    if (yes) yes->onClick().RemoveAllListeners();
    if (no) no->onClick().RemoveAllListeners();
}

void WarningLogic::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("message", message);
    reader.ReadRef("yes", yes);
    reader.ReadRef("no", no);
}

}  // namespace VuvodFramework::Cheats
