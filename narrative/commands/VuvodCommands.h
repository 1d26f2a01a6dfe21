#pragma once
#include <string>
#include <vector>

#include "platform/dialogue/Commands.h"
#include "platform/dialogue/DialogueCommands.h"
#include "platform/dialogue/Variable.h"
#include "platform/dialogue/VariableData.h"
#include "narrative/scenes/NStageController.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace Brackenfold::NarrativeEngine {
class NActivityController;
class NActivityData;
class NActorActivityController;
}  // namespace Brackenfold::NarrativeEngine
namespace Brackenfold::Skein {
class VuvodSayDialog;
}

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

// A say command that stages a narrative scene's actor first: the current scene's shown actor of its activity
// (by id, by an integer variable, or by the line's "ActorID" localization parameter with `autoFill`) is shown or
// hidden, put on its stage anchor, turned, scaled and offset, and plays its pose and expression; then, after its
// text time (half a second more in a narrator's dialog), the line is said and the say dialog takes the actor's
// colour, side and speaker name. Without a narrative scene or an actor nothing is staged; the line is still said.
class VuvodActorSay : public VuvodSay {
public:
    enum class PointerSide { none = 0, left = 1, right = 2, center = 3 };
    enum class CallActorMode { ManualId = 0, ByVariable = 1 };
    enum class ActorAnimPlayType { ByTriggerName = 0, ByStateName = 1 };
    using ScreenAlign = Brackenfold::NarrativeEngine::ScreenAlign;
    static inline std::string ActorEnter = "Move_In";
    static inline std::string ActorExit = "Move_Out";
    // Raised right after an actor line starts.
    static Event<>& onActorSay();
    static const std::string& LastStoryName() { return CurrentStoryName; }

    CallActorMode callActorMode = CallActorMode::ManualId;
    std::string actorIdVariable;
    Brackenfold::NarrativeEngine::NActivityData* actorActivity = nullptr;
    ActorAnimPlayType animType = ActorAnimPlayType::ByStateName;
    std::string animationName, animationTrigger, faceExpression, faceExpressionTrigger, transitionAnimation;
    ActorAnimPlayType transitionCallType = ActorAnimPlayType::ByStateName;
    PointerSide triggerFeeling = PointerSide::none;
    bool waitForChange = true;
    ScreenAlign turnOrientation = ScreenAlign::None;
    ScreenAlign positionAlign = ScreenAlign::None;
    float textWaitTime = 0;
    bool hideOther = false;
    bool enableActor = true;
    Vector3 scaleOverride{1, 1, 1};
    Vector3 positionOffset;
    bool useScaleOverride = false;
    std::string customDialogName;
    bool autoFill = false;
    std::string defaultNameVariable, userNameVariable;

    Brackenfold::NarrativeEngine::NActivityData* ActorActivity() const { return actorActivity; }
    // The actor staged by the last entry, or null.
    Brackenfold::NarrativeEngine::NActorActivityController* Actor() const;

    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
    // Forgets the dialog in use and the staged position (each new world).
    static void ResetStaging();

protected:
    SayDialog* ChooseSayDialog() override;

private:
    static inline std::string CurrentStoryName;
    static inline Ref<Brackenfold::Skein::VuvodSayDialog> enabledVuvodDialog;
    static inline bool actorPositionSet = false;
    bool actorHasOffset = false;
    std::string varCommand;
    Ref<Brackenfold::NarrativeEngine::NActivityController> ctrl;

    Brackenfold::NarrativeEngine::NActivityController* FindActor();
    void StageActor(Brackenfold::NarrativeEngine::NActorActivityController& actor);
    Routine DressDialog();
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
