/*
 * Turns the cloud records into text and back. CloudDictionary is the part with a fixed format:
 * CloudManager writes it with ToJson for an upload and reads a download with FromJson and Find.
 * Each part's own JSON travels as a plain string inside it, so this code never looks into a part's
 * content. The ToString methods only describe a record and are not meant to be parsed.
 */
#include "services/cloud/CloudRecords.h"

#include "platform/system/Format.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::CentrilizedManager {

const char* ToString(CloudUploadStatus status) {
    switch (status) {
        case CloudUploadStatus::UploadSuccess: return "UploadSuccess";
        case CloudUploadStatus::UploadFailed: return "UploadFailed";
        case CloudUploadStatus::UploadDenied: return "UploadDenied";
        case CloudUploadStatus::UploadUserNotAuthenticated: return "UploadUserNotAuthenticated";
    }
    // Reached only by a number outside the enumerators, for example 7 cast to the type. Without a
    // default case the compiler can warn when a new enumerator is not handled.
    return "Unknown";
}

const char* ToString(CloudDownloadStatus status) {
    switch (status) {
        case CloudDownloadStatus::DownloadSuccess: return "DownloadSuccess";
        case CloudDownloadStatus::DownloadFailed: return "DownloadFailed";
        case CloudDownloadStatus::DownloadNoData: return "DownloadNoData";
        case CloudDownloadStatus::DownloadUserNotAuthenticated: return "DownloadUserNotAuthenticated";
    }
    return "Unknown";
}

}  // namespace Brackenfold::CentrilizedManager

namespace Brackenfold::GraphQL::Entity {

std::string User::ToString() const {
    return "uid: " + uid + ", name: " + name + ", email: " + email + ", deviceId: " + deviceId + ", raw: " + raw +
           ", avatar: " + avatar + ", export: " + export_;
}

std::optional<User> UserFromJson(std::string_view json) {
    auto j = platform::TryParseJson(json);
    // Valid JSON that is an array or a number is refused here too. An empty object passes and
    // gives a User with empty texts, so a caller that needs an account must test uid itself.
    if (!j || !j->is_object()) return std::nullopt;
    User u;
    auto text = [&](const char* key) { return platform::Read<std::string>(*j, key); };
    u.uid = text("uid");
    u.name = text("name");
    u.email = text("email");
    u.deviceId = text("deviceId");
    u.raw = text("raw");
    u.avatar = text("avatar");
    // The member has a trailing underscore because export is a C++ keyword; the JSON name has
    // none.
    u.export_ = text("export");
    return u;
}

}  // namespace Brackenfold::GraphQL::Entity

namespace VuvodFramework::VuvodFirebase::Cloud {

using platform::OrderedJson;

std::string CloudItemsData::ToString() const {
    const platform::Sprite* sprite = icon.Get();
    // The arguments alternate label and value, giving for example "itemGUID: a1, value: 7, icon:
    // null, lexmereID: k" for an item without a picture.
    return platform::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "itemGUID", itemGUID, "value", value, "icon",
                            sprite ? sprite->Name() : std::string("null"), "lexmereID", lexmereID);
}

std::string CloudAvatarItemData::ToString() const { return "itemGUID: " + itemGUID + ", value: " + value; }

std::string CloudSaveData::ToString() const {
    // The two lists appear only as their sizes, so three items read "cloudDatas: 3".
    return platform::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}", "saveManagerData", saveManagerData,
                            "date", date, "saveGUID", saveGUID, "cloudID", cloudID, "cloudDatas", cloudDatas.size(),
                            "avatarDatas", avatarDatas.size());
}

CloudDictionary::CloudDictionary(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Repeated keys are not filtered here; UploadDataToCloud drops them before it builds the
    // dictionary.
    for (const auto& [key, value] : entries) keyValueList.emplace_back(key, value);
}

std::vector<std::pair<std::string, std::string>> CloudDictionary::ToDictionary() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const CloudKeyValue& kv : keyValueList) {
        bool seen = false;
        // The entries a=1, b=2, a=3 give a=1, b=2 and one logged error. The first value wins, the
        // same one that Find returns.
        for (const auto& [key, value] : out) seen = seen || key == kv.Key;
        if (seen) {
            platform::Log::Error("[CloudDictionary] The key \"" + kv.Key + "\" is in the document twice; its first value is kept.");
            continue;
        }
        out.emplace_back(kv.Key, kv.Value);
    }
    return out;
}

std::string CloudDictionary::ToJson() const {
    OrderedJson list = OrderedJson::array();
    // Value is stored as a string and not as nested JSON, so dump escapes its quotes and FromJson
    // gets the same text back.
    for (const CloudKeyValue& kv : keyValueList) list.push_back(OrderedJson{{"Key", kv.Key}, {"Value", kv.Value}});
    // The indent of -1 writes everything on one line. The replace handler puts a substitute
    // character for invalid UTF-8, where the default handler would throw and the upload would not
    // be made.
    return OrderedJson{{"keyValueList", list}}.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<CloudDictionary> CloudDictionary::FromJson(std::string_view json, std::string* error) {
    std::string reason;
    auto j = platform::TryParseJson(json, &reason);
    if (!j || !j->is_object()) {
        // A value in j means that the text parsed but is no object; otherwise the parser's own
        // reason is passed on. The caller may pass no `error`.
        if (error) *error = j ? "it is not a JSON object" : reason;
        return std::nullopt;
    }
    const platform::Json* list = platform::FindMember(*j, "keyValueList");
    if (!list || !list->is_array()) {
        if (error) *error = "it has no \"keyValueList\" array";
        return std::nullopt;
    }
    CloudDictionary doc;
    for (const platform::Json& item : *list) {
        if (!item.is_object()) continue;
        const platform::Json* key = platform::FindMember(item, "Key");
        const platform::Json* value = platform::FindMember(item, "Value");
        // A bad entry is dropped alone and the rest are kept: with A holding the text "{}" and B
        // holding the number 5, only A is read. An empty array is a valid document without
        // entries.
        if (!key || !key->is_string() || !value || !value->is_string()) continue;
        doc.keyValueList.emplace_back(key->get<std::string>(), value->get<std::string>());
    }
    return doc;
}

const CloudKeyValue* CloudDictionary::Find(std::string_view key) const {
    // The match is exact and case-sensitive. The returned pointer leads into keyValueList, so it
    // is valid only while the dictionary lives and its list is not changed.
    for (const CloudKeyValue& kv : keyValueList)
        if (kv.Key == key) return &kv;
    return nullptr;
}

}  // namespace VuvodFramework::VuvodFirebase::Cloud
