/*
 * Splits an option's text into a label and a price and writes them to the texts below its button.
 * SetButtonText does this for buttons with an "Ammount" object and leaves the others to the base
 * class. The helpers find objects by name in the hierarchy and switch the price group's visibility
 * and input together.
 */
#include "narrative/dialogue/VuvodMenuDialog.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/system/Regex.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/popups/DialogueMenus.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(VuvodMenuDialog);

namespace {
// The first object named `name` below `root` (depth first, `root` excluded).
platform::GameObject* FindBelow(platform::GameObject* root, std::string_view name) {
    for (platform::Transform* child : root->transform()->Children()) {
        if (child->gameObject()->Name() == name) return child->gameObject();
        if (platform::GameObject* found = FindBelow(child->gameObject(), name)) return found;
    }
    return nullptr;
}
// The walk starts at `g` itself, so an object counts as within itself.
bool IsWithin(const platform::GameObject* g, const platform::GameObject* root) {
    for (const platform::Transform* t = g->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}
void SetText(platform::GameObject* g, const std::string& text) {
    if (!g) return;
    if (auto* t = g->GetComponent<platform::TextGraphic>()) t->SetText(text);
}
void ShowGroup(platform::GameObject* amount, bool shown) {
    auto* group = amount->GetComponent<platform::CanvasGroup>();
    if (!group) return;
    group->SetAlpha(shown ? 1.f : 0.f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}
}  // namespace

void VuvodMenuDialog::Awake() {
    if (!canvas) canvas = GetComponent<platform::Canvas>();
    MenuDialog::Awake();
}

void VuvodMenuDialog::SetButtonText(platform::Button& button, const std::string& text) {
    platform::GameObject* amount = FindBelow(button.gameObject(), "Ammount");
    if (!amount) {
        MenuDialog::SetButtonText(button, text);
        return;
    }
    platform::Log::Info("Check If Price: " + text);
    // The lazy group ends at the first closing tag, so "Sit<price>25</price>" gives "25".
    static const platform::Regex pricePattern("<price>(.*?)</price>");
    static const platform::Regex labelPattern("^.*?(?=<price>)");
    const platform::Regex::Match price = pricePattern.FirstMatch(text);
    std::string label = text;
    // The label is cut only when a complete tag pair was found; text with an unclosed tag stays
    // whole.
    if (price.Success) label = labelPattern.FirstMatch(text).Value;
    // The label is the button's first text outside the price group.
    for (platform::TextGraphic* t : button.GetComponentsInChildren<platform::TextGraphic>(true)) {
        if (IsWithin(t->gameObject(), amount)) continue;
        t->SetText(label);
        break;
    }
    // The price is compared as text, not parsed as a number, so "0" is the one value treated as
    // free.
    const bool priced = price.Success && price.Groups.size() > 1 && price.Groups[1].Value != "0";
    // Runs before the early return because a button can be reused: an option without a price has
    // to hide the group left visible by the one before. The old price texts stay in place under
    // the hidden group.
    ShowGroup(amount, priced);
    if (!priced) return;
    const std::string& value = price.Groups[1].Value;
    SetText(FindBelow(button.gameObject(), "price"), value);
    SetText(FindBelow(button.gameObject(), "priceShadow"), value);
    platform::Log::Info("Has Price; " + std::to_string(price.Groups.size()) + " " + label + " " + value);
}

}  // namespace Brackenfold::Skein
