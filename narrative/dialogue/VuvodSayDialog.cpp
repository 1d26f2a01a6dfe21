/*
 * Adds an animator, a tinted name plate, a localized font and the player's effects volume to the
 * package's say dialog. Say prepares the font and volume and hands the line to the base dialog;
 * after that UpdateAlpha asks LineShown whether the dialog stays up. Once the line is over,
 * StepFadeCoolDown holds it briefly, then UpdateAlpha plays "close" and counts delta up to the
 * fade duration. A shown line restarts both timers, so a new line cancels a closing under way.
 * Awake must run before SetNameBackgroundColor, which goes back to the colour kept there.
 */
#include "narrative/dialogue/VuvodSayDialog.h"

#include <algorithm>

#include "narrative/dialogue/VuvodCharacter.h"
#include "platform/dialogue/Writer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/render2d/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/localization/Localization.h"
#include "shell/localization/LocalizedTexts.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(VuvodSayDialog);

using platform::dialogue::Writer;

// A function-local static gives all dialogs one event, built on the first call, so a listener can
// subscribe before any dialog exists.
platform::Event<>& VuvodSayDialog::onCharacterSetup() {
    static platform::Event<> e;
    return e;
}

void VuvodSayDialog::Awake() {
    FindAnimator();
    if (platform::Image* background = characterNameBackground.Get()) originalColor = background->color();
}

platform::Animator* VuvodSayDialog::FindAnimator() {
    if (!UIAnimator) UIAnimator = GetComponentInChildren<platform::Animator>(true);
    return UIAnimator.Get();
}

VuvodCharacter* VuvodSayDialog::GetVuvodCharacter() const { return _vuvodCharacter.Get(); }

void VuvodSayDialog::SetCharacter(platform::dialogue::Character* character) {
    SayDialog::SetCharacter(character);
    // The cast gives null for a plain character or none, so the previous speaker is not kept. It
    // is stored before the event is raised, so listeners that call GetVuvodCharacter get the new
    // one.
    _vuvodCharacter = dynamic_cast<VuvodCharacter*>(character);
    onCharacterSetup().Raise();
    // The name override comes last, so it replaces the name the base step has just set.
    if (VuvodCharacter* c = _vuvodCharacter.Get(); c && c->isSaveManagerValue)
        SetCharacterName(c->characterNameText, platform::Color::white());
}

void VuvodSayDialog::Say(std::string text, bool clearPrevious, bool waitForInput, bool fadeWhenDone, bool stopVoiceover,
                         bool waitForVO, platform::AudioClip* voiceOverClip, std::function<void()> onComplete) {
    // The font is applied for each line before its text goes in, so a language changed between two
    // lines shows from the next one. Without a localization instance only the font asset is
    // refreshed.
    if (setFont) {
        if (auto* story = dynamic_cast<platform::RichText*>(storyText.Get())) {
            story->UpdateFontAsset();
            if (Lexmere::Localization::Instance()) Lexmere::ApplyLanguageFont(*story, MaterialId, false);
        }
    }
    // The level is read again for each line, so a changed setting takes effect with the next line
    // and not in the middle of one.
    SetWriterVolume();
    SayDialog::Say(std::move(text), clearPrevious, waitForInput, fadeWhenDone, stopVoiceover, waitForVO, voiceOverClip,
                   std::move(onComplete));
}

void VuvodSayDialog::SetWriterVolume() {
    Writer* writer = GetWriter();
    platform::dialogue::WriterAudio* audio = writer ? writer->GetWriterAudio() : nullptr;
    if (!audio) return;
    using Brackenfold::AudioManagement::ACollectionGroup;
    auto* tool = Vuvod::AudioManager();
    // Without a live audio manager the stored level is used, so the writer still follows the
    // player's setting.
    audio->SetVolume(tool ? tool->GetVolumeLevelForTrack(ACollectionGroup::SFX)
                          : Brackenfold::CentrilizedManager::ToolAudioManager::StoredLevel(ACollectionGroup::SFX));
}

void VuvodSayDialog::PlayAnimation(std::string_view state) {
    if (platform::Animator* a = UIAnimator.Get()) a->Play(state);
}

void VuvodSayDialog::SetTrigger(std::string_view name) {
    if (platform::Animator* a = UIAnimator.Get()) a->SetTrigger(name);
}

// Looks the animator up when the reference is empty, so the side flags can be set before Awake has
// run.
void VuvodSayDialog::SetBool(std::string_view name, bool value) {
    if (platform::Animator* a = FindAnimator()) a->SetBool(name, value);
}

// Both flags are written on each call, so going from "left" to "right" clears CharLeft as it sets
// CharRight and the two are never left on together.
void VuvodSayDialog::SetDialogSide(std::string_view side) {
    SetBool("CharLeft", side == "left");
    SetBool("CharRight", side == "right");
}

void VuvodSayDialog::SetNameBackgroundColor(const std::optional<platform::Color>& actorNarrativeColor) {
    platform::Image* background = characterNameBackground.Get();
    if (!background) return;
    // The reset comes first so that an actor without a colour does not inherit the tint of the one
    // before.
    background->SetColor(originalColor);
    if (actorNarrativeColor) background->SetColor(*actorNarrativeColor);
}

bool VuvodSayDialog::LineShown() const {
    Writer* writer = GetWriter();
    return writer && (writer->IsWriting() || writer->IsWaitingForInput());
}

void VuvodSayDialog::ReopenIfClosed() {
    platform::Animator* a = UIAnimator.Get();
    // Only a closed animator is restarted. This runs each frame while a line shows, and an
    // unconditional Play would keep interrupting the state that is running.
    if (a && a->GetCurrentAnimatorStateInfo(0).IsName("close")) a->Play("open");
}

// Example with steps of 0.04 s after a line ends: the timer goes 0.1, 0.06, 0.02, 0 while three
// calls return 1, and the fourth returns 0. Without fade-when-done the result stays 1.
float VuvodSayDialog::StepFadeCoolDown(float dt) {
    if (LineShown()) {
        ReopenIfClosed();
        _fadeCoolDownTimer = 0.1f;
        return 1;
    }
    if (_fadeWhenDone && _fadeCoolDownTimer <= 1e-6f) return 0;
    _fadeCoolDownTimer = std::max(0.f, _fadeCoolDownTimer - dt);
    return 1;
}

// With no fade duration the alpha jumps to its target and the object stays active. Otherwise the
// alpha is held at 1 and the "close" state does the visible fading while delta counts. Example: a
// duration of 0.25 s at 0.1 s a frame plays "close" on the first frame and deactivates the object
// on the third, when delta reaches 0.3.
void VuvodSayDialog::UpdateAlpha() {
    const float dt = platform::Time::deltaTime();
    const float targetAlpha = StepFadeCoolDown(dt);
    if (LineShown()) delta = 0;
    platform::CanvasGroup* group = GetCanvasGroup();
    if (fadeDuration <= 0) {
        if (group) group->SetAlpha(targetAlpha);
        return;
    }
    if (group) group->SetAlpha(1);
    platform::Animator* animator = UIAnimator.Get();
    // A delta of 0 marks the first closing frame, so "close" is played once and not restarted on
    // the frames after it.
    if (delta == 0 && targetAlpha == 0 && animator) {
        animator->Play("close");
        closeHashName = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    }
    if (targetAlpha == 0) delta += dt;
    if (delta >= fadeDuration) gameObject()->SetActive(false);
}

void VuvodSayDialog::Deserialize(platform::SceneReader& r) {
    SayDialog::Deserialize(r);
    r.ReadRef("characterNameBackground", characterNameBackground);
    r.Read("setFont", setFont);
    r.Read("MaterialId", MaterialId);
    r.ReadRef("UIAnimator", UIAnimator);
}

}  // namespace Brackenfold::Skein
