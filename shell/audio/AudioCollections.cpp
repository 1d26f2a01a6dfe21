/*
 * Loads clip lists and keyed dictionaries from content, and hands out clips by index, name or
 * chance. Collections are read as assets, with each clip path resolved through Resources; the two
 * scene managers read parallel key and value arrays into serializable dictionaries through one
 * shared template. Look-ups return plain pointers taken from the held references and answer null
 * when nothing fits, so callers must check. The test component at the end fetches the audio tool
 * in Awake and passes it the names and parents read from the scene.
 */
#include "shell/audio/AudioCollections.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::AudioManagement {
using platform::AudioClip;
using platform::Ref;

NH_REGISTER_ASSET(AudioCollection);
NH_REGISTER_ASSET(MusicCollection);
NH_REGISTER_COMPONENT(AudioCollectionManager);
NH_REGISTER_COMPONENT(MusicCollectionManager);
NH_REGISTER_COMPONENT(AudioManagerToolTest);
// Each operation is registered under a text of its own. Renaming a method leaves that text as it
// was, so content that uses the registered name keeps working until the string is changed too.
NH_STATIC_INIT([] {
    using T = AudioManagerToolTest;
    platform::ComponentRegistry::RegisterMethod("AudioManagerToolTest", "SetSFXAudioSceneObjectInNewParent", &T::SetSFXAudioSceneObjectInNewParent);
    platform::ComponentRegistry::RegisterMethod("AudioManagerToolTest", "SetMusicAudioSceneObjectInNewParent", &T::SetMusicAudioSceneObjectInNewParent);
    platform::ComponentRegistry::RegisterMethod("AudioManagerToolTest", "PlayNewParentedSound1", &T::PlayNewParentedSound1);
    platform::ComponentRegistry::RegisterMethod("AudioManagerToolTest", "PlayNewParentedSound2", &T::PlayNewParentedSound2);
});

// Null has two meanings here: an index outside the list, or a slot whose clip was missing when the
// collection was read.
AudioClip* BaseAudioCollection::operator[](int i) const {
    if (i < 0 || static_cast<size_t>(i) >= audioClips.size()) return nullptr;
    return audioClips[static_cast<size_t>(i)].Get();
}

AudioClip* BaseAudioCollection::audioClip() const {
    if (audioClips.empty()) return nullptr;
    // Passing the size as the upper bound relies on Range leaving that bound out: with two clips
    // the index is 0 or 1. An empty slot can be drawn too, so a non-empty list may still answer
    // null.
    return audioClips[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(audioClips.size())))].Get();
}

AudioClip* BaseAudioCollection::clipByName(std::string_view value) const {
    if (audioClips.empty() || value.empty()) return nullptr;
    for (const auto& c : audioClips)
        if (c && c->Name() == value) return c.Get();
    return nullptr;
}

void BaseAudioCollection::Read(const platform::AssetReader& r) {
    r.Read("audioGroup", audioGroup);
    r.Read("volume", volume);
    r.Read("spatialBlend", spatialBlend);
    r.Read("priority", priority);
    // A missing clip keeps its place as none; entries that are not paths are left out.
    std::vector<std::optional<std::string>> paths;
    r.Read("audioClips", paths);
    // Clearing first makes a second Read replace the list instead of appending to it.
    audioClips.clear();
    for (const auto& p : paths) {
        // With ["Clips/A", 5, "Clips/Gone"] and no asset at the last path, the list becomes A and
        // an empty slot: the 5 takes no place, while the missing clip is logged and keeps index 1.
        if (!p) continue;
        AudioClip* clip = platform::Resources::Load<AudioClip>(*p);
        if (!clip) platform::Log::Warning("[AudioCollection] The clip \"" + *p + "\" of \"" + ResourcePath() + "\" is missing.");
        audioClips.emplace_back(clip);
    }
}

AudioClip* MusicCollection::GetMusicByName(const std::string& name) const {
    auto it = musicCollection.find(name);
    return it == musicCollection.end() ? nullptr : it->second.Get();
}

namespace {
// Reads {"keys": [...], "values": [asset paths]} into a dictionary and rebuilds it; a malformed one is
// logged and left empty.
template <typename Dict, typename Value, typename KeyOf>
void ReadDictionary(platform::SceneReader& r, std::string_view field, Dict& dict, KeyOf keyOf) {
    // An absent field, or one that is not an object, returns before the clearing below, so the
    // dictionary keeps what it held.
    const nlohmann::json* j = r.Raw(field);
    if (!j || !j->is_object()) return;
    dict.keys.clear();
    dict.values.clear();
    // An unusable key or value still takes its place in its list, so that later keys stay paired
    // with their own values.
    if (j->contains("keys") && (*j)["keys"].is_array())
        for (const auto& k : (*j)["keys"]) dict.keys.push_back(keyOf(k));
    if (j->contains("values") && (*j)["values"].is_array())
        for (const auto& v : (*j)["values"]) dict.values.emplace_back(v.is_string() ? platform::Resources::Load<Value>(v.get<std::string>()) : nullptr);
    try {
        // Throws on a repeated key. The handler then clears the entries as a whole, so two "cats"
        // keys leave no "cats" at all, not the first of them.
        dict.OnAfterDeserialize();
    } catch (const std::exception& e) {
        dict.clear();
        platform::Log::Error("[AudioCollectionManager] The dictionary \"" + std::string(field) + "\" could not be read: " + e.what());
    }
}
// Keys that are not text all become the empty text, so two of them count as a repeated key.
std::string TextKey(const nlohmann::json& k) { return k.is_string() ? k.get<std::string>() : std::string(); }
// A key that is not an integer becomes 0, the same key as Miaus. Integers are cast without a range
// check, so 7 is stored but matches neither named kind.
ACollectionType TypeKey(const nlohmann::json& k) { return static_cast<ACollectionType>(k.is_number_integer() ? k.get<int>() : 0); }
}  // namespace

AudioCollection* AudioCollectionManager::GetCollectionByName(ACollectionType type) const {
    auto it = _audioCollection.find(type);
    return it == _audioCollection.end() ? nullptr : it->second.Get();
}

AudioCollection* AudioCollectionManager::GetAudioFromCollection(const std::string& name) const {
    auto it = audioCollectionsDictionary.find(name);
    return it == audioCollectionsDictionary.end() ? nullptr : it->second.Get();
}

// The dictionaries are read one after the other and fail separately: a repeated key in one leaves
// the other filled.
void AudioCollectionManager::Deserialize(platform::SceneReader& r) {
    ReadDictionary<StringAudioSerializableDictionary, AudioCollection>(r, "_audioCollection", _audioCollection, TypeKey);
    ReadDictionary<StringAudioCollectionDictionary, AudioCollection>(r, "audioCollectionsDictionary", audioCollectionsDictionary, TextKey);
}

AudioClip* MusicCollectionManager::GetMusicByName(const std::string& name) const {
    auto it = _musicCollection.find(name);
    return it == _musicCollection.end() ? nullptr : it->second.Get();
}

void MusicCollectionManager::Deserialize(platform::SceneReader& r) {
    ReadDictionary<StringAudioClipDictionary, AudioClip>(r, "_musicCollection", _musicCollection, TextKey);
}

bool AudioCollectionUtilities::CreateAudioCollectionWithName(const std::string& name, const std::string& classType) {
    platform::Log::Info(name);
    platform::Log::Info(classType);
    return false;
}

// ---- test component ----

void AudioManagerToolTest::Awake() { _audioManager = Vuvod::AudioManager(); }

void AudioManagerToolTest::SetSFXAudioSceneObjectInNewParent() {
    if (!_audioManager || !audio1) return;
    // The callback captures a reference, not the bare pointer, and tests it before storing the
    // source, so it does not depend on this component still existing when the item arrives.
    Ref<AudioManagerToolTest> self(this);
    _audioManager->SetSFXAudioSceneObjectInNewParent(SfxAudioName, audio1->transform(), [self](AMusicItem* item) {
        if (!item) return;
        if (self) self->keptSource = item->AudioSource;
        if (item->SceneObject) platform::Log::Error(item->SceneObject->Name());
    });
}

void AudioManagerToolTest::SetMusicAudioSceneObjectInNewParent() {
    if (!_audioManager || !audio2) return;
    _audioManager->SetMusicAudioSceneObjectInNewParent(MusicAudioName, audio2->transform(), {}, false);
}

void AudioManagerToolTest::PlayNewParentedSound1() {
    if (_audioManager) _audioManager->PlayNewParentedSound(SfxAudioName);
}
void AudioManagerToolTest::PlayNewParentedSound2() {
    if (_audioManager) _audioManager->PlayNewParentedSound(MusicAudioName);
}

void AudioManagerToolTest::Deserialize(platform::SceneReader& r) {
    r.ReadRef("audio1", audio1);
    r.Read("SfxAudioName", SfxAudioName);
    r.ReadRef("audio2", audio2);
    r.Read("MusicAudioName", MusicAudioName);
}

}  // namespace Brackenfold::AudioManagement
