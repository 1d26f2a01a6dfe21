#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/VuvodSerializableDictionary.h"
#include "platform/audio/AudioClip.h"
#include "platform/dialogue/VariableData.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "shell/audio/ACollectionGroup.h"
#include "shell/audio/ToolAudioManager.h"

namespace Brackenfold::AudioManagement {

// A list of clips with the settings they play at. Content: {"type": "AudioCollection", "audioGroup": 1,
// "volume": 1, "spatialBlend": 1, "priority": 128, "audioClips": ["AudioClips/A", ...]}.
class BaseAudioCollection : public platform::Asset {
public:
    ACollectionGroup audioGroup = ACollectionGroup::MUSIC;
    float volume = 1;
    float spatialBlend = 1;
    int priority = 128;
    std::vector<platform::Ref<platform::AudioClip>> audioClips;

    // The clip at i, or null for an empty list or an index out of range.
    platform::AudioClip* operator[](int i) const;
    // A clip chosen uniformly at random; null for an empty list.
    platform::AudioClip* audioClip() const;
    // The first clip of exactly that name; null for an empty list or name.
    platform::AudioClip* clipByName(std::string_view value) const;

    void Read(const platform::AssetReader& reader) override;
};

class AudioCollection : public BaseAudioCollection {};

class MusicCollection : public BaseAudioCollection {
public:
    // Filled by nothing in the game; kept for content that names clips directly.
    std::unordered_map<std::string, platform::Ref<platform::AudioClip>> musicCollection;
    platform::AudioClip* GetMusicByName(const std::string& name) const;
};

// The storable dictionaries of the audio and dialogue data.
using StringAudioSerializableDictionary = ::VuvodFramework::VuvodSerializableDictionary<ACollectionType, platform::Ref<AudioCollection>>;
using StringAudioCollectionDictionary = ::VuvodFramework::VuvodSerializableDictionary<std::string, platform::Ref<AudioCollection>>;
using StringAudioClipDictionary = ::VuvodFramework::VuvodSerializableDictionary<std::string, platform::Ref<platform::AudioClip>>;
using IntVariablesDictionary = ::VuvodFramework::VuvodSerializableDictionary<std::string, platform::dialogue::IntegerData>;
using FloatVariablesDictionary = ::VuvodFramework::VuvodSerializableDictionary<std::string, platform::dialogue::FloatData>;

// Collections by kind and by name, filled in the scene: {"_audioCollection": {"keys": [0], "values":
// ["Audio/Miaus"]}, "audioCollectionsDictionary": {"keys": ["ui"], "values": ["Audio/Ui"]}}.
class AudioCollectionManager : public platform::Behaviour {
public:
    StringAudioSerializableDictionary _audioCollection;
    StringAudioCollectionDictionary audioCollectionsDictionary;
    AudioCollection* GetCollectionByName(ACollectionType type) const;
    AudioCollection* GetAudioFromCollection(const std::string& name) const;
    void Deserialize(platform::SceneReader& reader) override;
};

class MusicCollectionManager : public platform::Behaviour {
public:
    StringAudioClipDictionary _musicCollection;
    platform::AudioClip* GetMusicByName(const std::string& name) const;
    void Deserialize(platform::SceneReader& reader) override;
};

// Editor helpers of the collections.
class AudioCollectionUtilities {
public:
    // Logs both texts and returns false: collections are authored as content files here.
    static bool CreateAudioCollectionWithName(const std::string& name, const std::string& classType);
    // The registered asset types whose instances derive from T, in registry order.
    template <typename T>
    static std::vector<std::string> GetAllDerivedTypes() {
        std::vector<std::string> out;
        for (const std::string& name : platform::AssetRegistry::Names())
            if (auto probe = platform::AssetRegistry::Create(name); probe && dynamic_cast<T*>(probe.get())) out.push_back(name);
        return out;
    }
};

// A test-scene component whose operations are bound to buttons: it moves and plays voices under new
// parents through the audio tool.
class AudioManagerToolTest : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> audio1;
    std::string SfxAudioName;
    platform::Ref<platform::GameObject> audio2;
    std::string MusicAudioName;
    platform::Ref<Brackenfold::CentrilizedManager::ToolAudioManager> _audioManager;
    platform::Ref<platform::AudioSource> keptSource;

    void Awake() override;
    void SetSFXAudioSceneObjectInNewParent();
    void SetMusicAudioSceneObjectInNewParent();
    void PlayNewParentedSound1();
    void PlayNewParentedSound2();
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Brackenfold::AudioManagement
