#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {
class Button;
class Canvas;
class GameObjectTemplate;
class TextGraphic;
}

namespace platform::dialogue {

class Block;

// The dialog that shows a menu's options as buttons of its button group. Each option takes the next
// free button (a hidden option uses one up without showing it); with no button left the option is
// logged and left out. An option made from a template (by index) adds its button to the group first.
// Choosing an option clears the menu, hides the dialog and runs the option's block.
class MenuDialog : public Behaviour {
public:
    MenuDialog();

    Ref<GameObject> buttonGroup;                     // its own object when unset
    std::vector<GameObjectTemplate*> optionTemplates;  // option buttons made by index
    Ref<TextGraphic> title;
    Ref<Canvas> canvas;

    static MenuDialog* ActiveMenuDialog();
    static void SetActiveMenuDialog(MenuDialog* dialog);
    // The active dialog, else the first one created (made active); null when there is none.
    static MenuDialog* GetMenuDialog();
    // Whether the object of any menu dialog is active (a tap there chooses, it does not advance a line).
    static bool AnyMenuDialogActive();

    // Adds an option that runs `targetBlock` when chosen; false when no button is left.
    virtual bool AddOption(const std::string& text, bool interactable, bool hideOption, Block* targetBlock);
    // The same with a button made from the option template at `templateIndex`, remembering the block
    // that offered the option.
    virtual bool AddOption(const std::string& text, bool interactable, bool hideOption, Block* targetBlock,
                           int templateIndex, Block* parentBlock);
    // An option with any action.
    bool AddOption(const std::string& text, bool interactable, bool hideOption, std::function<void()> action);
    void SetTitle(const std::string& text);
    // Hides every option button and frees them all.
    void Clear();
    int DisplayedOptionsCount() const;
    const std::vector<Ref<Button>>& CachedButtons() const { return _cachedButtons; }
    Canvas* GetCanvas() const { return canvas.Get(); }

    void Awake() override;
    void Deserialize(SceneReader& reader) override;

protected:
    // Shows an option's text on its button (its first text below it).
    virtual void SetButtonText(Button& button, const std::string& text);
    // Runs when an option is chosen, before the option's block.
    virtual void OnOptionSelected();

private:
    void CacheButtons();
    std::vector<Ref<Button>> _cachedButtons;
    bool _cached = false;
    int _nextOptionIndex = 0;
};

}  // namespace platform::dialogue
