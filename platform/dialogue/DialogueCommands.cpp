/*
 * Carries out the block commands that show a line, offer a choice or play a whole conversation.
 * Each starts in OnEnter, expands its text through the flowchart when there is one, and hands it
 * to a dialog or to the conversation manager. Control goes back to the block either at once
 * through Continue or later through the callback from Continuation. Say and Menu also call
 * Continue on their error paths, so a bad reference does not leave the block waiting.
 */
#include "platform/dialogue/DialogueCommands.h"

#include "platform/audio/AudioClip.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/Character.h"
#include "platform/dialogue/ConversationManager.h"
#include "platform/dialogue/CustomTag.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(Say);
NH_REGISTER_COMPONENT(Menu);
NH_REGISTER_COMPONENT(Conversation);

// ---- Say ----

SayDialog* Say::ChooseSayDialog() {
    const std::string name = character && !character->setSayDialog.empty() ? character->setSayDialog : "_DefaultSay_";
    if (SayDialog* d = SayDialogLookup::Find(name)) return d;
    if (SayDialog* d = setSayDialog.Get()) return d;
    return SayDialog::GetSayDialog();
}

std::string Say::PrepareText(const std::string& text) const {
    // Tags go first, so a {$key} in a tag's replacement is still expanded, while a tag inside a
    // variable's value is not applied here.
    std::string out = CustomTag::ApplyTags(text);
    if (Flowchart* f = GetFlowchart()) out = f->SubstituteVariables(out);
    return out;
}

void Say::OnEnter() {
    // With showAlways off and showCount 2, the first two entries see counts 0 and 1 and speak; the
    // third sees 2 and passes straight on.
    if (!showAlways && _sayCount >= showCount) {
        Continue();
        return;
    }
    // Counted before the dialog is looked up, so an entry that finds no dialog uses up one of the
    // showCount turns as well.
    ++_sayCount;
    SayDialog* dialog = ChooseSayDialog();
    if (!dialog) {
        Log::Error("[Say] " + Where() + ": no say dialog to say \"" + storyText + "\" in.");
        Continue();
        return;
    }
    // Kept so that OnStopExecuting stops the dialog that got this line, even if another one has
    // become active since.
    _dialog = dialog;
    SayDialog::SetActiveSayDialog(dialog);
    dialog->gameObject()->SetActive(true);
    dialog->SetCharacter(character.Get());
    if (character && !portrait.empty()) dialog->SetCharacterImage(character->GetPortrait(portrait));
    dialog->Say(PrepareText(storyText), !extendPrevious, waitForClick, fadeWhenDone, stopVoiceover, waitForVO,
                voiceOverClip, Continuation());
}

void Say::OnStopExecuting() {
    if (SayDialog* d = _dialog.Get()) d->Stop();
}

void Say::Deserialize(SceneReader& r) {
    r.Read("storyText", storyText);
    r.Read("description", description);
    r.ReadRef("character", character);
    r.Read("portrait", portrait);
    r.ReadAsset("voiceOverClip", voiceOverClip);
    r.Read("showAlways", showAlways);
    r.Read("showCount", showCount);
    r.Read("extendPrevious", extendPrevious);
    r.Read("fadeWhenDone", fadeWhenDone);
    r.Read("waitForClick", waitForClick);
    r.Read("stopVoiceover", stopVoiceover);
    r.Read("waitForVO", waitForVO);
    r.ReadRef("setSayDialog", setSayDialog);
}

// ---- Menu ----

void Menu::OnEnter() {
    Flowchart* f = GetFlowchart();
    if (setMenuDialog) MenuDialog::SetActiveMenuDialog(setMenuDialog.Get());
    Block* block = f ? f->FindBlock(targetBlock) : nullptr;
    // A block is found only through f, so past this check f is set and is used below without a
    // test.
    if (!block) {
        Log::Error("[Menu] " + Where() + ": no block \"" + targetBlock + "\" for the option \"" + text + "\".");
        Continue();
        return;
    }
    MenuDialog* dialog = MenuDialog::GetMenuDialog();
    if (!dialog) {
        Log::Error("[Menu] " + Where() + ": no menu dialog for the option \"" + text + "\".");
        Continue();
        return;
    }
    dialog->gameObject()->SetActive(true);
    const bool hidden = (hideIfVisited && block->GetExecutionCount() > 0) || f->Resolve(hideThisOption);
    dialog->AddOption(f->SubstituteVariables(text), f->Resolve(interactable), hidden, block);
    Continue();
}

namespace {
void ReadBoolData(SceneReader& r, std::string_view key, BooleanData& out) {
    r.Read(key, out.booleanVal);
    // The key "interactable" also reads "interactableRef"; a non-empty reference takes precedence
    // over the direct value in Flowchart::Resolve.
    r.Read(std::string(key) + "Ref", out.booleanRef);
}
}  // namespace

void Menu::Deserialize(SceneReader& r) {
    r.Read("text", text);
    r.Read("description", description);
    r.Read("targetBlock", targetBlock);
    r.Read("hideIfVisited", hideIfVisited);
    ReadBoolData(r, "interactable", interactable);
    ReadBoolData(r, "hideThisOption", hideThisOption);
    r.ReadRef("setMenuDialog", setMenuDialog);
}

// ---- Conversation ----

void Conversation::OnEnter() {
    Flowchart* f = GetFlowchart();
    ConversationManager manager;
    manager.ClearPrev = clearPrevious;
    manager.WaitForInput = waitForInput;
    manager.FadeDone = fadeWhenDone;
    manager.WaitForSeconds = waitForSeconds;
    std::string text = f ? f->SubstituteVariables(f->Resolve(conversationText)) : conversationText.stringVal;
    auto done = Continuation();
    // The lambda captures nothing and takes its data as parameters by value: these live in the
    // coroutine's frame, whereas captures would die with the temporary lambda at the end of this
    // statement.
    StartCoroutine([](ConversationManager m, std::string t, std::function<void()> d) -> Routine {
        co_await m.DoConversation(std::move(t));
        d();
    }(manager, std::move(text), std::move(done)));
}

void Conversation::OnStopExecuting() {
    // The coroutine goes first, so d() is not reached and a stopped conversation does not continue
    // the block.
    StopAllCoroutines();
    if (SayDialog* d = SayDialog::ActiveSayDialog()) d->Stop();
}

void Conversation::Deserialize(SceneReader& r) {
    r.Read("conversationText", conversationText.stringVal);
    r.Read("conversationTextRef", conversationText.stringRef);
    r.Read("clearPrevious", clearPrevious);
    r.Read("waitForInput", waitForInput);
    r.Read("waitForSeconds", waitForSeconds);
    r.Read("fadeWhenDone", fadeWhenDone);
}

}  // namespace platform::dialogue
