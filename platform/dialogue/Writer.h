#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/system/Event.h"

namespace platform {
class AudioClip;
class TextGraphic;
}

namespace platform::dialogue {

class Writer;

enum class WriterState { Invalid = 0, Start = 1, Pause = 2, Resume = 3, End = 4 };

// What a writer tells everyone: its state changes and the input it gets. Every signal names the writer
// that raised it, so a dialog can tell its own writer's signals from another's.
class WriterSignals {
public:
    static Event<Writer*, WriterState>& OnWriterState();
    static Event<Writer*>& OnWriterInput();
    static void DoWriterState(Writer* writer, WriterState state);
    static void DoWriterInput(Writer* writer);
    static void Clear();
};

// Gets the dialog input's next-line notice (components on the dialog input's object).
class IDialogInputListener {
public:
    virtual ~IDialogInputListener() = default;
    virtual void OnNextLineEvent() = 0;
};

// The sound a writer makes while it writes: a volume and the clip playing (a model; no mixing).
class WriterAudio : public Behaviour {
public:
    float volume = 1;
    float Volume() const { return volume; }
    void SetVolume(float v) { volume = v; }
    void Play(AudioClip* clip);
    void Stop();
    bool IsPlaying() const { return _playing; }
    AudioClip* Clip() const;
    void Deserialize(SceneReader& reader) override;

private:
    bool _playing = false;
    Ref<Object> _clip;
};

// Writes a line into a text, a few characters a frame at `writingSpeed` characters a second of frame
// time (0 or less: all at once); markup tags ("<b>") appear whole. Input while writing completes the line
// at once (with `instantComplete`); with wait-for-input the line then waits for the next input.
class Writer : public Behaviour, public IDialogInputListener {
public:
    Ref<TextGraphic> targetTextObject;  // the text written into (its object's text when unset)
    float writingSpeed = 60;
    float punctuationPause = 0.25f;     // extra seconds after . , ! ? ; :
    bool instantComplete = true;

    // The line routine: clear-previous, wait-for-input, stop-audio at the end, wait for the voice-over
    // clip's length, the voice-over clip, and the completion (not run when the writer is stopped).
    Routine Write(std::string content, bool clear, bool waitForInput, bool stopAudio, bool waitForVO,
                  AudioClip* audioClip, std::function<void()> onComplete);
    // Ends the line being written or waited on (its completion does not run).
    void Stop();

    bool IsWriting() const { return _isWriting; }
    bool IsWaitingForInput() const { return _isWaitingForInput; }
    void SetWaitingForInput(bool waiting) { _isWaitingForInput = waiting; }
    float WritingSpeed() const { return writingSpeed; }
    void SetWritingSpeed(float speed) { writingSpeed = speed; }
    bool InputFlag() const { return _inputFlag; }
    void SetInputFlag(bool value) { _inputFlag = value; }
    WriterAudio* GetWriterAudio() const;
    TextGraphic* TargetText() const;

    // The dialog input's notice: raises the writer-input signal and takes the input.
    void OnNextLineEvent() override;

    void Deserialize(SceneReader& reader) override;

private:
    bool _isWriting = false;
    bool _isWaitingForInput = false;
    bool _inputFlag = false;
    bool _exitFlag = false;
    int _line = 0;  // counts lines, so a stopped line's routine leaves the next one alone
};

}  // namespace platform::dialogue
