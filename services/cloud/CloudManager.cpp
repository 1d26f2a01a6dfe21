/*
 * Coordinates the cloud save around two flags: canUpload opens and closes uploads, and saveChecked
 * marks that a download has already been compared. A download fills currentUser, CheckSave spreads
 * its document over the registered parts and compares it with the local save, and the outcome sets
 * canUpload. An upload goes the other way: the parts are serialized in registration order into one
 * document for the provider. Results leave through static events, so the views need no reference
 * to this object. Parts must be registered before a download or upload, since an absent one is
 * neither read nor written.
 */
#include "services/cloud/CloudManager.h"

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/BackendAuth.h"
#include "platform/system/Log.h"
#include "services/analytics/FirebaseManager.h"
#include "services/cloud/AuthProviders.h"
#include "services/cloud/CloudUtils.h"

namespace VuvodFramework::VuvodFirebase::Cloud {

using Brackenfold::VuvodFramework::SaveManager;
using platform::Log;

namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

void CloudManager::Register(Interface::IDataCloud* part) {
    if (!part) return;
    // Parts are compared by pointer, so registering the same object again changes nothing. Two
    // different objects with the same key both get in; UploadDataToCloud sorts that out.
    for (const auto& known : dataClouds)
        if (known.Get() == part) return;
    // The interface reference is made from the engine object behind the part, hence the cast
    // across to platform::Object.
    auto* object = dynamic_cast<platform::Object*>(part);
    dataClouds.push_back(platform::InterfaceRef<Interface::IDataCloud>::FromObject(object));
    // A manager made on demand finds its parts as they register.
    if (!cloudData) cloudData = dynamic_cast<CloudData*>(part);
    // A reference that is already set wins, so a second part of the same type joins dataClouds but
    // does not replace the first.
    if (!cloudAvatarData) cloudAvatarData = dynamic_cast<CloudAvatarData*>(part);
}

void CloudManager::OnEnable() {
    Log::Debug("[CloudManager] OnEnable");
    if (auto* saveDate = SaveDate()) {
        // One more subscription at every enable, never removed: each later change logs once per enable.
        saveDate->ChangeVariableEvent.Subscribe([] { Log::Info("*** +++ SaveDate has changed +++ ***"); });
    } else {
        Log::Warning("[CloudManager] The save defines no \"System\"/\"SaveDate\": its changes are not followed.");
    }
    gameObject()->SetActive(Brackenfold::CentrilizedManager::FirebaseManager::IsEnabled());
}

void CloudManager::OnApplicationPause(bool paused) {
    Log::Debug(std::string("[CloudManager] OnApplicationPause ") + Flag(paused));
    // Only the return from a pause clears the flag. No download starts here; the next successful
    // one is compared again.
    if (!paused) saveChecked = false;
}

void CloudManager::SetAuthClass() {
    // The stored id is read again at each use, so a change of account type takes effect without a
    // restart. A provider given through the setter lasts only until a stored Google id replaces
    // it.
    const std::string provider = platform::Preferences::GetString(AuthProviderKey);
    if (provider == platform::sdk::BackendAuth::ProviderGoogle) {
        authClass = Authentication::VuvodAuthenticationManager::Instance()->GoogleAuthenticationManager();
    } else if (provider == platform::sdk::BackendAuth::ProviderApple) {
        // No cloud provider for Apple accounts: the current one stays.
    } else {
        Log::Error(provider + " is not a valid AuthProvider");
    }
}

std::shared_ptr<CloudManager::ICloudSave> CloudManager::AuthClass() {
    SetAuthClass();
    return authClass;
}

bool CloudManager::HasProvider(std::string_view operation) {
    // Callers rely on this test: after a true result they use authClass without checking it again.
    SetAuthClass();
    if (authClass) return true;
    Log::Error("[CloudManager] No cloud provider is set: the " + std::string(operation) + " was not started.");
    return false;
}

void CloudManager::DownloadDataFromCloud() {
    if (!HasProvider("download")) return;
    // Allowed from the request on: a provider that answers at once and finds a conflict closes it again.
    canUpload = true;
    // The answer may come after this manager is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare this. The static status event is raised in either case, and
    // before CheckSave runs.
    platform::Ref<CloudManager> self(this);
    authClass->DownloadData([self](CloudDownloadStatus status) {
        OnDownloadStatusChanged.Raise(status);
        if (status == CloudDownloadStatus::DownloadSuccess)
            if (CloudManager* manager = self.Get()) manager->CheckSave();
    });
}

void CloudManager::CheckSave() {
    Log::Info("CheckSave");
    const std::string savedUID = SaveManager::GetPersistentVariable<std::string>("System", "CloudID", std::string());
    // A finished check is not repeated until the flag is cleared, as a resume and the logout
    // button do.
    if (saveChecked) {
        Log::Info("Save: Equal");
        return;
    }
    std::vector<std::string> unreadable;
    if (!SetDownloadedDataToLocal(currentUser.raw, &unreadable)) return;
    if (!unreadable.empty()) {
        // This build cannot read what the cloud holds: an upload would overwrite it, so none opens.
        std::string names;
        // Builds a quoted list: for the keys A and B the first pass gives "A" and the second adds
        // a comma and "B".
        for (const auto& key : unreadable) names += (names.empty() ? "\"" : ", \"") + Log::Quote(key) + "\"";
        Log::Error("[CloudManager] The cloud save's part " + names +
                   " could not be read by this build: uploads stay closed, so the cloud save is not overwritten.");
        // This return comes before saveChecked is set, so the next download goes through the whole
        // check again.
        canUpload = false;
        OnUploadStatusChanged.Raise(CloudUploadStatus::UploadDenied);
        return;
    }
    // A saved id "u1" against a current "u2" counts as another account, and so does an empty saved
    // id against "u2". An empty current id never does, because it names no account.
    if (savedUID != currentUser.uid && !currentUser.uid.empty()) {
        Log::Info(" - savedUID != currentUser.uid");
        areDifferentAccounts = true;
        OnDownloadCloudInfo.Raise();
    }
    CloudData* part = cloudData.Get();
    if (!part) {
        Log::Error("[CloudManager] No cloud data part is registered: the download cannot be compared.");
        return;
    }
    // Only the User result is put to the player; any other result opens uploads. Both ways end
    // with saveChecked set and the sign-in event raised.
    if (part->CompareSaves() == CloudData::Comparison::User) {
        Log::Error("CloudManager, Data does not match. Show Popup ERROR of SYNC");
        OnConflictResolver.Raise(part);
        canUpload = false;
    } else {
        Log::Info("CloudManager, Data match. CAN UPLOAD");
        canUpload = true;
    }
    saveChecked = true;
    OnCloudManagerSignIn.Raise();
}

// True means that the document was read, not that every part accepted its text, so a caller that
// cares must look at `unreadable` too. One failing part does not stop the others.
bool CloudManager::SetDownloadedDataToLocal(std::string_view json, std::vector<std::string>* unreadable) {
    std::string error;
    auto doc = CloudDictionary::FromJson(json, &error);
    if (!doc) {
        Log::Error("[CloudManager] The downloaded cloud document could not be read: " + error +
                   ". The local save and the parts were left as they were.");
        return false;
    }
    for (const auto& ref : dataClouds) {
        Interface::IDataCloud* part = ref.Get();
        if (!part) continue;
        const std::string key = part->Key();
        if (const CloudKeyValue* entry = doc->Find(key)) {
            if (!part->Deserialize(entry->Value)) {
                Log::Error("[CloudManager] The cloud document's \"" + Log::Quote(key) + "\" is not a JSON object: that part keeps its values.");
                if (unreadable) unreadable->push_back(key);
            }
        } else {
            // A missing key is not added to `unreadable`, so a cloud document without an entry for
            // some part does not close uploads.
            Log::Warning("[CloudManager] The cloud document has no \"" + key + "\": that part keeps its values.");
        }
    }
    return true;
}

void CloudManager::WriteData() {
    Log::Info(" - WriteData");
    const bool online = Brackenfold::CentrilizedManager::CloudUtils::InternetAvailable();
    Log::Info(std::string(" - CanUpload: ") + Flag(canUpload) + ", CloudUtils.InternetAvailable(): " + Flag(online));
    // A closed or offline upload ends quietly here. UploadLocalSave called directly raises
    // UploadDenied instead, which suits a button press.
    if (canUpload && online) UploadLocalSave();
}

void CloudManager::UploadLocalSave() {
    Log::Info(std::string(" - UploadLocalSave, CanUpload: ") + Flag(canUpload));
    if (canUpload) UploadDataToCloud();
    else OnUploadStatusChanged.Raise(CloudUploadStatus::UploadDenied);
}

void CloudManager::UploadDataToCloud() {
    Log::Info(" - SaveDataInCloud");
    // Must come first: authClass is used without a test at the end of this method.
    if (!HasProvider("upload")) return;
    CloudData* part = cloudData.Get();
    if (!part) {
        Log::Error("[CloudManager] No cloud data part is registered: nothing was uploaded.");
        return;
    }
    canUpload = true;
    // Both calls run before the parts are serialized, so whatever they change in a part is in this
    // document and not only in the next one.
    part->UploadLocalDataToCloud();
    if (CloudAvatarData* avatar = cloudAvatarData.Get()) avatar->GetAvatar();
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& ref : dataClouds) {
        Interface::IDataCloud* registered = ref.Get();
        if (!registered) continue;
        auto pair = registered->Serialize();
        bool seen = false;
        // CloudDictionary::Find returns the first entry of a key, so a second one would be
        // uploaded but never found again. A linear search keeps the registration order.
        for (const auto& [key, value] : entries) seen = seen || key == pair.first;
        if (seen) {
            Log::Error("[CloudManager] A second part \"" + pair.first + "\" is registered; only the first is uploaded.");
            continue;
        }
        entries.push_back(std::move(pair));
    }
    const std::string document = CloudDictionary(entries).ToJson();
    ICloudSave::UploadCallback report;
    // The callback captures nothing, since the event is static, so it stays valid if the manager
    // goes away first. With no listener it stays empty, which ICloudSave allows.
    if (!OnUploadStatusChanged.Empty()) report = [](CloudUploadStatus status) { OnUploadStatusChanged.Raise(status); };
    authClass->UploadData(document, std::move(report));
}

void CloudManager::KeepCloudData() {
    Log::Info(" - KeepCloudData");
    canUpload = true;
    // The backup is restored before LocalData reloads; the other way round the summary would still
    // hold the replaced save.
    if (CloudData* part = cloudData.Get()) SaveManager::RestoreBackup(part->saveManagerData);
    if (LocalData* local = LocalData::Instance()) local->ReloadData();
    if (CloudAvatarData* avatar = cloudAvatarData.Get()) avatar->GetAvatar();
}

void CloudManager::DeleteSaves(std::function<void()> onSuccess, std::function<void()> onFailed) {
    if (!authClass) {
        Log::Error("AuthClass is null, cannot delete saves");
        // Both callbacks default to empty, as in the account screen's call, and calling an empty
        // std::function throws.
        if (onFailed) onFailed();
        return;
    }
    SetAuthClass();
    authClass->DeleteData(std::move(onSuccess), std::move(onFailed));
}

void CloudManager::AfterUserRemoved() {
    Log::Info("AfterUserRemoved");
    platform::Preferences::DeleteKey("CloudDeviceId");
    Log::Info(platform::ObjectText(*this) + " - User deleted successfully");
    // Keeps WriteData from sending the local save again for the removed account. The next download
    // request opens uploads again.
    canUpload = false;
}

Brackenfold::VuvodFramework::VariableBase* CloudManager::SaveDate() {
    // Can be null when the save has no such variable, so callers must test it as OnEnable does.
    return SaveManager::GetPersistentVariableBase("System", "SaveDate");
}

void CloudManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("cloudData", cloudData);
    reader.ReadRef("cloudAvatarData", cloudAvatarData);
}

void CloudManager::ResetStatics() {
    // Static events outlive the objects that subscribed to them. Uncleared, they would call
    // handlers from the previous world.
    OnUploadStatusChanged.Clear();
    OnDownloadStatusChanged.Clear();
    OnDownloadCloudInfo.Clear();
    OnCloudManagerSignIn.Clear();
    OnConflictResolver.Clear();
}

NH_REGISTER_COMPONENT(CloudManager);

}  // namespace VuvodFramework::VuvodFirebase::Cloud
