/*
 * Runs the story's flowchart commands: spoken lines, conversations, menus, log messages, and
 * changes to blocks and language. Authored text passes through the tag expansion before it reaches
 * a dialog or the log. A plain line is said directly; an actor line first finds and stages its
 * actor, may wait, then reuses the plain line's code and afterwards dresses the dialog with name,
 * color and pointer side. Some staging state outlives a single command, so consecutive lines treat
 * an actor already in place differently from a first entrance. Commands that cannot do their work
 * generally log it and continue, so the block does not hang.
 */
#include "narrative/commands/VuvodCommands.h"

#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/commands/SubstituteText.h"
#include "narrative/dialogue/DialogPacingConfigurator.h"
#include "narrative/dialogue/NarrativeAssets.h"
#include "narrative/dialogue/VuvodSayDialog.h"
#include "narrative/scenes/NGameManager.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/NStageController.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/Character.h"
#include "platform/dialogue/ConversationManager.h"
#include "platform/dialogue/CustomTag.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/dialogue/Writer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/Animator.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/Text.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/system/Regex.h"
#include "platform/ui/Canvas.h"
#include "shell/localization/Localization.h"

namespace platform::dialogue {

using Brackenfold::NarrativeEngine::NActivityController;
using Brackenfold::NarrativeEngine::NActivityDatabase;
using Brackenfold::NarrativeEngine::NActivityType;
using Brackenfold::NarrativeEngine::NActorActivityController;
using Brackenfold::NarrativeEngine::NGameManager;
using Brackenfold::NarrativeEngine::NSceneController;
using Brackenfold::NarrativeEngine::NSceneManager;
using Brackenfold::NarrativeEngine::NStageController;

NH_REGISTER_COMPONENT(VuvodSay);
NH_REGISTER_COMPONENT(VuvodActorSay);
NH_REGISTER_COMPONENT(VuvodConversation);
NH_REGISTER_COMPONENT(VuvodDebugLog);
NH_REGISTER_COMPONENT(VuvodMenu);
NH_REGISTER_COMPONENT(VuvodStopBlockAndResetActiveDialog);
NH_REGISTER_COMPONENT(VuvodSetLanguage);
NH_REGISTER_COMPONENT(VuvodSavePersistetData);

// ---- VuvodSay ----

std::string VuvodSay::StoryTextMatch(const std::string& displayText) {
    static constexpr std::string_view Marker = "{-}";
    // Only a marker at the very start switches variants on; one further inside leaves the text as
    // it is, marker included.
    if (displayText.rfind(Marker, 0) != 0) return displayText;
    // Authored texts may carry Windows line ends; the variants are split on plain ones.
    std::string text = Regex::Replace(displayText, "\r\n?", "\n");
    // The pattern ends a variant at the next marker, so the last one needs a closing marker too.
    // "{-}Hi\n{-}Hello" becomes "{-}Hi\n{-}Hello\n{-}" and yields the variants "Hi\n" and
    // "Hello\n"; without the addition "Hello" would never be found.
    text += "\n{-}";
    static const Regex variants(R"({-}((?:.*\n)+?(?={-})))");
    const std::vector<Regex::Match> matches = variants.Matches(text);
    if (matches.empty()) return displayText;
    // The index is valid only while Random::Range leaves out its upper bound: with two variants it
    // has to be 0 or 1. The captured group drops the marker but keeps the variant's closing line
    // break.
    const Regex::Match& chosen = matches[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(matches.size())))];
    return chosen.Groups.size() > 1 ? chosen.Groups[1].Value : std::string();
}

// The order decides what gets expanded: variants are chosen in the authored text first, then the
// custom tags are applied, then keys and variables are filled in. A "{-}" that arrives inside a
// localized text is therefore not split into variants.
std::string VuvodSay::FinalText(const std::string& text) const {
    std::string out = CustomTag::ApplyTags(StoryTextMatch(text));
    return SubstituteText::SubstituteVariables(out, flowchart ? flowchart.Get() : GetFlowchart());
}

void VuvodSay::OnEnter() {
    // With showAlways off and showCount 1, the first entry sees a count of 0 and speaks, and the
    // second sees 1 and is skipped. Skipped entries do not raise the count.
    if (!showAlways && _sayCount >= showCount) {
        Continue();
        return;
    }
    ++_sayCount;
    DoSay();
}

void VuvodSay::DoSay() {
    SayDialog* dialog = ChooseSayDialog();
    // Without a dialog there is nobody to call the continuation, so the command has to continue by
    // itself.
    if (!dialog) {
        Log::Error("[VuvodSay] " + Where() + ": no say dialog to say \"" + storyText + "\" in.");
        Continue();
        return;
    }
    // Stored before FinalText runs, which prefers this reference over looking the flowchart up
    // again.
    flowchart = GetFlowchart();
    _dialog = dialog;
    SayDialog::SetActiveSayDialog(dialog);
    dialog->gameObject()->SetActive(true);
    dialog->SetCharacter(character.Get());
    if (character && !portrait.empty()) dialog->SetCharacterImage(character->GetPortrait(portrait));
    const std::string text = FinalText(storyText);
    // Pacing is set from the expanded text, not the authored one, and before Say starts writing; a
    // tag such as {%KEY} says nothing about the length of the line it stands for.
    if (auto* pacing = dialog->GetComponent<Brackenfold::Skein::DialogPacingConfigurator>()) pacing->ConfigurePacing(text);
    // From here the dialog owns the continuation, and the command stays executing until it is
    // called. extendPrevious is inverted because Say asks whether to clear the earlier text.
    dialog->Say(text, !extendPrevious, waitForClick, fadeWhenDone, stopVoiceover, waitForVO, voiceOverClip, Continuation());
}

// ---- VuvodActorSay ----

Event<>& VuvodActorSay::onActorSay() {
    static Event<> event;
    return event;
}

SayDialog* VuvodActorSay::ChooseSayDialog() {
    // A custom name wins even when no such dialog is found; DoSay then handles a null result, with
    // no fallback to the base choice.
    if (!customDialogName.empty()) return Brackenfold::Skein::NarrativeAssets::GetSayDialogue(customDialogName);
    return VuvodSay::ChooseSayDialog();
}

// Null both when no controller was found and when the one found does not belong to an actor, so
// callers need a single check.
NActorActivityController* VuvodActorSay::Actor() const { return dynamic_cast<NActorActivityController*>(ctrl.Get()); }

// Forgets the staging that carries over from line to line. Afterwards the next entrance may again
// hide the actor for a frame, and the dialog is searched anew.
void VuvodActorSay::ResetStaging() {
    enabledVuvodDialog = nullptr;
    actorPositionSet = false;
    CurrentStoryName.clear();
}

// Tries its sources in a fixed order: the localization command when autoFill is on, then the
// assigned activity, then the id variable. With autoFill on, a missing or unreadable id ends the
// search and the other two are not tried. Null means the line is spoken with no actor staged.
NActivityController* VuvodActorSay::FindActor() {
    if (callActorMode != CallActorMode::ManualId) return nullptr;
    NSceneController* scene = NSceneManager::CurrentScene();
    if (!scene) return nullptr;
    if (autoFill) {
        const std::optional<std::string> actorId = Lexmere::Localization::GetCommand(varCommand, "ActorID");
        const std::optional<int32_t> id = actorId ? platform::TryParseInt(*actorId) : std::nullopt;
        // An id that the database does not know is turned down here, before the scene is asked for
        // its controller.
        if (!id || !NActivityDatabase::GetActivityById(*id)) return nullptr;
        return scene->GetGeneratedActivityControllerById(*id);
    }
    if (actorActivity) return scene->GetGeneratedActivityControllerById(actorActivity->Id());
    if (!actorIdVariable.empty())
        if (Flowchart* f = GetFlowchart(); f && f->GetValue(actorIdVariable))
            return scene->GetGeneratedActivityControllerById(f->GetIntegerVariable(actorIdVariable));
    return nullptr;
}

// Steps build on each other: position, then turn, then scale, then offset, then animation. The
// turn sets the sign that the relative scale below multiplies, and the offset has to follow the
// stage position, which would otherwise overwrite it.
void VuvodActorSay::StageActor(NActorActivityController& actor) {
    Transform* t = actor.transform();
    actor.gameObject()->SetActive(enableActor);
    if (!transitionAnimation.empty()) {
        Flowchart* f = GetFlowchart();
        const std::string flowchartName = f ? f->gameObject()->Name() : std::string();
        actor.DoFadeAnimation(transitionAnimation, flowchartName + ":" + (ParentBlock() ? ParentBlock()->blockName : std::string()) + "-CharacterEnter");
    }
    // Replaces the authored character with the one the actor plays, so the DoSay that follows
    // shows that character in the dialog.
    if (Character* played = actor.Character()) character = played;

    NStageController* stage = NGameManager::StageController();
    if (positionAlign != ScreenAlign::None) {
        if (stage) t->SetPosition(stage->GetStagePosition(positionAlign));
        else Log::Error("[VuvodActorSay] " + Where() + ": no stage to place the actor on; it stays where it is.");
    }
    // The turn starts from the actor's original scale, not the current one, so turning right twice
    // does not flip the actor back. An original of (1.2, 1.2, 1) turned right becomes (-1.2, 1.2,
    // 1).
    const Vector3 original = actor.OriginalScale();
    if (turnOrientation == ScreenAlign::Left) t->SetLocalScale({original.x, original.y, 1});
    else if (turnOrientation == ScreenAlign::Right) t->SetLocalScale({-original.x, original.y, 1});
    if (useScaleOverride) {
        t->SetLocalScale(scaleOverride);
    } else if (stage && positionAlign != ScreenAlign::None) {
        const Vector3 anchor = stage->GetStagePositionScale(positionAlign);
        const Vector3 current = t->localScale();
        // A relative anchor keeps the turn: (-1.2, 1.2, 1) with an anchor of (0.5, 0.5, 1) gives
        // (-0.6, 0.6, 1). An absolute anchor replaces the whole scale, sign included.
        t->SetLocalScale(stage->IsPointUsingAbsoluteScale(positionAlign) ? anchor
                                                                          : Vector3{anchor.x * current.x, anchor.y * current.y, anchor.z * current.z});
    }
    if (positionOffset.x != 0 || positionOffset.y != 0 || positionOffset.z != 0) t->SetPosition(t->position() + positionOffset);

    if (Animator* animator = actor.characterAnimator.Get()) {
        static const Vector3 away{100, 100, 100};
        // Applies only to an entrance: a transition is set, its name does not contain "Out", this
        // command has no offset pending, and no actor has completed the move since the last reset.
        // The pending flag keeps the shift from being added twice.
        if (!transitionAnimation.empty() && transitionAnimation.find("Out") == std::string::npos && !actorHasOffset && !actorPositionSet) {
            // Off screen until the new pose has been applied, so the old one never shows in the new place.
            t->SetPosition(t->position() + away);
            actorHasOffset = true;
        }
        // Both layers stay at zero until the coroutine below raises them to 1 at the end of the
        // frame, so that coroutine has to start whenever these lines run.
        animator->SetLayerWeight(1, 0);
        animator->SetLayerWeight(2, 0);
        if (animType == ActorAnimPlayType::ByTriggerName) {
            if (!animationTrigger.empty()) animator->SetTrigger(animationTrigger);
            if (!faceExpressionTrigger.empty()) animator->SetTrigger(faceExpressionTrigger);
        } else {
            // Pose and emotion are decided separately: a localized POSE can go with the authored
            // face, and an empty or missing entry falls back to the authored name.
            const std::optional<std::string> pose = autoFill ? Lexmere::Localization::GetCommand(varCommand, "POSE") : std::nullopt;
            if (pose && !pose->empty()) animator->Play(*pose);
            else if (!animationName.empty()) animator->Play(animationName);
            const std::optional<std::string> emotion = autoFill ? Lexmere::Localization::GetCommand(varCommand, "EMOTION") : std::nullopt;
            if (emotion && !emotion->empty()) animator->Play(*emotion);
            else if (!faceExpression.empty()) animator->Play(faceExpression);
        }
        Ref<NActorActivityController> staged(&actor);
        Ref<VuvodActorSay> self(this);
        // Actor and command are passed as parameters because a coroutine copies those into its
        // frame. Captures would live in the temporary lambda, which is gone once the coroutine
        // resumes. Both are Refs since either object may be destroyed before the end of the frame.
        StartCoroutine([](Ref<NActorActivityController> a, Ref<VuvodActorSay> command) -> Routine {
            co_await WaitForEndOfFrame{};
            NActorActivityController* staged = a.Get();
            if (!staged) co_return;
            if (Animator* anim = staged->characterAnimator.Get()) {
                anim->SetLayerWeight(1, 1);
                anim->SetLayerWeight(2, 1);
            }
            if (command && command->actorHasOffset) {
                // Subtracts the same constant instead of restoring a stored position, so a move
                // made in between survives: x = 3 goes to 103, and if something shifts it to 104,
                // it ends at 4.
                staged->transform()->SetPosition(staged->transform()->position() - away);
                command->actorHasOffset = false;
                // Shared by all commands of this class, which is why it can be set here without
                // going through the command. Later lines then skip the hidden frame until
                // ResetStaging clears it.
                actorPositionSet = true;
            }
        }(staged, self));
    }
    // Only controllers whose data is of the Actor type are switched off, so characters of other
    // activities and props stay visible.
    if (hideOther)
        if (NSceneController* scene = NSceneManager::CurrentScene())
            for (const auto& other : scene->GeneratedActivityControllers)
                if (other && other.Get() != &actor && other->Data() && other->Data()->Type() == &NActivityType::Actor) other->gameObject()->SetActive(false);
}

// Runs beside the text that DoSay has already started, so name and color may appear a moment after
// the first letters. A cached dialog that is no longer active is dropped first and searched for
// again.
Routine VuvodActorSay::DressDialog() {
    if (enabledVuvodDialog && !enabledVuvodDialog->gameObject()->activeInHierarchy()) enabledVuvodDialog = nullptr;
    // The search comes after these two frames, so a dialog that becomes active during them is
    // still found.
    if (waitForChange) {
        co_await NextFrame{};
        co_await NextFrame{};
    }
    if (!enabledVuvodDialog)
        for (auto* dialog : Engine::Get().FindObjectsOfType<Brackenfold::Skein::VuvodSayDialog>())
            if (dialog->gameObject()->activeInHierarchy()) {
                enabledVuvodDialog = dialog;
                break;
            }
    Brackenfold::Skein::VuvodSayDialog* dialog = enabledVuvodDialog.Get();
    if (!dialog) co_return;
    NActorActivityController* actor = Actor();
    // Without an actor an empty optional is passed instead of skipping the call, so the color of
    // the previous speaker is not simply left in place.
    dialog->SetNameBackgroundColor(actor ? std::optional<Color>(actor->characterNarrativeColor.ToColor()) : std::nullopt);
    // Both flags are written on every line, so the side used by the previous speaker is switched
    // off as well.
    dialog->SetBool("CharRight", triggerFeeling == PointerSide::right);
    dialog->SetBool("CharLeft", triggerFeeling == PointerSide::left);
    Flowchart* f = GetFlowchart();
    std::string name;
    // The user's name wins over the default. If both come out empty, the name plate keeps what the
    // dialog itself put there.
    if (f && !userNameVariable.empty()) name = f->Resolve(StringData{"", userNameVariable});
    if (name.empty() && f && !defaultNameVariable.empty()) name = f->Resolve(StringData{"", defaultNameVariable});
    if (!name.empty())
        if (TextGraphic* plate = dialog->NameText()) plate->SetText(name);
}

// Staging happens at once, while the text may follow later. The line is counted on entry, so it
// uses up a showing even if the block is stopped during the wait.
void VuvodActorSay::OnEnter() {
    if (!showAlways && _sayCount >= showCount) {
        Continue();
        return;
    }
    // Cleared so that a repeat of this command whose actor cannot be found does not dress the
    // dialog with the one from last time.
    ctrl = nullptr;
    if (autoFill) {
        // Takes the key out of the raw text, before any expansion: "{%INTRO_01}" gives "INTRO_01",
        // which then serves to look up ActorID, POSE and EMOTION.
        static const Regex key(R"(\{%(.*)\})");
        const std::vector<Regex::Match> found = key.Matches(storyText);
        varCommand = !found.empty() && found[0].Groups.size() > 1 ? found[0].Groups[1].Value : std::string();
    }
    if (NActivityController* found = FindActor()) {
        ctrl = found;
        if (NActorActivityController* actor = Actor()) StageActor(*actor);
    }
    CurrentStoryName = storyText;

    float wait = textWaitTime;
    // An active dialog whose object name contains "Narrator" adds half a second, so a textWaitTime
    // of 0 becomes a delayed line and no longer an immediate one.
    if (SayDialog* active = SayDialog::ActiveSayDialog(); active && active->gameObject()->Name().find("Narrator") != std::string::npos)
        wait += 0.5f;
    ++_sayCount;
    auto say = [this] {
        // The block may have been stopped during the wait; without this check the line would still
        // appear and later continue a command that is no longer running.
        if (!IsExecuting()) return;
        DoSay();
        StartCoroutine(DressDialog());
    };
    if (wait > 0) Invoke(say, wait);
    else say();
    // Raised on entry even when the text is still waiting, so listeners must not expect the dialog
    // to show this line yet.
    onActorSay().Raise();
}

// The quoted keys are the names stored in scene data. A member can be renamed, but its key has to
// stay as the scenes spell it.
void VuvodActorSay::Deserialize(SceneReader& r) {
    VuvodSay::Deserialize(r);
    r.Read("callActorMode", callActorMode);
    r.Read("actorIdVariable", actorIdVariable);
    r.ReadAsset("actorActivity", actorActivity);
    r.Read("animType", animType);
    r.Read("animationName", animationName);
    r.Read("animationTrigger", animationTrigger);
    r.Read("faceExpression", faceExpression);
    r.Read("faceExpressionTrigger", faceExpressionTrigger);
    r.Read("transitionAnimation", transitionAnimation);
    r.Read("transitionCallType", transitionCallType);
    r.Read("triggerFeeling", triggerFeeling);
    r.Read("waitForChange", waitForChange);
    r.Read("turnOrientation", turnOrientation);
    r.Read("positionAlign", positionAlign);
    r.Read("textWaitTime", textWaitTime);
    r.Read("hideOther", hideOther);
    r.Read("enableActor", enableActor);
    r.Read("scaleOverride", scaleOverride);
    r.Read("positionOffset", positionOffset);
    r.Read("useScaleOverride", useScaleOverride);
    r.Read("customDialogName", customDialogName);
    r.Read("autoFill", autoFill);
    r.Read("defaultNameVariable", defaultNameVariable);
    r.Read("userNameVariable", userNameVariable);
}

// ---- VuvodConversation ----

void VuvodConversation::OnEnter() {
    ConversationManager manager;
    manager.ClearPrev = clearPrevious;
    manager.WaitForInput = waitForInput;
    manager.FadeDone = fadeWhenDone;
    manager.WaitForSeconds = waitForSeconds;
    std::string text = SubstituteText::SubstituteVariables(conversationsTexts, GetFlowchart());
    auto done = Continuation();
    // The manager, text and continuation are parameters so that they live in the coroutine's
    // frame; locals of OnEnter are gone by the first resume. The command continues only after the
    // whole conversation has ended.
    StartCoroutine([](ConversationManager m, std::string t, std::function<void()> d) -> Routine {
        co_await m.DoConversation(std::move(t));
        d();
    }(manager, std::move(text), std::move(done)));
}

void VuvodConversation::Deserialize(SceneReader& r) {
    Conversation::Deserialize(r);
    r.Read("conversationsTexts", conversationsTexts);
}

// ---- VuvodDebugLog ----

void VuvodDebugLog::OnEnter() {
    const std::string message = SubstituteText::SubstituteVariables(_logMessage, GetFlowchart());
    switch (logType) {
        case DebugLogType::Warning: Log::Warning(message); break;
        case DebugLogType::Error: Log::Error(message); break;
        default: Log::Info(message); break;
    }
    Continue();
}

void VuvodDebugLog::Deserialize(SceneReader& r) {
    DebugLog::Deserialize(r);
    r.Read("_logMessage", _logMessage);
}

// ---- VuvodMenu ----

void VuvodMenu::OnEnter() {
    // An assigned dialog wins over a named one. If neither is given, or the name is unknown, the
    // menu dialog already active is used.
    if (setMenuDialog) MenuDialog::SetActiveMenuDialog(setMenuDialog.Get());
    else if (!selectedDialog.empty())
        if (MenuDialog* named = Brackenfold::Skein::NarrativeAssets::GetMenuDialog(selectedDialog)) MenuDialog::SetActiveMenuDialog(named);
    Flowchart* f = GetFlowchart();
    Block* block = f ? f->FindBlock(targetBlock) : nullptr;
    // A missing flowchart ends here too, so the code below may use f without checking it again.
    if (!block) {
        Log::Error("[VuvodMenu] " + Where() + ": no block \"" + targetBlock + "\" for the option \"" + text + "\".");
        Continue();
        return;
    }
    // An option is hidden if its target block has already run and hideIfVisited is set, or if its
    // own condition says so. It is still handed to the dialog, marked as hidden, and not dropped
    // here.
    const bool hidden = (hideIfVisited && block->GetExecutionCount() > 0) || f->Resolve(hideThisOption);
    if (MenuDialog* dialog = MenuDialog::GetMenuDialog()) {
        // The camera is assigned with every option, so a dialog that outlives a scene's camera
        // gets the current main one.
        if (Canvas* canvas = dialog->GetCanvas()) canvas->SetWorldCamera(Camera::main());
        dialog->gameObject()->SetActive(true);
        if (!menuTitle.empty()) dialog->SetTitle(SubstituteText::SubstituteVariables(menuTitle, f));
        dialog->AddOption(SubstituteText::SubstituteVariables(text, f), f->Resolve(interactable), hidden, block, menuButton, ParentBlock());
    } else {
        Log::Error("[VuvodMenu] " + Where() + ": no menu dialog for the option \"" + text + "\".");
    }
    // Adding an option does not wait for the choice. Continuing at once lets consecutive menu
    // commands fill the same dialog.
    Continue();
}

void VuvodMenu::Deserialize(SceneReader& r) {
    Menu::Deserialize(r);
    r.Read("menuTitle", menuTitle);
    r.Read("selectedDialog", selectedDialog);
    r.Read("menuButton", menuButton);
}

// ---- VuvodStopBlockAndResetActiveDialog ----

void VuvodStopBlockAndResetActiveDialog::OnEnter() {
    // A character with its own say dialog decides which one is looked up; otherwise the default
    // name is used. The dialog may be missing, which only skips stopping its writer.
    const std::string dialogName = character && !character->setSayDialog.empty() ? character->setSayDialog : "_DefaultSay_";
    SayDialog* dialog = SayDialogLookup::Find(dialogName);
    Flowchart* f = flowchart ? flowchart.Get() : GetFlowchart();
    Block* block = !blockName.empty() && f ? f->FindBlock(blockName) : nullptr;
    // The writer is stopped only together with a running block. If the block is unknown or idle,
    // the dialog may be busy with another block's line and is left alone.
    if (!block || !block->IsExecuting()) {
        Continue();
        return;
    }
    block->Stop();
    if (dialog)
        if (Writer* writer = dialog->GetWriter()) writer->Stop();
    Continue();
}

void VuvodStopBlockAndResetActiveDialog::Deserialize(SceneReader& r) {
    r.ReadRef("flowchart", flowchart);
    r.Read("blockName", blockName);
    r.ReadRef("character", character);
}

// ---- VuvodSetLanguage ----

void VuvodSetLanguage::OnEnter() {
    // Without localization settings the command logs the problem and still continues, so the story
    // goes on in the current language.
    if (Lexmere::Localization* localization = Lexmere::Localization::Instance()) localization->SelectLanguage(_languageCode);
    else Log::Error("[VuvodSetLanguage] " + Where() + ": no localization settings; the language stays.");
    Continue();
}

void VuvodSetLanguage::Deserialize(SceneReader& r) { r.Read("_languageCode", _languageCode); }

// ---- VuvodSavePersistetData ----

void VuvodSavePersistetData::Deserialize(SceneReader& r) { r.Read("variables", variables); }

}  // namespace platform::dialogue
