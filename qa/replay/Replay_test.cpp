// The replay tools: the virtual fingers and keyboard, the macro player, the recorder, and the views and
// cheats that drive them.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "platform/device/NativeDialogs.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"
#include "platform/system/NumberFormat.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/render2d/Camera.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "qa/replay/InputRecorder.h"
#include "qa/replay/ReplayScript.h"
#include "qa/replay/ReplayViews.h"
#include "qa/replay/VirtualTouch.h"
#include "services/web/HttpRequestCore.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework::ReplayInputsSystem;
using device::NativeDialogs;

namespace {

// Records the pointer events a UI object receives, in order.
class ReplayTestProbe : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Grows over the whole life of the object; a test that wants just the later events clears it
    // first.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
};
// Registration lets scene data create the class by its name, as the "type":"ReplayTestProbe" entry
// on the button does.
NH_REGISTER_COMPONENT(ReplayTestProbe);

// A 720 x 1280 screen: a button at the lower left (0..200, 0..100), a basic field above it (0..200,
// 200..300), a rich-text field beside it (400..600, 200..300) and a password field (0..200, 400..500);
// the replay tools on their own object.
const char* kScene = R"({"type":"Scene","objects":[
  {"name":"EventSystem","components":[{"type":"EventSystem"},{"type":"StandaloneInputModule"}]},
  {"name":"Main Camera","tag":"MainCamera","components":[{"type":"Camera","orthographic":true,"orthographicSize":5}]},
  {"name":"Canvas","rectTransform":{},"components":[{"type":"Canvas"},{"type":"GraphicRaycaster"}],"children":[
    {"name":"Button","rectTransform":{"anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],"anchoredPosition":[0,0],"sizeDelta":[200,100]},
     "components":[{"type":"Image"},{"type":"Button","targetGraphic":"."},{"type":"ReplayTestProbe"}]},
    {"name":"Basic","rectTransform":{"anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],"anchoredPosition":[0,200],"sizeDelta":[200,100]},
     "components":[{"type":"Image"},{"type":"InputField","targetGraphic":".","lineType":2}]},
    {"name":"Rich","rectTransform":{"anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],"anchoredPosition":[400,200],"sizeDelta":[200,100]},
     "components":[{"type":"Image"},{"type":"RichInputField","targetGraphic":"."}]},
    {"name":"Secret","rectTransform":{"anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],"anchoredPosition":[0,400],"sizeDelta":[200,100]},
     "components":[{"type":"Image"},{"type":"InputField","targetGraphic":".","contentType":7}]}]},
  {"name":"Replay","components":[{"type":"ReadReplayInputs"},{"type":"WriteReplayInputs"},{"type":"SaveReplayInputs"}]}]})";

// Each test gets its own world with the scene loaded and one frame run. The reader and recorder
// pointers belong to that scene, so a test that loads another scene must fetch them again.
struct ReplayFixture : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    ReadReplayInputs* reader = nullptr;
    WriteReplayInputs* recorder = nullptr;
    // Every touch that began, in order, as the frames saw them.
    std::vector<Vector2> began;

    ReplayFixture() {
        // Set before the scene is loaded, because the field and button areas the tests tap are
        // given for a 720 x 1280 screen.
        Screen::SetResolution(720, 1280);
        world.AddAsset("Scenes/ReplayTest", kScene);
        EXPECT_TRUE(SceneManager::LoadSceneNow("Scenes/ReplayTest").IsValid());
        world.Step();
        reader = ReadReplayInputs::Instance();
        recorder = WriteReplayInputs::Instance();
    }
    // A touch is in its Began phase for a single frame, so looking after every step notes each one
    // once. Touches that begin during a plain world.Step are not noted, so tests that compare
    // began must step through here.
    void Frame() {
        world.Step();
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) began.push_back(t.position);
    }
    // Frames until the replay has ended and its queued touches have played.
    void PlayOut(int most = 20000) {
        // Reading alone is not enough: the last line may have been read while its touches are
        // still queued, or a finger may still be down. The limit ends the loop for a macro that
        // halts; reaching it reports nothing, so callers check the reader themselves.
        for (int i = 0; i < most && (reader->IsReading() || Input::QueuedCount() > 0 || Input::touchCount() > 0); ++i) Frame();
    }
    void Play(const std::string& macro) {
        reader->StartReadingFile(macro);
        PlayOut();
    }
    // Looked up on each call, so no pointer is kept that a scene change could leave behind.
    static ReplayTestProbe* Probe() { return GameObject::Find("Canvas/Button")->GetComponent<ReplayTestProbe>(); }
    static InputField* Basic() { return GameObject::Find("Canvas/Basic")->GetComponent<InputField>(); }
    static RichInputField* Rich() { return GameObject::Find("Canvas/Rich")->GetComponent<RichInputField>(); }
    static bool HasToast(const std::string& text) {
        for (const auto& t : NativeDialogs::Toasts())
            if (t.text == text) return true;
        return false;
    }
};

// Notes its Update in the list the button's probe also writes to, to show where in the frame a click comes.
std::vector<std::string>* gFrameOrder = nullptr;
// Writes "update" into the list shared with ReplayTestClickNote, so the order of entries is the
// order within the frame. While gFrameOrder is null both stay silent.
class ReplayTestTicker : public Behaviour {
public:
    void Update() override {
        if (gFrameOrder) gFrameOrder->push_back("update");
    }
};
NH_REGISTER_COMPONENT(ReplayTestTicker);
class ReplayTestClickNote : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override {
        if (gFrameOrder) gFrameOrder->push_back("click");
    }
};
NH_REGISTER_COMPONENT(ReplayTestClickNote);

// A later scene with its own dispatcher and reader, a behaviour that updates and a button that notes its click.
const char* kLaterScene = R"({"type":"Scene","objects":[
  {"name":"EventSystem","components":[{"type":"EventSystem"},{"type":"StandaloneInputModule"}]},
  {"name":"Canvas","rectTransform":{},"components":[{"type":"Canvas"},{"type":"GraphicRaycaster"}],"children":[
    {"name":"Button","rectTransform":{"anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],"anchoredPosition":[0,0],"sizeDelta":[200,100]},
     "components":[{"type":"Image"},{"type":"ReplayTestClickNote"}]}]},
  {"name":"Ticker","components":[{"type":"ReplayTestTicker"}]},
  {"name":"Replay","components":[{"type":"ReadReplayInputs"}]}]})";

// ---- virtual touch and keyboard ----

TEST_F(ReplayFixture, TheReaderBecomesTheOnlyDispatcherAndATapClicksOnceInOrder) {
    ASSERT_NE(reader, nullptr);
    // The scene came with an EventSystem object of its own; after the first frame it is gone and
    // the reader's object dispatches, so a press is not handled by two dispatchers.
    EXPECT_EQ(GameObject::Find("EventSystem"), nullptr);
    ASSERT_NE(EventSystem::current(), nullptr);
    EXPECT_EQ(EventSystem::current()->gameObject(), reader->gameObject());
    reader->virtualTouch->TapAt(0, 50, 50, true);
    reader->virtualTouch->TapAt(0, 50, 50, false);
    // The count follows the TapAt calls at once, before a frame has run, while the button hears of
    // the tap only as PlayOut steps the frames.
    EXPECT_EQ(VirtualTouch::TouchCount(), 0);
    PlayOut();
    EXPECT_EQ(Probe()->events, (std::vector<std::string>{"down", "up", "click"}));
    // A release without a press never takes the count below zero.
    reader->virtualTouch->TapAt(1, 50, 50, false);
    // The release above has no press before it; without a floor the count would now be -1.
    EXPECT_EQ(VirtualTouch::TouchCount(), 0);
}

// A reader kept across scenes takes a later scene over as that scene's own reader would: the scene's dispatcher
// goes, and a tap's click comes after the scene's updates of its frame, as in a run without the kept reader.
TEST_F(ReplayFixture, AKeptReaderDispatchesALaterSceneWhereTheScenesOwnReaderWould) {
    std::vector<std::string> order;
    // The components write through this global into a local list, so it is set back to null before
    // the test ends.
    gFrameOrder = &order;
    world.AddAsset("Scenes/ReplayLater", kLaterScene);
    // The order of the passes matters: the first ends with the later scene's own reader in hand,
    // and the second keeps that one while the same scene is loaded again.
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept reader" : "the scene's own reader");
        // The kept reader survives the load, so the scene's own ReadReplayInputs meets one that is
        // already there, and Instance must still give the kept one.
        if (kept) Object::DontDestroyOnLoad(reader->gameObject());
        ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/ReplayLater").IsValid());
        world.Step();
        ReadReplayInputs* dispatcher = ReadReplayInputs::Instance();
        ASSERT_NE(dispatcher, nullptr);
        EXPECT_EQ(dispatcher == reader, kept);
        EXPECT_EQ(GameObject::Find("EventSystem"), nullptr);
        ASSERT_EQ(EventSystem::All().size(), 1u);
        EXPECT_EQ(EventSystem::current()->gameObject(), dispatcher->gameObject());
        dispatcher->virtualTouch->TapAt(0, 50, 50, true);
        dispatcher->virtualTouch->TapAt(0, 50, 50, false);
        // The list is emptied before each frame, so when the loop breaks it holds just the entries
        // of the frame with the click. Four frames are the most a queued tap is given.
        for (int i = 0; i < 4; ++i) {
            order.clear();
            world.Step();
            if (std::find(order.begin(), order.end(), "click") != order.end()) break;
        }
        // Update must come before the click in that frame. A dispatcher that kept its older place
        // ahead of the scene's behaviours would give "click", "update".
        EXPECT_EQ(order, (std::vector<std::string>{"update", "click"}));
        // The former reader went with its scene, so the pointer moves on to the new one before the
        // second pass uses it.
        if (!kept) reader = dispatcher;
    }
    gFrameOrder = nullptr;
}

TEST_F(ReplayFixture, ADragApproachesItsEndFrameByFrameAndReleasesThere) {
    bool released = false;
    reader->virtualTouch->HoldClickOverSeconds([&] { released = true; }, 1, {0, 0}, {600, 0}, 1);
    world.Step(9);
    // The figure fits a finger that covers k/60 of the remaining way in frame k: after nine frames
    // the product of (1 - k/60) for k = 1 to 9 leaves 0.452, so 0.548 is done. By the nineteenth
    // frame 0.028 is left, hence 0.972 below.
    EXPECT_NEAR(VirtualTouch::GetTouch(1).position.x / 600, 0.548, 0.001);
    world.Step(10);
    EXPECT_NEAR(VirtualTouch::GetTouch(1).position.x / 600, 0.972, 0.001);
    // Being almost there does not end the drag; the callback waits for the release.
    EXPECT_FALSE(released);
    // Together with the 19 frames before, this makes 64, a little more than one second at 60
    // frames a second.
    world.Step(45);
    EXPECT_TRUE(released);
    EXPECT_NEAR(VirtualTouch::GetTouch(1).position.x, 600, 0.01);
    EXPECT_EQ(VirtualTouch::GetTouch(1).radius, 1);
    // Each finger has its own pointer: the platform saw finger 1 end where the record stands.
    world.Step(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ReplayFixture, APressOnAFieldRemembersItAndAPressOnEmptySpaceForgetsIt) {
    // The three points tapped in this test lie in the basic field, in the rich field and, at (700,
    // 1200), outside every control.
    reader->virtualTouch->TapAt(0, 50, 250, true);
    reader->virtualTouch->TapAt(0, 50, 250, false);
    PlayOut();
    // The scene holds no keyboard object, yet Instance gives one that can remember fields.
    VirtualKeyBoard* keyboard = VirtualKeyBoard::Instance();
    EXPECT_EQ(keyboard->legacyField.Get(), Basic());
    EXPECT_TRUE(Basic()->shouldHideMobileInput());
    reader->virtualTouch->TapAt(0, 450, 250, true);
    reader->virtualTouch->TapAt(0, 450, 250, false);
    PlayOut();
    EXPECT_EQ(keyboard->tmpField.Get(), Rich());
    // The two kinds of field have a slot each, and remembering one empties the other, so at most
    // one is the target here.
    EXPECT_EQ(keyboard->legacyField.Get(), nullptr);
    // Hiding the device's own keyboard lasts only while the field is remembered; once another
    // field is pressed the setting is taken back.
    EXPECT_FALSE(Basic()->shouldHideMobileInput());
    EXPECT_TRUE(Rich()->shouldHideSoftKeyboard());
    reader->virtualTouch->TapAt(0, 700, 1200, true);
    reader->virtualTouch->TapAt(0, 700, 1200, false);
    PlayOut();
    EXPECT_EQ(keyboard->tmpField.Get(), nullptr);
    EXPECT_FALSE(Rich()->shouldHideSoftKeyboard());
}

TEST_F(ReplayFixture, TheKeyboardTypesIntoTheRichFieldAndTheCaseKeyTwiceRestoresTheKeys) {
    world.AddAsset("Test/Keyboard", R"({"type":"Template","root":{"name":"Keyboard","rectTransform":{},
        "components":[{"type":"VirtualKeyBoard","InputFieldDisplay":"./Display","ScaleAnim":1}],
        "children":[{"name":"Display","rectTransform":{},"components":[{"type":"RichInputField"}]},
                    {"name":"A","rectTransform":{},"components":[{"type":"Button"},{"type":"KeyboardButtonKey","IsChar":true,"Char":"a"}],
                     "children":[{"name":"Label","rectTransform":{},"components":[{"type":"Text"}]}]},
                    {"name":"Case","rectTransform":{},"components":[{"type":"Button"},{"type":"KeyboardButtonKey","MayusKey":true}]},
                    {"name":"Back","rectTransform":{},"components":[{"type":"Button"},{"type":"KeyboardButtonKey","BackspaceKey":true}]},
                    {"name":"Enter","rectTransform":{},"components":[{"type":"Button"},{"type":"KeyboardButtonKey","EnterKey":true}]}]}})");
    VirtualKeyBoard* keyboard = Instantiate(Resources::Load<GameObjectTemplate>("Test/Keyboard"))->GetComponent<VirtualKeyBoard>();
    world.Step();
    // The keyboard made from the template is now the one Instance gives, so the field handling and
    // this test talk to the same object.
    ASSERT_EQ(VirtualKeyBoard::Instance(), keyboard);
    EXPECT_EQ(keyboard->transform()->localScale().x, 0);
    keyboard->ShowKeyBoard();
    EXPECT_EQ(keyboard->InputFieldSelected.Get(), nullptr) << "nothing selected, nothing opens";
    EXPECT_EQ(keyboard->transform()->localScale().x, 0);

    // ShowKeyBoard takes its target from the event system's selection, which is why the same call
    // did nothing before this line.
    EventSystem::current()->SetSelectedGameObject(Rich()->gameObject());
    Rich()->SetText("hi");
    keyboard->ShowKeyBoard();
    EXPECT_EQ(keyboard->transform()->localScale().x, 1);
    EXPECT_EQ(keyboard->InputFieldDisplay->text(), "hi");
    auto key = [&](const char* name) { return keyboard->transform()->Find(name)->gameObject(); };
    auto click = [&](const char* name) { key(name)->GetComponent<Button>()->onClick().Invoke(); };
    auto* a = key("A")->GetComponent<KeyboardButtonKey>();
    EXPECT_EQ(a->ButtonText->text(), "a");
    // "Case" and "A" are object names, not letters. The case key rewrites the Char and label of
    // the letter key, so clicking "A" types whatever Char holds then.
    click("Case");
    EXPECT_EQ(a->ButtonText->text(), "A");
    click("A");
    click("Case");
    EXPECT_EQ(a->Char, 'a');
    EXPECT_EQ(a->ButtonText->text(), "a");
    click("A");
    click("Back");
    // The display starts as "hi", becomes "hiA" with the capital, "hiAa" after the second case
    // press, and Back takes the last letter off again.
    EXPECT_EQ(keyboard->InputFieldDisplay->text(), "hiA");
    click("Enter");
    // Typing goes to the keyboard's display; Enter carries the text over to the selected field and
    // hides the keyboard.
    EXPECT_EQ(Rich()->text(), "hiA");
    EXPECT_EQ(keyboard->transform()->localScale().x, 0);
}

TEST_F(ReplayFixture, FingersMovingApartZoomInWithinTheBounds) {
    auto* zoom = GameObject::Create("Zoom")->AddComponent<PanZoom>();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // One finger goes from x 300 to 100 and the other from 400 to 600, so their distance grows
    // from 100 to 500. A smaller orthographic size shows less of the world, which is zooming in.
    reader->StartReadingFile("Pinch 300 600 100 600 400 600 600 600\n");
    world.Step(5);
    EXPECT_LT(camera->orthographicSize, 5);
    EXPECT_GE(camera->orthographicSize, 1);
    // A positive amount zooms in. From wherever the pinch left the camera, steps of 100 must stop
    // at the bounds, 1 on the near side and 8 on the far side.
    zoom->Zoom(100);
    EXPECT_EQ(camera->orthographicSize, 1);
    zoom->Zoom(-100);
    EXPECT_EQ(camera->orthographicSize, 8);
}

// ---- the macro player ----

TEST_F(ReplayFixture, LoopsRepeatTheirLinesAndTwoLoopsPlayInTurn) {
    // Each case lists the x of every touch that begins. While n plays its block n + 1 times, so
    // While 2 gives three taps and While 0 one. A comma works as a decimal point, so "10,5" is
    // 10.5. An empty line ends the macro, so "Tap 2 2" is not played. Carriage returns are
    // dropped, even inside a line, so "Tap 7\r 8" taps at 7.
    const struct {
        const char* macro;
        std::vector<float> xs;
    } cases[] = {
        {"While 2\nTap 10 10\nEnd", {10, 10, 10}},
        {"While 0\nTap 10 10\nEnd\n", {10}},
        {"Tap 5 5\nWhile 1\nTap 1 1\nEnd\nTap 2 2\nWhile 1\nTap 3 3\nEnd", {5, 1, 1, 2, 3, 3}},
        {"Tap 10,5 20\nTap 10.5 20\r\n", {10.5f, 10.5f}},
        {"Tap 1 1\n\nTap 2 2", {1}},
        {"Resolution 720 x 1280 @ 60Hz\r\nTap 7\r 8\r\n", {7}},
    };
    for (const auto& c : cases) {
        // The list grows across plays, so each case starts it afresh.
        began.clear();
        Play(c.macro);
        std::vector<float> xs;
        for (Vector2 p : began) xs.push_back(p.x);
        EXPECT_EQ(xs, c.xs) << c.macro;
        EXPECT_FALSE(reader->IsReading()) << c.macro;
        EXPECT_EQ(reader->Fault(), "") << c.macro;
    }
}

TEST_F(ReplayFixture, ALongLoopRunsWithoutDeepeningTheStack) {
    // Immediate lines chain within one step: 5,000 passes over a loop of waits without delay.
    reader->StartReadingFile("While 4999\nWait 0\nWait 0\nEnd\n");
    // No frame has run since the start, so the whole loop was done inside StartReadingFile. Lines
    // that called each other in turn would nest 10,000 deep here.
    EXPECT_FALSE(reader->IsReading());
    EXPECT_EQ(reader->Fault(), "");
    // 5,000 taps, each going on once the UI has had it.
    Play("While 4999\nTap 10 10\nEnd\n");
    // PlayOut stops after 20,000 frames, so this also demands that a tap and the step to the next
    // line take no more than four frames on average.
    EXPECT_EQ(began.size(), 5000u);
}

TEST_F(ReplayFixture, PointsScaleFromTheRecordedSizeAndAnotherShapeAsksForIt) {
    Play("Resolution 1080 x 1920 @ 60Hz\nTap 540 960\nSwipe 0 0 1080 0\n");
    ASSERT_EQ(began.size(), 2u);
    // The screen is two thirds of the recorded size: 540 x 720 / 1080 = 360 and 960 x 1280 / 1920
    // = 640.
    EXPECT_EQ(began[0], Vector2(360, 640));
    // Both sizes have the shape 9:16, so scaling is enough and the screen is left as it is.
    EXPECT_EQ(Screen::width(), 720);

    // 1080 x 2340 is taller than 9:16, so scaling would distort the points. The player asks for
    // the recorded 1080 x 1920 instead, and the tap then lands unscaled at (540, 960).
    Screen::SetResolution(1080, 2340);
    Play("Resolution 1080 x 1920 @ 60Hz\nTap 540 960\n");
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(began.back(), Vector2(540, 960));

    // Before any size: as they stand, said once.
    reader->widthSaved = reader->heightSaved = 0;
    Play("Tap 3 4\nTap 3 4\n");
    EXPECT_EQ(began.back(), Vector2(3, 4));
    size_t said = 0;
    for (const auto& line : log.Lines())
        if (line.find("No Resolution line") != std::string::npos) ++said;
    // Both taps go through without a size, yet the message stands in the log a single time.
    EXPECT_EQ(said, 1u);
}

TEST_F(ReplayFixture, WaitsSwipesAndPinchesContinueLaterAndOnce) {
    // Half a second is 30 frames: after 20 the tap must still be missing, and after 35 it must
    // have come.
    reader->StartReadingFile("Wait 0.5\nTap 1 1\n");
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(began.empty()) << "still waiting";
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_EQ(began.size(), 1u);

    reader->StartReadingFile("Pinch 300 600 100 600 400 600 600 600\nTap 9 9\n");
    EXPECT_TRUE(reader->IsReading());
    PlayOut();
    std::vector<float> xs;
    for (Vector2 p : began) xs.push_back(p.x);
    // The 1 is left from the first macro, as the list was not cleared. The pinch begins two
    // touches, at 300 and 400, and the 9 follows once although two fingers ended before it.
    EXPECT_EQ(xs, (std::vector<float>{1, 300, 400, 9})) << "the tap after the pinch plays once";
}

TEST_F(ReplayFixture, AFieldLineWritesIntoTheRememberedField) {
    // The tap comes first because a Field line writes into the field last pressed. The macro holds
    // a backslash and an n, which becomes a line break in the field, and the two spaces must
    // survive, so the text is not split into words and rejoined.
    Play("Tap 50 250\nField a  b\\nc\n");
    EXPECT_EQ(Basic()->text(), "a  b\nc");
}

TEST_F(ReplayFixture, AnUnknownCommandHaltsUntilStoppedAndAStartStopsTheReplayBeforeIt) {
    std::vector<bool> reading;
    auto sub = ReadReplayInputs::OnReading().Subscribe([&](bool r) { reading.push_back(r); });
    reader->StartReadingFile("Tapp 10 10\nTap 1 1\n");
    world.Step(30);
    // An unknown command neither ends the replay nor goes on to the next line: after 30 frames the
    // reader still counts as reading.
    EXPECT_TRUE(reader->IsReading());
    EXPECT_TRUE(log.ContainsSubstring("\"Tapp\" is no replay command"));
    reader->StartReadingFile("Wait 10\n");
    // The second start first ends the halted replay, which gives the false between the two trues.
    // Listeners therefore see each replay closed before the next one opens.
    EXPECT_EQ(reading, (std::vector<bool>{true, false, true}));
    reader->StopReadingFile();
    EXPECT_FALSE(reader->IsReading());
    EXPECT_TRUE(HasToast("Replay is playing"));
    EXPECT_TRUE(HasToast("Replay has ended / stopped"));
    // A failing line ends the replay; an empty holder starts nothing.
    Play("Tap x 1\n");
    EXPECT_FALSE(reader->IsReading());
    // A known command with a bad argument ends the replay by itself and leaves its reason in
    // Fault, unlike the unknown command above.
    EXPECT_EQ(reader->Fault(), "\"Tap\" cannot be played: \"x\" is not a number");
    // Plays the text held by the recorder; nothing has been recorded in this test, so it is empty
    // and no replay starts.
    reader->ReadCurrentMacro();
    EXPECT_TRUE(log.ContainsSubstring("Macro is Empty"));
    EXPECT_FALSE(reader->IsReading());
}

// ---- the recorder ----

struct ReplayRecorderTest : ReplayFixture {
    // The base fixture has already found the recorder, so recording runs from the first frame of
    // each test in this group.
    ReplayRecorderTest() { recorder->BeginRecording(); }
    // The text grows while the recording goes on, so tests may read it without stopping first.
    std::string Macro() const { return SaveReplayInputs::Instance()->replayAsString; }
    // Press, one move and release at the end point, for one finger. The calls only queue, so the
    // caller must step the frames.
    void Touch(int finger, Vector2 from, Vector2 to) {
        Input::QueueTouchBegin(finger, from);
        Input::QueueTouchMove(finger, to);
        Input::QueueTouchEnd(finger, to);
    }
};

TEST_F(ReplayRecorderTest, GesturesBecomeTapsSwipesAndOnePinch) {
    Touch(0, {100, 700}, {130, 730});  // 42 px: a tap at its end
    world.Step(4);
    Touch(0, {100, 700}, {300, 900});  // diagonal: a swipe
    world.Step(4);
    // Around a circle about the origin (the same distance from it): still a swipe, it moved.
    Touch(0, {600, 800}, {800, 600});
    world.Step(4);
    // Each finger's events are queued separately, so both begin, move and lift in the same frames,
    // and the recorder sees one gesture of two fingers.
    Input::QueueTouchBegin(0, {300, 600});
    Input::QueueTouchBegin(1, {400, 600});
    Input::QueueTouchMove(0, {100, 600});
    Input::QueueTouchMove(1, {600, 600});
    Input::QueueTouchEnd(0, {100, 600});
    Input::QueueTouchEnd(1, {600, 600});
    world.Step(4);
    const std::string macro = Macro();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // size line comes first.
    EXPECT_EQ(macro.rfind("Resolution 720 x 1280 @ 60Hz\n", 0), 0u) << macro;
    EXPECT_NE(macro.find("\nTap 130 730\n"), std::string::npos) << macro;
    EXPECT_NE(macro.find("\nSwipe 100 700 300 900\n"), std::string::npos) << macro;
    EXPECT_NE(macro.find("\nSwipe 600 800 800 600\n"), std::string::npos) << macro;
    // The four points are the first finger's start and end, then the second finger's start and
    // end, the same order the player reads.
    EXPECT_NE(macro.find("\nPinch 300 600 100 600 400 600 600 600\n"), std::string::npos) << macro;
    // The first and the last match are the same place, so the line stands there once, not once per
    // lifted finger.
    EXPECT_EQ(macro.find("Pinch"), macro.rfind("Pinch")) << "one pinch when both lift together";
    EXPECT_NE(macro.find("Wait 0.05"), std::string::npos) << macro;
}

TEST_F(ReplayRecorderTest, AnEditedFieldWritesOneFieldLineAndAPasswordNothing) {
    Input::QueueTap({50, 250});
    world.Step(3);
    // Setting the text while the field is selected stands in for typing; the line is written when
    // the editing ends.
    Basic()->SetText("a\nb");
    Input::QueueTap({700, 1200});  // deselects: editing ends
    world.Step(3);
    Input::QueueTap({50, 450});
    world.Step(3);
    GameObject::Find("Canvas/Secret")->GetComponent<InputField>()->SetText("hunter2");
    Input::QueueTap({700, 1200});
    world.Step(3);
    const std::string macro = Macro();
    // The line break in the text is written as a backslash and an n, since a real one would split
    // the Field line and leave "b" as a command of its own.
    EXPECT_NE(macro.find("\nField a\\nb\nWait"), std::string::npos) << macro;
    EXPECT_EQ(macro.find("hunter2"), std::string::npos) << macro;
    size_t fields = 0;
    // Moving one past each match lets the search go on to the next; without the step it would find
    // the same place forever.
    for (size_t at = 0; (at = macro.find("Field", at)) != std::string::npos; ++at) ++fields;
    EXPECT_EQ(fields, 1u);
}

// A PIN field is as secret as a password field: editing it while recording leaves nothing of it in the macro.
TEST_F(ReplayRecorderTest, AnEditedPinFieldWritesNothing) {
    auto* pin = GameObject::Find("Canvas/Secret")->GetComponent<InputField>();
    // The scene's password field is turned into a PIN field before it is tapped, so the whole edit
    // happens under the new type.
    pin->SetContentType(InputFieldBase::ContentType::Pin);
    Input::QueueTap({50, 450});
    world.Step(3);
    pin->SetText("4821");
    Input::QueueTap({700, 1200});
    world.Step(3);
    // Shows that the text did reach the field; otherwise its absence from the macro would prove
    // nothing.
    ASSERT_EQ(pin->text(), "4821");
    const std::string macro = Macro();
    EXPECT_EQ(macro.find("Field"), std::string::npos) << macro;
    EXPECT_EQ(macro.find("4821"), std::string::npos) << macro;
}

TEST_F(ReplayRecorderTest, TheTimerShowsMinutesAndSecondsAndAStopResetsIt) {
    // 75.4 seconds are one minute and 15.4 seconds. The fraction is dropped, and the seconds have
    // two digits, as "0:00" shows after the stop.
    recorder->timer = 75.4f;
    EXPECT_EQ(recorder->GetActualTimer(), "1:15");
    recorder->StopRecording();
    EXPECT_EQ(recorder->GetActualTimer(), "0:00");
    // Stopping also stamps the time of the recording; a default DateTime would mean no stamp was
    // set.
    EXPECT_NE(SaveReplayInputs::Instance()->dateTimeNow, DateTime());
    recorder->StartRecording();
    world.Step(30);
    // StartRecording waits where BeginRecording does not: 30 frames are half a second, and the 40
    // after them pass the full one.
    EXPECT_FALSE(recorder->isWriting) << "a second of delay first";
    world.Step(40);
    EXPECT_TRUE(recorder->isWriting);
}

// What the platform's input showed each frame from a start: every touch's phase and position, fingers apart.
struct TouchFrames {
    // One entry for each frame that showed a touch, as text. Positions are written with "R", which
    // keeps every digit of the float, so two equal lists mean exactly equal points.
    std::vector<std::string> frames;
    void Note(int frame) {
        std::string seen;
        for (const Touch& t : Input::touches())
            seen += Format("{0}:{1},{2} ", static_cast<int>(t.phase), ToString(t.position.x, "R"), ToString(t.position.y, "R"));
        // Frames without a touch add nothing, but the frame number in each entry still reveals a
        // gesture that comes a frame early or late.
        if (!seen.empty()) frames.push_back(Format("{0} {1}", frame, seen));
    }
};

TEST_F(ReplayRecorderTest, FramesExactGesturesReplayInTheFramesAndThroughThePointsTheyWereMade) {
    // Set before recording begins anew; the recording the fixture had started was in the ordinary
    // mode.
    recorder->framesExact = true;
    recorder->BeginRecording();
    // Frames are counted from here for the live gestures and from replayStart for the replay, so
    // the two lists can be compared directly.
    const int start = Time::frameCount();
    TouchFrames live;
    const auto step = [&](TouchFrames& frames, int from) {
        world.Step();
        frames.Note(Time::frameCount() - from);
    };
    // A tap, a drag at a steady pace and a pinch of two fingers, as the headless player makes them, at
    // points that are no round numbers.
    for (int i = 0; i < 7; ++i) step(live, start);
    Input::QueueTap({417.33405f, 338.66663f}, 7);
    for (int i = 0; i < 9; ++i) step(live, start);
    const Vector2 from(630.25f, 960), to(450, 960.125f), a0(100, 700), a1(280, 700), b0(620, 700), b1(440, 700);
    Input::QueueTouchBegin(7, from);
    step(live, start);
    for (int k = 1; k <= 6; ++k) {
        // The last of the six steps is the release at the end point, not a move, so the drag shows
        // a finger in seven frames: the press, five moves and the release.
        if (k < 6) Input::QueueTouchMove(7, from + (to - from) * (static_cast<float>(k) / 6));
        else Input::QueueTouchEnd(7, to);
        step(live, start);
    }
    for (int i = 0; i < 5; ++i) step(live, start);
    Input::QueueTouchBegin(8, a0);
    Input::QueueTouchBegin(9, b0);
    step(live, start);
    for (int k = 1; k <= 4; ++k) {
        const float t = static_cast<float>(k) / 4;
        if (k < 4) {
            Input::QueueTouchMove(8, a0 + (a1 - a0) * t);
            Input::QueueTouchMove(9, b0 + (b1 - b0) * t);
        } else {
            Input::QueueTouchEnd(8, a1);
            Input::QueueTouchEnd(9, b1);
        }
        step(live, start);
    }
    for (int i = 0; i < 3; ++i) step(live, start);
    recorder->StopRecording();
    // Two frames for the tap, seven for the drag and five for the pinch; the frames between the
    // gestures add no entries.
    ASSERT_EQ(live.frames.size(), 2u + 7u + 5u) << "the frames that showed a finger";
    const std::string macro = Macro();
    EXPECT_TRUE(std::regex_search(macro, std::regex("^Resolution 720 x 1280 @ 60Hz recorded \\d{4}-\\d\\d-\\d\\dT[0-9:.]+Z\n"))) << macro;
    EXPECT_NE(macro.find("\nTap 417.33405 338.66663\n"), std::string::npos) << macro;
    // The swipe carries its duration as a fifth number: six frames from press to release are 6 /
    // 60 = 0.1 seconds. The pinch takes four, about 0.067, hence the "0.06" its line is searched
    // for.
    EXPECT_NE(macro.find("\nSwipe 630.25 960 450 960.125 0.1"), std::string::npos) << macro;
    EXPECT_NE(macro.find("\nPinch 100 700 280 700 620 700 440 700 0.06"), std::string::npos) << macro;
    // CheckMacro gives a problem or nothing, so an empty text here means the recorded macro is
    // accepted for this screen.
    const auto problem = ReplayUtils::CheckMacro(macro, 720, 1280);
    EXPECT_EQ(problem ? problem->what : "", "");

    TouchFrames replayed;
    const int replayStart = Time::frameCount();
    reader->ReadCurrentMacro();
    for (int i = 0; i < 60 && (reader->IsReading() || Input::touchCount() > 0); ++i) step(replayed, replayStart);
    // Phases, points and frame numbers must all agree. The finger numbers are left out of the
    // entries, so the replay may use others than the 7, 8 and 9 used above.
    EXPECT_EQ(replayed.frames, live.frames);
}

TEST_F(ReplayRecorderTest, ARecordedMacroPlaysTheSameTaps) {
    Input::QueueTap({50, 50});
    world.Step(10);
    Input::QueueTap({60, 260});
    world.Step(10);
    recorder->StopRecording();
    // The tap made while recording has already left its events on the probe, so they are cleared
    // to count the replay alone.
    Probe()->events.clear();
    began.clear();
    reader->ReadCurrentMacro();
    PlayOut();
    ASSERT_EQ(began.size(), 2u);
    EXPECT_EQ(began[0], Vector2(50, 50));
    EXPECT_EQ(began[1], Vector2(60, 260));
    // Just one click is expected from two taps: the second lands at (60, 260) in the basic field,
    // which has no probe.
    EXPECT_EQ(Probe()->events, (std::vector<std::string>{"down", "up", "click"}));
}

}  // namespace
