/*
 * Exercises the device services through their public calls: hashing, random bytes, the data
 * folder, device facts, notifications, dialogs, sharing, links, clipboard and reachability. Most
 * of these keep process-wide state, so a test that touches them creates a World first to start
 * from the defaults. The usual path is to script or request something, let the test play the
 * player or the passing of time, and then read back what was recorded. Time moves only when a test
 * advances the world's clock.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/Clipboard.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Links.h"
#include "platform/device/NativeDialogs.h"
#include "platform/device/Network.h"
#include "platform/device/Notifications.h"
#include "platform/device/PersistentData.h"
#include "platform/system/SecureRandom.h"
#include "platform/device/Sha256.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/Preferences.h"
#include "platform/input/Screen.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace platform::device;

TEST(Sha256, KnownDigests) {
    struct Case {
        std::string input;
        const char* hex;
    };
    // The lengths matter: an empty message, 3 bytes that fit one block with their padding, 56
    // bytes that do not (56 + 1 marker byte + 8 length bytes = 65, over the block's 64), and a
    // million bytes across many blocks.
    for (const Case& c : std::vector<Case>{
             {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
             {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
             {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
         })
        EXPECT_EQ(Sha256::HexOf(c.input), c.hex) << c.input.size();
    Sha256 split;  // fed in pieces across block boundaries
    std::string text(130, 'x');
    // The first 63 bytes leave a 64-byte block one short. The other 67 complete it, fill a second
    // block and leave 2 bytes for Finish to pad.
    split.Update(std::string_view(text).substr(0, 63));
    split.Update(std::string_view(text).substr(63));
    EXPECT_EQ(Sha256::ToHex(split.Finish()), Sha256::HexOf(text));
}

TEST(SecureRandom, DrawsFromTheSystemOrAScriptedSource) {
    testkit::World world;
    auto a = SecureRandom::Bytes(32), b = SecureRandom::Bytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two random 32-byte draws match with odds of 1 in 2^256, so this does not fail by chance.
    EXPECT_NE(a, b);
    uint8_t next = 0;
    // A source receives a buffer and its length and has to fill all of it. Counting up from 0
    // shows that the bytes arrive unchanged and in order.
    SecureRandom::SetSource([&](uint8_t* out, size_t n) {
        for (size_t i = 0; i < n; ++i) out[i] = next++;
    });
    EXPECT_EQ(SecureRandom::Bytes(3), (std::vector<uint8_t>{0, 1, 2}));
}

TEST(PersistentData, DefaultsToThePreferencesFolderAndKeepsFilesInside) {
    testkit::World world;
    testkit::TempDir dir;
    // With no path set, the data folder follows the preference store: the folder that holds the
    // store's file, or a folder named nookhaven-data when the store is in memory.
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(dir.File("preferences.json")));
    EXPECT_EQ(PersistentData::Path(), dir.path());
    Preferences::SetStore(std::make_shared<MemoryPreferenceStore>());
    EXPECT_EQ(std::filesystem::path(PersistentData::Path()).filename(), "nookhaven-data");

    // An explicit path takes over from the store. Relative names now resolve under it, and writing
    // or copying a file creates the parent folders it lacks.
    PersistentData::SetPath(dir.path());
    EXPECT_TRUE(PersistentData::WriteText("crosspromo/app1/a.png", "bytes"));
    EXPECT_EQ(PersistentData::ReadText("crosspromo/app1/a.png"), "bytes");
    // FileExists takes the path built from the folder as well as relative names, and
    // ListDirectories returns its entries with the folder in front.
    EXPECT_TRUE(PersistentData::FileExists(dir.File("crosspromo/app1/a.png")));
    EXPECT_EQ(PersistentData::ListDirectories("crosspromo"), std::vector<std::string>{dir.File("crosspromo/app1")});
    EXPECT_TRUE(PersistentData::CopyFile("crosspromo/app1/a.png", "SnapShots/b.txt"));
    EXPECT_TRUE(PersistentData::DeleteDirectory("crosspromo"));
    EXPECT_FALSE(PersistentData::DirectoryExists("crosspromo"));
    EXPECT_TRUE(PersistentData::DeleteFile("SnapShots/b.txt"));
    EXPECT_TRUE(PersistentData::DeleteFile("SnapShots/none.txt"));  // nothing left either way
    // Absence is not an error when reading: a missing file gives no value and a missing folder an
    // empty list.
    EXPECT_FALSE(PersistentData::ReadText("SnapShots/b.txt"));
    EXPECT_TRUE(PersistentData::ListFiles("missing").empty());

    struct Case {
        const char* relative;
        bool inside;
    };
    // A name is judged after its dots are resolved: app/../b.png ends as b.png inside the folder,
    // while app/../../a.png climbs out of it. Absolute names are refused, and so are names that
    // come to the folder itself, such as "." and app/.. .
    for (const Case& c : std::vector<Case>{{"app/a.png", true}, {"a.png", true}, {"app/../b.png", true},
                                           {"../a.png", false}, {"app/../../a.png", false}, {"/etc/passwd", false},
                                           {"", false}, {".", false}, {"app/..", false}})
        EXPECT_EQ(PersistentData::ResolveInside("/data/crosspromo", c.relative).has_value(), c.inside) << c.relative;
    EXPECT_EQ(PersistentData::ResolveInside("/data/crosspromo", "app/./a.png"), "/data/crosspromo/app/a.png");
}

TEST(DeviceInfo, FactsDefaultSetAndResetWithTheWorld) {
    // The folder and the identifier live outside the first world's scope, so they survive it as an
    // installation survives a restart.
    testkit::TempDir dir;
    std::string id;
    {
        testkit::World world;
        // The path is set before the identifier is read, because the identifier belongs to the
        // data folder: the second world finds the same one only by pointing at the same folder.
        PersistentData::SetPath(dir.path());
        id = DeviceInfo::UniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
        EXPECT_EQ(DeviceInfo::Model(), Screen::Profile().model);
        DeviceInfo::SetModel("Pixelish 7");
        DeviceInfo::SetBatteryLevel(0.5f);
        EXPECT_EQ(DeviceInfo::Model(), "Pixelish 7");
        EXPECT_FLOAT_EQ(DeviceInfo::BatteryLevel(), 0.5f);
    }
    testkit::World world;
    // The model set in the first world is gone, since it is a scripted fact and not something
    // stored in the folder.
    EXPECT_EQ(DeviceInfo::Model(), Screen::Profile().model);
    PersistentData::SetPath(dir.path());
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);  // kept by the installation
    DeviceInfo::SetUniqueIdentifier("ab-cd");
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "ab-cd");
}

TEST(Notifications, ScheduleDeliverRepeatCancelAndPermission) {
    testkit::World world;
    Notifications::RegisterChannel({"game_channel0", "Default Game Channel", "Game Notifications"});
    EXPECT_EQ(Notifications::Channels().size(), 1u);
    DateTime now = DeviceClock::Now();
    LocalNotification once;
    once.title = "Tips";
    once.fireTime = now + TimeSpan::FromSeconds(30);
    LocalNotification daily = once;
    daily.title = "Daily";
    daily.repeatInterval = TimeSpan::FromDays(1);
    int a = Notifications::Schedule(once);
    int b = Notifications::Schedule(daily);
    std::vector<std::string> delivered;
    // Subscribing has to come after the World is created, because its device reset clears the
    // subscribers.
    Notifications::Delivered().Subscribe([&](const ScheduledNotification& s) { delivered.push_back(s.notification.title); });
    EXPECT_EQ(Notifications::DeliverDue(), 0u);
    // 31 seconds is one past the fire time of both, and they are delivered in the order they were
    // scheduled.
    world.clock().Advance(TimeSpan::FromSeconds(31));
    EXPECT_EQ(Notifications::DeliverDue(), 2u);
    EXPECT_EQ(delivered, (std::vector<std::string>{"Tips", "Daily"}));
    ASSERT_EQ(Notifications::Scheduled().size(), 1u);  // the daily one again, a day later
    EXPECT_EQ(Notifications::Scheduled()[0].id, b);
    // The next time counts from the planned moment, not from the delivery one second later, so a
    // daily notification does not drift.
    EXPECT_EQ(Notifications::Scheduled()[0].notification.fireTime, once.fireTime + TimeSpan::FromDays(1));
    int opened = 0;
    Notifications::Opened().Subscribe([&](const ScheduledNotification& s) { opened = s.id; });
    // The one-time notification has left the schedule, but it can be opened because delivery put
    // it in the displayed list.
    EXPECT_TRUE(Notifications::SimulateOpened(a));
    EXPECT_EQ(opened, a);
    Notifications::CancelAll();
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_TRUE(Notifications::Displayed().empty());

    auto request = Notifications::RequestPermission();
    // The request object is kept across the answer on purpose: its status has to change without
    // asking again.
    EXPECT_EQ(request->Status(), NotificationPermission::Pending);
    Notifications::AnswerPermission(false);
    EXPECT_EQ(request->Status(), NotificationPermission::Denied);
}

TEST(NativeFacilities, DialogsToastsShareLinksClipboardAndNetwork) {
    testkit::World world;
    std::vector<std::string> pressed;
    int id = NativeDialogs::ShowTwoButtons("Are you a resident of California?", "...", "Opt Out", "Return to Settings",
                                           [&] { pressed.push_back("opt out"); }, [&] { pressed.push_back("return"); });
    NativeDialogs::ShowToast("Verified", ToastLength::Long);
    ASSERT_TRUE(NativeDialogs::OpenDialog());
    EXPECT_EQ(NativeDialogs::OpenDialog()->buttons[1], "Return to Settings");
    // The two buttons are 0 and 1, so 2 is refused. A refused press leaves the dialog open, which
    // the next line depends on.
    EXPECT_FALSE(NativeDialogs::Press(id, 2));
    EXPECT_TRUE(NativeDialogs::Press(id, 0));
    EXPECT_FALSE(NativeDialogs::Press(id, 1));  // closed by the first press
    EXPECT_EQ(pressed, std::vector<std::string>{"opt out"});
    // The newest open dialog is asked for, and the only one shown is closed, so there is none.
    EXPECT_FALSE(NativeDialogs::OpenDialog());
    ASSERT_EQ(NativeDialogs::Toasts().size(), 1u);
    EXPECT_EQ(NativeDialogs::Toasts()[0].length, ToastLength::Long);

    std::optional<ShareResult> result;
    ShareSheet::Share(ShareRequest{"", "Look!", {{"Image.png", {1, 2, 3}}}, ""}, [&](const ShareResult& r) { result = r; });
    EXPECT_TRUE(ShareSheet::IsOpen());
    EXPECT_TRUE(ShareSheet::Complete(ShareResult{ShareResultKind::Shared, "mail"}));
    EXPECT_EQ(result->target, "mail");
    // The first Complete closed the sheet, so a second has nothing to answer. The request itself
    // stays in the record.
    EXPECT_FALSE(ShareSheet::Complete({}));
    EXPECT_EQ(ShareSheet::Requests()[0].files[0].name, "Image.png");

    Links::Open("mailto:help@example.com?subject=Hi%20there");
    // The link is kept as given, with its percent escapes untouched.
    EXPECT_EQ(Links::LastOpened(), "mailto:help@example.com?subject=Hi%20there");
    Clipboard::SetText("copied");
    EXPECT_EQ(Clipboard::Text(), "copied");
    Network::SetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(Network::IsReachable());
}
