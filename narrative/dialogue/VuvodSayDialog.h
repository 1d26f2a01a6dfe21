#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogue/SayDialog.h"
#include "platform/render2d/Color.h"
#include "platform/system/Event.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

namespace Brackenfold::Skein {

class VuvodCharacter;

// The dialogue layer's say dialog: the package's dialog with an animator ("open" and "close" states, the
// side flags "CharLeft" and "CharRight"), a name plate whose colour follows the acting actor, the
// localization's current font on the story text, and the player's effects volume on the writer's sound.
// It stays shown while a line is written or waits for its input; with fade-when-done it plays "close"
// 0.1 s after that and deactivates its object once the fade duration has passed.
class VuvodSayDialog : public platform::dialogue::SayDialog {
public:
    platform::Ref<platform::Image> characterNameBackground;
    bool setFont = false;
    int MaterialId = 0;
    platform::Ref<platform::Animator> UIAnimator;  // found among its children when unset
    platform::Color originalColor = platform::Color::white();
    float delta = 0;        // seconds spent fading out
    int closeHashName = 0;  // the state current after "close" was played

    // Raised after every character set on any dialog.
    static platform::Event<>& onCharacterSetup();

    VuvodCharacter* GetVuvodCharacter() const;

    // The package's step (name, colour, portrait); a character with isSaveManagerValue shows its
    // characterNameText, in white.
    void SetCharacter(platform::dialogue::Character* character) override;
    void Say(std::string text, bool clearPrevious, bool waitForInput, bool fadeWhenDone, bool stopVoiceover,
             bool waitForVO, platform::AudioClip* voiceOverClip, std::function<void()> onComplete) override;
    // The writer's sound at the player's effects level.
    virtual void SetWriterVolume();

    void PlayAnimation(std::string_view state);
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    // "left" or "right"; anything else clears both flags.
    void SetDialogSide(std::string_view side);
    // The name plate back to its original colour, then the acting actor's narrative colour when given.
    void SetNameBackgroundColor(const std::optional<platform::Color>& actorNarrativeColor);

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    void UpdateAlpha() override;
    // Whether the dialog's line is on screen: written, or waiting for its input.
    virtual bool LineShown() const;
    // The fade cool-down's step: 1 while the line shows (a closed animator reopened), 0 once a line
    // that fades when done has been off for 0.1 s.
    float StepFadeCoolDown(float dt);
    platform::Animator* FindAnimator();
    // Plays "open" when the animator is in "close".
    void ReopenIfClosed();

private:
    platform::Ref<VuvodCharacter> _vuvodCharacter;
};

}  // namespace Brackenfold::Skein
