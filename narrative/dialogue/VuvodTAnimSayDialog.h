#pragma once
#include <functional>
#include <string>

#include "narrative/dialogue/VuvodSayDialog.h"
#include "platform/dialogue/Typewriter.h"
#include "platform/dialogue/Writer.h"

namespace Brackenfold::Skein {

// The typewriter that reveals a typewriter dialog's line. Typing runs from its writer's start until the
// whole text is shown (by time, or skipped); "finished" holds from then until the next line starts.
class VuvodSkeinTAnimPlayer : public platform::dialogue::Typewriter {
public:
    bool TypewriterStarted() const { return typewriterStarted; }
    bool TypewriterFinished() const { return typewriterFinished; }
    bool IsTyping() const { return isTyping; }

    void OnStartSkeinTypewriter();
    void ResetTypewriter();
    // Shows the rest at once; the player no longer reads as typing even when nothing was left to show.
    void SkipTypewriter() override;

    void Awake() override;

private:
    void Shown();
    bool typewriterStarted = false;
    bool typewriterFinished = true;
    bool isTyping = false;
};

// The writer of a typewriter dialog: it writes a line at once (the typewriter paces it) and takes input
// in two steps: while the line types, input reveals it whole; once shown, input ends the line and resets
// the typewriter. It hears only its own input.
class VuvodTAnimWriter : public platform::dialogue::Writer {
public:
    platform::Ref<VuvodSkeinTAnimPlayer> textAnimator;  // on its target text, or among its children, when unset

    VuvodSkeinTAnimPlayer* Player();
    void OnNextLineEvent() override;
    void OnSkeinWriterInput(platform::dialogue::Writer* writer);

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// A say dialog whose lines are revealed by its typewriter: a line said while the last one types first
// shows the last one whole. It stays shown while typing or waiting for input; with fade-when-done it
// fades after 0.1 s, then plays "close" (or deactivates its object without an animator).
class VuvodTAnimSayDialog : public VuvodSayDialog {
public:
    platform::Ref<VuvodSkeinTAnimPlayer> textAnimator;  // on its story text, or among its children, when unset

    VuvodSkeinTAnimPlayer* Player();
    // Its own writer's start starts the typewriter.
    void OnSkeinWriterStates(platform::dialogue::Writer* writer, platform::dialogue::WriterState state);

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    platform::Routine DoSay(std::string text, bool clearPrevious, bool waitForInput, bool fadeWhenDone, bool stopVoiceover,
                            bool waitForVO, platform::AudioClip* voiceOverClip, std::function<void()> onComplete) override;
    void UpdateAlpha() override;
    bool LineShown() const override;

private:
    float _alpha = 1;  // the alpha shown (the canvas group's, when there is one)
};

}  // namespace Brackenfold::Skein
