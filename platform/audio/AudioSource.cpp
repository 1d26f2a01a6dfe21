/*
 * Keeps voices as plain state and moves them by clock arithmetic. Starting a clip or a one-shot
 * puts the source on the sounding list; AdvanceSounding walks that list, moves its sources through
 * Advance and drops those gone idle. Stopping changes only the source's own state, so its entry
 * stays until the next walk. The listener's pause and volume are one shared set of values, read
 * when a source advances or reports its volume. No lock guards any of this state.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_COMPONENT(AudioSource);
NH_REGISTER_COMPONENT(AudioListener);

namespace {
// Function-local, so the list exists before the first source registers itself, whatever the order
// of static initialisation.
std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> all;
    return all;
}
struct ListenerGlobals {
    bool pause = false;
    float volume = 1;
};
ListenerGlobals& Listener() {
    static ListenerGlobals g;
    return g;
}
}  // namespace

// The sources that sounded since they last fell silent: only these have a play position to move on.
std::vector<AudioSource*>& Sounding() {
    static std::vector<AudioSource*> sounding;
    return sounding;
}

AudioSource::AudioSource() { Sources().push_back(this); }
AudioSource::~AudioSource() {
    std::erase(Sources(), this);
    if (_sounding) std::erase(Sounding(), this);
}
const std::vector<AudioSource*>& AudioSource::All() { return Sources(); }

// The flag mirrors membership of the list: it keeps a source from being entered twice, which would
// advance it twice a frame, and tells the destructor whether there is an entry to erase.
void AudioSource::MarkSounding() {
    if (_sounding) return;
    _sounding = true;
    Sounding().push_back(this);
}

void AudioSource::AdvanceSounding(double dt) {
    // Advancing a source changes no list but this one: a source moves only its own position. One that fell
    // silent leaves it (the last one takes its place).
    auto& sounding = Sounding();
    for (size_t i = 0; i < sounding.size();) {
        AudioSource* s = sounding[i];
        if (!s->Idle() && s->IsAlive()) s->Advance(dt);
        if (s->Idle()) {
            s->_sounding = false;
            // The index stays put after the swap, so the source moved into this slot is still
            // visited in this pass.
            sounding[i] = sounding.back();
            sounding.pop_back();
            continue;
        }
        ++i;
    }
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == _clip.Get()) return;
    _clip = clip;
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::SetVolume(float v) { _volume = std::clamp(v, 0.0f, 1.0f); }
void AudioSource::SetPitch(float p) { _pitch = std::clamp(p, -3.0f, 3.0f); }
void AudioSource::SetPriority(int p) { _priority = std::clamp(p, 0, 256); }
void AudioSource::SetSpatialBlend(float v) { _spatialBlend = std::clamp(v, 0.0f, 1.0f); }

// The clip's length is the upper bound, so the clip must be set first: without one the position
// becomes 0, and SetClip rewinds anyway.
void AudioSource::SetTime(float seconds) {
    float length = clip() ? clip()->length() : 0;
    _time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(length));
}

bool AudioSource::isPlaying() const { return !_paused && (_playing || !_oneShots.empty()); }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) {
        Log::Warning("[AudioSource] Can not play a disabled audio source.", gameObject() ? gameObject()->Name() : "");
        return;
    }
    if (!clip()) return;
    // Only a clip already playing is rewound; a stopped one keeps the position given by SetTime.
    if (_playing) _time = 0;  // playing again restarts
    _playing = true;
    MarkSounding();
    _paused = false;
    _startDelay = std::max(0.0f, seconds);
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0;
    _startDelay = 0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    // An idle source ignores this, so no pause is left waiting for a later start.
    if (_playing || !_oneShots.empty()) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Error("[AudioSource] PlayOneShot was called with a null clip.", gameObject() ? gameObject()->Name() : "");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("[AudioSource] Can not play a disabled audio source.", gameObject() ? gameObject()->Name() : "");
        return;
    }
    // The clip and the one-shots share one pause flag, so a new one-shot also resumes a paused
    // clip.
    _paused = false;
    _oneShots.push_back({clip, clip->length(), volumeScale});
    MarkSounding();
}

float AudioSource::EffectiveVolume() const { return _mute ? 0 : _volume * Listener().volume; }

void AudioSource::Advance(double dt) {
    if (_paused || dt <= 0) return;
    if (!_playing && _oneShots.empty()) return;  // a silent source has nothing to move on
    if (Listener().pause && !_ignoreListenerPause) return;
    // Only the size of the pitch counts: -2 moves forward as fast as 2, and 0 holds the position
    // still.
    double step = dt * std::fabs(_pitch);
    for (auto& shot : _oneShots) shot.remaining -= step;
    std::erase_if(_oneShots, [](const OneShot& s) { return s.remaining <= 0 || !s.clip; });
    if (!_playing) return;
    if (!clip()) {
        _playing = false;
        return;
    }
    // The delay runs in unpitched time and only what is left of the frame moves the clip: with 0.1
    // s of delay, a 0.25 s frame and pitch 2, the clip moves 0.3 s. One-shots have already taken
    // the full step.
    if (_startDelay > 0) {
        double used = std::min(_startDelay, dt);
        _startDelay -= used;
        step = (dt - used) * std::fabs(_pitch);
    }
    double length = clip()->length();
    _time += step;
    if (_time < length) return;
    // The overshoot carries into the next round: 1.25 s in a 1 s clip becomes 0.25 s. A clip of
    // zero length ends even when looping, as fmod by 0 gives no number.
    if (_loop && length > 0) {
        _time = std::fmod(_time, length);
    } else {
        _playing = false;
        _time = 0;
    }
}

void AudioSource::OnEnable() {
    // Every activation plays a source set to play on awake.
    if (_playOnAwake && clip()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Deserialize(SceneReader& r) {
    AudioClip* c = nullptr;
    if (r.ReadAsset("clip", c)) _clip = c;
    float f = 0;
    if (r.Read("volume", f)) SetVolume(f);
    if (r.Read("pitch", f)) SetPitch(f);
    if (r.Read("spatialBlend", f)) SetSpatialBlend(f);
    // Read before maxDistance, whose setter raises its value to the minimum already set: 10 and 5
    // give 10 and 10.
    if (r.Read("minDistance", f)) SetMinDistance(f);
    if (r.Read("maxDistance", f)) SetMaxDistance(f);
    int p = 0;
    if (r.Read("priority", p)) SetPriority(p);
    r.Read("loop", _loop);
    r.Read("mute", _mute);
    r.Read("playOnAwake", _playOnAwake);
    r.Read("ignoreListenerPause", _ignoreListenerPause);
    // "output": the mixer's resource path and the group, "Audio/MainMixer:SFX".
    std::string output;
    if (r.Read("output", output)) {
        // Splits at the last colon. Without a colon the mixer stays null, so the substr after it
        // is not evaluated and the source keeps its present output.
        size_t colon = output.rfind(':');
        AudioMixer* mixer = colon == std::string::npos ? nullptr : Resources::Load<AudioMixer>(output.substr(0, colon));
        auto groups = mixer ? mixer->FindMatchingGroups(output.substr(colon + 1)) : std::vector<AudioMixerGroup*>{};
        if (groups.empty()) Log::Warning("[AudioSource] The output group \"" + output + "\" was not found.", r.Owner() ? r.Owner()->Name() : "");
        else _output = groups.front();
    }
}

bool AudioListener::pause() { return Listener().pause; }
void AudioListener::SetPause(bool paused) { Listener().pause = paused; }
float AudioListener::volume() { return Listener().volume; }
void AudioListener::SetVolume(float volume) { Listener().volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioListener::ResetGlobals() { Listener() = ListenerGlobals{}; }

}  // namespace platform
