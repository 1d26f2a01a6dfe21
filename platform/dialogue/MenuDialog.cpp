/*
 * Turns offered options into clickable buttons and runs the chosen one's action. The group's
 * buttons are collected once into a list, and an index into it marks the next free slot; adding an
 * option moves the index on, and clearing sets it back to 0. A click first clears and hides the
 * menu and then runs the action, which for a block means restarting it. State shared by all menu
 * dialogs records those created and the active one.
 */
#include "platform/dialogue/MenuDialog.h"

#include <algorithm>

#include "platform/dialogue/Block.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/dialogue/StringSubstituter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/ActiveList.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(MenuDialog);

namespace {
struct MenuState {
    ActiveList<MenuDialog> created;
    Ref<MenuDialog> active;
};
// A function-local static is built on first use, so a dialog's constructor can register itself
// whatever the order of static initialization.
MenuState& S() {
    static MenuState s;
    return s;
}
}  // namespace

MenuDialog::MenuDialog() { S().created.Add(this); }

// Gives null when none is set; unlike GetMenuDialog it does not pick one.
MenuDialog* MenuDialog::ActiveMenuDialog() { return S().active.Get(); }
void MenuDialog::SetActiveMenuDialog(MenuDialog* dialog) { S().active = dialog; }
MenuDialog* MenuDialog::GetMenuDialog() {
    if (MenuDialog* active = S().active.Get()) return active;
    auto all = S().created.Items();
    if (all.empty()) return nullptr;
    S().active = all.front();
    return all.front();
}
// activeInHierarchy also takes the parents into account: a dialog that is switched on under an
// inactive parent does not count.
bool MenuDialog::AnyMenuDialogActive() {
    for (MenuDialog* d : S().created.Items())
        if (d->gameObject()->activeInHierarchy()) return true;
    return false;
}

// Index 0 means that no slot has been used yet, so the buttons can be reset. With two options
// offered earlier the index is 2 and they are kept.
void MenuDialog::Awake() {
    CacheButtons();
    // Options offered before the dialog's first activation (a block that starts with its object) stay.
    if (_nextOptionIndex == 0) Clear();
}

void MenuDialog::CacheButtons() {
    // The search runs once. Buttons put into the group later are not found, except those the
    // template overload inserts into the list itself.
    if (_cached) return;
    _cached = true;
    GameObject* group = buttonGroup ? buttonGroup.Get() : gameObject();
    for (Button* b : group->GetComponentsInChildren<Button>(true)) _cachedButtons.push_back(b);
}

void MenuDialog::SetButtonText(Button& button, const std::string& text) {
    if (TextGraphic* label = button.GetComponentInChildren<TextGraphic>(true)) label->SetText(text);
}

// Clearing comes before the option's action, so an action that offers new options starts again at
// slot 0. The say dialog is told to fade because a line kept on screen beside the menu is no
// longer needed.
void MenuDialog::OnOptionSelected() {
    Clear();
    if (SayDialog* say = SayDialog::GetSayDialog()) say->SetFadeWhenDone(true);
    gameObject()->SetActive(false);
}

// Skips slots whose button is gone, then takes the next one. Only the button is activated; showing
// the dialog's own object is left to the caller.
bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hideOption, std::function<void()> action) {
    CacheButtons();
    while (_nextOptionIndex < static_cast<int>(_cachedButtons.size()) && !_cachedButtons[_nextOptionIndex]) ++_nextOptionIndex;
    if (_nextOptionIndex >= static_cast<int>(_cachedButtons.size())) {
        Log::Warning("Unable to add menu item, not enough buttons: " + text);
        return false;
    }
    // The slot is used up before the hidden check, so a hidden option keeps its place: if the
    // second of three is hidden, the third still gets the third button.
    Button* button = _cachedButtons[_nextOptionIndex++].Get();
    if (hideOption) return true;
    std::string shown = SelectVariations(text);
    // Line breaks are removed without a space in their place: "Yes\nplease" is shown as
    // "Yesplease".
    std::erase_if(shown, [](char c) { return c == '\n' || c == '\r'; });
    button->gameObject()->SetActive(true);
    button->SetInteractable(interactable);
    SetButtonText(*button, shown);
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([self = Ref<MenuDialog>(this), action = std::move(action)] {
        if (!self) return;
        self->OnOptionSelected();
        if (action) action();
    });
    return true;
}

bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hideOption, Block* targetBlock) {
    return AddOption(text, interactable, hideOption, std::function<void()>([target = Ref<Block>(targetBlock)] {
        Block* b = target.Get();
        if (!b) return;
        // Execute refuses a block that is already running, so it is stopped first; this lets a
        // block offer an option that leads back to itself.
        if (b->IsExecuting()) b->Stop();
        b->Execute();
    }));
}

bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hideOption, Block* targetBlock,
                           int templateIndex, Block* /*parentBlock*/) {
    CacheButtons();
    if (templateIndex < 0 || templateIndex >= static_cast<int>(optionTemplates.size()) || !optionTemplates[templateIndex]) {
        Log::Error("[MenuDialog] \"" + gameObject()->Name() + "\" has no option template " + std::to_string(templateIndex) +
                   "; the next free button is used.");
    } else {
        GameObject* group = buttonGroup ? buttonGroup.Get() : gameObject();
        GameObject* made = Instantiate(optionTemplates[templateIndex], group->transform());
        Button* button = made ? made->GetComponentInChildren<Button>(true) : nullptr;
        if (button) {
            made->SetActive(false);
            // Inserting at the index makes the new button the one AddOption takes next. With four
            // buttons and index 1 it goes to slot 1, and the old slot 1 becomes slot 2.
            int at = std::min(_nextOptionIndex, static_cast<int>(_cachedButtons.size()));
            _cachedButtons.insert(_cachedButtons.begin() + at, Ref<Button>(button));
        } else {
            Log::Error("[MenuDialog] The option template " + std::to_string(templateIndex) + " holds no button.");
            if (made) Object::Destroy(made);
        }
    }
    return AddOption(text, interactable, hideOption, targetBlock);
}

void MenuDialog::SetTitle(const std::string& text) {
    if (TextGraphic* t = title.Get()) t->SetText(text);
}

// The buttons stay in the list, including those made from templates, and can be used again by
// later options.
void MenuDialog::Clear() {
    CacheButtons();
    for (const Ref<Button>& b : _cachedButtons) {
        if (!b) continue;
        b->onClick().RemoveAllListeners();
        b->gameObject()->SetActive(false);
    }
    _nextOptionIndex = 0;
}

// Looks at each button's own switch, so options offered while the dialog is inactive are counted
// and hidden ones are not.
int MenuDialog::DisplayedOptionsCount() const {
    int n = 0;
    for (const Ref<Button>& b : _cachedButtons)
        if (b && b->gameObject()->activeSelf()) ++n;
    return n;
}

void MenuDialog::Deserialize(SceneReader& r) {
    r.ReadRef("buttonGroup", buttonGroup);
    r.ReadAssets("optionTemplates", optionTemplates);
    r.ReadRef("title", title);
    r.ReadRef("canvas", canvas);
}

}  // namespace platform::dialogue
