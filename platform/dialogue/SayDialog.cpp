/*
 * Shows spoken lines with speaker name and portrait, and fades the dialog once they are done. Say
 * raises the start signal and starts a coroutine, which waits for the writer to drop any earlier
 * line and then hands it the new one. The completion passed along raises the end signal before
 * calling the caller's own. Separately, a per-frame update reads the writer's state and moves the
 * canvas group's alpha. All dialogs share one record of those created, the active one and the
 * speaking character.
 */
#include "platform/dialogue/SayDialog.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/dialogue/Character.h"
#include "platform/dialogue/Writer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/render2d/ActiveList.h"
#include "platform/render2d/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(SayDialog);

namespace {
// `speaking` is one value for all dialogs: the last SetCharacter call on any of them decides it.
struct SayState {
    ActiveList<SayDialog> created;
    Ref<SayDialog> active;
    Ref<Character> speaking;
};
SayState& S() {
    static SayState s;
    return s;
}
}  // namespace

// ---- signals and their arguments ----

Event<SayDialogEventArgs&>& SayDialogSignals::Started() {
    static Event<SayDialogEventArgs&> e;
    return e;
}
Event<SayDialogEventArgs&>& SayDialogSignals::Ended() {
    static Event<SayDialogEventArgs&> e;
    return e;
}
// Besides the handlers this forgets the active dialog and the speaker, but not the created list,
// so the next GetSayDialog picks the first one created again.
void SayDialogSignals::Clear() {
    Started().Clear();
    Ended().Clear();
    S().active.Reset();
    S().speaking.Reset();
}

// Looked up at the time of the call and not stored with the line, so a handler of the end signal
// sees whoever is speaking then.
Character* SayDialogEventArgs::GetCharacter() const { return SayDialog::SpeakingCharacter(); }
Image* SayDialogEventArgs::CharacterImage() const { return dialog ? dialog->CharacterImage() : nullptr; }
Sprite* SayDialogEventArgs::ImageSprite() const {
    Image* image = CharacterImage();
    return image ? image->sprite() : nullptr;
}
WriterAudio* SayDialogEventArgs::GetWriterAudio() const { return writer ? writer->GetWriterAudio() : nullptr; }

// Something missing gives an empty value after its label, so the number of lines stays the same.
// The last line has no line break at its end.
std::string SayDialogEventArgs::ToString() const {
    Character* c = GetCharacter();
    Image* image = CharacterImage();
    Sprite* sprite = ImageSprite();
    std::string out;
    out += "Say Dialog: " + (dialog ? dialog->gameObject()->Name() : std::string()) + "\n";
    out += "Character: " + (c ? c->NameText() : std::string()) + "\n";
    out += "Character image: " + (image ? image->gameObject()->Name() : std::string()) + "\n";
    out += "Image Sprite: " + (sprite ? sprite->Name() : std::string()) + "\n";
    out += "Text to Write: " + TextToWrite + "\n";
    out += "Voiceover Clip: " + (VoiceOverClip ? VoiceOverClip->Name() : std::string());
    return out;
}

// ---- the active dialog ----

SayDialog::SayDialog() { S().created.Add(this); }

SayDialog* SayDialog::ActiveSayDialog() { return S().active.Get(); }
void SayDialog::SetActiveSayDialog(SayDialog* dialog) { S().active = dialog; }
std::vector<SayDialog*> SayDialog::CachedSayDialogs() { return S().created.Items(); }
Character* SayDialog::SpeakingCharacter() { return S().speaking.Get(); }

// The dialog picked is stored, so later calls return the same one until another is set or it is
// gone.
SayDialog* SayDialog::GetSayDialog() {
    if (SayDialog* active = S().active.Get()) return active;
    auto all = S().created.Items();
    if (all.empty()) return nullptr;
    S().active = all.front();
    return all.front();
}

Writer* SayDialog::GetWriter() const { return GetComponent<Writer>(); }
CanvasGroup* SayDialog::GetCanvasGroup() const {
    if (CanvasGroup* g = canvasGroup.Get()) return g;
    return GetComponent<CanvasGroup>();
}

// ---- a line ----

void SayDialog::SetCharacterName(const std::string& name, Color color) {
    if (TextGraphic* t = nameText.Get()) {
        t->SetText(name);
        t->SetColor(color);
    }
}

// Null means a line without a speaker: the name is emptied and the portrait hidden. For a
// character without a first portrait the image is left as it was.
void SayDialog::SetCharacter(Character* character) {
    _character = character;
    S().speaking = character;
    if (!character) {
        SetCharacterName("", Color::white());
        SetCharacterImage(nullptr);
        return;
    }
    SetCharacterName(character->NameText(), character->nameColor);
    if (!character->portraits.empty() && character->portraits.front()) SetCharacterImage(character->portraits.front().Get());
}

void SayDialog::SetCharacterImage(Sprite* image) {
    Image* target = characterImage.Get();
    if (!target) return;
    target->SetSprite(image);
    // Without a sprite the whole image object is switched off, so no empty picture is drawn.
    target->gameObject()->SetActive(image != nullptr);
}

void SayDialog::Say(std::string text, bool clearPrevious, bool waitForInput, bool fadeWhenDone, bool stopVoiceover,
                    bool waitForVO, AudioClip* voiceOverClip, std::function<void()> onComplete) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Shared, because the line usually ends after Say has returned, and both signals pass this
    // same object. The line itself is written from the parameters, so a start handler that changes
    // the fields does not change what is written.
    auto args = std::make_shared<SayDialogEventArgs>();
    args->dialog = this;
    args->writer = GetWriter();
    args->TextToWrite = text;
    args->ClearPrevious = clearPrevious;
    args->WaitForInput = waitForInput;
    args->FadeWhenDone = fadeWhenDone;
    args->StopVoiceover = stopVoiceover;
    args->WaitForVO = waitForVO;
    args->VoiceOverClip = voiceOverClip;
    args->OnComplete = onComplete;
    SayDialogSignals::SignalStart(*args);
    // Runs only if the line completes. A line that is stopped, or whose writer disappears, raises
    // no end signal.
    auto wrapped = [args, onComplete = std::move(onComplete)] {
        SayDialogSignals::SignalEnd(*args);
        if (onComplete) onComplete();
    };
    StartCoroutine(DoSay(std::move(text), clearPrevious, waitForInput, fadeWhenDone, stopVoiceover, waitForVO,
                         voiceOverClip, std::move(wrapped)));
}

Routine SayDialog::DoSay(std::string text, bool clearPrevious, bool waitForInput, bool fadeWhenDone, bool stopVoiceover,
                         bool waitForVO, AudioClip* voiceOverClip, std::function<void()> onComplete) {
    Writer* writer = GetWriter();
    if (!writer) {
        // Without a writer the text appears at once and the completion follows immediately, with
        // no wait for input. When not clearing, "Second" after "Hello" gives "HelloSecond".
        if (TextGraphic* t = storyText.Get()) t->SetText(clearPrevious ? text : t->text() + text);
        if (onComplete) onComplete();
        co_return;
    }
    // The writer can be destroyed while this routine waits between frames, so it is checked
    // through the Ref after each wait.
    Ref<Writer> w(writer);
    // A new line replaces one still being written or waiting for input. The writer may need some
    // frames to stop, and writing starts only when it is idle.
    if (writer->IsWriting() || writer->IsWaitingForInput()) {
        writer->Stop();
        while (w && (w->IsWriting() || w->IsWaitingForInput())) co_await NextFrame{};
        if (!w) co_return;
    }
    if (closeOtherDialogs)
        for (SayDialog* other : CachedSayDialogs())
            if (other != this && other->gameObject()->activeSelf()) other->gameObject()->SetActive(false);
    // Frames may have passed since Say activated the object, so it is activated again before
    // writing.
    gameObject()->SetActive(true);
    // Set only now, so that the earlier line keeps its own fade setting until it has ended.
    _fadeWhenDone = fadeWhenDone;
    // A target already set on the writer takes precedence over the dialog's story text.
    if (!writer->targetTextObject && storyText) writer->targetTextObject = storyText;
    co_await writer->Write(std::move(text), clearPrevious, waitForInput, stopVoiceover, waitForVO, voiceOverClip,
                           std::move(onComplete));
}

// Stopping the coroutines as well ends a line that is still waiting for the writer to become idle.
// The texts stay; emptying them is left to Clear.
void SayDialog::Stop() {
    if (Writer* w = GetWriter()) w->Stop();
    StopAllCoroutines();
}

void SayDialog::Clear() {
    if (TextGraphic* t = storyText.Get()) t->SetText("");
    SetCharacterName("", Color::white());
}

// Chooses a target alpha of 1 or 0 and moves towards it. While a line is active the timer is held
// at 0.1 s; with frames of 0.05 s it then takes two frames to run out, and the third starts the
// fade. Without fade-when-done the timer still runs out but the target stays 1, so switching the
// flag on later, as a chosen menu option does, starts the fade on the next update.
void SayDialog::UpdateAlpha() {
    float targetAlpha = 1;
    Writer* writer = GetWriter();
    const float dt = Time::deltaTime();
    // A line waiting for the player's input is still being read: the dialog stays shown until it is answered.
    if (writer && (writer->IsWriting() || writer->IsWaitingForInput())) {
        _fadeCoolDownTimer = 0.1f;
    } else if (_fadeWhenDone && _fadeCoolDownTimer <= 1e-6f) {
        targetAlpha = 0;
    } else {
        _fadeCoolDownTimer = std::max(0.f, _fadeCoolDownTimer - dt);
    }
    CanvasGroup* group = GetCanvasGroup();
    if (!group) return;
    // No duration means an instant change, and returning here also keeps the division below from
    // dividing by zero.
    if (fadeDuration <= 0) {
        group->SetAlpha(targetAlpha);
        return;
    }
    // Share of the full range covered this frame: 0.05 s of a 0.25 s fade is 0.2, so a full fade
    // takes about five frames.
    const float step = dt / fadeDuration;
    const float a = group->alpha();
    // min and max stop at the target: from 0.1 down with a step of 0.2 the result is 0, not -0.1.
    group->SetAlpha(targetAlpha > a ? std::min(targetAlpha, a + step) : std::max(targetAlpha, a - step));
}

void SayDialog::Deserialize(SceneReader& r) {
    r.ReadRef("nameText", nameText);
    r.ReadRef("storyText", storyText);
    r.ReadRef("characterImage", characterImage);
    r.ReadRef("canvasGroup", canvasGroup);
    r.Read("fadeDuration", fadeDuration);
    r.Read("closeOtherDialogs", closeOtherDialogs);
}

}  // namespace platform::dialogue
