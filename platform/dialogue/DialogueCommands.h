#pragma once
#include <string>

#include "platform/dialogue/Command.h"
#include "platform/dialogue/VariableData.h"

namespace platform {
class AudioClip;
}

namespace platform::dialogue {

class Character;
class MenuDialog;
class SayDialog;

// Says a line in a say dialog: the dialog named by the speaking character's preference (or
// "_DefaultSay_") through the dialog lookup, else `setSayDialog`, else the active one. The text gets the
// custom tags and the flowchart's variables; the command continues when the line completes.
class Say : public Command {
public:
    std::string storyText;
    std::string description;
    Ref<Character> character;
    std::string portrait;  // one of the character's portraits, by name
    AudioClip* voiceOverClip = nullptr;
    bool showAlways = true;
    int showCount = 1;     // how many times the line is said when not showAlways
    bool extendPrevious = false;
    bool fadeWhenDone = true;
    bool waitForClick = true;
    bool stopVoiceover = true;
    bool waitForVO = false;
    Ref<SayDialog> setSayDialog;

    int SayCount() const { return _sayCount; }
    void OnEnter() override;
    void OnStopExecuting() override;
    void Deserialize(SceneReader& reader) override;

protected:
    virtual SayDialog* ChooseSayDialog();
    // The text as written: custom tags, then variables.
    std::string PrepareText(const std::string& text) const;
    int _sayCount = 0;
    Ref<SayDialog> _dialog;
};

// Offers one option in the menu dialog (`setMenuDialog`, else the active one) and continues at once;
// choosing it runs `targetBlock`. With hideIfVisited the option hides once that block has run.
class Menu : public Command {
public:
    std::string text;
    std::string description;
    std::string targetBlock;
    bool hideIfVisited = false;
    BooleanData interactable{true, {}};
    BooleanData hideThisOption;
    Ref<MenuDialog> setMenuDialog;

    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Says a conversation text through the conversation manager (see its line syntax) and continues when its
// last line completes.
class Conversation : public Command {
public:
    StringData conversationText;
    bool clearPrevious = true;
    bool waitForInput = true;
    float waitForSeconds = 0;
    bool fadeWhenDone = true;

    void OnEnter() override;
    void OnStopExecuting() override;
    void Deserialize(SceneReader& reader) override;
};

}  // namespace platform::dialogue
