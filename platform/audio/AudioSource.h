#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Component.h"

namespace platform {

// A voice: plays a clip (headless: its play position moves on with real frame time, scaled by pitch),
// loops or stops at the end, and plays one-shots over it. Nothing is heard.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip() const { return _clip.Get(); }
    // A new clip stops the source and rewinds it.
    void SetClip(AudioClip* clip);
    float volume() const { return _volume; }
    void SetVolume(float v);
    float pitch() const { return _pitch; }
    void SetPitch(float p);
    bool loop() const { return _loop; }
    void SetLoop(bool v) { _loop = v; }
    int priority() const { return _priority; }
    void SetPriority(int p);
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float v);
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float v) { _minDistance = v < 0 ? 0 : v; }
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float v) { _maxDistance = v < _minDistance ? _minDistance : v; }
    AudioMixerGroup* outputAudioMixerGroup() const { return _output.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { _output = group; }
    bool mute() const { return _mute; }
    void SetMute(bool v) { _mute = v; }
    // Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool v) { _playOnAwake = v; }
    bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool v) { _ignoreListenerPause = v; }

    // Play position in seconds, within the clip.
    float time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);
    // Playing the clip or a one-shot, and not paused.
    bool isPlaying() const;
    // Nothing playing and no one-shot sounding: advancing it changes nothing.
    bool Idle() const { return !_playing && _oneShots.empty(); }
    bool IsPaused() const { return _paused; }

    // Starts the clip (from the set position when stopped; from the start again when playing).
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at volume × volumeScale; Stop ends it too.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    int OneShotCount() const { return static_cast<int>(_oneShots.size()); }
    // What a listener would hear of the source: 0 when muted.
    float EffectiveVolume() const;

    // Moves the play position on; the frame hook calls this for every source that sounds.
    void Advance(double dt);
    static const std::vector<AudioSource*>& All();
    // Advances every living source that sounds (played or given a one-shot since it last fell silent); the
    // silent ones are not visited.
    static void AdvanceSounding(double dt);

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(SceneReader& reader) override;

private:
    struct OneShot {
        Ref<AudioClip> clip;
        double remaining = 0;
        float volume = 1;
    };
    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _output;
    float _volume = 1, _pitch = 1, _spatialBlend = 0, _minDistance = 1, _maxDistance = 500;
    int _priority = 128;
    bool _loop = false, _mute = false, _playOnAwake = true, _ignoreListenerPause = false;
    bool _playing = false, _paused = false;
    double _time = 0, _startDelay = 0;
    std::vector<OneShot> _oneShots;
    bool _sounding = false;  // in the list of those AdvanceSounding visits
    void MarkSounding();
};

// The ears of the scene; also the global pause and volume of every source.
class AudioListener : public Behaviour {
public:
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float volume);
    // Back to playing at full volume (a new world).
    static void ResetGlobals();
};

}  // namespace platform
