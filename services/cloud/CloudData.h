#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/patterns/Singleton.h"
#include "platform/engine/Component.h"
#include "services/cloud/CloudRecords.h"

namespace VuvodFramework::VuvodFirebase::Cloud::Interface {

// A part of the cloud document. A part registers with the cloud manager once, when it is first enabled.
class IDataCloud {
public:
    virtual ~IDataCloud() = default;
    virtual void Initialize() = 0;
    // The part's class name and its JSON document.
    virtual std::pair<std::string, std::string> Serialize() const = 0;
    // Overwrites the members the JSON holds; the others keep their values. False (nothing changed) for a
    // text that is not a JSON object.
    virtual bool Deserialize(std::string_view json) = 0;
    // The key of the part's entry in the document.
    virtual std::string Key() const = 0;
};

}  // namespace VuvodFramework::VuvodFirebase::Cloud::Interface

namespace VuvodFramework::VuvodFirebase::Cloud {

// The local summary items the cloud copy is compared with, in the order shown everywhere; their values
// are read from the save when the component is enabled or disabled and whenever the cloud flow asks.
class LocalData : public Utils::Singleton<LocalData> {
public:
    std::vector<CloudItemsData> localDatas;

    void ReloadData();
    void OnEnable() override { ReloadData(); }
    void OnDisable() override { ReloadData(); }
    void Deserialize(platform::SceneReader& reader) override;
};

// The avatar values of the cloud document.
class CloudAvatarData : public Utils::Singleton<CloudAvatarData>, public Interface::IDataCloud {
public:
    std::vector<CloudAvatarItemData> avatarDatas;

    void Initialize() override;
    void GetAvatar();
    void ClearData() { avatarDatas.clear(); }
    std::pair<std::string, std::string> Serialize() const override { return {Key(), ToJson()}; }
    bool Deserialize(std::string_view json) override;
    std::string Key() const override { return "CloudAvatarData"; }
    std::string ToJson() const;
    std::string ToString() const;

    void OnEnable() override;
    void OnDisable() override { GetAvatar(); }
    void Deserialize(platform::SceneReader& reader) override;
};

// The save part of the cloud document: the whole local save, the upload's time, the save's lineage
// (saveGUID), the account of its first upload (cloudID) and the summary items at the upload. It also
// decides after a download whether the cloud copy and the local save are in conflict.
class CloudData : public platform::Behaviour, public Interface::IDataCloud {
public:
    enum class Comparison : int32_t { Nothing = 0, Local = 1, Cloud = 2, User = 3, CloudId = 4 };

    std::string saveManagerData;
    std::string date;  // ticks of the upload time, as decimal digits
    std::string saveGUID;
    std::string cloudID;
    std::vector<CloudItemsData> cloudDatas;

    void Initialize() override;
    void OnUploadSucess(Brackenfold::CentrilizedManager::CloudDownloadStatus status);
    void OnDownloadCloudInfo();
    // Prepares the cloud copy (summary items, lineage, account, time, the three "System" variables and the
    // save, written first) and returns the save text.
    std::string UploadLocalDataToCloud();
    // Local (no conflict) or User (the player chooses).
    Comparison CompareSaves();
    void OnSignOut();
    // Deletes every stored preference but the privacy answers and starts a fresh save.
    void ResetData();

    std::pair<std::string, std::string> Serialize() const override { return {Key(), ToJson()}; }
    bool Deserialize(std::string_view json) override;
    std::string Key() const override { return "CloudData"; }
    std::string ToJson() const;
    std::string ToString() const;
    void NewToString() const;

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    static void ReloadLocalAndAvatar();
};

const char* ToString(CloudData::Comparison comparison);

// The value of the save variable with that GUID as text; empty when the save defines none.
std::string SaveValueText(std::string_view guid);

}  // namespace VuvodFramework::VuvodFirebase::Cloud
