/*
 * Shows say dialog lines through a typewriter: the writer puts the whole text in at once and the
 * player reveals it. DoSay first completes a line that is still typing, then starts the writer and
 * gives the writer's target text to the player. The writer's Start signal marks the player as
 * typing, and the text-shown event or a skip ends that. Input enters at OnNextLineEvent, which
 * decides whether the line ends before it raises the signal that skips or resets the player.
 * Dialog and writer each look up and cache a player, and their views of typing agree only if both
 * find the same one.
 */
#include "narrative/dialogue/VuvodTAnimSayDialog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/render2d/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(VuvodSkeinTAnimPlayer);
NH_REGISTER_COMPONENT(VuvodTAnimWriter);
NH_REGISTER_COMPONENT(VuvodTAnimSayDialog);

using platform::dialogue::Writer;
using platform::dialogue::WriterSignals;
using platform::dialogue::WriterState;

// ---- the typewriter ----

void VuvodSkeinTAnimPlayer::Awake() { Listen(onTextShowed(), [this] { Shown(); }); }

// Reached from the text-shown event and from a skip. It only sets flags, so running twice for one
// line changes nothing.
void VuvodSkeinTAnimPlayer::Shown() {
    typewriterFinished = true;
    isTyping = false;
}

void VuvodSkeinTAnimPlayer::OnStartSkeinTypewriter() {
    isTyping = true;
    typewriterStarted = true;
    // Cleared so that the first input on the new line skips the typing instead of resetting the
    // player.
    typewriterFinished = false;
}

// typewriterFinished is left as it is: until the next line starts, further input still counts as
// coming after a finished line.
void VuvodSkeinTAnimPlayer::ResetTypewriter() {
    typewriterStarted = false;
    isTyping = false;
}

void VuvodSkeinTAnimPlayer::SkipTypewriter() {
    Typewriter::SkipTypewriter();
    // The flag drops here without waiting for the event, because DoSay loops after a skip until
    // IsTyping is false.
    Shown();
}

// ---- the writer ----

void VuvodTAnimWriter::Awake() {
    SetWritingSpeed(0);
    Listen(WriterSignals::OnWriterInput(), [this](Writer* writer) { OnSkeinWriterInput(writer); });
}

// A reference already set wins, then the player on the target text, then one among the children.
// While none is found, each call searches again.
VuvodSkeinTAnimPlayer* VuvodTAnimWriter::Player() {
    if (!textAnimator) {
        platform::TextGraphic* text = TargetText();
        textAnimator = text ? text->GetComponent<VuvodSkeinTAnimPlayer>() : nullptr;
        if (!textAnimator) textAnimator = GetComponentInChildren<VuvodSkeinTAnimPlayer>(true);
    }
    return textAnimator.Get();
}

void VuvodTAnimWriter::OnNextLineEvent() {
    VuvodSkeinTAnimPlayer* player = Player();
    // While typing the input only reveals the line; it does not end it.
    if (!player || !player->IsTyping()) SetInputFlag(true);
    // The signal comes after the typing test because its handler skips the typewriter, which
    // clears IsTyping. Raised first, one press would both reveal the line and end it.
    WriterSignals::DoWriterInput(this);
}

void VuvodTAnimWriter::OnSkeinWriterInput(Writer* writer) {
    // The signal is shared by all writers; without this test, input on one dialog would skip the
    // typewriter of another.
    if (writer != this) return;
    VuvodSkeinTAnimPlayer* player = Player();
    if (!player) return;
    if (player->TypewriterFinished()) player->ResetTypewriter();
    else player->SkipTypewriter();
}

void VuvodTAnimWriter::Deserialize(platform::SceneReader& r) {
    Writer::Deserialize(r);
    r.ReadRef("textAnimator", textAnimator);
}

// ---- the dialog ----

void VuvodTAnimSayDialog::Awake() {
    VuvodSayDialog::Awake();
    Listen(WriterSignals::OnWriterState(), [this](Writer* writer, WriterState state) { OnSkeinWriterStates(writer, state); });
}

VuvodSkeinTAnimPlayer* VuvodTAnimSayDialog::Player() {
    if (!textAnimator) {
        platform::TextGraphic* story = StoryText();
        textAnimator = story ? story->GetComponent<VuvodSkeinTAnimPlayer>() : nullptr;
        if (!textAnimator) textAnimator = GetComponentInChildren<VuvodSkeinTAnimPlayer>(true);
    }
    return textAnimator.Get();
}

void VuvodTAnimSayDialog::OnSkeinWriterStates(Writer* writer, WriterState state) {
    // Only the start matters here, since the end of typing is reported by the player and not by
    // the writer.
    if (writer != GetWriter() || state != WriterState::Start) return;
    if (VuvodSkeinTAnimPlayer* player = Player()) player->OnStartSkeinTypewriter();
}

platform::Routine VuvodTAnimSayDialog::DoSay(std::string text, bool clearPrevious, bool waitForInput, bool fadeWhenDone,
                                             bool stopVoiceover, bool waitForVO, platform::AudioClip* /*voiceOverClip*/,
                                             std::function<void()> onComplete) {
    // Checked after the wait for the last line and after the held completion, the points where the
    // dialog may have been destroyed, before members are used again.
    platform::Ref<VuvodTAnimSayDialog> self(this);
    Writer* writer = GetWriter();
    if (VuvodSkeinTAnimPlayer* player = Player(); player && player->IsTyping()) {
        // The player can vanish during the wait as well; the loop then ends instead of reading a
        // dead object.
        platform::Ref<VuvodSkeinTAnimPlayer> p(player);
        player->SkipTypewriter();
        while (p && p->IsTyping()) co_await platform::NextFrame{};
        if (!self) co_return;
    }
    if (closeOtherDialogs)
        for (SayDialog* other : CachedSayDialogs())
            if (other != this && other->gameObject()->activeSelf()) other->gameObject()->SetActive(false);
    // An earlier fade may have deactivated the object, so it is switched on before the line
    // starts.
    gameObject()->SetActive(true);
    _fadeWhenDone = fadeWhenDone;
    if (!writer) {
        // Without a writer there is no typing and no wait for input: with "A" shown, "B" gives "B"
        // when clearing and "AB" otherwise, and the completion runs at once.
        if (platform::TextGraphic* t = StoryText()) t->SetText(clearPrevious ? text : t->text() + text);
        if (onComplete) onComplete();
        co_return;
    }
    // A target set on the writer wins; the story text only fills an empty one.
    if (!writer->targetTextObject && storyText) writer->targetTextObject = storyText;
    // The writer puts the whole line in at once; the typewriter starts on it before the line's completion
    // can reach the caller (a caller may say the next line from there).
    struct Hold {
        bool typing = false;
        std::function<void()> pending;
    };
    // Shared ownership, because the writer's coroutine may still hold the callback after this
    // routine has returned early.
    auto hold = std::make_shared<Hold>();
    // A completion that arrives before the typewriter has its text is parked in pending; a later
    // one, for example after input, goes straight to the caller.
    auto complete = [hold, onComplete = std::move(onComplete)] {
        if (!onComplete) return;
        if (hold->typing) onComplete();
        else hold->pending = onComplete;
    };
    platform::Coroutine line =
        StartCoroutine(writer->Write(std::move(text), clearPrevious, waitForInput, stopVoiceover, waitForVO, nullptr, complete));
    // The text is read back from the target because the local string was moved into Write, and
    // because an appended line must include what was already there.
    if (VuvodSkeinTAnimPlayer* player = Player())
        if (platform::TextGraphic* target = writer->TargetText()) player->ShowText(target->text());
    hold->typing = true;
    // The slot is emptied before the call, so the parked completion runs once even if it says
    // another line or destroys this dialog.
    if (hold->pending) std::exchange(hold->pending, {})();
    if (!self) co_return;
    co_await line;
}

// Typing takes the place of the base's writing test, since the writer has the whole text in while
// the player is still revealing it. The const_cast is needed because Player caches what it finds.
bool VuvodTAnimSayDialog::LineShown() const {
    auto* self = const_cast<VuvodTAnimSayDialog*>(this);
    VuvodSkeinTAnimPlayer* player = self->Player();
    Writer* writer = GetWriter();
    return (player && player->IsTyping()) || (writer && writer->IsWaitingForInput());
}

// Here the alpha itself moves, in both directions, by dt over the fade duration: with 0.5 s and
// frames of 0.1 s each step is 0.2, so a full fade takes about five frames. The clamp to the
// target stops it from overshooting.
void VuvodTAnimSayDialog::UpdateAlpha() {
    const float dt = platform::Time::deltaTime();
    const float targetAlpha = StepFadeCoolDown(dt);
    platform::CanvasGroup* group = GetCanvasGroup();
    // Starts from the group's current alpha, so a value set from elsewhere is continued and not
    // overwritten with a stale one.
    if (group) _alpha = group->alpha();
    // Also keeps the division below away from a zero duration.
    if (fadeDuration <= 0) {
        _alpha = targetAlpha;
    } else {
        const float step = dt / fadeDuration;
        _alpha = targetAlpha > _alpha ? std::min(targetAlpha, _alpha + step) : std::max(targetAlpha, _alpha - step);
    }
    if (group) group->SetAlpha(_alpha);
    if (_alpha > 0) return;
    if (platform::Animator* animator = UIAnimator.Get()) {
        // Tested because this point is reached on each frame at alpha 0; "close" would otherwise
        // restart every time. The object stays active, so ReopenIfClosed can bring it back.
        if (!animator->GetCurrentAnimatorStateInfo(0).IsName("close")) {
            animator->Play("close");
            closeHashName = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
        }
    } else {
        gameObject()->SetActive(false);
    }
}

void VuvodTAnimSayDialog::Deserialize(platform::SceneReader& r) {
    VuvodSayDialog::Deserialize(r);
    r.ReadRef("textAnimator", textAnimator);
}

}  // namespace Brackenfold::Skein
