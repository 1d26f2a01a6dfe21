/*
 * Carries the player's save, its summary items and the avatar values between the local save and
 * the JSON parts of the cloud document. LocalData and CloudAvatarData refresh their values from
 * SaveManager by GUID, while CloudData holds the cloud copy. For an upload, UploadLocalDataToCloud
 * has to fill that copy before ToJson writes it; after a download, Deserialize fills it and
 * CompareSaves then weighs it against the local save. CloudData and CloudAvatarData register with
 * CloudManager when enabled, and a successful download status makes the local values reload.
 */
#include "services/cloud/CloudData.h"

#include <charconv>

#include "core/save/SaveController.h"
#include "core/save/SaveManager.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Guid.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "services/cloud/CloudManager.h"

namespace VuvodFramework::VuvodFirebase::Cloud {

using Brackenfold::CentrilizedManager::CloudDownloadStatus;
using Brackenfold::VuvodFramework::SaveManager;
using platform::Log;
using platform::OrderedJson;

namespace {

// The preferences a reset keeps: the privacy answers, so that a minor never becomes an adult by default.
constexpr std::string_view kPrivacyKeys[] = {"PlayerAge", "GDPROut", "CCPAOut", "HasShownGDPR"};

// Writes compact JSON on one line. The replace handler swaps invalid UTF-8 for the replacement
// character; the default handler would throw, and one damaged name in a save would stop the
// upload.
std::string Dump(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

// A member read as text when it is one; otherwise the current value stays.
void ReadText(const platform::Json& j, const char* key, std::string& out) {
    // The type test matters for "date": a document holding the number 5 instead of the text "5" is
    // skipped, and the former date stays.
    if (const platform::Json* m = platform::FindMember(j, key); m && m->is_string()) out = m->get<std::string>();
}

void ReadSceneItems(platform::SceneReader& reader, const char* key, std::vector<CloudItemsData>& out) {
    std::vector<CloudItemsData> items;
    reader.ForEachRecord(key, [&](platform::SceneReader& r) {
        CloudItemsData item;
        r.Read("itemGUID", item.itemGUID);
        r.Read("value", item.value);
        r.ReadAsset("icon", item.icon);
        r.Read("lexmereID", item.lexmereID);
        items.push_back(std::move(item));
    });
    // Records are gathered aside and take over only if there is at least one, so a scene without
    // this list does not wipe the items already held.
    if (!items.empty()) out = std::move(items);
}

}  // namespace

std::string SaveValueText(std::string_view guid) {
    const auto* v = SaveManager::GetPersistentVariableBase(guid);
    return v ? v->Value() : std::string();
}

const char* ToString(CloudData::Comparison comparison) {
    switch (comparison) {
        case CloudData::Comparison::Nothing: return "Nothing";
        case CloudData::Comparison::Local: return "Local";
        case CloudData::Comparison::Cloud: return "Cloud";
        case CloudData::Comparison::User: return "User";
        case CloudData::Comparison::CloudId: return "CloudId";
    }
    // Reached when an integer outside 0 to 4 was cast to the enum; without a default case the
    // compiler can still warn about an enumerator added later.
    return "Unknown";
}

// ---- LocalData ----

void LocalData::ReloadData() {
    // Changes the values alone; which items exist, and their order, stay as loaded from the scene.
    // CompareSaves pairs items by that order.
    for (CloudItemsData& item : localDatas) item.value = SaveValueText(item.itemGUID);
}

void LocalData::Deserialize(platform::SceneReader& reader) { ReadSceneItems(reader, "localDatas", localDatas); }

// ---- CloudAvatarData ----

void CloudAvatarData::Initialize() { CloudManager::Instance()->Register(this); }

void CloudAvatarData::OnEnable() {
    Initialize();
    GetAvatar();
}

void CloudAvatarData::GetAvatar() {
    // Overwrites the values with those of the local save, so values that came in through
    // Deserialize last until the next call here, unless the save holds the same ones.
    for (CloudAvatarItemData& item : avatarDatas) item.value = SaveValueText(item.itemGUID);
}

std::string CloudAvatarData::ToJson() const {
    OrderedJson list = OrderedJson::array();
    // Member order is fixed by the ordered JSON type. One item gives
    // {"avatarDatas":[{"itemGUID":"a","value":"1"}]}, and no items give an empty array, which
    // clears the list when it is read back.
    for (const CloudAvatarItemData& item : avatarDatas) list.push_back(OrderedJson{{"itemGUID", item.itemGUID}, {"value", item.value}});
    return Dump(OrderedJson{{"avatarDatas", list}});
}

bool CloudAvatarData::Deserialize(std::string_view json) {
    auto j = platform::TryParseJson(json);
    if (!j || !j->is_object()) return false;
    if (const platform::Json* list = platform::FindMember(*j, "avatarDatas"); list && list->is_array()) {
        // The list is replaced as a whole, and only if the document has it as an array; without
        // one the old items stay and the result is still true. Entries that are not objects are
        // dropped: [5, {"value":"1"}] leaves one item, with itemGUID at its default.
        avatarDatas.clear();
        for (const platform::Json& item : *list) {
            if (!item.is_object()) continue;
            CloudAvatarItemData d;
            ReadText(item, "itemGUID", d.itemGUID);
            ReadText(item, "value", d.value);
            avatarDatas.push_back(std::move(d));
        }
    }
    return true;
}

std::string CloudAvatarData::ToString() const {
    std::string text = platform::ObjectText(*this) + ", avatarDatas: ";
    for (size_t i = 0; i < avatarDatas.size(); ++i) text += (i ? "; " : "") + avatarDatas[i].ToString();
    return text;
}

void CloudAvatarData::Deserialize(platform::SceneReader& reader) {
    std::vector<CloudAvatarItemData> items;
    reader.ForEachRecord("avatarDatas", [&](platform::SceneReader& r) {
        CloudAvatarItemData item;
        r.Read("itemGUID", item.itemGUID);
        r.Read("value", item.value);
        items.push_back(std::move(item));
    });
    if (!items.empty()) avatarDatas = std::move(items);
}

// ---- CloudData ----

void CloudData::Initialize() { CloudManager::Instance()->Register(this); }

void CloudData::OnEnable() {
    Initialize();
    ListenWhileEnabled(CloudManager::OnDownloadStatusChanged, [this](CloudDownloadStatus s) { OnUploadSucess(s); });
    ListenWhileEnabled(CloudManager::OnDownloadCloudInfo, [this] { OnDownloadCloudInfo(); });
}

void CloudData::ReloadLocalAndAvatar() {
    // Either singleton may be absent, in which case its half is skipped.
    if (LocalData* local = LocalData::Instance()) local->ReloadData();
    if (CloudAvatarData* avatar = CloudAvatarData::Instance()) avatar->GetAvatar();
}

void CloudData::OnUploadSucess(CloudDownloadStatus status) {
    // Despite the method's name, the status that counts is a finished download; the event fires
    // for other statuses too, and those are ignored.
    if (status != CloudDownloadStatus::DownloadSuccess) return;
    Log::Info(" - OnUploadSucess");
    ReloadLocalAndAvatar();
}

void CloudData::OnDownloadCloudInfo() { Log::Info(" - OnDownloadCloudInfo"); }

std::string CloudData::UploadLocalDataToCloud() {
    Log::Info(" - UploadLocalDataToCloud");
    // The summary goes up with the values of the save it describes.
    LocalData* local = LocalData::Instance();
    local->ReloadData();
    cloudDatas = local->localDatas;
    // Both identifiers are made once and then kept, so later uploads carry the same lineage and
    // account. They are empty again after OnSignOut, and the next upload then creates a new GUID
    // and takes the current user's uid.
    if (saveGUID.empty()) saveGUID = platform::Guid::NewGuid().ToString();
    if (cloudID.empty()) {
        cloudID = CloudManager::Instance()->currentUser.uid;
        SaveManager::SetPersistentVariable<std::string>("System", "CloudID", cloudID);
    }
    const platform::DateTime now = Brackenfold::TimeManager::NTimeManager::CurrentTime();
    // The same clock reading goes into the cloud date and the local "SaveDate". CompareSaves
    // relies on that: right after an upload both tick counts match and no conflict is reported,
    // whereas two readings could differ by a few ticks.
    date = std::to_string(now.Ticks());
    Log::Info(" - UploadLocalDataToCloud, SaveDate: " + date);
    SaveManager::SetPersistentVariable<platform::DateTime>("System", "SaveDate", now);
    SaveManager::SetPersistentVariable<std::string>("System", "Hash", saveGUID);
    // The upload carries this upload's variables and the last seconds of play: the pending save is
    // written before the stored text is taken.
    if (Brackenfold::VuvodFramework::SaveController::Dirty()) SaveManager::Serialize();
    saveManagerData = SaveManager::MakeBackup();
    return saveManagerData;
}

// Equal dates give Local even when items differ. With unequal dates the items decide, and which
// side is newer affects just the log: cloud 200 against local 100 gives User if one value is "5"
// here and "7" there, but Local if all values match.
CloudData::Comparison CloudData::CompareSaves() {
    Log::Info(" - CompareSaves");
    ReloadLocalAndAvatar();
    bool allEqual = true;
    if (LocalData* local = LocalData::Instance()) {
        for (size_t i = 0; i < local->localDatas.size(); ++i) {
            // A cloud list shorter than the local one: the missing item counts as different.
            if (i >= cloudDatas.size() || cloudDatas[i].value != local->localDatas[i].value) allEqual = false;
        }
    }
    int64_t cloudTicks = 0;
    {
        const char* first = date.data();
        const char* last = first + date.size();
        auto [end, ec] = std::from_chars(first, last, cloudTicks);
        // The whole text must be a number. For "12x" the parser has already stored 12 and stopped
        // at the x, which is why the value is set back to 0 below; empty and overflowing text end
        // at 0 too.
        if (date.empty() || ec != std::errc() || end != last) {
            Log::Info("Error parsing date: (" + date + ")");
            cloudTicks = 0;
        }
    }
    // Starting from the cloud's ticks means that a save without a "SaveDate" counts as equally
    // old, and the result is Local.
    int64_t localTicks = cloudTicks;
    if (auto* saveDate = CloudManager::SaveDate()) {
        try {
            localTicks = saveDate->GetValue<platform::DateTime>().Ticks();
        } catch (const std::exception& e) {
            Log::Error(std::string("[CloudData] The local \"SaveDate\" does not read as a date: ") + e.what());
            // An unreadable local date counts as 0, so it differs from a real cloud date and the
            // items are compared: cloud 500 against 0 gives User if a value differs.
            localTicks = 0;
        }
    }
    Log::Info("lastSaveDateString: " + std::to_string(localTicks));
    Log::Info("lastSaveDateString: " + std::to_string(localTicks));
    Log::Info("dateProp: " + (date.empty() ? std::string("0") : date));
    const std::string c = std::to_string(cloudTicks), l = std::to_string(localTicks);
    if (cloudTicks == localTicks) {
        Log::Info("date cloud mayor : " + c + " == " + l);
        return Comparison::Local;
    }
    if (cloudTicks > localTicks) Log::Info("date cloud mayor : " + c + " > " + l);
    else Log::Info("date cloud minor : " + c + " < " + l);
    return allEqual ? Comparison::Local : Comparison::User;
}

void CloudData::OnSignOut() {
    Log::Info(" - OnSignOut");
    // Forgets the cloud copy and the account mismatch, so nothing of this account goes into the
    // next one's upload. The local save is left alone, and the reload takes the displayed values
    // from it.
    CloudManager::Instance()->areDifferentAccounts = false;
    saveManagerData.clear();
    date.clear();
    saveGUID.clear();
    cloudID.clear();
    cloudDatas.clear();
    ReloadLocalAndAvatar();
}

void CloudData::ResetData() {
    Log::Info(" - ResetData");
    // The privacy answers are whole numbers.
    std::vector<std::pair<std::string_view, int>> kept;
    // The answers must be read before DeleteAll removes them. Testing HasKey keeps an unanswered
    // question unanswered: a stored PlayerAge of 12 comes back as 12, while an absent GDPROut
    // stays absent and is not written with a default.
    for (std::string_view key : kPrivacyKeys)
        if (platform::Preferences::HasKey(key)) kept.emplace_back(key, platform::Preferences::GetInt(key));
    platform::Preferences::DeleteAll();
    for (const auto& [key, value] : kept) platform::Preferences::SetInt(key, value);
    SaveManager::RestartCollection();
    // Comes after the restart, so that the items show the fresh save and not the values of the
    // deleted one.
    ReloadLocalAndAvatar();
}

std::string CloudData::ToJson() const {
    OrderedJson items = OrderedJson::array();
    // The icon is written as a fixed placeholder and Deserialize does not read it, so items that
    // return from the cloud have the default icon.
    for (const CloudItemsData& item : cloudDatas)
        items.push_back(OrderedJson{{"itemGUID", item.itemGUID},
                                    {"value", item.value},
                                    {"icon", OrderedJson{{"instanceID", 0}}},
                                    {"lexmereID", item.lexmereID}});
    // The save text goes in as one escaped string, not as nested JSON, and the date as digits in a
    // string; ReadText accepts nothing but strings on the way back.
    return Dump(OrderedJson{{"saveManagerData", saveManagerData},
                            {"date", date},
                            {"saveGUID", saveGUID},
                            {"cloudID", cloudID},
                            {"cloudDatas", items}});
}

bool CloudData::Deserialize(std::string_view json) {
    auto j = platform::TryParseJson(json);
    // Leaves before the first write, so false means that nothing changed. True does not promise a
    // full document: "{}" also succeeds and leaves each member as it was.
    if (!j || !j->is_object()) return false;
    ReadText(*j, "saveManagerData", saveManagerData);
    ReadText(*j, "date", date);
    ReadText(*j, "saveGUID", saveGUID);
    ReadText(*j, "cloudID", cloudID);
    if (const platform::Json* list = platform::FindMember(*j, "cloudDatas"); list && list->is_array()) {
        cloudDatas.clear();
        for (const platform::Json& item : *list) {
            if (!item.is_object()) continue;
            CloudItemsData d;
            ReadText(item, "itemGUID", d.itemGUID);
            ReadText(item, "value", d.value);
            ReadText(item, "lexmereID", d.lexmereID);
            cloudDatas.push_back(std::move(d));
        }
    }
    return true;
}

std::string CloudData::ToString() const {
    // Logs one line per item as a side effect, so calling this for its text also writes to the
    // log. The returned summary leaves out the save text.
    for (size_t i = 0; i < cloudDatas.size(); ++i)
        Log::Error("cloudData " + std::to_string(i) + ": " + cloudDatas[i].ToString());
    return "date: " + date + ", saveGUID: " + saveGUID + ", cloudID: " + cloudID;
}

void CloudData::NewToString() const { Log::Error(ToString()); }

void CloudData::Deserialize(platform::SceneReader& reader) {
    reader.Read("saveManagerData", saveManagerData);
    reader.Read("date", date);
    reader.Read("saveGUID", saveGUID);
    reader.Read("cloudID", cloudID);
    // The cloud items follow the scene rule of ReadSceneItems: without records in the scene the
    // present list stays.
    ReadSceneItems(reader, "cloudDatas", cloudDatas);
}

NH_REGISTER_COMPONENT(LocalData);
NH_REGISTER_COMPONENT(CloudAvatarData);
NH_REGISTER_COMPONENT(CloudData);

}  // namespace VuvodFramework::VuvodFirebase::Cloud
