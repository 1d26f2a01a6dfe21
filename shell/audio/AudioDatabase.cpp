/*
 * Reads nested records of folders and sounds into owned objects and searches them by name. A
 * single AudioDatabase is loaded through Addressables on first use and held in a static reference;
 * the searches reach it through AudioFolders, which answers an empty list when there is no
 * database, so they need no null check of their own. Reading runs from the top down: the database
 * builds its folders, and each folder builds its entries and links them back to itself. Searches
 * follow content order and return the first match, as a pointer the database still owns.
 */
#include "shell/audio/AudioDatabase.h"

#include "platform/assets/Addressables.h"
#include "platform/system/JsonGlue.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Engine.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"

namespace VuvodFramework::AudioManager::ScriptableObjects {

using Brackenfold::AudioManagement::ACollectionGroup;

NH_REGISTER_ASSET(AudioPropertiesSO);
NH_REGISTER_ASSET(AudioFoldersSO);
NH_REGISTER_ASSET(AudioDatabase);

namespace {

// A position: [x, y, z] or {"x", "y", "z"}.
platform::Vector3 ReadVector3(const platform::AssetReader& r, std::string_view key) {
    platform::Vector3 v{};
    std::vector<float> xyz;
    // In the record form a coordinate left out stays 0, so {"x": 2} reads as (2, 0, 0).
    if (r.Kind(key) == platform::FieldKind::Record) {
        r.ReadRecord(key, [&v](const platform::AssetReader& p) {
            p.Read("x", v.x);
            p.Read("y", v.y);
            p.Read("z", v.z);
        });
    } else if (r.Has(key) && r.Quietly().Read(key, xyz) && xyz.size() == 3) {
        v = {xyz[0], xyz[1], xyz[2]};
    } else if (r.Has(key)) {
        // Reached when the key is present in neither form, for example [1, 2], which fails the
        // size check; the position stays at zero. The list attempt above reads quietly so that
        // this message, naming both forms, is the one reported.
        r.Mistyped(key, "[x, y, z] or {\"x\", \"y\", \"z\"}");
    }
    return v;
}

// The clip reference: the key text, or {"guid": key}.
platform::AssetReferenceT<platform::AudioClip> ReadClipReference(const platform::AssetReader& r) {
    std::string key;
    // A record without "guid" yields a reference with an empty key, which CheckAudioClipsReference
    // counts as having no clip.
    if (r.Kind("audioClip") == platform::FieldKind::Record) r.ReadRecord("audioClip", [&key](const platform::AssetReader& c) { c.Read("guid", key); });
    else if (!r.Read("audioClip", key)) return {};
    return platform::AssetReferenceT<platform::AudioClip>(key);
}

}  // namespace

// Any group number other than 1, and any name other than exactly "MUSIC", selects SFX: both 2 and
// "music" do. A group that is absent leaves the member as it was.
void AudioPropertiesSO::Read(const platform::AssetReader& r) {
    r.Read("id", id);
    r.Read("localID", localID);
    r.Read("uniqueID", uniqueID);
    r.Read("dataName", dataName);
    r.Read("volume", volume);
    r.Read("fadeTime", fadeTime);
    r.Read("duration", duration);
    // Assigned outright, as is audioPosition below: when the field is absent the member is reset,
    // not kept.
    audioClip = ReadClipReference(r);
    r.Read("audioAddressableGuid", audioAddressableGuid);
    r.Read("audioPath", audioPath);
    audioPosition = ReadVector3(r, "audioPosition");
    r.Read("spatialBlend", spatialBlend);
    r.Read("pitch", pitch);
    r.Read("decrement", decrement);
    r.Read("delay", delay);
    r.Read("startTime", startTime);
    r.Read("isLoop", isLoop);
    r.Read("priority", priority);
    r.Read("fadeExit", fadeExit);
    r.Read("minDistance", minDistance);
    r.Read("maxDistance", maxDistance);
    // The group by value (0, 1) or by name ("SFX", "MUSIC").
    if (int group = 0; r.Kind("collectionGroup") == platform::FieldKind::Number && r.Read("collectionGroup", group))
        collectionGroup = group == 1 ? ACollectionGroup::MUSIC : ACollectionGroup::SFX;
    else if (std::string name; r.Read("collectionGroup", name))
        collectionGroup = name == "MUSIC" ? ACollectionGroup::MUSIC : ACollectionGroup::SFX;
}

void AudioFoldersSO::Read(const platform::AssetReader& r) {
    r.Read("id", id);
    r.Read("uniqueID", uniqueID);
    // Read before the entries, because the error message for a bad entry names the folder by it.
    r.Read("dataName", dataName);
    audios.clear();
    r.ForEachRecord("audios", [this](const platform::AssetReader& entry) {
        if (!entry.IsRecord()) {
            platform::Log::Error("[AudioDatabase] An entry of the folder \"" + dataName + "\" is not a JSON object; it is left out.");
            return;
        }
        auto audio = std::make_unique<AudioPropertiesSO>();
        audio->Read(entry);
        // Entries are built here and not loaded from a path, so they take their asset name from
        // dataName, which is known only after Read.
        audio->SetName(audio->dataName);
        // A plain back pointer. It stays valid because the database holds each folder through a
        // unique_ptr, so the folder does not move when the list of folders grows.
        audio->parentFolder = this;
        audios.push_back(std::move(audio));
    });
}

void AudioDatabase::Read(const platform::AssetReader& r) {
    audioFolders.clear();
    r.ForEachRecord("audioFolders", [this](const platform::AssetReader& entry) {
        if (!entry.IsRecord()) {
            platform::Log::Error("[AudioDatabase] A folder is not a JSON object; it is left out.");
            return;
        }
        // The folder is created at its final address before it is read, since its entries store
        // that address during Read.
        auto folder = std::make_unique<AudioFoldersSO>();
        folder->Read(entry);
        folder->SetName(folder->dataName);
        audioFolders.push_back(std::move(folder));
    });
}

void AudioDatabase::ResetForNewWorld() { assetInstance = nullptr; }

AudioDatabase* AudioDatabase::AssetInstance() {
    // A failed load leaves the reference null, so the next call tries again.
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
    // The function returns a reference, so the empty answer must outlive the call; hence the
    // static list.
    static const std::vector<std::unique_ptr<AudioFoldersSO>> kNone;
    AudioDatabase* db = AssetInstance();
    return db ? db->audioFolders : kNone;
}

// The pointers are borrowed: they are valid only as long as the database and its folders are.
std::vector<AudioPropertiesSO*> AudioDatabase::GetAllAudios() {
    std::vector<AudioPropertiesSO*> out;
    for (const auto& folder : AudioFolders())
        for (const auto& audio : folder->audios) out.push_back(audio.get());
    return out;
}

// When two folders both hold "Click", the entry of the earlier folder wins; the look-up by folder
// name reaches the other one.
AudioPropertiesSO* AudioDatabase::GetAudioByAudioName(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& folder : AudioFolders())
        for (const auto& audio : folder->audios)
            if (platform::EqualsIgnoreCase(audio->dataName, name)) return audio.get();
    return nullptr;
}

AudioPropertiesSO* AudioDatabase::GetAudioByFolderNameAndAudioName(std::string_view folderName, std::string_view audioName) {
    if (folderName.empty() || audioName.empty()) return nullptr;
    for (const auto& folder : AudioFolders()) {
        // The search goes on past a matching folder that lacks the sound, so folders with the same
        // name act as one.
        if (!platform::EqualsIgnoreCase(folder->dataName, folderName)) continue;
        for (const auto& audio : folder->audios)
            if (platform::EqualsIgnoreCase(audio->dataName, audioName)) return audio.get();
    }
    return nullptr;
}

// With an entry "Click", asking for "click" answers false here although GetAudioByAudioName finds
// it. False therefore does not mean that the look-up would return null.
bool AudioDatabase::AudioExistsByName(std::string_view audioName) {
    if (audioName.empty()) return false;
    for (const auto& folder : AudioFolders())
        for (const auto& audio : folder->audios)
            if (audio->dataName == audioName) return true;
    return false;
}

// Only the sound's name must match exactly; the folder's name still ignores letter case.
bool AudioDatabase::AudioExistsByFolderAndAudioName(std::string_view folderName, std::string_view audioName) {
    if (folderName.empty() || audioName.empty()) return false;
    for (const auto& folder : AudioFolders()) {
        if (!platform::EqualsIgnoreCase(folder->dataName, folderName)) continue;
        for (const auto& audio : folder->audios)
            if (audio->dataName == audioName) return true;
    }
    return false;
}

bool AudioDatabase::CheckAudioClipsReference() {
    const auto& folders = AudioFolders();
    // Both emptiness checks must come before front(), which is undefined on an empty vector. Just
    // one entry is sampled, so true says nothing about the others.
    if (folders.empty() || folders.front()->audios.empty()) return false;
    return !folders.front()->audios.front()->audioClip.AssetGUID().empty();
}

}  // namespace VuvodFramework::AudioManager::ScriptableObjects

namespace VuvodFramework::AudioManager::Runtime {

const Brackenfold::VuvodFramework::AddressablesAssetPath& AudioManagerSystemPath::AudioDatabase() {
    // Built on the first call and kept, so the returned reference stays valid and does not depend
    // on the initialization order of other statics.
    static const Brackenfold::VuvodFramework::AddressablesAssetPath path("AudioManager", "AudioDatabase", ".asset");
    return path;
}

}  // namespace VuvodFramework::AudioManager::Runtime
