// Sharing snapshots through the remote-cheats server: upload, download by server id.
#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeDialogs.h"
#include "platform/net/HttpClient.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/snapshots/SnapshotSystem.h"
#include "services/web/HttpRequestCore.h"

namespace VuvodFramework::Cheats {

using Brackenfold::Http::HttpRequestCore;
using platform::Json;
using platform::Log;
using platform::device::DeviceInfo;
using platform::device::NativeDialogs;

namespace {
// A reply that does not read: the reason and the text, logged.
struct Unreadable {
    std::string reason;
};

// The reply's "success", or what made it unreadable ("no object": the text alone is logged).
std::optional<Json> ReplyObject(const platform::net::HttpOperation& request) {
    // Valid JSON that is no object, such as "[]" or "3", counts as unreadable too, so the readers
    // below can look up members in the result.
    auto j = platform::TryParseJson(request.Result().body);
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

// A missing or null member gives the fallback, but one that is there with the wrong kind throws:
// {} reads "success" as 0, while {"success":"yes"} makes the whole reply unreadable.
int64_t Integer(const Json& object, const char* key, int64_t fallback) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (auto n = platform::NumberAs<int64_t>(*it, true)) return *n;
    throw Unreadable{std::string("\"") + key + "\" is not a whole number"};
}

std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw Unreadable{std::string("\"") + key + "\" is not a text"};
    return it->get<std::string>();
}

// The result refers into `object` or to a shared empty object, so it must not be used after the
// reply is gone. The empty one lets a reader go on through a missing level: without "bundle", the
// "device" inside it reads as empty as well.
const Json& Object(const Json& object, const char* key) {
    static const Json empty = Json::object();
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return empty;
    if (!it->is_object()) throw Unreadable{std::string("\"") + key + "\" is not an object"};
    return *it;
}

// The download reply's record; throws Unreadable for a member of the wrong kind.
CheatsManager::SnapshotData ReadSnapshotData(const Json& reply) {
    CheatsManager::SnapshotData data;
    data.success = static_cast<int>(Integer(reply, "success", 0));
    // The reply's other members only inform: read leniently.
    data.code = platform::Read<int>(reply, "code");
    data.message = platform::Read<std::string>(reply, "message");
    data.insertId = platform::Read<int>(reply, "insertId");
    const Json& bundle = Object(reply, "bundle");
    const Json& device = Object(bundle, "device");
    CheatsManager::Snapshot& snapshot = data.bundle;
    const int64_t idSnapshot = Integer(bundle, "idSnapshot", -1);
    // Read as 64 bits and checked before it is narrowed: 3000000000 is refused here, where a plain
    // cast would turn it into -1294967296. A missing id becomes -1, the value UploadSnapshot takes
    // for a snapshot without a server id.
    if (idSnapshot < INT32_MIN || idSnapshot > INT32_MAX) throw Unreadable{"\"idSnapshot\" is out of range"};
    snapshot.idSnapshot = static_cast<int>(idSnapshot);
    snapshot.name = Text(bundle, "name");
    snapshot.description = Text(bundle, "description");
    snapshot.device.description = Text(device, "description");
    snapshot.device.OS = Text(device, "OS");
    snapshot.version = Text(bundle, "version");
    snapshot.creationTime = Text(bundle, "creationTime");
    snapshot.json = Text(bundle, "json");
    return data;
}

// The transport's error is logged only when there is no body; the body is logged in both cases.
void LogReply(const platform::net::HttpOperation& request) {
    const platform::net::HttpResult& result = request.Result();
    if (result.body.empty() && !result.error.empty()) Log::Error("[CheatsManager] " + Log::Quote(result.error));
    Log::Error(Log::Quote(result.body));
}
}  // namespace

std::optional<std::string> SnapshotSystem::ServerAddress(std::string_view path) {
    const std::optional<std::string> domain = CheatsManager::Domain();
    if (!domain) return std::nullopt;
    return *domain + std::string(path);
}

// Only a snapshot without a server id (-1) is sent. A `json` passed in goes out in place of the
// snapshot's own text. The outcome arrives later, through the events that OnUploadSuccess raises.
void SnapshotSystem::UploadSnapshot(const SnapShot::Ptr& snapShot, std::optional<std::string> json) {
    HttpRequestCore* core = HttpRequestCore::Instance();
    if (!snapShot || !core || snapShot->IDServer() != -1) return;
    if (!json) json = snapShot->GetJSON().value_or("");
    const auto url = ServerAddress("/game/snapshots");
    if (!url) return;
    const std::string version = DeviceInfo::Version();
    // The fields go out in this order and "version" goes twice; the server test compares the
    // received list as a whole.
    core->HTTPPOST(*url,
                   HttpRequestCore::Parameters{{"json", *json},
                                               {"name", snapShot->Name()},
                                               {"description", snapShot->Description()},
                                               {"deviceUniqueIdentifier", DeviceInfo::UniqueIdentifier()},
                                               {"version", version},
                                               {"bundleName", DeviceInfo::ApplicationIdentifier()},
                                               {"version", version},
                                               {"creationTime", snapShot->Timestamp().ToString()}},
                   &SnapshotSystem::OnUploadSuccess);
}

void SnapshotSystem::OnUploadSuccess(const platform::net::HttpOperation& request) {
    if (!request.Done()) return;
    // The server answers an update of a snapshot it holds with a reply that names it.
    const bool update = request.Result().body.find("Update") != std::string::npos;
    // Chosen from the raw body before it is parsed, so that a reply that is no JSON still reaches
    // the right listeners: "Update failed: server error" raises OnUpdateSetFail. The match minds
    // case and accepts a part of a word, so "Updated" counts and "update" does not.
    platform::Event<>& failed = update ? OnUpdateSetFail : OnUploadSetFail;
    const auto reply = ReplyObject(request);
    if (!reply) {
        LogReply(request);
        // The menu waits for an outcome: a reply that does not read is a failed upload.
        failed.Raise();
        return;
    }
    int64_t success = 0, insertId = -1;
    try {
        success = Integer(*reply, "success", 0);
        insertId = Integer(*reply, "insertId", -1);
    } catch (const Unreadable& e) {
        Log::Error("[CheatsManager] The snapshot upload's reply could not be read: " + Log::Quote(e.reason));
        LogReply(request);
        failed.Raise();
        return;
    }
    if (update) {
        if (success != 0) OnUpdateSetSuccess.Raise();
        else OnUpdateSetFail.Raise();
        return;
    }
    // The handler does not know which snapshot was sent: the id leaves only through the event, as
    // -1 when the reply has none.
    if (success != 0) OnUploadSetSuccess.Raise(static_cast<int>(insertId));
    else OnUploadSetFail.Raise();
}

void SnapshotSystem::DownloadSnapshot(const std::string& idSnapshotServer) {
    Log::Info(idSnapshotServer);
    HttpRequestCore* core = HttpRequestCore::Instance();
    if (!core || idSnapshotServer.empty()) return;
    // The address is built from the parsed number, not from the typed text: "007" asks for 7,
    // while "abc", "1.5" and a number beyond 32 bits end here with no request.
    const std::optional<int32_t> id = platform::TryParseInt(idSnapshotServer);
    if (!id) return;
    Log::Info(std::to_string(*id));
    const auto url = ServerAddress("/game/snapshots/" + std::to_string(*id));
    if (!url) return;
    core->HTTPGET(*url,
                  HttpRequestCore::Parameters{{"bundleName", DeviceInfo::ApplicationIdentifier()},
                                              {"version", DeviceInfo::Version()},
                                              {"dui", DeviceInfo::UniqueIdentifier()}},
                  &SnapshotSystem::OnDownloadSuccess);
}

void SnapshotSystem::OnDownloadSuccess(const platform::net::HttpOperation& request) {
    if (!request.Done()) return;
    const auto reply = ReplyObject(request);
    if (!reply) {
        LogReply(request);
        OnDownloadSetFail.Raise();
        return;
    }
    try {
        // Checked before the bundle is read: a refusal need not carry one and is not logged as
        // unreadable. Here just 1 is a success, while the upload takes any value but 0.
        if (Integer(*reply, "success", 0) != 1) {
            OnDownloadSetFail.Raise();
            return;
        }
        const CheatsManager::Snapshot snapshot = ReadSnapshotData(*reply).bundle;
        // The members and the date are checked before the record is made, so a reply that does not
        // read leaves the store as it was. The date gives the record both its time and its file
        // name.
        const auto created = platform::DateTime::TryParse(snapshot.creationTime);
        if (!created) throw Unreadable{"\"creationTime\" is not a date: " + snapshot.creationTime};
        // Marked important, so the snapshot limit neither counts nor evicts it.
        auto record = std::make_shared<SnapShot>(*created, SnapShot::FileNameFor(*created), TypeSH::online, snapshot.device.description, "", "",
                                                 snapshot.name, snapshot.description, true, snapshot.version, snapshot.device.OS,
                                                 snapshot.idSnapshot);
        // The button's callback captures this text by value, since it runs after this method has
        // returned.
        const std::string json = snapshot.json;
        ReciveSnapshot(json, record);
        NativeDialogs::ShowTwoButtons("Snapshot download", "Snapshot " + std::to_string(snapshot.idSnapshot) + " downloaded successfully", "Ok",
                                      "Apply snapshot", [] { Ok(); }, [json] { ApplySnap(json); });
        OnDownloadSetSuccess.Raise();
    } catch (const Unreadable& e) {
        Log::Error("[CheatsManager] The snapshot download's reply could not be read: " + Log::Quote(e.reason));
        LogReply(request);
        OnDownloadSetFail.Raise();
    }
}

// Adds the record first and writes the database file after it, so that the file lists the new
// snapshot; with a closed store nothing is added and the hint is shown.
void SnapshotSystem::ReciveSnapshot(std::string_view JSON, const SnapShot::Ptr& snapShotDefinition) {
    if (!SHDB) {
        NativeDialogs::ShowToast(ClosedHint);
        Log::Info(ClosedHint);
        return;
    }
    SHDB->AddExternalSnapshot(JSON, snapShotDefinition);
    SaveDB();
}

}  // namespace VuvodFramework::Cheats
