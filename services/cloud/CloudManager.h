#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/patterns/Singleton.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/system/Event.h"
#include "services/cloud/CloudData.h"
#include "services/cloud/CloudRecords.h"

namespace Brackenfold::VuvodFramework {
class VariableBase;
}

namespace VuvodFramework::VuvodFirebase::Cloud {

// The cloud save's coordinator: the registry of document parts and the signed-in account, the download
// from the sign-in provider and its check against the local save, the choice of a conflict, and the
// upload. Nothing in the game calls it; a sign-in provider and the account views drive it.
class CloudManager : public Utils::Singleton<CloudManager> {
public:
    using CloudUploadStatus = Brackenfold::CentrilizedManager::CloudUploadStatus;
    using CloudDownloadStatus = Brackenfold::CentrilizedManager::CloudDownloadStatus;
    using ICloudSave = Brackenfold::CentrilizedManager::ICloudSave;

    static constexpr std::string_view AuthProviderKey = "AuthProvider";

    Brackenfold::GraphQL::Entity::User currentUser;
    platform::Ref<CloudData> cloudData;
    std::vector<platform::InterfaceRef<Interface::IDataCloud>> dataClouds;
    bool areDifferentAccounts = false;
    platform::ThreadSafeEvent<> OnDifferentSaves;  // never raised

    static inline platform::Event<CloudUploadStatus> OnUploadStatusChanged;
    static inline platform::Event<CloudDownloadStatus> OnDownloadStatusChanged;
    static inline platform::Event<> OnDownloadCloudInfo;
    static inline platform::Event<> OnCloudManagerSignIn;
    static inline platform::Event<CloudData*> OnConflictResolver;

    // Adds a part once, in registration order.
    void Register(Interface::IDataCloud* part);

    // Resolves the provider from the stored "AuthProvider": the Google provider id selects the Google
    // provider; the Apple id keeps the current one; anything else is logged and keeps it.
    void SetAuthClass();
    std::shared_ptr<ICloudSave> AuthClass();
    void SetAuthClass(std::shared_ptr<ICloudSave> provider) { authClass = std::move(provider); }

    // Asks the provider for the account's document; uploads are allowed from the request on, until a
    // check finds a conflict.
    void DownloadDataFromCloud();
    void CheckSave();
    // Reads a document into the registered parts; false (parts unchanged) for a text that is no document.
    // A part whose text does not read keeps its values; its key is added to `unreadable`.
    bool SetDownloadedDataToLocal(std::string_view json, std::vector<std::string>* unreadable = nullptr);
    void WriteData();
    void UploadLocalSave();
    void UploadDataToCloud();
    // The player keeps the cloud save: it replaces the local one.
    void KeepCloudData();
    // Without a provider in use nothing is deleted and `onFailed` hears it.
    void DeleteSaves(std::function<void()> onSuccess = {}, std::function<void()> onFailed = {});
    void AfterUserRemoved();

    static Brackenfold::VuvodFramework::VariableBase* SaveDate();

    bool CanUpload() const { return canUpload; }
    void SetCanUpload(bool value) { canUpload = value; }
    bool SaveChecked() const { return saveChecked; }
    void SetSaveChecked(bool value) { saveChecked = value; }
    CloudData* GetCloudData() const { return cloudData.Get(); }
    void SetCloudData(CloudData* value) { cloudData = value; }
    CloudAvatarData* GetCloudAvatarData() const { return cloudAvatarData.Get(); }
    void SetCloudAvatarData(CloudAvatarData* value) { cloudAvatarData = value; }

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void Deserialize(platform::SceneReader& reader) override;

    // Forgets the static events (every new world).
    static void ResetStatics();

private:
    bool HasProvider(std::string_view operation);
    platform::Ref<CloudAvatarData> cloudAvatarData;
    std::shared_ptr<ICloudSave> authClass;
    bool canUpload = false;
    bool saveChecked = false;
};

}  // namespace VuvodFramework::VuvodFirebase::Cloud
