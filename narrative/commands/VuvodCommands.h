#pragma once
#include <string>
#include <vector>

#include "platform/dialogue/Commands.h"
#include "platform/dialogue/DialogueCommands.h"
#include "platform/dialogue/Variable.h"
#include "platform/dialogue/VariableData.h"
#include "platform/system/Event.h"

namespace platform::dialogue {

class Character;
class SayDialog;

// The dialogue layer's say command: the line's variants, custom tags, localization and variable tags
// (SubstituteText), then the say dialog of the registry (the character's preferred one, else
// "_DefaultSay_"); a dialog carrying a DialogPacingConfigurator gets the final text first. Continues
// when the line completes; past its show count (show-always off) it only continues.
class VuvodSay : public Say {
public:
    // The text said for a story text: a text starting with "{-}" is a list of variants, one drawn with
    // the engine's random generator; then tags and variables.
    std::string FinalText(const std::string& text) const;
    // One variant of a "{-}" list (each with its line break); the text itself otherwise.
    static std::string StoryTextMatch(const std::string& displayText);

    void OnEnter() override;

protected:
    // The dialog is ready and the line about to be said.
    void DoSay();
    Ref<Flowchart> flowchart;
};

// A say command that stages a narrative scene's actor first. With no narrative scene loaded there is no
// actor: it waits its text time (half a second more in a narrator's dialog) and says the line.
class VuvodActorSay : public VuvodSay {
public:
    enum class PointerSide { none = 0, left = 1, right = 2, center = 3 };
    static inline std::string ActorEnter = "Move_In";
    static inline std::string ActorExit = "Move_Out";
    // Raised right after an actor line starts.
    static Event<>& onActorSay();

    float textWaitTime = 0;
    bool waitForChange = true;
    PointerSide triggerFeeling = PointerSide::none;
    std::string customDialogName;
    bool autoFill = false;

    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;

protected:
    SayDialog* ChooseSayDialog() override;
};

// The conversation command over `conversationsTexts`, expanded with SubstituteText.
class VuvodConversation : public Conversation {
public:
    std::string conversationsTexts;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Logs `_logMessage`, expanded, at the command's level.
class VuvodDebugLog : public DebugLog {
public:
    std::string _logMessage;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// A menu option in the menu dialog set, else the registry's dialog `selectedDialog`, else the active
// one, on option template `menuButton`, with an optional title; continues at once.
class VuvodMenu : public Menu {
public:
    std::string menuTitle;
    std::string selectedDialog;
    int menuButton = 0;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Stops a running block (of `flowchart`, else its own) and resets the say dialog's writer; a block that
// is missing or not running only continues.
class VuvodStopBlockAndResetActiveDialog : public Command {
public:
    Ref<Flowchart> flowchart;
    std::string blockName;
    Ref<Character> character;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Selects the localization language of index `_languageCode`.
class VuvodSetLanguage : public Command {
public:
    int _languageCode = 0;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Names saved variables for authoring; it only continues.
class VuvodSavePersistetData : public Command {
public:
    std::vector<std::string> variables;
    void Deserialize(SceneReader& reader) override;
};

}  // namespace platform::dialogue
