#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/render2d/Sprite.h"

namespace Brackenfold::CentrilizedManager {

enum class CloudUploadStatus : int32_t { UploadSuccess = 0, UploadFailed = 1, UploadDenied = 2, UploadUserNotAuthenticated = 3 };
enum class CloudDownloadStatus : int32_t { DownloadSuccess = 0, DownloadFailed = 1, DownloadNoData = 2, DownloadUserNotAuthenticated = 3 };
const char* ToString(CloudUploadStatus status);
const char* ToString(CloudDownloadStatus status);

// A sign-in provider's cloud transfer. Callbacks run on the main thread; each reports once. A download
// leaves the document text in the cloud manager's currentUser.raw and the account id in currentUser.uid
// before it reports DownloadSuccess.
class ICloudSave {
public:
    using UploadCallback = std::function<void(CloudUploadStatus)>;
    using DownloadCallback = std::function<void(CloudDownloadStatus)>;
    virtual ~ICloudSave() = default;
    // `onDone` may be empty when nobody listens.
    virtual void UploadData(const std::string& rawData, UploadCallback onDone) = 0;
    virtual void DownloadData(DownloadCallback onDone) = 0;
    // Either callback may be empty.
    virtual void DeleteData(std::function<void()> onDeleteSuccess, std::function<void()> onDeleteFailed) = 0;
};

}  // namespace Brackenfold::CentrilizedManager

namespace Brackenfold::GraphQL::Entity {

// An account of the cloud save and of the account service. `raw` is the cloud document as downloaded.
struct User {
    std::string uid, name, email, deviceId, raw, avatar, export_;  // "export" in JSON and texts
    std::string ToString() const;
};

// Reads an account from the service's JSON (members that are absent or not texts stay empty); none for
// anything but an object.
std::optional<User> UserFromJson(std::string_view json);

}  // namespace Brackenfold::GraphQL::Entity

namespace VuvodFramework::VuvodFirebase::Cloud {

// One summary value shown to the player: the save variable it comes from, its value at the time, its
// picture and the localization key of its name. The picture is never part of what is read back.
struct CloudItemsData {
    std::string itemGUID;
    std::string value;
    platform::Ref<platform::Sprite> icon;
    std::string lexmereID;
    std::string ToString() const;
};

// One avatar value: the save variable and its value as text.
struct CloudAvatarItemData {
    std::string itemGUID;
    std::string value;
    std::string ToString() const;
};

// One part of the cloud document: the part's class name and its own JSON document.
struct CloudKeyValue {
    std::string Key;
    std::string Value;
    CloudKeyValue() = default;
    CloudKeyValue(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
};

// The cloud document: one entry per part, in the parts' order, written compactly as
// {"keyValueList":[{"Key":...,"Value":...},...]} with each part's JSON embedded as a string.
struct CloudDictionary {
    std::vector<CloudKeyValue> keyValueList;

    CloudDictionary() = default;
    // One entry per pair, in the given order.
    explicit CloudDictionary(const std::vector<std::pair<std::string, std::string>>& entries);
    // From key to value; a key given twice is logged and its first value kept.
    std::vector<std::pair<std::string, std::string>> ToDictionary() const;
    std::string ToJson() const;
    // None for a text that is not such a document (the reason in `error`). Entries whose members are not
    // texts are skipped.
    static std::optional<CloudDictionary> FromJson(std::string_view json, std::string* error = nullptr);
    // The first entry of that key, or none.
    const CloudKeyValue* Find(std::string_view key) const;
};

// The cloud copy of a save as a plain record (text form only, for logs).
struct CloudSaveData {
    std::string saveManagerData, date, saveGUID, cloudID;
    std::vector<CloudItemsData> cloudDatas;
    std::vector<CloudAvatarItemData> avatarDatas;
    std::string ToString() const;
};

}  // namespace VuvodFramework::VuvodFirebase::Cloud
