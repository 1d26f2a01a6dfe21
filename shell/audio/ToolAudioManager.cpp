/*
 * Turns requests for sounds by name into voices of the audio manager. A play request finds its
 * database entry, starts a coroutine that loads the clip, and then passes clip, load handle and
 * entry properties to the manager; the AudioTask returned at once is completed with the voice id
 * afterwards. Ownership of the load moves to the voice if one was given, and otherwise the
 * coroutine releases it. Stopping, fading and volume calls skip the loading and go straight to the
 * manager, doing nothing when there is none.
 */
#include "shell/audio/ToolAudioManager.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Addressables.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "shell/audio/AudioDatabase.h"

namespace Brackenfold::CentrilizedManager {

using Brackenfold::AudioManagement::AMusicItem;
using Brackenfold::AudioManagement::AudioItemConfig;
using Brackenfold::AudioManagement::ClipHandle;
using ::VuvodFramework::AudioManager::ScriptableObjects::AudioDatabase;

NH_REGISTER_COMPONENT(ToolAudioManager);

AudioTask::AudioTask() : _state(std::make_shared<State>()) {}

void AudioTask::OnCompleted(std::function<void(uint64_t)> callback) const {
    if (!callback) return;
    if (_state->isDone()) {
        callback(_state->result);
        return;
    }
    // The subscription is stored inside the state, so a strong pointer here would make the state
    // own itself and never be freed. Whoever completes the task holds a copy of it, which keeps
    // the lock valid during the callback.
    std::weak_ptr<State> weak = _state;
    _state->completed.Subscribe([weak, callback](platform::AsyncOperation*) {
        if (auto s = weak.lock()) callback(s->result);
    });
}

// The first completion wins; later calls leave the result alone. It can be const because copies of
// a task share one state, which is what changes.
void AudioTask::Complete(uint64_t id) const {
    if (_state->isDone()) return;
    // Set before Complete(), since the subscribers it runs read the result.
    _state->result = id;
    _state->Complete();
}

namespace {
// A task that is finished from the start, so OnCompleted on it calls back immediately.
AudioTask Done(uint64_t id = 0) {
    AudioTask task;
    task.Complete(id);
    return task;
}
}  // namespace

void ToolAudioManager::Deserialize(platform::SceneReader& reader) { reader.ReadRef("_aManager", _aManager); }

float ToolAudioManager::StoredLevel(ACollectionGroup group) {
    return std::clamp(platform::Preferences::GetFloat(Brackenfold::AudioManagement::ToString(group), 1.0f), 0.0f, 1.0f);
}

void ToolAudioManager::Init() {
    if (!BeginInit()) return;
    // Without a manager the initialized callback is not invoked either.
    if (!_aManager) return;
    _aManager->InitializeAudioManagement();
    // The stored level maps linearly onto -80..0 dB: 0.5 * 80 - 80 = -40. This is not the
    // logarithmic curve of SetNormalizedVolumeLevelForTrack, where 0.5 is about -6 dB.
    for (ACollectionGroup group : {ACollectionGroup::MUSIC, ACollectionGroup::SFX})
        SetVolumeLevelForTrack(group, StoredLevel(group) * 80 - 80, 0);
    if (OnAudioManagerInitialized) OnAudioManagerInitialized();
}

// ---- requests ----

AudioItemConfig ToolAudioManager::Request(const Entry& entry, platform::AudioClip* clip, const ClipHandle& handle, bool clearClip) const {
    // Built when the clip is ready, so the position is where this object stands then, not where it
    // stood at the request. The handle travels along so that the voice can release the load later.
    return AudioItemConfig(Brackenfold::AudioManagement::ToString(entry.CollectionGroup()), clip, transform()->position(), entry.Volume(),
                           entry.SpatialBlend(), entry.MinDistance(), entry.MaxDistance(), 128, false, clearClip, {}, handle);
}

AudioTask ToolAudioManager::LoadAndPlay(Entry* entry, Play play) {
    // Nothing is loaded for a name the database lacks: the caller gets a finished task with id 0.
    if (!entry || !_aManager) return Done();
    AudioTask task;
    // The routine gets a copy of the task that shares its state, so completing that copy completes
    // the one returned here.
    StartCoroutine(LoadAndPlayRoutine(entry, std::move(play), task));
    return task;
}

// Parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's arguments would dangle after the first wait.
platform::Routine ToolAudioManager::LoadAndPlayRoutine(platform::Ref<Entry> entry, Play play, AudioTask task) {
    ClipHandle load;
    const std::string key = entry->AudioClip().RuntimeKey();
    // An entry without a key skips the wait and goes on to play with an empty handle.
    if (!key.empty()) {
        load = platform::Addressables::LoadAssetAsync<platform::AudioClip>(key);
        co_await load.Operation();
    }
    // Checked again because the manager may have gone while the clip was loading. The play
    // functions rely on this and use _aManager unchecked.
    uint64_t id = _aManager ? play(load.Result(), load) : 0;
    // An id of 0 means no voice took over the load, for example when the music voices are all
    // busy, so it is released here. With any other id the voice owns it, and releasing it here too
    // would drop the reference twice.
    if (id == 0 && load.IsValid()) platform::Addressables::Release(load);
    task.Complete(id);
}

AudioTask ToolAudioManager::OneShot(Entry* entry, bool clearClip) {
    return LoadAndPlay(entry, [this, entry = platform::Ref<Entry>(entry), clearClip](platform::AudioClip* clip, const ClipHandle& handle) {
        return _aManager->PlayOneShotSound(Request(*entry, clip, handle, clearClip));
    });
}

AudioTask ToolAudioManager::Music(Entry* entry, bool forceAdditive, MusicItemCallback OnGetMusicItem) {
    // LoadAndPlay checks for null as well, but the entry is already read on the next line.
    if (!entry) return Done();
    // The volume step for fading out the music being replaced, taken from the new entry. Zero or
    // less would never bring the volume down, so 0.1 is used: from volume 1 the first step gives
    // 0.9.
    const float decrement = entry->Decrement() > 0 ? entry->Decrement() : 0.1f;
    return LoadAndPlay(entry, [this, entry = platform::Ref<Entry>(entry), forceAdditive, decrement, OnGetMusicItem](
                                  platform::AudioClip* clip, const ClipHandle& handle) {
        return _aManager->PlayMusicWithLoop(Request(*entry, clip, handle, true), forceAdditive, decrement, entry->Delay(), entry->StartTime(),
                                            OnGetMusicItem);
    });
}

// ---- playing ----

AudioTask ToolAudioManager::PlaySoundOneShotByName(std::string_view clipName, bool clearClip, MusicItemCallback) {
    return OneShot(AudioDatabase::GetAudioByAudioName(clipName), clearClip);
}

void ToolAudioManager::PlaySFXByName(std::string_view clipName) { OneShot(AudioDatabase::GetAudioByAudioName(clipName), true); }

void ToolAudioManager::PlaySoundOneShotByNameAndFolder(std::string_view folderName, std::string_view clipName) {
    OneShot(AudioDatabase::GetAudioByFolderNameAndAudioName(folderName, clipName), true);
}

AudioTask ToolAudioManager::PlaySoundWithCallback(std::string_view clipName, std::function<void()>) {
    return OneShot(AudioDatabase::GetAudioByAudioName(clipName), true);
}

AudioTask ToolAudioManager::PlaySoundWithLoopByName(std::string_view musicName, bool forceAdditive, MusicItemCallback OnGetMusicItem) {
    return Music(AudioDatabase::GetAudioByAudioName(musicName), forceAdditive, std::move(OnGetMusicItem));
}

AudioTask ToolAudioManager::PlaySoundWithLoopByNameAndFolder(std::string_view folderName, std::string_view musicName, bool forceAdditive) {
    return Music(AudioDatabase::GetAudioByFolderNameAndAudioName(folderName, musicName), forceAdditive, {});
}

AudioTask ToolAudioManager::PlayAdaptiveSound(std::string_view audioName, uint64_t audioToReplace) {
    // May be null: the lambda below dereferences its entry only when played, and LoadAndPlay
    // rejects a null entry before that.
    Entry* entry = AudioDatabase::GetAudioByAudioName(audioName);
    return LoadAndPlay(entry, [this, entry = platform::Ref<Entry>(entry), audioToReplace](platform::AudioClip* clip, const ClipHandle& handle) {
        return _aManager->PlayAdaptiveSound(Request(*entry, clip, handle, true), audioToReplace, entry->StartTime(), entry->FadeExit());
    });
}

uint64_t ToolAudioManager::PlayAudioClip(platform::AudioClip* clip) {
    if (!_aManager) return 0;
    // The clip is already loaded, so the id is returned directly instead of through a task, and
    // the empty handle leaves the voice no load to release. Volume 0.6, spatial blend 1 and
    // distances 1 to 500 stand in for the database entry.
    return _aManager->PlayOneShotSound(AudioItemConfig("SFX", clip, transform()->position(), 0.6f, 1, 1, 500, 128, false, true, {}, {}));
}

// ---- stopping and changing ----

void ToolAudioManager::StopAdaptiveSound(uint64_t audioId, float duration) {
    if (_aManager) _aManager->StopSound(audioId, duration);
}

void ToolAudioManager::StopCurrentAudioPlaying(std::string_view audioName, bool clearClip) {
    if (!_aManager) return;
    AMusicItem* voice = _aManager->GetAMusicItemOfCurrentAudioPlayingByName(audioName);
    if (!voice) return;
    // Done before the source check, so a voice whose AudioSource is gone still gives its clip
    // back.
    voice->ReleaseHandle();
    if (!voice->AudioSource) return;
    voice->AudioSource->Stop();
    // With clearClip false the voice keeps its clip and its Playing flag; clearing the flag is
    // what frees it for another sound.
    if (clearClip) {
        voice->AudioSource->SetClip(nullptr);
        voice->Playing = false;
    }
}

void ToolAudioManager::StopCurrentSFXPlaying(std::string_view audioName) {
    if (!_aManager) return;
    AMusicItem* voice = _aManager->GetAMusicItemOfCurrentAudioPlayingByName(audioName);
    if (!voice) return;
    if (!voice->AudioSource) {
        platform::Log::Error("NO SFX NAMED " + std::string(audioName) + " IS NOT PLAYING");
        return;
    }
    voice->ReleaseHandle();
    voice->AudioSource->Stop();
    voice->AudioSource->SetClip(nullptr);
}

void ToolAudioManager::StopMusic() {
    if (_aManager) _aManager->StopMusic();
}

void ToolAudioManager::ChangeVolumeOfCurrentAudioPlaying(std::string_view audioName, bool isUpward, float volume, float fadeTime) {
    if (!_aManager) return;
    AMusicItem* voice = _aManager->GetAMusicItemOfCurrentAudioPlayingByName(audioName);
    if (!voice) return;
    StartCoroutine(_aManager->ChangeVolumeByTime(isUpward, voice->AudioSource, volume, fadeTime));
}

void ToolAudioManager::ChangeMusicWithInterpolation(std::string_view currentMusic, std::string_view newMusic, float fadeTime) {
    // The names are copied into strings because the fade runs on after this call, when the views
    // may no longer be valid.
    if (_aManager) StartCoroutine(_aManager->ChangeAudioWithInterpolation(std::string(currentMusic), std::string(newMusic), fadeTime));
}

void ToolAudioManager::ResetAudioSourceWithAudioProperties(std::string_view audioName) {
    if (_aManager) _aManager->ResetAudioSourceWithAudioProperties(audioName);
}

void ToolAudioManager::ChangeAudioSceneObjectParentByName(std::string_view audioName, platform::Transform* transform) {
    if (_aManager) _aManager->ChangeAudioSceneObjectParentByName(audioName, transform);
}

void ToolAudioManager::PlayNewParentedSound(std::string_view clipName) {
    if (_aManager) _aManager->PlayParentedSound(clipName);
}

AudioTask ToolAudioManager::SetMusicAudioSceneObjectInNewParent(std::string_view audioName, platform::Transform* transform,
                                                                MusicItemCallback OnGetMusicItem, bool forceAdditive) {
    // The callback runs after the clip has loaded, so it needs its own copy of the name, and a Ref
    // to the parent rather than a raw pointer.
    std::string name(audioName);
    platform::Ref<platform::Transform> parent = transform;
    return PlaySoundWithLoopByName(audioName, forceAdditive, [this, name, parent, OnGetMusicItem](AMusicItem* faded) {
        StopCurrentAudioPlaying(name, false);
        ChangeAudioSceneObjectParentByName(name, parent.Get());
        if (OnGetMusicItem) OnGetMusicItem(faded);
    });
}

AudioTask ToolAudioManager::SetSFXAudioSceneObjectInNewParent(std::string_view audioName, platform::Transform*, MusicItemCallback) {
    return PlaySoundOneShotByName(audioName, false, [](AMusicItem*) {});
}

// ---- volumes and queries ----

void ToolAudioManager::SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime) {
    // Changes only the mixer. The stored preference stays as it is, so the next Init applies the
    // old level unless the caller saves the new one.
    if (_aManager) _aManager->SetTrackVolume(Brackenfold::AudioManagement::ToString(group), volume, fadeTime);
}

void ToolAudioManager::SetNormalizedVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime) {
    // The logarithm of 0 is minus infinity; 0.0001 gives 20 * -4 = -80 dB instead.
    if (volume <= 0) volume = 0.0001f;
    SetVolumeLevelForTrack(group, 20 * std::log10(volume), fadeTime);
}

// Reads the preference, not the mixer, so a volume set but not stored does not show here.
float ToolAudioManager::GetVolumeLevelForTrack(ACollectionGroup group) const { return StoredLevel(group); }

float ToolAudioManager::GetVolumeForTrack(ACollectionGroup group) const {
    // The 0 returned without a manager is also a real reading, 0 dB, the volume of a stored level
    // of 1.
    return _aManager ? _aManager->GetTrackVolume(Brackenfold::AudioManagement::ToString(group)) : 0;
}

platform::AudioSource* ToolAudioManager::GetAudioSourceOfAudioPlayingByName(std::string_view audioName) const {
    if (!_aManager) return nullptr;
    AMusicItem* voice = _aManager->GetAMusicItemOfCurrentAudioPlayingByName(audioName);
    return voice ? voice->AudioSource.Get() : nullptr;
}

float ToolAudioManager::GetCurrentTimeForMusic(std::string_view name) const {
    return _aManager ? _aManager->GetCurrentTimeOfMusic(name) : 0;
}

float ToolAudioManager::GetCurrentTimeForAdaptiveAudio(uint64_t id) const { return _aManager ? _aManager->GetCurrentTimeOfItem(id) : 0; }

}  // namespace Brackenfold::CentrilizedManager
