#pragma once
// Shared by the cloud tests: a sign-in provider that keeps one document, answering at once or later.
#include <functional>
#include <string>
#include <vector>

#include "platform/system/JsonGlue.h"
#include "services/cloud/CloudManager.h"
#include "services/cloud/CloudRecords.h"

namespace cloudtest {

using Brackenfold::CentrilizedManager::CloudDownloadStatus;
using Brackenfold::CentrilizedManager::CloudUploadStatus;
using Brackenfold::CentrilizedManager::ICloudSave;
using VuvodFramework::VuvodFirebase::Cloud::CloudManager;

// Keeps one document per run; `later` holds its answers until Answer().
struct FakeCloud : ICloudSave {
    bool later = false;
    std::string stored;
    std::string uid = "account-1";
    CloudDownloadStatus downloadStatus = CloudDownloadStatus::DownloadSuccess;
    std::vector<std::string> uploads;
    int deletes = 0;
    std::vector<std::function<void()>> pending;

    void UploadData(const std::string& raw, UploadCallback onDone) override {
        uploads.push_back(raw);
        stored = raw;
        Reply([onDone] {
            if (onDone) onDone(CloudUploadStatus::UploadSuccess);
        });
    }
    void DownloadData(DownloadCallback onDone) override {
        Reply([this, onDone] {
            CloudManager::Instance()->currentUser.uid = uid;
            CloudManager::Instance()->currentUser.raw = stored;
            onDone(downloadStatus);
        });
    }
    void DeleteData(std::function<void()> onSuccess, std::function<void()>) override {
        ++deletes;
        if (onSuccess) onSuccess();
    }
    void Reply(std::function<void()> answer) {
        if (later) pending.push_back(std::move(answer));
        else answer();
    }
    void Answer() {
        auto answers = std::move(pending);
        pending.clear();
        for (auto& a : answers) a();
    }
};

// A cloud document of another device of the same account: its time, summary values and save text.
inline std::string OtherDevice(int64_t ticks, std::vector<std::string> values, const std::string& save = "[]") {
    using platform::OrderedJson;
    OrderedJson items = OrderedJson::array();
    for (const auto& v : values) items.push_back(OrderedJson{{"itemGUID", ""}, {"value", v}, {"lexmereID", ""}});
    OrderedJson part{{"saveManagerData", save}, {"date", std::to_string(ticks)}, {"saveGUID", "other-lineage"},
                     {"cloudID", "account-1"}, {"cloudDatas", items}};
    return VuvodFramework::VuvodFirebase::Cloud::CloudDictionary({{"CloudData", part.dump()}, {"CloudAvatarData", R"({"avatarDatas":[]})"}})
        .ToJson();
}

}  // namespace cloudtest
