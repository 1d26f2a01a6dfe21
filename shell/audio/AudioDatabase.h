#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/AssetPaths.h"
#include "core/util/AssetCreationInfo.h"
#include "platform/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Asset.h"
#include "platform/render2d/Vector.h"
#include "shell/audio/ACollectionGroup.h"

namespace VuvodFramework::AudioManager::ScriptableObjects {

class AudioFoldersSO;

// One sound the game plays by name: its clip (an addressable reference) and what the audio tool applies
// when it plays it. `dataName` must equal the clip's asset name: voices are matched to entries by clip name.
class AudioPropertiesSO : public platform::Asset {
public:
    void Read(const platform::AssetReader& reader) override;

    int ID() const { return id; }
    int LocalID() const { return localID; }
    const std::string& UniqueID() const { return uniqueID; }
    const std::string& DataName() const { return dataName; }
    float Volume() const { return volume; }
    bool IsLoop() const { return isLoop; }
    float StartTime() const { return startTime; }
    float Duration() const { return duration; }
    float FadeTime() const { return fadeTime; }
    float SpatialBlend() const { return spatialBlend; }
    platform::Vector3 AudioPosition() const { return audioPosition; }
    int Priority() const { return priority; }
    float Delay() const { return delay; }
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    AudioFoldersSO* ParentFolder() const { return parentFolder; }
    const platform::AssetReferenceT<platform::AudioClip>& AudioClip() const { return audioClip; }
    void SetAudioClip(platform::AssetReferenceT<platform::AudioClip> value) { audioClip = std::move(value); }
    const std::string& AudioAddressableGuid() const { return audioAddressableGuid; }
    void SetAudioAddressableGuid(std::string value) { audioAddressableGuid = std::move(value); }
    float Decrement() const { return decrement; }
    bool FadeExit() const { return fadeExit; }
    Brackenfold::AudioManagement::ACollectionGroup CollectionGroup() const { return collectionGroup; }
    float Pitch() const { return pitch; }
    const std::string& AudioPath() const { return audioPath; }

    int id = 0;
    int localID = 0;
    std::string uniqueID;
    std::string dataName;
    float volume = 1;
    float fadeTime = 0;
    float duration = 0;
    // Content: the clip's addressable key (a catalog GUID or its resource path).
    platform::AssetReferenceT<platform::AudioClip> audioClip;
    std::string audioAddressableGuid;
    // The clip's addressable key; the music change with interpolation loads it.
    std::string audioPath;
    platform::Vector3 audioPosition{};
    float spatialBlend = 0;
    float pitch = 1;
    float decrement = 0.1f;
    float delay = 0;
    float startTime = 0;
    bool isLoop = false;
    int priority = 128;
    bool fadeExit = false;
    float minDistance = 1;
    float maxDistance = 500;
    Brackenfold::AudioManagement::ACollectionGroup collectionGroup = Brackenfold::AudioManagement::ACollectionGroup::SFX;
    AudioFoldersSO* parentFolder = nullptr;
};

// A named folder of entries ("SFX", "Music", ...).
class AudioFoldersSO : public platform::Asset {
public:
    void Read(const platform::AssetReader& reader) override;

    int ID() const { return id; }
    const std::string& UniqueID() const { return uniqueID; }
    const std::string& DataName() const { return dataName; }
    const std::vector<std::unique_ptr<AudioPropertiesSO>>& Audios() const { return audios; }

    int id = 0;
    std::string uniqueID;
    std::string dataName;
    std::vector<std::unique_ptr<AudioPropertiesSO>> audios;
};

// Every sound the game plays by name, in folders. Loaded once, blocking, through the addressable loader at
// AudioManagerSystemPath::AudioDatabase() and kept for the run. Name look-ups ignore letter case; the
// "exists" checks do not.
//
// Content: {"type": "AudioDatabase", "audioFolders": [{"id", "uniqueID", "dataName", "audios": [entry...]}]}
class AudioDatabase : public platform::Asset {
public:
    void Read(const platform::AssetReader& reader) override;

    std::vector<std::unique_ptr<AudioFoldersSO>> audioFolders;

    // The database, loaded on first use; null (logged on every use) while it does not exist.
    static AudioDatabase* AssetInstance();
    static const std::vector<std::unique_ptr<AudioFoldersSO>>& AudioFolders();
    static const std::vector<std::unique_ptr<AudioFoldersSO>>& GetAllFolders() { return AudioFolders(); }
    static std::vector<AudioPropertiesSO*> GetAllAudios();
    static AudioPropertiesSO* GetAudioByAudioName(std::string_view name);
    static AudioPropertiesSO* GetAudioByFolderNameAndAudioName(std::string_view folderName, std::string_view audioName);
    static bool AudioExistsByName(std::string_view audioName);
    static bool AudioExistsByFolderAndAudioName(std::string_view folderName, std::string_view audioName);
    // Whether the first entry of the first folder has a clip reference with a GUID.
    static bool CheckAudioClipsReference();

    // Forgets the held database (a new world).
    static void ResetForNewWorld();

private:
    static inline platform::Ref<AudioDatabase> assetInstance;
};

}  // namespace VuvodFramework::AudioManager::ScriptableObjects

namespace VuvodFramework::AudioManager::Runtime {

struct AudioManagerSystemPath {
    // Folder "AudioManager", name "AudioDatabase": the load key is "AudioManager/AudioDatabase".
    static const Brackenfold::VuvodFramework::AddressablesAssetPath& AudioDatabase();
    static constexpr const char* AudioManagerPath = "Assets/Resources_moved/AudioManager/";
};

// Creation descriptions of the editor's asset tooling.
class AudioFolderCreationInfo : public ZQV_Framework::AssetCreationInfo {};
class AudioPropertiesCreationInfo : public ZQV_Framework::AssetCreationInfo {};

// Layout constants of the editor's audio window.
struct AudioManagerEditorStyles {
    static constexpr int NormalSpacing = 4;
    static constexpr int NormalPadding = -2;
    static constexpr float HeaderHeight = 50.0f;
};

}  // namespace VuvodFramework::AudioManager::Runtime
