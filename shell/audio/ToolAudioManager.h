#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Object.h"
#include "shell/audio/AudioManager.h"
#include "shell/startup/VuvodToolManager.h"

namespace VuvodFramework::AudioManager::ScriptableObjects {
class AudioPropertiesSO;
}

namespace Brackenfold::CentrilizedManager {

// The outcome of an awaitable play: done once the request has reached the audio manager, with the voice
// id it gave (0: nothing played). Routines wait with `co_await task.Operation();`.
class AudioTask {
public:
    AudioTask();
    bool IsDone() const { return _state->isDone(); }
    uint64_t Result() const { return _state->result; }
    std::shared_ptr<platform::AsyncOperation> Operation() const { return _state; }
    // Called with the id when done (at once when it already is).
    void OnCompleted(std::function<void(uint64_t)> callback) const;
    void Complete(uint64_t id) const;

private:
    struct State : platform::AsyncOperation {
        uint64_t result = 0;
    };
    std::shared_ptr<State> _state;
};

// The audio tool of the locator (Vuvod::AudioManager()): plays and stops sounds by their audio-database
// name (or folder and name), loading each clip through the addressable loader and handing it with the
// entry's properties to the audio manager's voice pools. It also owns the player's two volume channels,
// stored as preferences "MUSIC" and "SFX" (levels 0..1) and applied to the mixer tracks of the same names
// by Init. Without an audio manager nothing plays and every result is 0. Main thread only.
class ToolAudioManager : public VuvodToolManager {
public:
    using ACollectionGroup = Brackenfold::AudioManagement::ACollectionGroup;
    using MusicItemCallback = Brackenfold::AudioManagement::AudioManager::MusicItemCallback;

    // Invoked at the end of a successful Init (nothing sets it).
    static inline std::function<void()> OnAudioManagerInitialized;

    void Deserialize(platform::SceneReader& reader) override;
    void Init() override;

    Brackenfold::AudioManagement::AudioManager* AudioManager() const { return _aManager.Get(); }
    void SetAudioManager(Brackenfold::AudioManagement::AudioManager* manager) { _aManager = manager; }

    // ---- playing ----
    AudioTask PlaySoundOneShotByName(std::string_view clipName, bool clearClip = true, MusicItemCallback OnGetMusicItem = {});
    // A one-shot effect by name, the clip released after playing.
    void PlaySFXByName(std::string_view clipName);
    // A one-shot effect by folder and name, the clip released after playing.
    void PlaySoundOneShotByNameAndFolder(std::string_view folderName, std::string_view clipName);
    AudioTask PlaySoundWithCallback(std::string_view clipName, std::function<void()> callback = {});
    AudioTask PlaySoundWithLoopByName(std::string_view musicName, bool forceAdditive = false, MusicItemCallback OnGetMusicItem = {});
    AudioTask PlaySoundWithLoopByNameAndFolder(std::string_view folderName, std::string_view musicName, bool forceAdditive = false);
    AudioTask PlayAdaptiveSound(std::string_view audioName, uint64_t audioToReplace = 0);
    uint64_t PlayAudioClip(platform::AudioClip* clip);

    // ---- stopping and changing ----
    void StopAdaptiveSound(uint64_t audioId, float duration);
    void StopCurrentAudioPlaying(std::string_view audioName, bool clearClip);
    void StopCurrentSFXPlaying(std::string_view audioName);
    void StopMusic();
    void ChangeVolumeOfCurrentAudioPlaying(std::string_view audioName, bool isUpward, float volume, float fadeTime);
    void ChangeMusicWithInterpolation(std::string_view currentMusic, std::string_view newMusic, float fadeTime);
    void ResetAudioSourceWithAudioProperties(std::string_view audioName);
    void ChangeAudioSceneObjectParentByName(std::string_view audioName, platform::Transform* transform);
    void PlayNewParentedSound(std::string_view clipName);
    AudioTask SetMusicAudioSceneObjectInNewParent(std::string_view audioName, platform::Transform* transform,
                                                  MusicItemCallback OnGetMusicItem = {}, bool forceAdditive = false);
    AudioTask SetSFXAudioSceneObjectInNewParent(std::string_view audioName, platform::Transform* transform,
                                                MusicItemCallback OnGetMusicItem = {});

    // ---- volumes and queries ----
    // `volume` in decibels.
    void SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime);
    // `volume` 0..1, as 20 log10(volume) decibels; 0 or below is -80 dB.
    void SetNormalizedVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime);
    // The stored level 0..1 of the channel (1 when none is stored).
    float GetVolumeLevelForTrack(ACollectionGroup group) const;
    // The track's mixer volume in decibels.
    float GetVolumeForTrack(ACollectionGroup group) const;
    platform::AudioSource* GetAudioSourceOfAudioPlayingByName(std::string_view audioName) const;
    float GetCurrentTimeForMusic(std::string_view name) const;
    float GetCurrentTimeForAdaptiveAudio(uint64_t id) const;

    // A stored level as read everywhere: absent is 1, and it is kept within [0, 1].
    static float StoredLevel(ACollectionGroup group);

private:
    using Entry = ::VuvodFramework::AudioManager::ScriptableObjects::AudioPropertiesSO;
    using Play = std::function<uint64_t(platform::AudioClip*, const Brackenfold::AudioManagement::ClipHandle&)>;
    // Loads the entry's clip, then plays it with `play` and completes the task with the id. A request that
    // plays nothing gives its load back.
    AudioTask LoadAndPlay(Entry* entry, Play play);
    platform::Routine LoadAndPlayRoutine(platform::Ref<Entry> entry, Play play, AudioTask task);
    Brackenfold::AudioManagement::AudioItemConfig Request(const Entry& entry, platform::AudioClip* clip,
                                                          const Brackenfold::AudioManagement::ClipHandle& handle, bool clearClip) const;
    AudioTask OneShot(Entry* entry, bool clearClip);
    AudioTask Music(Entry* entry, bool forceAdditive, MusicItemCallback OnGetMusicItem);

    platform::Ref<Brackenfold::AudioManagement::AudioManager> _aManager;
};

}  // namespace Brackenfold::CentrilizedManager
