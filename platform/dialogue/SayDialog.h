#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render2d/Color.h"
#include "platform/system/Event.h"

namespace platform {
class AudioClip;
class CanvasGroup;
class Image;
class Sprite;
class TextGraphic;
}

namespace platform::dialogue {

class Character;
class SayDialog;
class Writer;
class WriterAudio;

// What a say dialog passes with its start and end signals: every argument of the line, with the dialog
// and its writer.
class SayDialogEventArgs {
public:
    SayDialog* dialog = nullptr;
    Writer* writer = nullptr;
    std::string TextToWrite;
    bool ClearPrevious = true;
    bool WaitForInput = true;
    bool FadeWhenDone = true;
    bool StopVoiceover = true;
    bool WaitForVO = false;
    AudioClip* VoiceOverClip = nullptr;
    std::function<void()> OnComplete;

    // The speaking character, the dialog's portrait image and its sprite, the writer's audio.
    Character* GetCharacter() const;
    Image* CharacterImage() const;
    Sprite* ImageSprite() const;
    WriterAudio* GetWriterAudio() const;
    // Six lines: "Say Dialog: ", "Character: ", "Character image: ", "Image Sprite: ", "Text to Write: ",
    // "Voiceover Clip: " (empty without a clip), each followed by its value.
    std::string ToString() const;
};

// Raised by every say dialog when a line starts and when it ends (before the caller's completion).
class SayDialogSignals {
public:
    static Event<SayDialogEventArgs&>& Started();
    static Event<SayDialogEventArgs&>& Ended();
    static void SignalStart(SayDialogEventArgs& args) { Started().Raise(args); }
    static void SignalEnd(SayDialogEventArgs& args) { Ended().Raise(args); }
    static void Clear();
};

// The dialog a say command shows its line in: speaker name, portrait, the story text its writer writes,
// and the fade of its canvas group when a line is done.
class SayDialog : public Behaviour {
public:
    SayDialog();

    Ref<TextGraphic> nameText;
    Ref<TextGraphic> storyText;
    Ref<Image> characterImage;
    Ref<CanvasGroup> canvasGroup;  // its object's group when unset
    float fadeDuration = 0.25f;
    bool closeOtherDialogs = false;

    // ---- the active dialog ----
    static SayDialog* ActiveSayDialog();
    static void SetActiveSayDialog(SayDialog* dialog);
    // The active dialog, else the first one created (and made active); null when there is none.
    static SayDialog* GetSayDialog();
    // The live say dialogs, in creation order (inactive ones included).
    static std::vector<SayDialog*> CachedSayDialogs();
    // The character of the line being said last.
    static Character* SpeakingCharacter();

    // ---- a line ----
    virtual void SetCharacter(Character* character);
    virtual void SetCharacterImage(Sprite* image);
    void SetCharacterName(const std::string& name, Color color);
    // Says a line: activates the dialog, raises the start signal and writes the line; the end signal
    // comes before `onComplete`.
    virtual void Say(std::string text, bool clearPrevious, bool waitForInput, bool fadeWhenDone, bool stopVoiceover,
                     bool waitForVO, AudioClip* voiceOverClip, std::function<void()> onComplete);
    // Stops the line (its completion does not run) and clears the texts.
    void Stop();
    void Clear();
    bool FadeWhenDone() const { return _fadeWhenDone; }
    void SetFadeWhenDone(bool value) { _fadeWhenDone = value; }

    Writer* GetWriter() const;
    CanvasGroup* GetCanvasGroup() const;
    TextGraphic* NameText() const { return nameText.Get(); }
    TextGraphic* StoryText() const { return storyText.Get(); }
    Image* CharacterImage() const { return characterImage.Get(); }
    Character* CurrentCharacter() const { return _character.Get(); }

    void LateUpdate() override { UpdateAlpha(); }
    void Deserialize(SceneReader& reader) override;

protected:
    // The line-writing routine.
    virtual Routine DoSay(std::string text, bool clearPrevious, bool waitForInput, bool fadeWhenDone, bool stopVoiceover,
                          bool waitForVO, AudioClip* voiceOverClip, std::function<void()> onComplete);
    // Per frame: fully shown while writing; with fade-when-done it fades out 0.1 s after the writing ends.
    virtual void UpdateAlpha();
    float _fadeCoolDownTimer = 0;
    bool _fadeWhenDone = true;

private:
    Ref<Character> _character;
};

}  // namespace platform::dialogue
