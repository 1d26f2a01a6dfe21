// The cloud save without a game: its document, the comparison after a download, the manager with a
// provider that answers at once and one that answers later, the conflict view, and the utilities.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/device/Network.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/system/DateTime.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/SecureRandom.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/cloud/CloudData.h"
#include "services/cloud/CloudDifferenceManager.h"
#include "services/cloud/CloudManager.h"
#include "services/cloud/CloudTesting.h"
#include "services/cloud/CloudUtils.h"

using namespace platform;
using Brackenfold::CentrilizedManager::CloudDownloadStatus;
using Brackenfold::CentrilizedManager::CloudUploadStatus;
using Brackenfold::CentrilizedManager::CloudUtils;
using Brackenfold::CentrilizedManager::ICloudSave;
using Brackenfold::VuvodFramework::SaveManager;
using namespace VuvodFramework::VuvodFirebase::Cloud;

namespace {

// These ids tie the definitions below to the summary lists the fixture fills: coins and gems go
// into LocalData, the hat into CloudAvatarData. They also appear literally in the expected
// document of the first test, so a change here must be made there too.
constexpr const char* kCoins = "c10d0000-0000-4000-8000-000000000001";
constexpr const char* kGems = "c10d0000-0000-4000-8000-000000000002";
constexpr const char* kHat = "c10d0000-0000-4000-8000-000000000003";

// Builds the save definitions the fixture registers as an asset. The idType must agree with the
// C++ type a test uses for the variable: Coins is 0 and read as int, Hat is 2 and read as
// std::string, SaveDate is 4 and read as DateTime. The default value is what a variable reads as
// until it is set, so Gems gives "0" throughout.
std::string Definitions() {
    auto def = [](const char* id, const char* name, const char* coll, int type, const char* value) {
        return std::string("{\"idVariable\":\"") + id + "\",\"nameVariable\":\"" + name + "\",\"nameCollection\":\"" + coll +
               "\",\"owner\":2,\"idType\":" + std::to_string(type) + ",\"defaultValue\":\"" + value + "\"}";
    };
    return std::string("{\"type\":\"SaveController\",\"Collections\":{\"Collections\":[{\"nameCollection\":\"System\"},"
                       "{\"nameCollection\":\"Economy\"}]},\"Variables\":[") +
           def("c10d0000-0000-4000-8000-0000000000a1", "CloudID", "System", 2, "") + "," +
           def("c10d0000-0000-4000-8000-0000000000a2", "SaveDate", "System", 4, "0001-01-01 00:00:00") + "," +
           def("c10d0000-0000-4000-8000-0000000000a3", "Hash", "System", 2, "") + "," + def(kCoins, "Coins", "Economy", 0, "0") +
           "," + def(kGems, "Gems", "Economy", 0, "0") + "," + def(kHat, "Hat", "Economy", 2, "none") + "]}";
}

// Keeps the strong random source scripted for the test (GUIDs repeatable).
struct ScriptedRandom {
    // Counts on across calls, so the first 16 bytes are 00 to 0f. With the version and variant
    // bits of a random GUID set, byte 06 becomes 46 and 08 becomes 88, which gives
    // 00010203-0405-4607-8809-0a0b0c0d0e0f.
    uint8_t next = 0;
    ScriptedRandom() {
        // The source captures this object, so it must be taken out again before the object dies;
        // the destructor does that by setting an empty source.
        SecureRandom::SetSource([this](uint8_t* out, size_t count) {
            for (size_t i = 0; i < count; ++i) out[i] = next++;
        });
    }
    ~ScriptedRandom() { SecureRandom::SetSource({}); }
};

// Wires one manager, its cloud, avatar and local parts and a FakeCloud, and records each event the
// manager raises. The world is declared first and so destroyed last, after the log capture and the
// recorded lists. The component pointers are plain views of objects created through GameObject;
// the fixture does not delete them.
struct CloudSaveTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    std::shared_ptr<cloudtest::FakeCloud> provider = std::make_shared<cloudtest::FakeCloud>();
    CloudManager* manager = nullptr;
    CloudData* cloud = nullptr;
    CloudAvatarData* avatar = nullptr;
    LocalData* local = nullptr;
    std::vector<CloudUploadStatus> uploadStatuses;
    std::vector<CloudData*> conflicts;
    int cloudInfos = 0, signIns = 0;

    CloudSaveTest() {
        world.AddAsset("SaveManager/CollectionsNew", Definitions());
        // A fixed clock makes the save date predictable: 10:00 on this day is 639342216000000000
        // ticks, the date in the expected document.
        world.clock().SetUtc(DateTime(2026, 12, 30, 10, 0, 0));
        // The Apple provider id keeps whatever provider the test sets.
        Preferences::SetString(CloudManager::AuthProviderKey, "apple.com");
        manager = GameObject::Create("Manager")->AddComponent<CloudManager>();
        GameObject* parts = GameObject::Create("Parts");
        local = parts->AddComponent<LocalData>();
        // The order matters: the comparison cases give their cloud values by position, coins first
        // and gems second. A null icon is written as an instanceID of 0.
        local->localDatas = {{kCoins, "", nullptr, "COINS"}, {kGems, "", nullptr, "GEMS"}};
        cloud = parts->AddComponent<CloudData>();
        avatar = parts->AddComponent<CloudAvatarData>();
        avatar->avatarDatas = {{kHat, ""}};
        manager->SetCloudData(cloud);
        manager->SetCloudAvatarData(avatar);
        // Set after the Apple id is stored, because some calls resolve the provider from that
        // preference again. With a Google id stored, DeleteSaves would replace the FakeCloud, as a
        // later test shows.
        manager->SetAuthClass(provider);
        // The handlers only record. Tests compare the whole list of statuses, so an unexpected
        // extra event fails them as well as a missing one.
        CloudManager::OnUploadStatusChanged.Subscribe([this](CloudUploadStatus s) { uploadStatuses.push_back(s); });
        CloudManager::OnConflictResolver.Subscribe([this](CloudData* c) { conflicts.push_back(c); });
        CloudManager::OnDownloadCloudInfo.Subscribe([this] { ++cloudInfos; });
        CloudManager::OnCloudManagerSignIn.Subscribe([this] { ++signIns; });
    }

    static void Set(const char* guid, int value) { SaveManager::SetPersistentVariable<int>(guid, value); }
    static int64_t LocalTicks() { return CloudManager::SaveDate()->GetValue<DateTime>().Ticks(); }
    // Counts log lines, not occurrences: a line that holds the text twice adds one.
    size_t Count(const std::string& line) const {
        size_t n = 0;
        for (const auto& l : log.Lines()) n += l.find(line) != std::string::npos;
        return n;
    }
    static std::string OtherDevice(int64_t ticks, std::vector<std::string> values, const std::string& save = "[]") {
        return cloudtest::OtherDevice(ticks, std::move(values), save);
    }
};

TEST_F(CloudSaveTest, TheDocumentListsThePartsInRegistrationOrderWithTheirJsonAsText) {
    // Must come before the upload that creates the save's GUID, since the expected document
    // contains that GUID.
    ScriptedRandom random;
    Set(kCoins, 5);
    SaveManager::SetPersistentVariable<std::string>(kHat, "crown");
    // Sign-in is skipped here, so the account is set by hand; the upload copies it into both the
    // CloudID variable and the document's cloudID.
    manager->currentUser.uid = "account-1";
    cloud->OnEnable();  // a second enable registers nothing more
    manager->UploadLocalSave();
    EXPECT_EQ(uploadStatuses, std::vector<CloudUploadStatus>{CloudUploadStatus::UploadDenied}) << "not before a download";
    EXPECT_TRUE(provider->uploads.empty());
    // Drops the denied status so that the next check sees just the result of the second attempt.
    uploadStatuses.clear();
    manager->SetCanUpload(true);
    manager->UploadLocalSave();
    ASSERT_EQ(provider->uploads.size(), 1u);
    EXPECT_EQ(uploadStatuses, std::vector<CloudUploadStatus>{CloudUploadStatus::UploadSuccess});

    // Compact, members in declaration order, each part's document embedded as a string.
    const std::string golden =
        R"({"keyValueList":[)"
        R"({"Key":"CloudData","Value":"{\"saveManagerData\":\"[{\\\"value\\\":\\\"5\\\",\\\"IdVariable\\\":\\\"c10d0000-0000-4000-8000-000000000001\\\"},{\\\"value\\\":\\\"crown\\\",\\\"IdVariable\\\":\\\"c10d0000-0000-4000-8000-000000000003\\\"},{\\\"value\\\":\\\"account-1\\\",\\\"IdVariable\\\":\\\"c10d0000-0000-4000-8000-0000000000a1\\\"},{\\\"value\\\":\\\"2026-12-30 10:00:00.0000000\\\",\\\"IdVariable\\\":\\\"c10d0000-0000-4000-8000-0000000000a2\\\"},{\\\"value\\\":\\\"00010203-0405-4607-8809-0a0b0c0d0e0f\\\",\\\"IdVariable\\\":\\\"c10d0000-0000-4000-8000-0000000000a3\\\"}]\")"
        R"(,\"date\":\"639342216000000000\",\"saveGUID\":\"00010203-0405-4607-8809-0a0b0c0d0e0f\",\"cloudID\":\"account-1\")"
        R"(,\"cloudDatas\":[{\"itemGUID\":\"c10d0000-0000-4000-8000-000000000001\",\"value\":\"5\",\"icon\":{\"instanceID\":0},\"lexmereID\":\"COINS\"},{\"itemGUID\":\"c10d0000-0000-4000-8000-000000000002\",\"value\":\"0\",\"icon\":{\"instanceID\":0},\"lexmereID\":\"GEMS\"}]}"},)"
        R"({"Key":"CloudAvatarData","Value":"{\"avatarDatas\":[{\"itemGUID\":\"c10d0000-0000-4000-8000-000000000003\",\"value\":\"crown\"}]}"}]})";
    // Quotes inside saveManagerData carry three backslashes because that text is a string within a
    // part that is itself a string. Gems was not set, so it is missing from saveManagerData, yet
    // the summary in cloudDatas lists it with its default "0". The upload time appears twice, as
    // text in the SaveDate variable and as ticks in date.
    EXPECT_EQ(provider->uploads[0], golden);
    const std::string guid = "00010203-0405-4607-8809-0a0b0c0d0e0f";
    const std::string save = SaveManager::MakeBackup();
    // The save went up with this upload's own variables: written before it was taken.
    EXPECT_NE(save.find(guid), std::string::npos) << save;
    EXPECT_NE(save.find("account-1"), std::string::npos);
    // The Hash variable holds the same GUID as the document's saveGUID, which ties the local save
    // to its uploaded copy.
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("System", "Hash", std::string()), guid);
    EXPECT_EQ(LocalTicks(), DateTime(2026, 12, 30, 10, 0, 0).Ticks());

    // A second upload under another account keeps the lineage and the first account.
    manager->currentUser.uid = "account-2";
    world.clock().Advance(TimeSpan::FromMinutes(5));
    Set(kCoins, 8);
    manager->UploadLocalSave();
    ASSERT_EQ(provider->uploads.size(), 2u);
    // The scripted source has moved past its first 16 bytes, so a newly made GUID would differ.
    // Equality therefore shows that the existing one was kept, while the date and the coins below
    // follow the second upload.
    EXPECT_EQ(cloud->saveGUID, guid);
    EXPECT_EQ(cloud->cloudID, "account-1");
    EXPECT_EQ(cloud->date, std::to_string(DateTime(2026, 12, 30, 10, 5, 0).Ticks()));
    EXPECT_EQ(cloud->cloudDatas[0].value, "8");
}

TEST_F(CloudSaveTest, TheComparisonFollowsTheTimesAndTheSummaryValues) {
    const int64_t t = DateTime(2026, 12, 1).Ticks();
    // Sets the local side of the cases below: time t and the summary values 5 and 0, gems being at
    // its default.
    SaveManager::SetPersistentVariable<DateTime>("System", "SaveDate", DateTime(t));
    Set(kCoins, 5);
    struct Case {
        const char* name;
        int64_t cloudTicks;
        std::vector<std::string> cloudValues;
        CloudData::Comparison expected;
        const char* line;
    };
    using C = CloudData::Comparison;
    // Equal times give Local whatever the values are. With different times the values decide: if
    // they agree the result is still Local, and one difference in either direction of time gives
    // User. For example, t + 10 with 5 and 1 against the local 5 and 0 differs at the second item,
    // so the player is asked. A cloud list that is too short counts as a difference.
    const Case cases[] = {
        {"same time, other values", t, {"9", "9"}, C::Local, " == "},
        {"later, same values", t + 10, {"5", "0"}, C::Local, "date cloud mayor : "},
        {"later, one difference", t + 10, {"5", "1"}, C::User, " > "},
        {"earlier, same values", t - 10, {"5", "0"}, C::Local, "date cloud minor : "},
        {"earlier, one difference", t - 10, {"6", "0"}, C::User, " < "},
        {"cloud list shorter", t + 10, {"5"}, C::User, " > "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for the count at the end of the loop: the local time is the same in each case, so
        // without clearing, the second case would find four lines instead of two.
        log.Clear();
        cloud->date = std::to_string(c.cloudTicks);
        cloud->cloudDatas.clear();
        // Just the value is filled in. The cases with equal values still give Local although ids
        // and names are blank, so those fields take no part in the comparison.
        for (const auto& v : c.cloudValues) cloud->cloudDatas.push_back({"", v, nullptr, ""});
        EXPECT_EQ(cloud->CompareSaves(), c.expected);
        EXPECT_TRUE(log.ContainsSubstring(c.line));
        EXPECT_EQ(Count("lastSaveDateString: " + std::to_string(t)), 2u);
    }

    // No local items: nothing can differ.
    local->localDatas.clear();
    cloud->date = std::to_string(t + 10);
    EXPECT_EQ(cloud->CompareSaves(), C::Local);

    // An empty date counts as 0 ticks, which a save never uploaded also has.
    SaveManager::SetPersistentVariable<DateTime>("System", "SaveDate", DateTime::MinValue());
    log.Clear();
    cloud->date.clear();
    EXPECT_EQ(cloud->CompareSaves(), C::Local);
    EXPECT_TRUE(log.Contains("Error parsing date: ()"));
    EXPECT_TRUE(log.Contains("dateProp: 0"));
    // Trailing characters make the whole text unreadable; it is reported as an error and not taken
    // as 12.
    cloud->date = "12x";
    cloud->CompareSaves();
    EXPECT_TRUE(log.ContainsSubstring("Error parsing date: (12x)"));
}

// Both kinds of provider: the conflict closes uploads until the player chooses.
class CloudConflictTest : public CloudSaveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CloudConflictTest, AConflictRaisesTheResolverAndBlocksTheUploadUntilTheCloudIsKept) {
    // False makes the provider answer inside the call, true makes it queue the answer until
    // Answer(). Calling Answer() in both modes is harmless because the queue is empty in the
    // first.
    provider->later = GetParam();
    Set(kCoins, 5);
    SaveManager::Serialize();
    // Equals the uid the FakeCloud reports on download, which is why the manager sees the same
    // account and does not raise OnDownloadCloudInfo.
    SaveManager::SetPersistentVariable<std::string>("System", "CloudID", std::string("account-1"));
    // The cloud's save holds 100 coins.
    Set(kCoins, 100);
    SaveManager::Serialize();
    // Taken while coins is 100; the steps after it put the local save back to 5, so the two sides
    // really differ and restoring this text can be recognised by its value.
    const std::string cloudSave = SaveManager::MakeBackup();
    Set(kCoins, 5);
    SaveManager::Serialize();
    // No local SaveDate was set, so it is still the default in year 1 and the cloud's date is
    // later. Together with 100 against 5 coins this gives User, which raises the conflict.
    provider->stored = OtherDevice(DateTime(2026, 12, 29).Ticks(), {"100", "0"}, cloudSave);

    manager->DownloadDataFromCloud();
    provider->Answer();
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0], cloud);
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(cloudInfos, 0) << "the same account";
    EXPECT_FALSE(manager->CanUpload()) << (GetParam() ? "later" : "at once");
    // The downloaded part is already loaded into the CloudData while the conflict is open, so the
    // object passed to the resolver carries the cloud's values.
    EXPECT_EQ(cloud->saveGUID, "other-lineage");

    // Keeping the local save asks for an upload that is denied; the views still hear of the choice.
    int updates = 0;
    CloudDifferenceManager::OnUpdateSave.Subscribe([&] { ++updates; });
    auto* view = GameObject::Create("Conflict")->AddComponent<CloudDifferenceManager>();
    view->KeepLocalSave();
    EXPECT_EQ(uploadStatuses, std::vector<CloudUploadStatus>{CloudUploadStatus::UploadDenied});
    EXPECT_TRUE(provider->uploads.empty());
    EXPECT_EQ(updates, 1);

    // A second check without a resume or a logout changes nothing.
    manager->CheckSave();
    EXPECT_TRUE(log.ContainsSubstring("Save: Equal"));
    EXPECT_EQ(conflicts.size(), 1u);

    // Keeping the cloud save restores it and opens uploads.
    view->gameObject()->SetActive(true);
    // Restores the save text that came with the document, which brings coins back as 100, and
    // refreshes the local summary list from it. Both are checked, since later comparisons and the
    // screens read the list and not the save.
    view->KeepCloudSave();
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, 0), 100);
    EXPECT_EQ(local->localDatas[0].value, "100");
    EXPECT_TRUE(manager->CanUpload());
    EXPECT_EQ(updates, 2);
    manager->UploadLocalSave();
    // Required when the provider answers later: the FakeCloud records the document at once, but
    // UploadSuccess arrives only with the answer.
    provider->Answer();
    EXPECT_EQ(provider->uploads.size(), 1u);
    EXPECT_EQ(uploadStatuses.back(), CloudUploadStatus::UploadSuccess);
}

INSTANTIATE_TEST_SUITE_P(Providers, CloudConflictTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AnswersLater" : "AnswersAtOnce"; });

TEST_F(CloudSaveTest, AnotherAccountIsReportedAndAMatchingDownloadAllowsUploads) {
    Set(kCoins, 5);
    // The cloud date is later than the unset local one, but 5 and 0 equal the local summary
    // values. The result is Local, so there is no conflict and uploads open.
    provider->stored = OtherDevice(DateTime(2026, 12, 29).Ticks(), {"5", "0"});
    manager->DownloadDataFromCloud();
    EXPECT_EQ(cloudInfos, 1) << "no stored CloudID counts as another account";
    EXPECT_TRUE(manager->areDifferentAccounts);
    EXPECT_TRUE(conflicts.empty());
    EXPECT_TRUE(manager->CanUpload());
    EXPECT_TRUE(log.ContainsSubstring("CloudManager, Data match. CAN UPLOAD"));
    // Resuming the application allows a new check.
    manager->OnApplicationPause(false);
    EXPECT_FALSE(manager->SaveChecked());

    // Sign-out clears the copy and the accounts flag.
    cloud->OnSignOut();
    EXPECT_FALSE(manager->areDifferentAccounts);
    EXPECT_TRUE(cloud->date.empty());
    EXPECT_TRUE(cloud->cloudDatas.empty());
}

TEST_F(CloudSaveTest, DownloadsThatFailOrDoNotReadChangeNothing) {
    // The FakeCloud still fills currentUser before it reports this status; the manager must go by
    // the status, so no sign-in event follows.
    provider->downloadStatus = CloudDownloadStatus::DownloadNoData;
    std::vector<CloudDownloadStatus> statuses;
    CloudManager::OnDownloadStatusChanged.Subscribe([&](CloudDownloadStatus s) { statuses.push_back(s); });
    manager->DownloadDataFromCloud();
    EXPECT_EQ(statuses, std::vector<CloudDownloadStatus>{CloudDownloadStatus::DownloadNoData});
    EXPECT_EQ(signIns, 0);

    provider->downloadStatus = CloudDownloadStatus::DownloadSuccess;
    provider->stored = "not a document";
    // A marker value: if reading the broken document touched the part at all, 42 would be gone
    // afterwards.
    cloud->date = "42";
    manager->DownloadDataFromCloud();
    EXPECT_TRUE(log.ContainsSubstring("The downloaded cloud document could not be read"));
    EXPECT_EQ(cloud->date, "42");
    EXPECT_EQ(signIns, 0);

    // A document without the avatar's entry reads the save part and says so.
    provider->stored = CloudDictionary(std::vector<std::pair<std::string, std::string>>{{"CloudData", R"({"date":"7"})"}}).ToJson();
    manager->DownloadDataFromCloud();
    EXPECT_EQ(cloud->date, "7");
    EXPECT_TRUE(log.ContainsSubstring("The cloud document has no \"CloudAvatarData\""));
    EXPECT_EQ(signIns, 1);
}

TEST_F(CloudSaveTest, APartThatDoesNotReadKeepsUploadsClosedAndIsReported) {
    Set(kCoins, 5);
    cloud->date = "42";
    // The save part is no object this build reads; the rest would match and open uploads.
    provider->stored = CloudDictionary(std::vector<std::pair<std::string, std::string>>{
                                           {"CloudData", "[\"a newer form\"]"}, {"CloudAvatarData", R"({"avatarDatas":[]})"}})
                           .ToJson();
    manager->DownloadDataFromCloud();
    EXPECT_EQ(cloud->date, "42") << "the part keeps its values";
    EXPECT_FALSE(manager->CanUpload());
    EXPECT_TRUE(log.ContainsSubstring("The cloud save's part \"CloudData\" could not be read by this build: uploads stay closed"));
    EXPECT_FALSE(log.ContainsSubstring("CAN UPLOAD"));
    // This status comes from the download itself; WriteData is called later and must also leave
    // the provider untouched.
    EXPECT_EQ(uploadStatuses, std::vector<CloudUploadStatus>{CloudUploadStatus::UploadDenied});
    EXPECT_EQ(signIns, 0);
    manager->WriteData();
    EXPECT_TRUE(provider->uploads.empty()) << "the cloud save this build could not read is not overwritten";
}

TEST_F(CloudSaveTest, EachEnableFollowsSaveDateOnceMoreAndDeleteNeedsAResolvedProvider) {
    manager->gameObject()->SetActive(false);
    manager->gameObject()->SetActive(true);
    // Clears what the toggling logged, so the count covers the one change below: two lines, one
    // for the enable at creation and one for the second enable.
    log.Clear();
    SaveManager::SetPersistentVariable<DateTime>("System", "SaveDate", DateTime(2026, 1, 1));
    EXPECT_EQ(Count("*** +++ SaveDate has changed +++ ***"), 2u);

    // The first delete of a run tests the provider before resolving it.
    auto* fresh = GameObject::Create("Fresh")->AddComponent<CloudManager>();
    Preferences::SetString(CloudManager::AuthProviderKey, "google.com");
    bool called = false, failed = false;
    fresh->DeleteSaves([&] { called = true; }, [&] { failed = true; });
    EXPECT_TRUE(log.Contains("AuthClass is null, cannot delete saves"));
    EXPECT_FALSE(called);
    EXPECT_TRUE(failed) << "the caller hears that nothing was deleted";
    // The provider in use takes the delete.
    manager->DeleteSaves([&] { called = true; });
    EXPECT_EQ(provider->deletes, 0) << "the stored Google id replaced the test's provider";
    Preferences::SetString(CloudManager::AuthProviderKey, "nobody");
    // Without an argument the provider is chosen from the stored id; an unknown id is reported in
    // the log.
    manager->SetAuthClass();
    EXPECT_TRUE(log.ContainsSubstring("nobody is not a valid AuthProvider"));

    // A minor's manager hides itself.
    Preferences::SetInt("PlayerAge", 12);
    EXPECT_FALSE(GameObject::Create("Minor")->AddComponent<CloudManager>()->gameObject()->activeSelf());

    Preferences::SetString("CloudDeviceId", "abc");
    // Opened on purpose, so that the closed state checked below is the work of AfterUserRemoved.
    manager->SetCanUpload(true);
    manager->AfterUserRemoved();
    EXPECT_FALSE(Preferences::HasKey("CloudDeviceId"));
    EXPECT_FALSE(manager->CanUpload());
}

TEST_F(CloudSaveTest, WithoutAProviderNothingIsSentAndResetKeepsThePrivacyAnswers) {
    manager->SetAuthClass(nullptr);
    // With uploads open, the missing provider is the one thing left that stops the upload. It ends
    // with a log line and no status, not even UploadDenied.
    manager->SetCanUpload(true);
    manager->UploadLocalSave();
    manager->DownloadDataFromCloud();
    EXPECT_TRUE(log.ContainsSubstring("No cloud provider is set: the upload was not started."));
    EXPECT_TRUE(log.ContainsSubstring("No cloud provider is set: the download was not started."));
    EXPECT_TRUE(uploadStatuses.empty());

    // Offline, the write waits.
    device::Network::SetReachability(device::NetworkReachability::NotReachable);
    manager->WriteData();
    EXPECT_TRUE(log.ContainsSubstring(" - CanUpload: True, CloudUtils.InternetAvailable(): False"));
    // Reachability is set through a static call, so it is put back before the reset is tested.
    device::Network::Reset();

    Preferences::SetInt("PlayerAge", 12);
    Preferences::SetInt("HasShownGDPR", 1);
    Preferences::SetString("MUSIC", "0.5");
    Set(kCoins, 9);
    SaveManager::Serialize();
    cloud->ResetData();
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), 12);
    EXPECT_EQ(Preferences::GetInt("HasShownGDPR"), 1);
    EXPECT_FALSE(Preferences::HasKey("MUSIC"));
    // The fallback is -1, so reading 0 shows that the value comes from the variable's definition
    // and not from the caller's fallback.
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, -1), 0);
    EXPECT_EQ(local->localDatas[0].value, "0");
}

TEST(CloudUtilsTest, MailNoncesAndDigests) {
    testkit::World world;
    struct Case {
        const char* text;
        bool valid;
    };
    // The platform parser's table: only a bare address, as written, passes.
    for (const Case& c : {Case{"a@b.c", true}, {"\"a b\"@c.d", true}, {"first.last+tag@sub.example.com", true},
                          {"user@[192.168.0.1]", true}, {"Bob <a@b.c>", false}, {"\"Bob B\" <a@b.c>", false},
                          {" a@b.c", false}, {"a@b.c ", false}, {"a@@b", false}, {"ab.c", false}, {"", false},
                          {"a@b.c\r\n", false}})
        EXPECT_EQ(CloudUtils::IsValidEmail(c.text), c.valid) << c.text;

    EXPECT_EQ(CloudUtils::GenerateRandomString(1).size(), 1u);
    const std::string nonce = CloudUtils::GenerateRandomString(43);
    EXPECT_EQ(nonce.size(), 43u);
    EXPECT_EQ(nonce.find('W'), std::string::npos);
    for (char ch : nonce) EXPECT_NE(CloudUtils::NonceAlphabet.find(ch), std::string_view::npos);
    // Bytes of 64 and above are skipped; the rest index the alphabet.
    int n = 0;
    // GenerateRandomString asks for one byte at a time, so n counts on across calls. The bytes run
    // 32, 200, 33, 200, 34: each 200 lies outside the 64 characters and is skipped. Index 32 is X
    // because the ten digits and the 22 letters A to V come before it, so the result is XYZ.
    SecureRandom::SetSource([&n](uint8_t* out, size_t count) {
        for (size_t i = 0; i < count; ++i, ++n) out[i] = static_cast<uint8_t>(n % 2 ? 200 : 32 + n / 2);
    });
    EXPECT_EQ(CloudUtils::GenerateRandomString(3), "XYZ");
    // The source refers to the local n, so it is removed as soon as it has served.
    SecureRandom::SetSource({});
    for (int bad : {0, -3}) {
        try {
            CloudUtils::GenerateRandomString(bad);
            // Reached when nothing was thrown. An exception of another type is not caught here and
            // fails the test as well.
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Expected nonce to have positive length");
        }
    }

    // Empty input is hashed like any other text and is not refused.
    EXPECT_EQ(CloudUtils::GenerateSHA256NonceFromRawNonce(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(CloudUtils::GenerateSHA256NonceFromRawNonce("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    // A remembered Google sign-in counts only for a player who is not a minor.
    testkit::LogCapture log;
    EXPECT_FALSE(CloudUtils::IsUserAlreadyLogged());
    Preferences::SetInt(CloudUtils::LoggedWithGoogleKey, 1);
    // Being a minor outweighs the remembered sign-in: the key stays stored, the answer is false
    // and nothing is logged. With the age at 30 the same key counts again.
    Preferences::SetInt("PlayerAge", 12);
    EXPECT_FALSE(CloudUtils::IsUserAlreadyLogged());
    EXPECT_FALSE(log.ContainsSubstring("User is Logged"));
    EXPECT_FALSE(CloudUtils::IsUserAdult());
    Preferences::SetInt("PlayerAge", 30);
    EXPECT_TRUE(CloudUtils::IsUserAlreadyLogged());
    EXPECT_TRUE(log.ContainsSubstring("User is Logged"));
}

}  // namespace
