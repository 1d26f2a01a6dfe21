// The replay tools as authored: the cheat menu's replay section, the panel's record, upload and download
// controls, the replay cheats and the draggable panel.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/NativeDialogs.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "qa/replay/InputRecorder.h"
#include "qa/replay/ReplayScript.h"
#include "qa/replay/ReplayViews.h"
#include "qa/replay/VirtualTouch.h"
#include "services/web/HttpRequestCore.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework::ReplayInputsSystem;
using device::NativeDialogs;
using net::LoopbackServer;

namespace {

// Uploads go to this path by POST, and a macro is fetched from it by GET with its number added, as
// in "/12", so one constant serves both handlers.
constexpr const char* kMacros = "/api/v2/cheats/game/macros";

// The replay tools as the game scene holds them, and the web request core.
const char* kToolsScene = R"({"type":"Scene","objects":[
  {"name":"QAReplay","rectTransform":{},"components":[{"type":"Canvas","sortingOrder":1001},{"type":"GraphicRaycaster"},
     {"type":"ReadReplayInputs"},{"type":"WriteReplayInputs"},{"type":"SaveReplayInputs"},{"type":"ReplaySystemView","replaySystemGO":"./Tools"}],
   "children":[{"template":"QA/ReplayTools","name":"Tools","active":false},{"template":"QA/ReplayKeyboard","name":"Keyboard"}]},
  {"name":"Web","components":[{"type":"HttpRequestCore"}]}]})";

// The service host and the data path are static settings that outlast one fixture, so the
// constructor points them at this test's server and directory and the destructor empties them
// again for the next test.
struct ReplayToolsTest : ::testing::Test {
    testkit::World world;
    testkit::TempDir dir;
    testkit::LogCapture log;
    LoopbackServer server;
    // The insertId is the number the upload dialog must show, here "The Uploaded Macro ID is: 12".
    std::string uploadReply = R"({"success":1,"code":0,"message":"ok","insertId":12})";
    // In this raw string each \n is a JSON escape, so the parsed macro has three lines. The wait
    // between the taps keeps the replay running through the extra frames of Await, so a test can
    // still find it reading.
    std::string macroReply = R"({"success":1,"message":{"idMacro":12,"name":"Walk","macro":"Tap 5 5\nWait 0.2\nTap 6 6\n"}})";

    ReplayToolsTest() {
        device::PersistentData::SetPath(dir.path());
        net::HostPolicy::SetServiceHost(server.BaseUrl());
        // The handlers read the reply strings when a request comes, so a test may change
        // uploadReply or macroReply after construction.
        server.Handle("POST", kMacros, [this](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, uploadReply, "application/json"}; });
        server.Handle("GET", std::string(kMacros) + "/12", [this](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, macroReply, "application/json"}; });
        // The screen points used below, such as {540, 1110} for the name field, hold for this
        // size, so it is set before the scene is laid out.
        Screen::SetResolution(1080, 1920);
        world.AddAsset("Scenes/ReplayToolsTest", kToolsScene);
        // An ASSERT macro returns from its function and so cannot stand in a constructor; EXPECT
        // reports a failed load instead.
        EXPECT_TRUE(SceneManager::LoadSceneNow("Scenes/ReplayToolsTest").IsValid());
        world.Step();
    }
    ~ReplayToolsTest() override {
        net::HostPolicy::SetServiceHost("");
        device::PersistentData::SetPath("");
    }
    // The number is the total since the fixture was made, not the requests still to come. A failed
    // ASSERT leaves this helper alone, and the calling test goes on.
    void Await(size_t requests) {
        ASSERT_TRUE(world.StepUntil([&] { return server.Requests().size() >= requests; })) << "no request came";
        // A request seen by the server may still be unanswered at the client, so the wait goes on
        // until no transfer is open; the two frames after it let the views act on the reply.
        world.StepUntil([] { return net::HttpClient::InFlight() == 0; });
        world.Step(2);
    }
    // Paths start at the tools' panel, and an empty path gives the panel itself. A wrong path is
    // reported here and gives null, which Click, Type and Shown dereference, so they need a path
    // that exists.
    static GameObject* Find(const std::string& path) {
        Transform* found = GameObject::Find("QAReplay")->transform()->Find("Tools/Panel" + (path.empty() ? "" : "/" + path));
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject() : nullptr;
    }
    // Invokes the button's event directly, without a touch, so it does not depend on the layout
    // and puts no tap into a running recording.
    static void Click(const std::string& path) { Find(path)->GetComponent<Button>()->onClick().Invoke(); }
    static void Type(const std::string& path, const std::string& text) { Find(path)->GetComponent<InputFieldBase>()->SetText(text); }
    // Asks for the state in the hierarchy, so a control under a hidden parent counts as hidden
    // even if its own flag is on.
    static bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
    // Raises the event that the cheat section offers, so the tools appear without the popup being
    // opened.
    void ShowTools() {
        UI::ReplayToolCheatView::OnShowReplaySystemUI().Raise(true);
        world.Step();
    }
    static bool HasToast(const std::string& text) {
        for (const auto& t : NativeDialogs::Toasts())
            if (t.text == text) return true;
        return false;
    }
};

TEST_F(ReplayToolsTest, TheCheatMenusReplaySectionShowsAndHidesTheTools) {
    GameObject* popup = Instantiate(Resources::Load<GameObjectTemplate>("Popups/CheatsPopup"), GameObject::Find("QAReplay")->transform());
    ASSERT_NE(popup, nullptr);
    world.Step();
    UI::ReplayToolCheatView* section = nullptr;
    // The argument true takes in inactive children too, which matters because the section is
    // switched on only afterwards.
    for (auto* s : popup->GetComponentsInChildren<UI::ReplayToolCheatView>(true)) section = s;
    ASSERT_NE(section, nullptr) << "the popup holds the replay section";
    EXPECT_EQ(section->name, "Replay");
    section->gameObject()->SetActive(true);
    world.Step();
    // Taken from the view's own reference, so the checks look at the very object the two buttons
    // must switch.
    GameObject* tools = GameObject::Find("QAReplay")->GetComponent<UI::ReplaySystemView>()->replaySystemGO.Get();
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->activeSelf());
    section->showReplayUI->onClick().Invoke();
    EXPECT_TRUE(tools->activeSelf());
    section->hideReplayUI->onClick().Invoke();
    EXPECT_FALSE(tools->activeSelf());
}

TEST_F(ReplayToolsTest, RecordStopNameAndUploadShowsTheNewMacrosNumber) {
    ShowTools();
    Click("SaveReplay/Upload");
    world.Step(3);
    EXPECT_TRUE(server.Requests().empty()) << "nothing recorded, nothing sent";
    EXPECT_TRUE(log.ContainsSubstring("Macro is Empty"));

    Click("RecUI/Rec");
    EXPECT_FALSE(Shown("RecUI/Rec"));
    EXPECT_TRUE(Shown("RecUI/Stop"));
    EXPECT_FALSE(Shown("MenuMacros"));
    // Recording begins after a second's delay, so 1.2 seconds must pass before the tap or it would
    // be missing from the macro.
    world.StepSeconds(1.2);
    // This tap goes through the input queue, unlike Click, because the recorder has to see a real
    // touch.
    Input::QueueTap({50, 50});
    world.Step(5);
    Click("RecUI/Stop");
    EXPECT_TRUE(Shown("RecUI/Rec"));
    EXPECT_TRUE(Shown("MenuMacros"));
    EXPECT_TRUE(Shown("SaveReplay"));
    Type("SaveReplay/UserName", "Tester");
    Type("SaveReplay/Description", "a tap");
    Click("SaveReplay/Upload");
    Await(1);
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.Param("name"), "Tester");
    EXPECT_EQ(request.Param("description"), "a tap");
    // The line breaks on both sides make the search match a whole line, so "Tap 50 501" would not
    // pass.
    EXPECT_NE(request.Param("macro").find("\nTap 50 50\n"), std::string::npos) << request.Param("macro");
    const auto dialog = NativeDialogs::OpenDialog();
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->title, "Server Message");
    EXPECT_EQ(dialog->message, "The Uploaded Macro ID is: 12");
    EXPECT_EQ(dialog->buttons, (std::vector<std::string>{"Ok"}));
    Click("SaveReplay/Cancel");
    EXPECT_FALSE(Shown("SaveReplay"));
}

TEST_F(ReplayToolsTest, ATapOnTheNameFieldOpensTheKeyboardWhoseKeysTypeIntoIt) {
    ShowTools();
    Click("RecUI/Rec");
    Click("RecUI/Stop");
    ASSERT_TRUE(Shown("SaveReplay"));
    auto* keyboard = GameObject::Find("QAReplay/Keyboard")->GetComponent<VirtualKeyBoard>();
    ASSERT_NE(keyboard, nullptr);
    // The keyboard is hidden by a scale of zero, not by switching its object off, so scale is what
    // these checks read.
    EXPECT_EQ(keyboard->transform()->localScale().x, 0) << "hidden until a field opens it";
    Input::QueueTap({540, 1110});
    world.Step(3);
    EXPECT_EQ(keyboard->InputFieldSelected.Get(), Find("SaveReplay/UserName")->GetComponent<RichInputField>());
    EXPECT_EQ(keyboard->transform()->localScale().x, 1);
    auto key = [&](const std::string& path) { keyboard->transform()->Find(path)->gameObject()->GetComponent<Button>()->onClick().Invoke(); };
    key("Alpha2/Shift");
    key("Alpha0/Key_w");
    // The second Shift brings the small letters back. The keys pressed are Shift, w, Shift, a,
    // then 7 from the number rows, which gives "Wa7"; without this press it would be "WA7".
    key("Alpha2/Shift");
    key("Alpha1/Key_a");
    key("AlphaBottom/Numbers");
    world.Step();  // the numeric keys start
    EXPECT_TRUE(keyboard->NumericLines[0]->activeSelf());
    EXPECT_FALSE(keyboard->AlphabeticLines[0]->activeSelf());
    key("Num0/Key_7");
    key("NumBottom/Enter");
    EXPECT_EQ(Find("SaveReplay/UserName")->GetComponent<InputFieldBase>()->text(), "Wa7");
    EXPECT_EQ(keyboard->transform()->localScale().x, 0);
    EXPECT_TRUE(keyboard->AlphabeticLines[0]->activeSelf()) << "the letters again next time";
}

TEST_F(ReplayToolsTest, ADownloadedMacroPlaysAtOnceAndTheControlsComeBackAfterIt) {
    ShowTools();
    // An empty text stands for any input that is no whole number: it must be refused before a
    // request is made, and the log quotes it.
    Type("MenuMacros/MacroId", "");
    Click("MenuMacros/Download");
    world.Step(3);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(log.ContainsSubstring("The macro number \"\" is not a whole number"));

    Type("MenuMacros/MacroId", "12");
    Click("MenuMacros/Download");
    Await(1);
    ReadReplayInputs* reader = ReadReplayInputs::Instance();
    EXPECT_TRUE(HasToast("The Macro 12 is Playing..."));
    EXPECT_TRUE(reader->IsReading());
    // Reads the panel's own flag, since the panel itself must be switched off, not merely lie
    // under something hidden.
    EXPECT_FALSE(Find("")->activeSelf()) << "the record view hides during the replay";
    EXPECT_FALSE(Find("RecUI")->activeSelf());
    world.StepUntil([&] { return !reader->IsReading(); });
    EXPECT_TRUE(Shown(""));
    EXPECT_TRUE(Shown("RecUI"));
    EXPECT_TRUE(Shown("TopMenu"));
}

TEST_F(ReplayToolsTest, TheReplayCheatsStartStopAndCancel) {
    const VuvodFramework::Cheats::CheatClass* cheats =
        VuvodFramework::Cheats::CheatSystemUtility::GetClassByGuid("ef1e027b-dc41-47d2-9bfa-88dc03d79d99");
    ASSERT_NE(cheats, nullptr);
    // Five is the number of public static methods in ReplaySystemCheats; the private GetMacro is
    // not counted.
    EXPECT_EQ(VuvodFramework::Cheats::CheatSystemUtility::GetAllCheatMethods(*cheats).size(), 5u);

    WriteReplayInputs* recorder = WriteReplayInputs::Instance();
    ReplaySystemCheats::StartRecordingInputs();
    world.StepSeconds(1.2);
    EXPECT_TRUE(recorder->isWriting);
    ReplaySystemCheats::StopRecordingAndUpload();
    EXPECT_TRUE(recorder->isWriting) << "it stops a replay, not a recording";
    ReplaySystemCheats::CancelRecording();
    EXPECT_FALSE(recorder->isWriting);

    ReadReplayInputs* reader = ReadReplayInputs::Instance();
    // A wait of five seconds cannot run out between these calls, so the end of the reading comes
    // from the stop.
    ReplaySystemCheats::ExecuteMacro("Wait 5\n");
    EXPECT_TRUE(reader->IsReading());
    ReplaySystemCheats::StopRecordingAndUpload();
    EXPECT_FALSE(reader->IsReading());
    EXPECT_TRUE(HasToast("Replay has ended / stopped"));

    ReplaySystemCheats::DownloadAndExecuteMacro(12);
    Await(1);
    EXPECT_TRUE(reader->IsReading());
    EXPECT_TRUE(HasToast("The Macro 12 is Playing..."));
}

TEST_F(ReplayToolsTest, ADraggedPanelStaysWholeOnTheCanvasAndItsTouchesAreNotRecorded) {
    ShowTools();
    WriteReplayInputs* recorder = WriteReplayInputs::Instance();
    // Starts recording at once, without the delay of StartRecordingInputs, so the drag below falls
    // wholly inside the recording.
    recorder->BeginRecording();
    auto* panel = dynamic_cast<RectTransform*>(Find("")->transform());
    ASSERT_NE(panel, nullptr);
    Input::QueueTouchBegin(0, {540, 960});
    // The finger goes down the diagonal through 500, 400, 300, 200, 100 and 0. With the press and
    // the release that makes eight frames of input, and the twelve stepped below leave a few for
    // the recorder to be allowed again.
    for (float x = 500; x >= 0; x -= 100) Input::QueueTouchMove(0, {x, x});
    Input::QueueTouchEnd(0, {0, 0});
    world.Step(12);
    // Following the finger to the corner would leave the panel partly off the canvas. Kept whole,
    // its position stops half a width and half a height from the edges.
    EXPECT_NEAR(panel->position().x, panel->rect().width / 2, 0.5);
    EXPECT_NEAR(panel->position().y, panel->rect().height / 2, 0.5);
    EXPECT_TRUE(recorder->IsWriteAllowed) << "the recorder takes touches again after the drag";
    const std::string macro = SaveReplayInputs::Instance()->replayAsString;
    // A drag this long would be written as a swipe and a short one as a tap, so both words must be
    // absent.
    EXPECT_EQ(macro.find("Swipe"), std::string::npos) << macro;
    EXPECT_EQ(macro.find("Tap"), std::string::npos) << macro;
}

}  // namespace
