#include "platform/dialogue/Writer.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(Writer);
NH_REGISTER_COMPONENT(WriterAudio);

// ---- signals ----

Event<Writer*, WriterState>& WriterSignals::OnWriterState() {
    static Event<Writer*, WriterState> e;
    return e;
}
Event<Writer*>& WriterSignals::OnWriterInput() {
    static Event<Writer*> e;
    return e;
}
void WriterSignals::DoWriterState(Writer* writer, WriterState state) { OnWriterState().Raise(writer, state); }
void WriterSignals::DoWriterInput(Writer* writer) { OnWriterInput().Raise(writer); }
void WriterSignals::Clear() {
    OnWriterState().Clear();
    OnWriterInput().Clear();
}

// ---- audio ----

void WriterAudio::Play(AudioClip* clip) {
    _clip = clip;
    _playing = true;
}
void WriterAudio::Stop() { _playing = false; }
AudioClip* WriterAudio::Clip() const { return dynamic_cast<AudioClip*>(_clip.Get()); }
void WriterAudio::Deserialize(SceneReader& r) { r.Read("volume", volume); }

// ---- writer ----

namespace {
// The end of the glyph at `at`: one UTF-8 character, or a whole markup tag.
size_t NextGlyph(const std::string& s, size_t at, bool richText) {
    if (richText && s[at] == '<') {
        size_t close = s.find('>', at);
        if (close != std::string::npos) return close + 1;
    }
    size_t next = at + 1;
    while (next < s.size() && (static_cast<unsigned char>(s[next]) & 0xC0) == 0x80) ++next;
    return next;
}
bool IsPunctuation(char c) { return c == '.' || c == ',' || c == '!' || c == '?' || c == ';' || c == ':'; }
}  // namespace

TextGraphic* Writer::TargetText() const {
    if (TextGraphic* t = targetTextObject.Get()) return t;
    return GetComponent<TextGraphic>();
}

WriterAudio* Writer::GetWriterAudio() const { return GetComponent<WriterAudio>(); }

void Writer::Stop() {
    if (_isWriting || _isWaitingForInput) _exitFlag = true;
}

void Writer::OnNextLineEvent() {
    _inputFlag = true;
    WriterSignals::DoWriterInput(this);
}

Routine Writer::Write(std::string content, bool clear, bool waitForInput, bool stopAudio, bool waitForVO,
                      AudioClip* audioClip, std::function<void()> onComplete) {
    const int line = ++_line;
    Ref<Writer> self(this);
    auto stopped = [this, self, line] { return !self || _exitFlag || _line != line; };
    TextGraphic* text = TargetText();
    if (!text) {
        Log::Error("[Writer] \"" + gameObject()->Name() + "\" has no text to write into.");
        if (onComplete) onComplete();
        co_return;
    }
    Ref<TextGraphic> target(text);
    const std::string prefix = clear ? std::string() : text->text();
    text->SetText(prefix);
    _isWriting = true;
    _isWaitingForInput = false;
    _inputFlag = false;
    _exitFlag = false;
    WriterSignals::DoWriterState(this, WriterState::Start);
    WriterAudio* audio = GetWriterAudio();
    if (audio && audioClip) audio->Play(audioClip);
    const float startTime = Time::time();

    if (writingSpeed > 0) {
        const bool rich = text->richText();
        size_t shown = 0;
        double budget = 0;
        while (shown < content.size() && !stopped()) {
            if (_inputFlag && instantComplete) {
                _inputFlag = false;
                break;
            }
            budget += static_cast<double>(Time::deltaTime()) * writingSpeed;
            const size_t before = shown;
            while (budget >= 1 && shown < content.size()) {
                const char c = content[shown];
                shown = NextGlyph(content, shown, rich);
                budget -= 1;
                if (IsPunctuation(c)) budget -= static_cast<double>(punctuationPause) * writingSpeed;
            }
            if (shown != before && target) target->SetText(prefix + content.substr(0, shown));
            if (shown < content.size()) co_await NextFrame{};
        }
    }
    if (!stopped() && target) target->SetText(prefix + content);
    if (self && _line == line) _isWriting = false;

    if (waitForVO && audioClip && !stopped()) {
        const float end = startTime + audioClip->length();
        while (Time::time() < end && !stopped()) co_await NextFrame{};
    }
    if (waitForInput && !stopped()) {
        _isWaitingForInput = true;
        _inputFlag = false;
        WriterSignals::DoWriterState(this, WriterState::Pause);
        while (!_inputFlag && !stopped()) co_await NextFrame{};
        if (self && _line == line) {
            _isWaitingForInput = false;
            _inputFlag = false;
        }
        if (!stopped()) WriterSignals::DoWriterState(this, WriterState::Resume);
    }
    const bool wasStopped = stopped();
    if (self && _line == line) {
        _isWriting = false;
        _isWaitingForInput = false;
        _exitFlag = false;
        if (stopAudio && audio) audio->Stop();
        WriterSignals::DoWriterState(this, WriterState::End);
    }
    if (!wasStopped && onComplete) onComplete();
}

void Writer::Deserialize(SceneReader& r) {
    r.ReadRef("targetTextObject", targetTextObject);
    r.Read("writingSpeed", writingSpeed);
    r.Read("punctuationPause", punctuationPause);
    r.Read("instantComplete", instantComplete);
}

}  // namespace platform::dialogue
