#include "narrative/commands/VuvodCommands.h"

#include "narrative/commands/SubstituteText.h"
#include "narrative/dialogue/DialogPacingConfigurator.h"
#include "narrative/dialogue/NarrativeAssets.h"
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
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/system/Regex.h"
#include "platform/ui/Canvas.h"
#include "shell/localization/Localization.h"

namespace platform::dialogue {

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
    if (displayText.rfind(Marker, 0) != 0) return displayText;
    // Authored texts may carry Windows line ends; the variants are split on plain ones.
    std::string text = Regex::Replace(displayText, "\r\n?", "\n");
    text += "\n{-}";
    static const Regex variants(R"({-}((?:.*\n)+?(?={-})))");
    const std::vector<Regex::Match> matches = variants.Matches(text);
    if (matches.empty()) return displayText;
    const Regex::Match& chosen = matches[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(matches.size())))];
    return chosen.Groups.size() > 1 ? chosen.Groups[1].Value : std::string();
}

std::string VuvodSay::FinalText(const std::string& text) const {
    std::string out = CustomTag::ApplyTags(StoryTextMatch(text));
    return SubstituteText::SubstituteVariables(out, flowchart ? flowchart.Get() : GetFlowchart());
}

void VuvodSay::OnEnter() {
    if (!showAlways && _sayCount >= showCount) {
        Continue();
        return;
    }
    ++_sayCount;
    DoSay();
}

void VuvodSay::DoSay() {
    SayDialog* dialog = ChooseSayDialog();
    if (!dialog) {
        Log::Error("[VuvodSay] " + Where() + ": no say dialog to say \"" + storyText + "\" in.");
        Continue();
        return;
    }
    flowchart = GetFlowchart();
    _dialog = dialog;
    SayDialog::SetActiveSayDialog(dialog);
    dialog->gameObject()->SetActive(true);
    dialog->SetCharacter(character.Get());
    if (character && !portrait.empty()) dialog->SetCharacterImage(character->GetPortrait(portrait));
    const std::string text = FinalText(storyText);
    if (auto* pacing = dialog->GetComponent<Brackenfold::Skein::DialogPacingConfigurator>()) pacing->ConfigurePacing(text);
    dialog->Say(text, !extendPrevious, waitForClick, fadeWhenDone, stopVoiceover, waitForVO, voiceOverClip, Continuation());
}

// ---- VuvodActorSay ----

Event<>& VuvodActorSay::onActorSay() {
    static Event<> event;
    return event;
}

SayDialog* VuvodActorSay::ChooseSayDialog() {
    if (!customDialogName.empty()) return Brackenfold::Skein::NarrativeAssets::GetSayDialogue(customDialogName);
    return VuvodSay::ChooseSayDialog();
}

void VuvodActorSay::OnEnter() {
    if (!showAlways && _sayCount >= showCount) {
        Continue();
        return;
    }
    // No narrative scene runs here, so no actor is staged: the line waits its time and is said.
    float wait = textWaitTime;
    if (SayDialog* active = SayDialog::ActiveSayDialog(); active && active->gameObject()->Name().find("Narrator") != std::string::npos)
        wait += 0.5f;
    ++_sayCount;
    if (wait > 0) Invoke([this] { if (IsExecuting()) DoSay(); }, wait);
    else DoSay();
    onActorSay().Raise();
}

void VuvodActorSay::Deserialize(SceneReader& r) {
    VuvodSay::Deserialize(r);
    r.Read("textWaitTime", textWaitTime);
    r.Read("waitForChange", waitForChange);
    r.Read("triggerFeeling", triggerFeeling);
    r.Read("customDialogName", customDialogName);
    r.Read("autoFill", autoFill);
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
    if (setMenuDialog) MenuDialog::SetActiveMenuDialog(setMenuDialog.Get());
    else if (!selectedDialog.empty())
        if (MenuDialog* named = Brackenfold::Skein::NarrativeAssets::GetMenuDialog(selectedDialog)) MenuDialog::SetActiveMenuDialog(named);
    Flowchart* f = GetFlowchart();
    Block* block = f ? f->FindBlock(targetBlock) : nullptr;
    if (!block) {
        Log::Error("[VuvodMenu] " + Where() + ": no block \"" + targetBlock + "\" for the option \"" + text + "\".");
        Continue();
        return;
    }
    const bool hidden = (hideIfVisited && block->GetExecutionCount() > 0) || f->Resolve(hideThisOption);
    if (MenuDialog* dialog = MenuDialog::GetMenuDialog()) {
        if (Canvas* canvas = dialog->GetCanvas()) canvas->SetWorldCamera(Camera::main());
        dialog->gameObject()->SetActive(true);
        if (!menuTitle.empty()) dialog->SetTitle(SubstituteText::SubstituteVariables(menuTitle, f));
        dialog->AddOption(SubstituteText::SubstituteVariables(text, f), f->Resolve(interactable), hidden, block, menuButton, ParentBlock());
    } else {
        Log::Error("[VuvodMenu] " + Where() + ": no menu dialog for the option \"" + text + "\".");
    }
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
    const std::string dialogName = character && !character->setSayDialog.empty() ? character->setSayDialog : "_DefaultSay_";
    SayDialog* dialog = SayDialogLookup::Find(dialogName);
    Flowchart* f = flowchart ? flowchart.Get() : GetFlowchart();
    Block* block = !blockName.empty() && f ? f->FindBlock(blockName) : nullptr;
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
    if (Lexmere::Localization* localization = Lexmere::Localization::Instance()) localization->SelectLanguage(_languageCode);
    else Log::Error("[VuvodSetLanguage] " + Where() + ": no localization settings; the language stays.");
    Continue();
}

void VuvodSetLanguage::Deserialize(SceneReader& r) { r.Read("_languageCode", _languageCode); }

// ---- VuvodSavePersistetData ----

void VuvodSavePersistetData::Deserialize(SceneReader& r) { r.Read("variables", variables); }

}  // namespace platform::dialogue
