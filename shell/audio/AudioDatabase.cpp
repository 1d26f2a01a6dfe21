#include "shell/audio/AudioDatabase.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Addressables.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"

namespace VuvodFramework::AudioManager::ScriptableObjects {

using Brackenfold::AudioManagement::ACollectionGroup;

NH_REGISTER_ASSET(AudioPropertiesSO);
NH_REGISTER_ASSET(AudioFoldersSO);
NH_REGISTER_ASSET(AudioDatabase);

namespace {

platform::Vector3 ReadVector3(const nlohmann::json& data, std::string_view key) {
    const auto* v = platform::FindMember(data, key);
    if (!v) return {};
    if (v->is_array() && v->size() == 3 && (*v)[0].is_number() && (*v)[1].is_number() && (*v)[2].is_number())
        return {platform::ToFloat((*v)[0]), platform::ToFloat((*v)[1]), platform::ToFloat((*v)[2])};
    if (v->is_object()) return {platform::Read<float>(*v, "x"), platform::Read<float>(*v, "y"), platform::Read<float>(*v, "z")};
    return {};
}

// The clip reference: the key text, or {"guid": key}.
platform::AssetReferenceT<platform::AudioClip> ReadClipReference(const nlohmann::json& data) {
    const auto* v = platform::FindMember(data, "audioClip");
    if (!v) return {};
    if (v->is_string()) return platform::AssetReferenceT<platform::AudioClip>(v->get<std::string>());
    if (v->is_object()) return platform::AssetReferenceT<platform::AudioClip>(platform::Read<std::string>(*v, "guid"));
    return {};
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return platform::ToLowerInvariant(a) == platform::ToLowerInvariant(b); }

}  // namespace

void AudioPropertiesSO::Read(const nlohmann::json& data) {
    id = platform::Read<int>(data, "id", id);
    localID = platform::Read<int>(data, "localID", localID);
    uniqueID = platform::Read<std::string>(data, "uniqueID", uniqueID);
    dataName = platform::Read<std::string>(data, "dataName", dataName);
    volume = platform::Read<float>(data, "volume", volume);
    fadeTime = platform::Read<float>(data, "fadeTime", fadeTime);
    duration = platform::Read<float>(data, "duration", duration);
    audioClip = ReadClipReference(data);
    audioAddressableGuid = platform::Read<std::string>(data, "audioAddressableGuid", audioAddressableGuid);
    audioPath = platform::Read<std::string>(data, "audioPath", audioPath);
    audioPosition = ReadVector3(data, "audioPosition");
    spatialBlend = platform::Read<float>(data, "spatialBlend", spatialBlend);
    pitch = platform::Read<float>(data, "pitch", pitch);
    decrement = platform::Read<float>(data, "decrement", decrement);
    delay = platform::Read<float>(data, "delay", delay);
    startTime = platform::Read<float>(data, "startTime", startTime);
    isLoop = platform::Read<bool>(data, "isLoop", isLoop);
    priority = platform::Read<int>(data, "priority", priority);
    fadeExit = platform::Read<bool>(data, "fadeExit", fadeExit);
    minDistance = platform::Read<float>(data, "minDistance", minDistance);
    maxDistance = platform::Read<float>(data, "maxDistance", maxDistance);
    // The group by value (0, 1) or by name ("SFX", "MUSIC").
    if (const auto* g = platform::FindMember(data, "collectionGroup")) {
        if (g->is_number_integer()) collectionGroup = g->get<int>() == 1 ? ACollectionGroup::MUSIC : ACollectionGroup::SFX;
        else if (g->is_string()) collectionGroup = g->get<std::string>() == "MUSIC" ? ACollectionGroup::MUSIC : ACollectionGroup::SFX;
    }
}

void AudioFoldersSO::Read(const nlohmann::json& data) {
    id = platform::Read<int>(data, "id", id);
    uniqueID = platform::Read<std::string>(data, "uniqueID", uniqueID);
    dataName = platform::Read<std::string>(data, "dataName", dataName);
    audios.clear();
    const auto* list = platform::FindMember(data, "audios");
    if (!list || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            platform::Log::Error("[AudioDatabase] An entry of the folder \"" + dataName + "\" is not a JSON object; it is left out.");
            continue;
        }
        auto audio = std::make_unique<AudioPropertiesSO>();
        audio->Read(entry);
        audio->SetName(audio->dataName);
        audio->parentFolder = this;
        audios.push_back(std::move(audio));
    }
}

void AudioDatabase::Read(const nlohmann::json& data) {
    audioFolders.clear();
    const auto* list = platform::FindMember(data, "audioFolders");
    if (!list || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            platform::Log::Error("[AudioDatabase] A folder is not a JSON object; it is left out.");
            continue;
        }
        auto folder = std::make_unique<AudioFoldersSO>();
        folder->Read(entry);
        folder->SetName(folder->dataName);
        audioFolders.push_back(std::move(folder));
    }
}

void AudioDatabase::ResetForNewWorld() { assetInstance = nullptr; }

AudioDatabase* AudioDatabase::AssetInstance() {
    if (!assetInstance) {
        const auto& path = Runtime::AudioManagerSystemPath::AudioDatabase();
        auto load = platform::Addressables::LoadAssetAsync<AudioDatabase>(path.AssetPathInResources);
        // Kept for the whole run: the load is never released.
        assetInstance = load.WaitForCompletion();
        if (!assetInstance) platform::Log::Error(path.AssetName + " doesn't exist in " + path.AssetFullPath);
    }
    return assetInstance.Get();
}

const std::vector<std::unique_ptr<AudioFoldersSO>>& AudioDatabase::AudioFolders() {
    static const std::vector<std::unique_ptr<AudioFoldersSO>> kNone;
    AudioDatabase* db = AssetInstance();
    return db ? db->audioFolders : kNone;
}

std::vector<AudioPropertiesSO*> AudioDatabase::GetAllAudios() {
    std::vector<AudioPropertiesSO*> out;
    for (const auto& folder : AudioFolders())
        for (const auto& audio : folder->audios) out.push_back(audio.get());
    return out;
}

AudioPropertiesSO* AudioDatabase::GetAudioByAudioName(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& folder : AudioFolders())
        for (const auto& audio : folder->audios)
            if (SameIgnoringCase(audio->dataName, name)) return audio.get();
    return nullptr;
}

AudioPropertiesSO* AudioDatabase::GetAudioByFolderNameAndAudioName(std::string_view folderName, std::string_view audioName) {
    if (folderName.empty() || audioName.empty()) return nullptr;
    for (const auto& folder : AudioFolders()) {
        if (!SameIgnoringCase(folder->dataName, folderName)) continue;
        for (const auto& audio : folder->audios)
            if (SameIgnoringCase(audio->dataName, audioName)) return audio.get();
    }
    return nullptr;
}

bool AudioDatabase::AudioExistsByName(std::string_view audioName) {
    if (audioName.empty()) return false;
    for (const auto& folder : AudioFolders())
        for (const auto& audio : folder->audios)
            if (audio->dataName == audioName) return true;
    return false;
}

bool AudioDatabase::AudioExistsByFolderAndAudioName(std::string_view folderName, std::string_view audioName) {
    if (folderName.empty() || audioName.empty()) return false;
    for (const auto& folder : AudioFolders()) {
        if (!SameIgnoringCase(folder->dataName, folderName)) continue;
        for (const auto& audio : folder->audios)
            if (audio->dataName == audioName) return true;
    }
    return false;
}

bool AudioDatabase::CheckAudioClipsReference() {
    const auto& folders = AudioFolders();
    if (folders.empty() || folders.front()->audios.empty()) return false;
    return !folders.front()->audios.front()->audioClip.AssetGUID().empty();
}

}  // namespace VuvodFramework::AudioManager::ScriptableObjects

namespace VuvodFramework::AudioManager::Runtime {

const Brackenfold::VuvodFramework::AddressablesAssetPath& AudioManagerSystemPath::AudioDatabase() {
    static const Brackenfold::VuvodFramework::AddressablesAssetPath path("AudioManager", "AudioDatabase", ".asset");
    return path;
}

}  // namespace VuvodFramework::AudioManager::Runtime
