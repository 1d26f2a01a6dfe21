#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"
#include "shell/audio/ACollectionGroup.h"

namespace Brackenfold::AudioManagement {

using ClipHandle = platform::AsyncOperationHandle<platform::AudioClip>;

// One mixer group the voices output to, with its running volume fade.
struct TrackInfo {
    std::string Name;
    platform::Ref<platform::AudioMixerGroup> Group;
    platform::Coroutine TrackFader;
};

// One voice: a child object of the manager with one audio source. Adaptive voices are used as is.
class AMusicItem {
public:
    virtual ~AMusicItem() = default;

    bool Playing = false;
    platform::Ref<platform::GameObject> SceneObject;
    platform::Ref<platform::Transform> Parent;
    platform::Ref<platform::AudioSource> AudioSource;
    platform::Coroutine Rutine;
    // The exit fade of an adaptive voice, prepared (not started) when the voice starts.
    platform::Routine FadeRutine;
    uint64_t ID = 0;
    // The load of the clip the voice plays; released (and cleared) at most once.
    ClipHandle asyncOperationHandle;

    // Back to the origin with no rotation, re-attached to Parent keeping its world placement.
    void ResetTransform();
    // Releases the clip's load when the voice holds a valid one, and forgets it.
    void ReleaseHandle();
};

// A one-shot or music voice.
class AudioPoolItem : public AMusicItem {
public:
    platform::Ref<platform::Transform> Transform;
    // The delayed stop (one-shot) or the start or fade-out routine (music).
    platform::Coroutine Routine;
    float Unimportance = std::numeric_limits<float>::max();
};

// One play request, handed to the manager by the audio tool.
class AudioItemConfig {
public:
    AudioItemConfig(std::string track, platform::AudioClip* clip, platform::Vector3 position, float volume, float spatialBlend,
                    float minDistance, float maxDistance, int priority, bool loop, bool clearClip,
                    std::function<void()> finishedCallback, ClipHandle operationHandle)
        : track(std::move(track)), clip(clip), position(position), volume(volume), spatialBlend(spatialBlend),
          minDistance(minDistance), maxDistance(maxDistance), priority(priority), loop(loop), clearClip(clearClip),
          operationHandle(std::move(operationHandle)), finishedCallback(std::move(finishedCallback)) {}

    const std::string& Track() const { return track; }
    platform::AudioClip* Clip() const { return clip.Get(); }
    platform::Vector3 Position() const { return position; }
    float Volume() const { return volume; }
    float SpatialBlend() const { return spatialBlend; }
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    int Priority() const { return priority; }
    bool Loop() const { return loop; }
    bool ClearClip() const { return clearClip; }
    const ClipHandle& OperationHandle() const { return operationHandle; }
    const std::function<void()>& FinishedCallback() const { return finishedCallback; }

private:
    std::string track;
    platform::Ref<platform::AudioClip> clip;
    platform::Vector3 position;
    float volume;
    float spatialBlend;
    float minDistance, maxDistance;
    int priority;
    bool loop;
    bool clearClip;
    ClipHandle operationHandle;
    std::function<void()> finishedCallback;
};

// Turns play requests into sound: three fixed voice pools (one-shots, 5 music voices, adaptive layers)
// routed to the mixer's tracks (its groups; a track's volume is the exposed parameter of the same name, in
// decibels). Every start gets an id (the first is 2; 0 means nothing played). Reached only through the
// audio tool, which initialises it. Main thread only.
class AudioManager : public platform::Behaviour {
public:
    using MusicItemCallback = std::function<void(AMusicItem*)>;
    static constexpr int kMusicVoices = 5;

    void Deserialize(platform::SceneReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- set-up and tracks ----
    void InitializeAudioManagement();
    void SetTrackVolume(const std::string& track, float volume, float fadeTime);
    float GetTrackVolume(std::string_view track) const;
    platform::AudioMixerGroup* GetAudioGroupFromTrackName(std::string_view name) const;

    // ---- playing ----
    uint64_t PlayOneShotSound(const AudioItemConfig& config, MusicItemCallback OnGetMusicItem = {});
    uint64_t NewPlayOneShotSound(const AudioItemConfig& config);
    uint64_t ConfigurePoolObject(int index, const AudioItemConfig& config, MusicItemCallback OnGetMusicItem = {});
    uint64_t PlayMusicWithLoop(const AudioItemConfig& config, bool forceAdditive, float decrement, float delay, float audioStartTime,
                               MusicItemCallback OnGetMusicItem = {});
    // Completes at once: the start needs no wait.
    uint64_t PlayAdaptiveSound(const AudioItemConfig& config, uint64_t idToChange, float startTime, bool fadeExit);
    uint64_t ConfigureAdaptiveItem(int index, const AudioItemConfig& config, float startTime, bool fadeExit);
    platform::Routine PlayOneShotSoundDelayed(AudioItemConfig config, float duration);

    // ---- stopping ----
    void StopSound(uint64_t id, float duration);
    platform::Routine StopSoundDelayed(uint64_t id, float duration, bool clearClip, std::function<void()> finishedCallback);
    platform::Routine StopAdativeSound(uint64_t id, float duration);
    void StopMusic();
    void StopAudioItem(AMusicItem& voice);
    platform::Routine FadeOutAudioItem(std::shared_ptr<AudioPoolItem> voice, float decrement, float step);
    platform::Routine FadeInAudioItem(std::shared_ptr<AudioPoolItem> voice, float increment, float step, float startTime);
    platform::Routine FadeAditiveSound(uint64_t id, float step);

    // ---- by name (a database entry name) ----
    // The voice whose clip carries the entry's name: music, then adaptive, then one-shot voices. A name not
    // in the database logs "NO AUDIO WITH NAME <name> WAS FOUND".
    AMusicItem* GetAMusicItemOfCurrentAudioPlayingByName(std::string_view audioName);
    template <typename Item>
    static bool TryGetAMusicItem(std::string_view name, const std::vector<std::shared_ptr<Item>>& voices, AMusicItem*& out) {
        for (const auto& v : voices)
            if (v->AudioSource && v->AudioSource->clip() && v->AudioSource->clip()->Name() == name) {
                out = v.get();
                return true;
            }
        return false;
    }
    float GetCurrentTimeOfMusic(std::string_view audioName);
    float GetCurrentTimeOfMusic(uint64_t musicId) const;
    float GetCurrentTimeOfItem(uint64_t itemId) const;
    void ChangeAudioSceneObjectParentByName(std::string_view audioName, platform::Transform* transform);
    static void HandleAudioChange(platform::AudioSource* source, platform::Transform* transform);
    void PlayParentedSound(std::string_view clipName);
    void ResetAudioSourceWithAudioProperties(std::string_view audioName);
    platform::Routine ChangeVolumeByTime(bool isUpward, platform::Ref<platform::AudioSource> source, float volumeTarget, float fadeTime);
    platform::Routine ChangeAudioWithInterpolation(std::string currentMusic, std::string newMusic, float fadeTime);

    // ---- state (tools and tests read it) ----
    platform::AudioMixer* Mixer() const { return _mixer.Get(); }
    void SetMixer(platform::AudioMixer* mixer) { _mixer = mixer; }
    int MaxSounds() const { return _maxSounds; }
    void SetMaxSounds(int value) { _maxSounds = value; }
    int MaxAdaptiveSounds() const { return _maxAdaptiveSounds; }
    void SetMaxAdaptiveSounds(int value) { _maxAdaptiveSounds = value; }
    const std::vector<std::shared_ptr<AudioPoolItem>>& Pool() const { return _pool; }
    const std::vector<std::shared_ptr<AudioPoolItem>>& MusicSources() const { return _musicSources; }
    const std::vector<std::shared_ptr<AMusicItem>>& AdaptiveMusicSources() const { return _adaptiveMusicSources; }
    bool IsActive(uint64_t id) const { return _activePool.count(id) > 0; }
    const std::map<std::string, TrackInfo, std::less<>>& Tracks() const { return _tracks; }
    platform::Transform* ListenerPosition() const { return _listenerPos.Get(); }

private:
    std::shared_ptr<AudioPoolItem> CreateVuvodAudioPoolItem();
    void CreateVuvodMusicItem(int count);
    void CreateAdaptiveSound();
    platform::GameObject* CreateVoiceObject(const std::string& name, AMusicItem& item);
    // The request's clip, volume, spatial blend (and roll-off distances) and its track's group.
    void ApplyRequest(platform::AudioSource& source, const AudioItemConfig& config, bool withDistances);
    void RefreshListener();
    void FindListener();
    platform::Routine TrackFade(std::string track, float volume, float fadeTime);

    platform::Ref<platform::AudioMixer> _mixer;
    int _maxSounds = 10;
    int _maxAdaptiveSounds = 4;
    std::map<std::string, TrackInfo, std::less<>> _tracks;
    std::vector<std::shared_ptr<AudioPoolItem>> _pool;
    std::map<uint64_t, std::shared_ptr<AudioPoolItem>> _activePool;
    uint64_t _idGiver = 0;
    platform::Ref<platform::Transform> _listenerPos;
    std::vector<std::shared_ptr<AudioPoolItem>> _musicSources;
    std::vector<std::shared_ptr<AMusicItem>> _adaptiveMusicSources;
    std::map<uint64_t, std::shared_ptr<AMusicItem>> _activeAdativeSources;
    platform::EventHandle _sceneLoaded;
};

}  // namespace Brackenfold::AudioManagement
