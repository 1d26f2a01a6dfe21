/*
 * Plays clips on audio sources kept in three pools of voices and routes them to mixer groups.
 * InitializeAudioManagement has to run first: it fills the track table and creates the voices, and
 * until then play requests find no track and return 0. A request is checked, given the first voice
 * whose Playing flag is false, and numbered from one shared counter. That flag, not the state of
 * the source, decides whether a voice is free, so a voice returns to its pool only when a stop or
 * a fade clears it. Stops and fades are coroutines that run over later frames and find one-shot
 * and adaptive voices again by id.
 */
#include "shell/audio/AudioManager.h"

#include <algorithm>

#include "core/util/VuvodAddressables.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "shell/audio/AudioDatabase.h"

namespace Brackenfold::AudioManagement {

using platform::AudioSource;
using platform::Coroutine;
using platform::Routine;
using ::VuvodFramework::AudioManager::ScriptableObjects::AudioDatabase;

NH_REGISTER_COMPONENT(AudioManager);

// ---- voices ----

void AMusicItem::ResetTransform() {
    if (!SceneObject) return;
    platform::Transform* t = SceneObject->transform();
    t->SetPosition(platform::Vector3::zero());
    t->SetLocalPosition(platform::Vector3::zero());
    t->SetRotation(platform::Quaternion::identity());
    t->SetLocalRotation(platform::Quaternion::identity());
    // Parent is the manager, set in CreateVoiceObject, so a voice that HandleAudioChange hung
    // under another object comes back to the manager when it is next configured.
    t->SetParent(Parent.Get(), true);
}

void AMusicItem::ReleaseHandle() {
    if (!asyncOperationHandle.IsValid()) return;
    platform::Addressables::Release(asyncOperationHandle);
    // Forgetting the handle makes a second call return at the check above, so StopAudioItem can
    // run twice on one voice and still release the load once.
    asyncOperationHandle = {};
}

namespace {
// A voice that takes a new load gives back the one it still holds (a replaced music keeps its load until
// its fade-out ends, which the new start cuts short).
void TakeOverHandle(AMusicItem& voice, const ClipHandle& handle) {
    // The comparison covers a request carrying the same handle the voice already holds: releasing
    // it here would give up the load of the clip about to play.
    if (voice.asyncOperationHandle.IsValid() && !(voice.asyncOperationHandle == handle)) voice.ReleaseHandle();
    voice.asyncOperationHandle = handle;
}
}  // namespace

void AudioManager::ApplyRequest(AudioSource& source, const AudioItemConfig& config, bool withDistances) {
    source.SetClip(config.Clip());
    source.SetVolume(config.Volume());
    source.SetSpatialBlend(config.SpatialBlend());
    if (withDistances) {
        source.SetMinDistance(config.MinDistance());
        source.SetMaxDistance(config.MaxDistance());
    }
    // The track has to be in the table already: operator[] would add an empty entry for an unknown
    // name and the source would get no group. The Play methods check this before they configure a
    // voice.
    source.SetOutputAudioMixerGroup(_tracks[config.Track()].Group.Get());
}

void AudioManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_mixer", _mixer);
    reader.Read("_maxSounds", _maxSounds);
    reader.Read("_maxAdaptiveSounds", _maxAdaptiveSounds);
}

void AudioManager::OnEnable() {
    // The handler captures this, so the subscription is kept for OnDisable to end; a disabled
    // manager no longer follows scene loads.
    _sceneLoaded = platform::SceneManager::sceneLoaded.Subscribe([this](platform::Scene, platform::LoadSceneMode) { FindListener(); });
}

void AudioManager::OnDisable() { platform::SceneManager::sceneLoaded.Unsubscribe(_sceneLoaded); }

void AudioManager::FindListener() {
    auto* listener = platform::Engine::Get().FindObjectOfType<platform::AudioListener>();
    _listenerPos = listener ? listener->transform() : nullptr;
}

void AudioManager::RefreshListener() {
    // Searches only while no listener is held, which keeps the scene search out of most play
    // requests; the sceneLoaded handler searches again in any case.
    if (!_listenerPos) FindListener();
}

platform::GameObject* AudioManager::CreateVoiceObject(const std::string& name, AMusicItem& item) {
    platform::GameObject* object = platform::GameObject::Create(name, transform());
    item.SceneObject = object;
    item.Parent = transform();
    item.AudioSource = object->AddComponent<AudioSource>();
    // Voices start through an explicit Play, after clip, volume and group are set; a source that
    // plays on awake could start by itself when its object is activated.
    item.AudioSource->SetPlayOnAwake(false);
    return object;
}

std::shared_ptr<AudioPoolItem> AudioManager::CreateVuvodAudioPoolItem() {
    auto item = std::make_shared<AudioPoolItem>();
    platform::GameObject* object = CreateVoiceObject("VuvodAudioPoolItem", *item);
    item->Transform = object->transform();
    // One-shot voices rest inactive: ConfigurePoolObject switches the object on for a sound and
    // StopSoundDelayed switches it off. Music and adaptive voices stay active.
    object->SetActive(false);
    _pool.push_back(item);
    return item;
}

void AudioManager::CreateVuvodMusicItem(int count) {
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<AudioPoolItem>();
        // Numbering restarts at 0 in each call, so a voice added later by
        // ChangeAudioSceneObjectParentByName is called "VuvodMusicItem 0" again. Lookups go by
        // clip name or id, so the repeated name does not matter to them.
        platform::GameObject* object = CreateVoiceObject("VuvodMusicItem " + std::to_string(i), *item);
        item->Transform = object->transform();
        _musicSources.push_back(item);
    }
}

void AudioManager::CreateAdaptiveSound() {
    auto item = std::make_shared<AMusicItem>();
    CreateVoiceObject("AdaptiveMusicItem", *item);
    _adaptiveMusicSources.push_back(item);
}

// Meant to run once: the create calls append, so a second run would add a second set of voices and
// start the ids over while older ones may still be in use. Without a mixer it leaves tracks and
// pools empty.
void AudioManager::InitializeAudioManagement() {
    if (!_mixer) return;
    _idGiver = 1;
    for (platform::AudioMixerGroup* group : _mixer->FindMatchingGroups("")) _tracks[group->Name()] = TrackInfo{group->Name(), group, {}};
    for (int i = 0; i < _maxSounds; ++i) CreateVuvodAudioPoolItem();
    CreateVuvodMusicItem(kMusicVoices);
    for (int i = 0; i < _maxAdaptiveSounds; ++i) CreateAdaptiveSound();
}

// ---- tracks ----

void AudioManager::SetTrackVolume(const std::string& track, float volume, float fadeTime) {
    if (!_mixer) return;
    auto it = _tracks.find(track);
    if (it == _tracks.end()) return;
    // The running fade is stopped before either branch; otherwise its next frame would overwrite
    // the volume set here.
    StopCoroutine(it->second.TrackFader);
    if (fadeTime == 0) {
        _mixer->SetFloat(track, volume);
        return;
    }
    it->second.TrackFader = StartCoroutine(TrackFade(track, volume, fadeTime));
}

// Takes the name by value because the coroutine outlives the call that started it. A negative
// fadeTime fails the first timer test and sets the target at once, so the division below is
// reached only with a positive time.
Routine AudioManager::TrackFade(std::string track, float volume, float fadeTime) {
    float start = 0;
    if (!_mixer->GetFloat(track, start)) start = 0;
    float timer = 0;
    while (true) {
        if (!(timer < fadeTime)) {
            _mixer->SetFloat(track, volume);
            co_return;
        }
        timer += platform::Time::unscaledDeltaTime();
        // Linear in decibels: from -80 to 0 over 2 s, a timer of 1 gives -80 + 0.5 * 80 = -40. The
        // clamp holds the last step at the target when a long frame carries the timer past
        // fadeTime.
        _mixer->SetFloat(track, start + std::clamp(timer / fadeTime, 0.0f, 1.0f) * (volume - start));
        co_await platform::NextFrame{};
    }
}

float AudioManager::GetTrackVolume(std::string_view track) const {
    // The lowest float marks an unknown track, while 0 is also the answer when the mixer has no
    // value for a known one, so callers can tell only the first case from a real volume.
    if (_tracks.find(track) == _tracks.end()) return -std::numeric_limits<float>::max();
    float value = 0;
    if (!_mixer || !_mixer->GetFloat(track, value)) return 0;
    return value;
}

platform::AudioMixerGroup* AudioManager::GetAudioGroupFromTrackName(std::string_view name) const {
    auto it = _tracks.find(name);
    return it == _tracks.end() ? nullptr : it->second.Group.Get();
}

// ---- one-shots ----

uint64_t AudioManager::PlayOneShotSound(const AudioItemConfig& config, MusicItemCallback OnGetMusicItem) {
    RefreshListener();
    if (_tracks.find(config.Track()) == _tracks.end() || !config.Clip()) return 0;
    if (config.Volume() == 0) return 0;
    // Takes the lowest free index and never cuts a playing sound short: when all voices are taken
    // the request is dropped with 0.
    for (size_t i = 0; i < _pool.size(); ++i)
        if (!_pool[i]->Playing) return ConfigurePoolObject(static_cast<int>(i), config, OnGetMusicItem);
    return 0;
}

uint64_t AudioManager::NewPlayOneShotSound(const AudioItemConfig& config) {
    RefreshListener();
    if (_tracks.find(config.Track()) == _tracks.end() || !config.Clip()) return 0;
    if (config.Volume() == 0) return 0;
    for (size_t i = 0; i < _pool.size(); ++i) {
        _pool[i]->ResetTransform();
        if (!_pool[i]->Playing) return ConfigurePoolObject(static_cast<int>(i), config);
    }
    return 0;
}

uint64_t AudioManager::ConfigurePoolObject(int index, const AudioItemConfig& config, MusicItemCallback) {
    if (index < 0 || index >= static_cast<int>(_pool.size())) return 0;
    std::shared_ptr<AudioPoolItem> voice = _pool[static_cast<size_t>(index)];
    voice->ResetTransform();
    const uint64_t id = ++_idGiver;
    AudioSource* source = voice->AudioSource.Get();
    // From here on the clip must not be null and the track must be known; the public Play methods
    // have checked both. The position follows ResetTransform, which would otherwise move the voice
    // back to the origin.
    ApplyRequest(*source, config, true);
    source->transform()->SetPosition(config.Position());
    voice->Playing = true;
    voice->ID = id;
    voice->SceneObject->SetActive(true);
    TakeOverHandle(*voice, config.OperationHandle());
    source->Play();
    // Creating the routine does not run it. A looping sound has no natural end, so its routine is
    // dropped unstarted and the voice plays until StopSound is called with its id.
    Routine stop = StopSoundDelayed(id, config.Clip()->length(), config.ClearClip(), config.FinishedCallback());
    source->SetLoop(config.Loop());
    voice->Routine = config.Loop() ? Coroutine() : StartCoroutine(std::move(stop));
    // The delayed stop looks this entry up by id, not by voice, so a late stop for an id that has
    // already ended finds nothing and cannot cut off a newer sound in the same voice.
    _activePool[id] = voice;
    return id;
}

// The request is copied because the caller's object may be gone when the wait ends. Voice and
// track are checked only then, and the id of the sound is not reported.
Routine AudioManager::PlayOneShotSoundDelayed(AudioItemConfig config, float duration) {
    co_await platform::WaitForSeconds{duration};
    PlayOneShotSound(config);
}

// Always clears the clip and frees the voice. When this stop comes before the sound's own, that
// one finds the id gone and returns early, so the request's finished callback does not run.
void AudioManager::StopSound(uint64_t id, float duration) { StartCoroutine(StopSoundDelayed(id, duration, true, {})); }

Routine AudioManager::StopSoundDelayed(uint64_t id, float duration, bool clearClip, std::function<void()> finishedCallback) {
    co_await platform::WaitForSeconds{duration};
    auto it = _activePool.find(id);
    if (it == _activePool.end()) co_return;
    std::shared_ptr<AudioPoolItem> voice = it->second;
    voice->AudioSource->Stop();
    _activePool.erase(it);
    voice->SceneObject->SetActive(false);
    // Without clearClip the voice keeps its clip, its load and its Playing flag: no other request
    // can take it, and PlayParentedSound can find it by clip name and play it again.
    if (clearClip) {
        voice->AudioSource->SetClip(nullptr);
        voice->Playing = false;
        voice->ReleaseHandle();
    }
    // Runs last, when the voice is already free, so a callback that starts another sound can get
    // this same voice.
    if (finishedCallback) finishedCallback();
}

// ---- music ----

uint64_t AudioManager::PlayMusicWithLoop(const AudioItemConfig& config, bool forceAdditive, float decrement, float delay,
                                         float audioStartTime, MusicItemCallback OnGetMusicItem) {
    // A start time beyond the clip's end is refused here, before any playing voice is touched, so
    // a bad request leaves the current music running.
    if (_tracks.find(config.Track()) == _tracks.end() || !config.Clip() || config.Clip()->length() < audioStartTime) return 0;
    if (!forceAdditive) {
        for (const auto& voice : _musicSources) {
            if (!voice->Playing) continue;
            if (voice->AudioSource->clip() == config.Clip()) {
                if (!voice->Routine.Valid()) {
                    // The request's own load is the one given up: the playing voice keeps its load, released
                    // when it stops.
                    if (config.OperationHandle().IsValid()) platform::Addressables::Release(config.OperationHandle());
                    platform::Log::Error("Not playing a new track since it's the same as the one running");
                    return 0;
                }
                StopCoroutine(voice->Routine);
                StopAudioItem(*voice);
            }
            voice->ResetTransform();
            StopCoroutine(voice->Routine);
            // The fade clears Playing before its first wait, as part of this call, so the search
            // below already counts the voice as free. With music only in voice 0, the new music
            // takes voice 0 at once and the fade is cut short.
            voice->Routine = StartCoroutine(FadeOutAudioItem(voice, decrement, delay));
            // Hands out the voice being faded, which may be the very one the new music takes a
            // moment later.
            if (OnGetMusicItem) OnGetMusicItem(voice.get());
        }
    }
    for (const auto& voice : _musicSources) {
        if (voice->Playing) continue;
        const uint64_t id = ++_idGiver;
        voice->ResetTransform();
        // In a replacement this voice may be the one whose fade has just begun. Left running, the
        // fade would lower the new music step by step and finally stop it.
        if (!forceAdditive) StopCoroutine(voice->Routine);
        TakeOverHandle(*voice, config.OperationHandle());
        AudioSource* source = voice->AudioSource.Get();
        ApplyRequest(*source, config, true);
        source->transform()->SetPosition(config.Position());
        voice->ID = id;
        // Music loops whatever the request's own loop flag says.
        source->SetLoop(true);
        if (!forceAdditive) StopCoroutine(voice->Routine);
        voice->Routine = StartCoroutine(FadeInAudioItem(voice, decrement, delay, audioStartTime));
        return id;
    }
    return 0;
}

Routine AudioManager::FadeInAudioItem(std::shared_ptr<AudioPoolItem> voice, float, float, float startTime) {
    voice->AudioSource->SetTime(startTime);
    voice->AudioSource->Play();
    // Set before the first wait, so a second request in the same frame already sees this voice as
    // taken. The volume is the one ApplyRequest set; there is no ramp.
    voice->Playing = true;
    co_await platform::NextFrame{};
}

Routine AudioManager::FadeOutAudioItem(std::shared_ptr<AudioPoolItem> voice, float decrement, float step) {
    voice->AudioSource->SetLoop(false);
    voice->Playing = false;
    // The first step comes at once, then one per wait: from 0.5 by 0.1 every 0.1 s the voice is
    // silent after about half a second. The decrement must be above zero, or the loop has no end.
    while (voice->AudioSource->volume() > 0) {
        voice->AudioSource->SetVolume(voice->AudioSource->volume() - decrement);
        co_await platform::WaitForSeconds{step};
    }
    StopAudioItem(*voice);
}

void AudioManager::StopAudioItem(AMusicItem& voice) {
    voice.AudioSource->Stop();
    voice.AudioSource->SetVolume(0);
    voice.AudioSource->SetLoop(false);
    voice.Playing = false;
    voice.ReleaseHandle();
}

void AudioManager::StopMusic() {
    for (const auto& voice : _musicSources) {
        // A voice already fading has Playing cleared and is passed over, so its fade keeps its own
        // pace.
        if (!voice->Playing) continue;
        StopCoroutine(voice->Routine);
        voice->Routine = StartCoroutine(FadeOutAudioItem(voice, 0.1f, 0.1f));
    }
}

// ---- adaptive layers ----

uint64_t AudioManager::PlayAdaptiveSound(const AudioItemConfig& config, uint64_t idToChange, float startTime, bool fadeExit) {
    RefreshListener();
    if (_tracks.find(config.Track()) == _tracks.end() || !config.Clip() || config.Volume() == 0) return 0;
    // Starts the exit fade that was prepared when the old layer began. That layer stays Playing
    // while it fades, so the new one gets another voice and the two overlap. An unknown id, or a
    // layer without a prepared fade, just leaves the old one alone.
    if (idToChange != 0) {
        auto it = _activeAdativeSources.find(idToChange);
        if (it != _activeAdativeSources.end() && it->second->Playing && it->second->FadeRutine.Valid())
            StartCoroutine(std::move(it->second->FadeRutine));
    }
    for (size_t i = 0; i < _adaptiveMusicSources.size(); ++i)
        if (!_adaptiveMusicSources[i]->Playing) return ConfigureAdaptiveItem(static_cast<int>(i), config, startTime, fadeExit);
    return 0;
}

uint64_t AudioManager::ConfigureAdaptiveItem(int index, const AudioItemConfig& config, float startTime, bool fadeExit) {
    if (index < 0 || index >= static_cast<int>(_adaptiveMusicSources.size())) return 0;
    std::shared_ptr<AMusicItem> voice = _adaptiveMusicSources[static_cast<size_t>(index)];
    voice->ResetTransform();
    const uint64_t id = ++_idGiver;
    AudioSource* source = voice->AudioSource.Get();
    ApplyRequest(*source, config, false);
    source->SetLoop(config.Loop());
    // The fade looks its id up in the active map, which is filled only below. This works because
    // the routine's body does not run until PlayAdaptiveSound starts it.
    voice->FadeRutine = fadeExit ? FadeAditiveSound(id, 0.01f) : Routine();
    source->Play();
    source->SetTime(startTime);
    voice->Playing = true;
    _activeAdativeSources[id] = voice;
    return id;
}

Routine AudioManager::FadeAditiveSound(uint64_t id, float step) {
    auto it = _activeAdativeSources.find(id);
    if (it == _activeAdativeSources.end()) co_return;
    std::shared_ptr<AMusicItem> voice = it->second;
    // The 0.002 s wait is shorter than a usual frame, so in practice this takes one step a frame:
    // from volume 1 by 0.01, about 100 frames, and longer in seconds at a lower frame rate.
    while (voice->AudioSource->volume() > std::numeric_limits<float>::denorm_min()) {
        voice->AudioSource->SetVolume(voice->AudioSource->volume() - step);
        co_await platform::WaitForSeconds{0.002f};
    }
    if (voice->Rutine.Valid()) {
        StopCoroutine(voice->Rutine);
        voice->Rutine = {};
    }
    voice->Playing = false;
    co_await platform::NextFrame{};
}

Routine AudioManager::StopAdativeSound(uint64_t id, float duration) {
    co_await platform::WaitForSeconds{duration};
    auto it = _activeAdativeSources.find(id);
    if (it != _activeAdativeSources.end()) it->second->AudioSource->Stop();
}

// ---- by name ----

AMusicItem* AudioManager::GetAMusicItemOfCurrentAudioPlayingByName(std::string_view audioName) {
    auto* entry = AudioDatabase::GetAudioByAudioName(audioName);
    if (!entry) {
        platform::Log::Error("NO AUDIO WITH NAME " + std::string(audioName) + " WAS FOUND");
        return nullptr;
    }
    AMusicItem* voice = nullptr;
    // Compares with the entry's stored name, not the argument: the database ignores case but clip
    // names must match exactly. Playing is not consulted, so a stopped voice that still holds its
    // clip is found too.
    if (TryGetAMusicItem(entry->DataName(), _musicSources, voice) || TryGetAMusicItem(entry->DataName(), _adaptiveMusicSources, voice) ||
        TryGetAMusicItem(entry->DataName(), _pool, voice))
        return voice;
    return nullptr;
}

float AudioManager::GetCurrentTimeOfMusic(std::string_view audioName) {
    auto* entry = AudioDatabase::GetAudioByAudioName(audioName);
    // Unlike the lookup above, an unknown name logs nothing here, and 0 can also mean a clip that
    // has just begun.
    if (!entry) return 0;
    AMusicItem* voice = nullptr;
    if (TryGetAMusicItem(entry->DataName(), _musicSources, voice) || TryGetAMusicItem(entry->DataName(), _adaptiveMusicSources, voice) ||
        TryGetAMusicItem(entry->DataName(), _pool, voice))
        return voice->AudioSource->time();
    return 0;
}

// A voice's ID is overwritten at each start, so an older id stops matching once its voice has been
// reused.
float AudioManager::GetCurrentTimeOfMusic(uint64_t musicId) const {
    for (const auto& voice : _musicSources)
        if (voice->ID == musicId) return voice->AudioSource->time();
    return 0;
}

float AudioManager::GetCurrentTimeOfItem(uint64_t itemId) const {
    auto it = _activeAdativeSources.find(itemId);
    return it == _activeAdativeSources.end() ? 0 : it->second->AudioSource->time();
}

void AudioManager::ChangeAudioSceneObjectParentByName(std::string_view audioName, platform::Transform* parent) {
    auto* entry = AudioDatabase::GetAudioByAudioName(audioName);
    if (!entry) {
        platform::Log::Error("NO AUDIO WITH NAME " + std::string(audioName) + " WAS FOUND");
        return;
    }
    AMusicItem* voice = nullptr;
    if (TryGetAMusicItem(entry->DataName(), _musicSources, voice)) {
        HandleAudioChange(voice->AudioSource.Get(), parent);
        // The moved voice stays in its pool and is still offered to later requests, so each
        // successful call leaves the music pool one voice larger. One-shots below work the same
        // way; the adaptive pool keeps its size.
        CreateVuvodMusicItem(1);
    } else if (TryGetAMusicItem(entry->DataName(), _adaptiveMusicSources, voice)) {
        HandleAudioChange(voice->AudioSource.Get(), parent);
    } else if (TryGetAMusicItem(entry->DataName(), _pool, voice)) {
        HandleAudioChange(voice->AudioSource.Get(), parent);
        CreateVuvodAudioPoolItem();
    }
}

void AudioManager::HandleAudioChange(AudioSource* source, platform::Transform* parent) {
    if (!source) return;
    source->transform()->SetParent(parent, true);
    // SetParent keeps the world placement, so the local position is zeroed after it to bring the
    // voice onto its new parent.
    source->transform()->SetLocalPosition(platform::Vector3::zero());
}

void AudioManager::PlayParentedSound(std::string_view clipName) {
    AMusicItem* voice = GetAMusicItemOfCurrentAudioPlayingByName(clipName);
    if (!voice || !voice->AudioSource) {
        platform::Log::Error("No audio source with the audio " + std::string(clipName) + " was found");
        return;
    }
    // A one-shot that kept its clip was switched off by its delayed stop, and an inactive object
    // would not sound.
    voice->SceneObject->SetActive(true);
    voice->AudioSource->Play();
}

void AudioManager::ResetAudioSourceWithAudioProperties(std::string_view audioName) {
    AMusicItem* voice = GetAMusicItemOfCurrentAudioPlayingByName(audioName);
    if (!voice || !voice->AudioSource) return;
    auto* entry = AudioDatabase::GetAudioByAudioName(audioName);
    AudioSource* source = voice->AudioSource.Get();
    // The entry cannot be null here: a voice was found above only because the same name was in the
    // database. Pitch and priority are not part of ApplyRequest.
    source->SetVolume(entry->Volume());
    source->SetSpatialBlend(entry->SpatialBlend());
    source->SetPitch(entry->Pitch());
    source->SetLoop(entry->IsLoop());
    source->SetPriority(entry->Priority());
}

// The fade time must be above zero, since both ramps divide by it. The source is tested again
// after each wait because it may be destroyed between frames.
Routine AudioManager::ChangeVolumeByTime(bool isUpward, platform::Ref<AudioSource> source, float volumeTarget, float fadeTime) {
    if (!source) co_return;
    if (isUpward) {
        source->SetVolume(0);
        source->Play();
        while (source && source->volume() < volumeTarget) {
            // Gains 0.3 per fadeTime, not the whole target: with a fadeTime of 0.5 s it rises 0.6
            // a second and needs about 1.7 s to reach 1.
            source->SetVolume(source->volume() + 0.3f * platform::Time::deltaTime() / fadeTime);
            co_await platform::NextFrame{};
        }
        co_return;
    }
    const float startVolume = source->volume();
    while (source && source->volume() > volumeTarget) {
        // The speed comes from the starting volume, so the way to 0 takes fadeTime: from 0.8 over
        // 2 s it loses 0.4 a second. A higher target is reached sooner, and the source is stopped
        // and muted then as well.
        source->SetVolume(source->volume() - startVolume * platform::Time::deltaTime() / fadeTime);
        co_await platform::NextFrame{};
    }
    if (!source) co_return;
    source->Stop();
    source->SetVolume(0);
}

Routine AudioManager::ChangeAudioWithInterpolation(std::string currentMusic, std::string newMusic, float fadeTime) {
    AMusicItem* voice = GetAMusicItemOfCurrentAudioPlayingByName(currentMusic);
    if (!voice || !voice->AudioSource) co_return;
    platform::Ref<AudioSource> source = voice->AudioSource;
    Coroutine down = StartCoroutine(ChangeVolumeByTime(false, source, 0, fadeTime));
    // The ramp down counts whole frames and may need one more after this wait, which is why its
    // coroutine is kept for the load callback to stop.
    co_await platform::WaitForSeconds{fadeTime};
    auto* entry = AudioDatabase::GetAudioByAudioName(newMusic);
    if (!entry) co_return;
    ::VuvodFramework::VuvodAddressables::VuvodAddressables::Callback<platform::AudioClip> onLoaded =
        [this, source, down, fadeTime](platform::AudioClip* clip) {
            if (!source) return;
            // The old ramp ends here, so its final stop cannot silence the new music.
            StopCoroutine(down);
            source->SetClip(clip);
            source->Play();
            StartCoroutine(ChangeVolumeByTime(true, source, 1, fadeTime));
        };
    co_await ::VuvodFramework::VuvodAddressables::VuvodAddressables::LoadAddressableAudioClip(entry->AudioPath(), onLoaded);
}

}  // namespace Brackenfold::AudioManagement
