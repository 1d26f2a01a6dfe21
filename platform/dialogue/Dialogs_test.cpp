// Say dialogs with their writer and input, menu dialogs with their buttons, and the typewriter.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialogue/Block.h"
#include "platform/dialogue/Character.h"
#include "platform/dialogue/DialogInput.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/dialogue/Typewriter.h"
#include "platform/dialogue/Writer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/input/Input.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace platform::dialogue;

namespace {

// A dialog input a tutorial can hold back.
class HeldDialogInput : public DialogInput {
public:
    // Static, so it applies to every instance and outlasts a test; the test that sets it puts it
    // back to false.
    static inline bool held = false;

protected:
    void ProcessInput() override {
        // Returning before the base step means the key press of a held frame is never looked at,
        // so releasing the hold does not deliver it afterwards.
        if (held) return;
        DialogInput::ProcessInput();
    }
};
NH_REGISTER_COMPONENT(HeldDialogInput);

struct DialogsTest : ::testing::Test {
    testkit::World world;
    // Registers the JSON as an asset and instantiates it, so the objects under test go through the
    // same loading as scene content. The root is spliced in as text and must be a complete JSON
    // object.
    GameObject* Make(const std::string& path, const std::string& root) {
        world.AddAsset(path, R"({"type": "Template", "root": )" + root + "}");
        return Instantiate(Resources::Load<GameObjectTemplate>(path));
    }
    // The input argument is a component type name, which lets a test swap in HeldDialogInput. A
    // speed of 0 writes a line at once, while a positive one spreads it over frames. The dialog
    // finds its texts by the child names Story and Name, so these must match the paths in its
    // fields.
    SayDialog* MakeSayDialog(const std::string& name, const std::string& input, float speed) {
        GameObject* g = Make("Dialogs/" + name, R"({"name": ")" + name + R"(", "components": [
            {"type": "SayDialog", "storyText": "./Story", "nameText": "./Name", "fadeDuration": 0},
            {"type": "Writer", "writingSpeed": )" + std::to_string(speed) + R"(}, {"type": ")" + input + R"("}],
          "children": [{"name": "Story", "components": [{"type": "Text"}]}, {"name": "Name", "components": [{"type": "Text"}]}]})");
        return g->GetComponent<SayDialog>();
    }
    static std::string Story(SayDialog* d) { return d->StoryText()->text(); }
};

// Two dialogs run side by side, one waiting for input and one not, to show that completion,
// signals and state belong to each writer separately.
TEST_F(DialogsTest, ALineWaitsForItsInputAndSignalsNameTheirWriter) {
    SayDialog* a = MakeSayDialog("A", "DialogInput", 0);
    SayDialog* b = MakeSayDialog("B", "DialogInput", 0);
    std::vector<std::pair<Writer*, WriterState>> states;
    std::vector<Writer*> inputs;
    std::vector<std::string> started, ended;
    WriterSignals::OnWriterState().Subscribe([&](Writer* w, WriterState s) { states.emplace_back(w, s); });
    WriterSignals::OnWriterInput().Subscribe([&](Writer* w) { inputs.push_back(w); });
    SayDialogSignals::Started().Subscribe([&](SayDialogEventArgs& e) { started.push_back(e.TextToWrite); });
    SayDialogSignals::Ended().Subscribe([&](SayDialogEventArgs& e) { ended.push_back(e.TextToWrite); });

    bool doneA = false;
    // The second flag is the wait for input and the third the fade when done; the callback marks
    // the line as complete.
    a->Say("Wait for me", true, true, false, true, false, nullptr, [&] { doneA = true; });
    world.Step(3);
    EXPECT_EQ(Story(a), "Wait for me");
    EXPECT_FALSE(doneA) << "written, and waiting for input";
    EXPECT_TRUE(a->GetWriter()->IsWaitingForInput());

    bool doneB = false;
    b->Say("No wait", true, false, false, true, false, nullptr, [&] { doneB = true; });
    // No frame is stepped between Say and this check: with speed 0 and no wait, the callback has
    // already run inside the call.
    EXPECT_TRUE(doneB) << "without wait-for-input the line completes once written";
    EXPECT_FALSE(doneA);

    Input::QueueKeyPress(KeyCode::Space);
    world.Step(2);
    EXPECT_TRUE(doneA);
    EXPECT_EQ(started, (std::vector<std::string>{"Wait for me", "No wait"}));
    // The order is the reverse of the start, because the first line was still waiting when the
    // second one finished.
    EXPECT_EQ(ended, (std::vector<std::string>{"No wait", "Wait for me"}));
    Writer* wa = a->GetWriter();
    Writer* wb = b->GetWriter();
    using S = WriterState;
    // Pause and Resume frame the wait for input, so only the first writer has them. The second
    // goes straight from Start to End, between the first one's Pause and Resume.
    EXPECT_EQ(states, (std::vector<std::pair<Writer*, S>>{{wa, S::Start}, {wa, S::Pause}, {wb, S::Start}, {wb, S::End},
                                                          {wa, S::Resume}, {wa, S::End}}));
    // Both dialogs hear the key; each input signal names the writer it reached.
    EXPECT_EQ(inputs, (std::vector<Writer*>{wa, wb}));
}

// Guards the order of waiting and fading: the fade may begin only after the player's answer, not
// once the text is written.
TEST_F(DialogsTest, AFadeWhenDoneLineStaysShownWhileItWaitsForInput) {
    // The CanvasGroup is what makes the fade visible to the test through its alpha, so this dialog
    // is built by hand instead of with MakeSayDialog.
    GameObject* g = Make("Dialogs/Fading", R"({"name": "Fading", "components": [{"type": "CanvasGroup"},
            {"type": "SayDialog", "storyText": "./Story", "nameText": "./Name", "fadeDuration": 0},
            {"type": "Writer", "writingSpeed": 0}, {"type": "DialogInput"}],
          "children": [{"name": "Story", "components": [{"type": "Text"}]}, {"name": "Name", "components": [{"type": "Text"}]}]})");
    auto* d = g->GetComponent<SayDialog>();
    auto* group = g->GetComponent<CanvasGroup>();
    d->Say("Read me", true, true, true, true, false, nullptr, [] {});
    // A full second passes with a fade duration of 0, so a fade started too early would already
    // show as alpha 0.
    world.StepSeconds(1);
    EXPECT_TRUE(d->GetWriter()->IsWaitingForInput());
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "the player has not answered the line yet";
    Input::QueueKeyPress(KeyCode::Space);
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "answered, the dialog fades when done";
}

// One line takes two inputs: the first completes the text, the second answers it. Each is tried
// with the input held as well, to show that a held press has no effect.
TEST_F(DialogsTest, InputWhileWritingCompletesTheTextAndAHeldInputStepTakesNone) {
    SayDialog* d = MakeSayDialog("Slow", "HeldDialogInput", 10);
    bool done = false;
    d->Say("A long line", true, true, false, true, false, nullptr, [&] { done = true; });
    // Few enough frames that the line is still being written; the two checks below need it to be
    // neither empty nor complete.
    world.Step(6);
    EXPECT_GT(Story(d).size(), 0u);
    EXPECT_LT(Story(d).size(), std::string("A long line").size()) << "a few characters a frame";

    // The writer itself is not paused, so only a couple of frames are stepped; with many more the
    // text would finish by itself and the check would prove nothing.
    HeldDialogInput::held = true;
    Input::QueueKeyPress(KeyCode::Space);
    world.Step(2);
    EXPECT_LT(Story(d).size(), std::string("A long line").size()) << "held: the key does not reach the writer";
    HeldDialogInput::held = false;

    Input::QueueKeyPress(KeyCode::Space);
    world.Step(2);
    EXPECT_EQ(Story(d), "A long line") << "input while writing shows the rest";
    EXPECT_FALSE(done) << "and the line still waits for its own input";
    // The same hold in the waiting phase, with the other accepted key.
    HeldDialogInput::held = true;
    Input::QueueKeyPress(KeyCode::Return);
    world.Step(3);
    EXPECT_FALSE(done);
    HeldDialogInput::held = false;
    Input::QueueKeyPress(KeyCode::Return);
    world.Step(2);
    EXPECT_TRUE(done);
}

// Runs both speaking commands in one block and records who says what, covering variable
// substitution, speaker prefixes and the hand-over from one command to the next.
TEST_F(DialogsTest, SayCommandsSpeakAsTheirCharacter) {
    // The dialog has no DialogInput, so the block can finish only because both commands turn their
    // wait for input off. "Note" is no character's name, so that line keeps its prefix.
    GameObject* g = Make("Dialogs/Talk", R"({"name": "Talk", "components": [{"type": "Flowchart",
        "variables": [{"key": "guest", "type": "String", "value": "Fox"}],
        "blocks": [{"blockName": "Talk", "commands": [
          {"type": "Say", "storyText": "Hi {$guest}!", "character": "Talk/Owl", "waitForClick": false},
          {"type": "Conversation", "conversationText": "Owl: One\n-: Two\nNote: three", "waitForInput": false}]}]}],
      "children": [{"name": "Owl", "components": [{"type": "Character", "nameText": "Owl"}]},
        {"name": "Dialog", "components": [{"type": "SayDialog", "storyText": "./Story", "nameText": "./Name"},
          {"type": "Writer", "writingSpeed": 0}], "children": [
          {"name": "Story", "components": [{"type": "Text"}]}, {"name": "Name", "components": [{"type": "Text"}]}]}]})");
    std::vector<std::string> lines;
    SayDialogSignals::Started().Subscribe([&](SayDialogEventArgs& e) {
        // A narrator line has no character and is recorded as "-".
        lines.push_back((e.GetCharacter() ? e.GetCharacter()->NameText() : std::string("-")) + "|" + e.TextToWrite);
    });
    auto* flowchart = g->GetComponent<Flowchart>();
    ASSERT_TRUE(flowchart->ExecuteBlock("Talk"));
    world.Step(3);
    // The last line is narrated because it follows the "-" line, not because of its own prefix.
    EXPECT_EQ(lines, (std::vector<std::string>{"Owl|Hi Fox!", "Owl|One", "-|Two", "-|Note: three"}));
    EXPECT_FALSE(flowchart->FindBlock("Talk")->IsExecuting());
}

// Follows a menu through being filled, overfilled, chosen from and filled again, with two buttons
// for three options each time.
TEST_F(DialogsTest, AMenuFillsItsButtonsAndAChoiceRunsItsBlock) {
    // The "shy" variable drives hideThisOptionRef, whose reference takes precedence over the
    // literal false beside it. The Tea and Cake blocks are empty, since only their execution
    // counts matter.
    GameObject* g = Make("Dialogs/Choice", R"({"name": "Choice", "components": [{"type": "Flowchart",
        "variables": [{"key": "shy", "type": "Boolean", "value": true}],
        "blocks": [
          {"blockName": "Ask", "commands": [
            {"type": "Menu", "text": "Tea", "targetBlock": "Tea"},
            {"type": "Menu", "text": "Cake\n[please|now]", "targetBlock": "Cake"},
            {"type": "Menu", "text": "Pie", "targetBlock": "Tea"}]},
          {"blockName": "AskAgain", "commands": [
            {"type": "Menu", "text": "Hidden", "targetBlock": "Tea", "hideThisOption": false, "hideThisOptionRef": "shy"},
            {"type": "Menu", "text": "Tea again", "targetBlock": "Tea", "hideIfVisited": true},
            {"type": "Menu", "text": "Cake again", "targetBlock": "Cake", "interactable": false}]},
          {"blockName": "Tea", "commands": []},
          {"blockName": "Cake", "commands": []}]}],
      "children": [{"name": "Menu", "components": [{"type": "MenuDialog"}], "children": [
        {"name": "B1", "components": [{"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
        {"name": "B2", "components": [{"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]})");
    auto* flowchart = g->GetComponent<Flowchart>();
    // The lookup includes inactive objects, as a menu and its buttons may be hidden.
    auto* menu = g->GetComponentInChildren<MenuDialog>(true);
    ASSERT_EQ(menu->CachedButtons().size(), 2u);
    Button* b1 = menu->CachedButtons()[0];
    Button* b2 = menu->CachedButtons()[1];
    auto label = [](Button* b) { return b->GetComponentInChildren<Text>(true)->text(); };
    EXPECT_FALSE(b1->gameObject()->activeSelf()) << "option buttons start hidden";

    testkit::LogCapture logs;
    flowchart->ExecuteBlock("Ask");
    EXPECT_EQ(label(b1), "Tea");
    // The line break is dropped and one of the bracketed variants is picked, so either label is
    // right.
    EXPECT_TRUE(label(b2) == "Cakeplease" || label(b2) == "Cakenow") << label(b2);
    // Pie is the third option for two buttons: it is reported and left out, and the count stays at
    // 2.
    EXPECT_TRUE(logs.Contains("Unable to add menu item, not enough buttons: Pie"));
    EXPECT_EQ(menu->DisplayedOptionsCount(), 2);

    b2->Press();
    // The choice runs its block within Press, with no frame stepped in between.
    EXPECT_EQ(flowchart->FindBlock("Cake")->GetExecutionCount(), 1);
    EXPECT_EQ(flowchart->FindBlock("Tea")->GetExecutionCount(), 0);
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "a choice hides the menu";
    EXPECT_EQ(menu->DisplayedOptionsCount(), 0);

    // The hidden option takes the first button without showing it; the visited one hides itself.
    flowchart->FindBlock("Tea")->Execute();
    flowchart->ExecuteBlock("AskAgain");
    EXPECT_FALSE(b1->gameObject()->activeSelf());
    EXPECT_FALSE(b2->gameObject()->activeSelf());
    // Both buttons are taken by options that do not show, so the third still finds none. A hidden
    // option uses up a button.
    EXPECT_TRUE(logs.Contains("Unable to add menu item, not enough buttons: Cake again"));
    // Frees the buttons, so the second round fills them from the first one again.
    menu->Clear();
    flowchart->SetBooleanVariable("shy", false);
    flowchart->ExecuteBlock("AskAgain");
    // With "shy" now false, the first option shows on the same button it had taken while hidden.
    EXPECT_EQ(label(b1), "Hidden");
    EXPECT_TRUE(b1->gameObject()->activeSelf());
    EXPECT_FALSE(b2->gameObject()->activeSelf()) << "hidden once its block has run";
}

// Checks the pace of the reveal, the handling of tags and that each text signals its end a single
// time, whether it runs out or is skipped.
TEST_F(DialogsTest, TheTypewriterRevealsOverFramesAndSignalsOnce) {
    GameObject* g = GameObject::Create("Line");
    auto* text = g->AddComponent<Text>();
    auto* typewriter = g->AddComponent<Typewriter>();
    int shown = 0;
    typewriter->onTextShowed().Subscribe([&] { ++shown; });

    typewriter->ShowText("Hi, <b>you</b>.");
    // Nothing is visible until the first step, even though the text has been handed over.
    EXPECT_EQ(text->text(), "");
    world.Step(1, 0.05);
    EXPECT_EQ(text->text(), "Hi") << "0.03 s a character: two in the first 0.05 s";
    world.Step(6, 0.05);
    // 0.35 s have passed in all. At 0.03 s a character the visible text would be finished by then;
    // the extra wait at the comma is why the full stop is still to come.
    EXPECT_EQ(text->text(), "Hi, <b>you") << "the comma waits longer; tags appear whole";
    EXPECT_EQ(shown, 0);
    world.Step(10, 0.05);
    EXPECT_EQ(text->text(), "Hi, <b>you</b>.");
    EXPECT_EQ(shown, 1);
    world.Step(5, 0.05);
    // Skipping after the text has ended must not signal a second time.
    typewriter->SkipTypewriter();
    EXPECT_EQ(shown, 1) << "once per text";

    typewriter->ShowText("Skip me");
    world.Step(1, 0.05);
    // Here the skip comes in the middle of the text, so it shows the rest and gives the signal
    // itself.
    typewriter->SkipTypewriter();
    EXPECT_EQ(text->text(), "Skip me");
    EXPECT_FALSE(typewriter->IsShowingText());
    // A repeated skip and a few more frames add nothing: the total of 2 is one signal for each of
    // the two texts.
    typewriter->SkipTypewriter();
    world.Step(3, 0.05);
    EXPECT_EQ(shown, 2);
}

}  // namespace
