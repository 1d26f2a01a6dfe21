// The framework's cheats and the test cheats: their declarations, the keys and addresses they send to the
// remote-cheats server, the privacy popups and the touch overlay.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeDialogs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "qa/cheats/MirelframeworkCheats.h"
#include "qa/cheats/TestCheatsDefinition.h"
#include "qa/menu/PointerInput.h"
#include "services/analytics/CCPA.h"
#include "services/web/HttpRequestCore.h"

using namespace platform;
using platform::device::NativeDialogs;
using platform::net::LoopbackServer;
using namespace VuvodFramework::Cheats;

namespace {

// Compared with == in the listing loop below, so its letter case has to match what MethodGUID()
// returns. The overlay test puts the same id in a record to invoke the cheat.
constexpr const char* kShowPointers = "4EC3BB66-D2A3-46C4-B4E5-90176608AC5F";

// The listing is read before a World is made, so every declaration checked here has to be in place
// from static registration alone.
TEST(FrameworkCheatsDeclarationTest, TheFrameworkHolderComesBeforeTheTestAndReplayHoldersWithItsCheatsInOrder) {
    std::vector<std::string> classes;
    for (const CheatClass* c : CheatSystemUtility::GetAllCheatClasses()) classes.push_back(c->name);
    const auto framework = std::find(classes.begin(), classes.end(), "MirelframeworkCheats");
    ASSERT_NE(framework, classes.end());
    // The distance counts the framework holder itself, so 3 means that two more entries follow it.
    // Without this check the reads at +1 and +2 could run past the end.
    ASSERT_GE(classes.end() - framework, 3);
    EXPECT_EQ(*(framework + 1), "TestCheatsDefinition");
    EXPECT_EQ(*(framework + 2), "ReplaySystemCheats") << "the replay tools' holder comes third";

    std::vector<std::string> framed, tests;
    for (const CheatMethodInfo& info : CheatMethodInvoker::GetAllCheatMethods()) {
        if (info.ClassName() == "MirelframeworkCheats") {
            framed.push_back(info.MethodName());
            EXPECT_TRUE(info.IsInternal()) << info.MethodName();
        }
        if (info.ClassName() == "TestCheatsDefinition") {
            tests.push_back(info.MethodName());
            EXPECT_FALSE(info.IsInternal()) << info.MethodName();
        }
        // The cheat is found by its id rather than its name. The overlay test depends on this
        // signature, because it passes one System.Boolean as text.
        if (info.MethodGUID() == kShowPointers) {
            ASSERT_EQ(info.Parameters().size(), 1u);
            EXPECT_EQ(info.Parameters()[0].Name(), "withCross");
            EXPECT_EQ(info.Parameters()[0].InternalType(), "System.Boolean");
        }
    }
    // Both lists are compared whole, so adding, removing or reordering a cheat in either holder
    // has to be repeated here. The helpers of the framework holder, such as QuitApp, must not turn
    // up.
    EXPECT_EQ(framed, (std::vector<std::string>{"OpenCheatsPopup", "RunCheat", "SubscribeUser", "VerifyUser", "DownloadSnapshot", "ShowPointers",
                                                "OpenCCPAPopup", "OpenGDPRPopup", "OpenIronsourceTestSuite"}));
    EXPECT_EQ(tests, (std::vector<std::string>{"DoSomethingA", "DoSomethingB", "DoSomethingWithParametersA"}));

    testkit::World world;
    testkit::LogCapture log;
    // The method id is given in lower case while the holder registers it in upper case, so the
    // expected log line also shows that ids match whatever their case. The two arguments fill the
    // int and the string parameter in that order.
    CheatMethodInvoker::Invoke(CheatMethodInvokeInfo(Tests::TestCheatsDefinition::ClassGuid, "224a15e3-1b11-46d4-a023-470acc06a238",
                                                     {130, std::string("Hola prro")}));
    EXPECT_TRUE(log.Contains("AAA with parameters int: 130, string: Hola prro"));
}

// Sends the cheats' web requests to a loopback server, so a test can read what was sent. The world
// is declared first because the constructor creates a game object in it.
struct FrameworkCheatsTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    LoopbackServer server;
    FrameworkCheatsTest() {
        net::HostPolicy::SetServiceHost(server.BaseUrl());
        device::DeviceInfo::SetUniqueIdentifier("device-1");
        GameObject::Create("Web")->AddComponent<Brackenfold::Http::HttpRequestCore>();
        // Both POST routes give the same success reply, since the tests look at the requests and
        // not at how the answer is used.
        for (const char* path : {"/api/v2/cheats/game/verifyDevice", "/api/v2/cheats/game/devices"})
            server.Handle("POST", path, [](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, R"({"success":1,"message":"ok"})"}; });
    }
    // The host is set through a static call and would outlive the fixture. This body runs before
    // the members are destroyed, so the address is replaced while the server still exists.
    ~FrameworkCheatsTest() override { net::HostPolicy::SetServiceHost(""); }
    // Waits until the server has had `count` requests in total since the test began, not `count`
    // more: a second request is awaited with 2. It then lets open requests finish and steps two
    // more frames. A failed ASSERT leaves only this helper, and the test itself goes on.
    void Await(size_t count) {
        ASSERT_TRUE(world.StepUntil([&] { return server.Requests().size() >= count; })) << "no request came";
        world.StepUntil([] { return net::HttpClient::InFlight() == 0; });
        world.Step(2);
    }
    // Gives an empty string when there is no toast, so a missing message fails the comparison
    // instead of reading the back of an empty list.
    std::string LastToast() const {
        const auto toasts = NativeDialogs::Toasts();
        return toasts.empty() ? std::string() : toasts.back().text;
    }
};

TEST_F(FrameworkCheatsTest, OnlySixCharacterIntegerKeysAreSent) {
    MirelframeworkCheats::VerifyUser("012345");
    Await(1);
    EXPECT_EQ(server.Requests().at(0).Param("key"), "012345") << "sent with its zero";
    // One key too short, one too long, one of the right length that is no integer, and the empty
    // key. Each must be refused by both cheats, with the cheat's own name in front of the message.
    for (const char* key : {"12345", "1234567", "12a456", ""}) {
        SCOPED_TRACE(key);
        MirelframeworkCheats::VerifyUser(key);
        EXPECT_EQ(LastToast(), std::string("VerifyUser - Invalid key: ") + key);
        EXPECT_TRUE(log.Contains(std::string("VerifyUser - Invalid key: ") + key));
        MirelframeworkCheats::DownloadSnapshot(key);
        EXPECT_EQ(LastToast(), std::string("DownloadSnapshot - Invalid key: ") + key);
    }
    // Gives a request sent by mistake time to arrive. The one counted is the VerifyUser call at
    // the top.
    world.Step(5);
    EXPECT_EQ(server.Requests().size(), 1u) << "nothing sent for a refused key";

    // A good key downloads the snapshot of that number.
    MirelframeworkCheats::DownloadSnapshot("000007");
    Await(2);
    ASSERT_EQ(server.Requests().size(), 2u);
    // The path holds the number and not the text, so "000007" becomes 7, whereas VerifyUser sends
    // its key with the leading zero kept.
    EXPECT_EQ(server.Requests().at(1).path, "/api/v2/cheats/game/snapshots/7");
}

TEST_F(FrameworkCheatsTest, ABareUserNameIsRegisteredWithTheQaMailDomain) {
    MirelframeworkCheats::SubscribeUser("TesterBob");
    Await(1);
    // The typed name is lower-cased before the domain is added: "TesterBob" becomes "testerbob@"
    // and the domain.
    EXPECT_EQ(server.Requests().at(0).Param("mailAddress"), "testerbob@bracken.games");
    MirelframeworkCheats::SubscribeUser("Bob@Example.COM");
    Await(2);
    // A name that already has an "@" keeps its own domain and is only lower-cased.
    EXPECT_EQ(server.Requests().at(1).Param("mailAddress"), "bob@example.com");
    // The refusal comes within the call itself, so nothing is awaited. The messages repeat the
    // address as it was typed.
    MirelframeworkCheats::SubscribeUser("bob@@x");
    EXPECT_EQ(LastToast(), "SubscribeMe: Not subscribed (Invalid email address: bob@@x)");
    EXPECT_TRUE(log.Contains("\xC3\xB1RegisterOwl - Invalid email address: bob@@x"));
}

TEST_F(FrameworkCheatsTest, RunCheatRedeemsTheCodeAndParameterAsGiven) {
    // The 404 reply carries no payload to run, which leaves the request as the only thing under
    // test.
    server.Handle("GET", "/api/v2/cheats/game/redeem/MyCode", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{404, ""}; });
    MirelframeworkCheats::RunCheat("MyCode", " a, b ");
    Await(1);
    EXPECT_EQ(server.Requests().at(0).path, "/api/v2/cheats/game/redeem/MyCode");
    // The spaces at both ends and after the comma must arrive unchanged.
    EXPECT_EQ(server.Requests().at(0).Param("params"), " a, b ");
}

TEST_F(FrameworkCheatsTest, TheGdprPopupsFirstButtonOptsOutAndClosesTheGameTheSecondClearsIt) {
    MirelframeworkCheats::OpenGDPRPopup();
    ASSERT_TRUE(NativeDialogs::OpenDialog());
    EXPECT_EQ(NativeDialogs::OpenDialog()->title, "Your privacy");
    EXPECT_EQ(NativeDialogs::OpenDialog()->buttons, (std::vector<std::string>{"Opt out", "Go back"}));
    ASSERT_TRUE(NativeDialogs::PressOpen(0));
    // The opt-out is the negation of tracking, so switching tracking off makes this true.
    EXPECT_TRUE(CCPA::isGDPR());
    ASSERT_TRUE(NativeDialogs::OpenDialog()) << "the closing dialog";
    EXPECT_EQ(NativeDialogs::OpenDialog()->buttons.size(), 1u);
    // Opting out alone does not quit; the request comes only when the closing dialog's single
    // button is pressed.
    EXPECT_FALSE(Engine::Get().QuitRequested());
    ASSERT_TRUE(NativeDialogs::PressOpen(0));
    EXPECT_TRUE(Engine::Get().QuitRequested());

    MirelframeworkCheats::OpenGDPRPopup();
    // Counted with the popup already open, so a closing dialog shown after the press would raise
    // the number.
    const size_t dialogs = NativeDialogs::Dialogs().size();
    ASSERT_TRUE(NativeDialogs::PressOpen(1));
    EXPECT_FALSE(CCPA::isGDPR());
    EXPECT_EQ(NativeDialogs::Dialogs().size(), dialogs) << "no closing dialog";

    MirelframeworkCheats::OpenCCPAPopup();
    ASSERT_TRUE(NativeDialogs::PressOpen(0));
    EXPECT_TRUE(CCPA::isCCPA());
}

// Runs the cheat through a record of ids and text values instead of calling ShowPointers, so the
// reading of the parameter is covered too. The game scene supplies the PointerInput instance.
TEST(FrameworkCheatsOverlayTest, ShowPointersTwiceGivesBackTheEarlierVisibility) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    ASSERT_TRUE(PointerInput::Instance);
    // The two spellings differ in case on purpose: "True" has to read as true and "false" as
    // false.
    for (const char* cross : {"True", "false"}) {
        SCOPED_TRACE(cross);
        // Read anew in each round, so the test holds whether the overlay starts shown or hidden.
        const bool before = PointerInput::Shown();
        CheatMethodInvokeInfo record;
        record.classGUID = MirelframeworkCheats::ClassGuid;
        record.methodGUID = kShowPointers;
        record.parameters.push_back({"System.Boolean", cross});
        CheatMethodInvoker::Invoke(record);
        EXPECT_NE(PointerInput::Shown(), before);
        EXPECT_EQ(PointerInput::Instance->OnlyPointers, std::string(cross) == "True");
        CheatMethodInvoker::Invoke(record);
        EXPECT_EQ(PointerInput::Shown(), before);
    }
}

}  // namespace
