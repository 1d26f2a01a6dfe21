// The dialogue layer's say dialogs (fade, typewriter, signals, speaker names), its input switch, menu
// dialog prices and option buttons, and child flowcharts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narrative/dialogue/CustomDialogInput.h"
#include "narrative/dialogue/DialogueInstall.h"
#include "narrative/dialogue/MenuDialogButton.h"
#include "narrative/dialogue/VuvodCharacter.h"
#include "narrative/dialogue/VuvodFlowchart.h"
#include "narrative/dialogue/VuvodMenuDialog.h"
#include "narrative/dialogue/VuvodSayDialog.h"
#include "narrative/dialogue/VuvodTAnimSayDialog.h"
#include "platform/dialogue/Block.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/input/Input.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace platform::dialogue;
using namespace Brackenfold::Skein;

namespace {

// Calls the dialogue layer's reset on both sides of a test, since the signals and switches reached
// through static members are shared between tests. The member `world` is built before the
// constructor's body and destroyed after the destructor's, so both resets run while it exists.
struct VuvodDialogsTest : ::testing::Test {
    testkit::World world;
    VuvodDialogsTest() { ResetNarrativeDialogueState(); }
    ~VuvodDialogsTest() override { ResetNarrativeDialogueState(); }

    // Registers `root`, a JSON object spliced in as it stands, as a template asset under `path`,
    // then loads and instantiates it.
    GameObject* Make(const std::string& path, const std::string& root) {
        world.AddAsset(path, R"({"type": "Template", "root": )" + root + "}");
        return Instantiate(Resources::Load<GameObjectTemplate>(path));
    }
    // A say dialog of `type` with a canvas group, the given writer and a blockable input.
    template <typename D>
    D* MakeDialog(const std::string& type, const std::string& writer, float fade) {
        // `type` serves as both object name and component type, and has to name a component that
        // is a D for the lookup at the end to find it. `writer` is a whole JSON component placed
        // among the others. "./Story" and "./Name" refer to the two children, and the player's
        // 0.05 s per character sets the typing times in the typewriter test.
        GameObject* g = Make("Test/" + type, R"({"name": ")" + type + R"(", "components": [
            {"type": ")" + type + R"(", "storyText": "./Story", "nameText": "./Name", "fadeDuration": )" +
                                                 std::to_string(fade) + R"(},
            {"type": "CanvasGroup"}, )" + writer + R"(, {"type": "CustomDialogInput"}],
          "children": [{"name": "Story", "components": [{"type": "RichText"},
                         {"type": "VuvodSkeinTAnimPlayer", "waitForNormalChars": 0.05}]},
                       {"name": "Name", "components": [{"type": "Text"}]}]})");
        return g->GetComponent<D>();
    }
    static std::string Story(SayDialog* d) { return d->StoryText()->text(); }
    void Press() {
        Input::QueueKeyPress(KeyCode::Space);
        world.Step(2);  // the key goes down, then up
    }
};

TEST_F(VuvodDialogsTest, AFadingDialogClosesAfterItsCoolDownAndFadeAndANewLineKeepsItOpen) {
    // At 20 characters a second "One" takes 0.15 s, so it is fully written within the second that
    // follows.
    auto* d = MakeDialog<VuvodSayDialog>("VuvodSayDialog", R"({"type": "Writer", "writingSpeed": 20, "punctuationPause": 0})", 0.25f);
    std::vector<std::string> order;
    SayDialogSignals::Ended().Subscribe([&](SayDialogEventArgs& e) { order.push_back("ended " + e.TextToWrite); });
    d->Say("One", true, true, true, true, false, nullptr, [&] { order.push_back("done One"); });
    world.StepSeconds(1);
    EXPECT_TRUE(d->gameObject()->activeSelf()) << "shown while the line waits for its input";
    Press();
    EXPECT_EQ(order, (std::vector<std::string>{"ended One", "done One"})) << "the end signal comes just before the caller's completion";
    // Cool-down and fade add up to 0.35 s, so at 0.3 s the dialog is about 0.05 s from closing
    // when the next line is said.
    world.StepSeconds(0.3);
    EXPECT_TRUE(d->gameObject()->activeSelf()) << "0.1 s of cool-down and 0.25 s of fade not yet over";
    d->Say("Two three", true, false, true, true, false, nullptr, {});  // 0.45 s of writing
    // The second line does not wait for input and closes at about 0.45 + 0.1 + 0.25 = 0.8 s,
    // between the checks at 0.7 s and 0.9 s. Had the first countdown gone on, the dialog would be
    // off well before 0.7 s.
    world.StepSeconds(0.7);
    EXPECT_TRUE(d->gameObject()->activeSelf()) << "the new line started the cool-down again";
    world.StepSeconds(0.2);
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(d->GetCanvasGroup()->alpha(), 1.f) << "the fade is the animator's; the group stays opaque";
}

TEST_F(VuvodDialogsTest, ATypewriterDialogRevealsSkipsAndTakesInputInTwoSteps) {
    auto* d = MakeDialog<VuvodTAnimSayDialog>("VuvodTAnimSayDialog", R"({"type": "VuvodTAnimWriter"})", 0.25f);
    VuvodSkeinTAnimPlayer* player = d->Player();
    ASSERT_NE(player, nullptr);
    int shown = 0;
    player->onTextShowed().Subscribe([&] { ++shown; });

    // A second line said while the first types shows the first whole first.
    d->Say("The first line types slowly", true, false, true, true, false, nullptr, {});
    // 27 characters at 0.05 s need 1.35 s, so three steps leave the line partly typed.
    world.Step(3);
    EXPECT_TRUE(player->IsTyping());
    EXPECT_LT(Story(d).size(), std::string("The first line types slowly").size());
    // No step comes between this call and the check: the skip happens inside Say itself, and the
    // signal for the first line has fired by the time it returns.
    d->Say("Next", true, false, true, true, false, nullptr, {});
    EXPECT_EQ(shown, 1) << "the first line was skipped to its end";
    world.Step();
    EXPECT_TRUE(player->IsTyping());
    // "Next" has 4 characters, 0.2 s at this speed, so 0.25 s finishes it and raises the count to
    // 2.
    world.StepSeconds(0.25);
    EXPECT_EQ(Story(d), "Next");
    EXPECT_EQ(shown, 2);

    // The typewriter dialog fades once typing is over and, without an animator, deactivates.
    world.StepSeconds(0.2);
    EXPECT_TRUE(d->gameObject()->activeSelf());
    EXPECT_LT(d->GetCanvasGroup()->alpha(), 1.f) << "fading";
    world.StepSeconds(0.3);
    EXPECT_FALSE(d->gameObject()->activeSelf());

    bool done = false;
    // The third argument makes this line wait for input. Its 24 characters take about 1.2 s to
    // type, so the presses below arrive while it is still typing.
    d->Say("Wait for the tap, please", true, true, true, true, false, nullptr, [&] { done = true; });
    world.Step(2);
    ASSERT_TRUE(player->IsTyping());
    // The switch is static and stays set until cleared, so it has to go back to false before the
    // next press can get through.
    CustomDialogInput::BlockDialogInput = true;
    Press();
    EXPECT_TRUE(player->IsTyping()) << "a blocked input takes nothing";
    CustomDialogInput::BlockDialogInput = false;
    // The first accepted press ends the typing but not the line, so the completion callback needs
    // one more press.
    Press();
    EXPECT_EQ(Story(d), "Wait for the tap, please") << "input while typing reveals the whole line";
    EXPECT_TRUE(player->TypewriterFinished());
    EXPECT_FALSE(done) << "and the line still waits";
    world.StepSeconds(1);
    EXPECT_TRUE(d->gameObject()->activeSelf()) << "shown while waiting for input";
    Press();
    EXPECT_TRUE(done);
    EXPECT_FALSE(player->TypewriterStarted()) << "the next input reset the typewriter";
}

TEST_F(VuvodDialogsTest, ACharacterOfTheSaveShowsItsReplacementNameInWhite) {
    auto* d = MakeDialog<VuvodSayDialog>("VuvodSayDialog", R"({"type": "Writer", "writingSpeed": 0})", 0);
    GameObject* g = GameObject::Create("Host");
    auto* host = g->AddComponent<VuvodCharacter>();
    host->nameText = "Host";
    host->nameColor = Color::red();
    int setups = 0;
    VuvodSayDialog::onCharacterSetup().Subscribe([&] { ++setups; });
    d->SetCharacter(host);
    EXPECT_EQ(d->NameText()->text(), "Host");
    EXPECT_EQ(d->NameText()->color(), Color::red());
    // With the flag on, the replacement name wins over nameText, and white over the character's
    // own red. The character is set again after the change so that the name plate is written anew.
    host->isSaveManagerValue = true;
    host->characterNameText = "Hazel";
    d->SetCharacter(host);
    EXPECT_EQ(d->NameText()->text(), "Hazel");
    EXPECT_EQ(d->NameText()->color(), Color::white());
    EXPECT_EQ(d->GetVuvodCharacter(), host);
    EXPECT_EQ(setups, 2);
}

TEST_F(VuvodDialogsTest, PricedOptionsShowTheirPriceAndAFreeOneHidesIt) {
    // "Ammount", "price" and "priceShadow" are the names SetButtonText looks up, so they must
    // match its spelling. "Label" could have another name: it is found as the first text outside
    // the price group.
    const std::string option = R"({"name": "Option", "components": [{"type": "Button"}], "children": [
        {"name": "Label", "components": [{"type": "Text"}]},
        {"name": "Ammount", "components": [{"type": "CanvasGroup"}], "children": [
          {"name": "price", "components": [{"type": "Text"}]}, {"name": "priceShadow", "components": [{"type": "Text"}]}]}]})";
    GameObject* g = Make("Test/Menu", R"({"name": "Menu", "components": [{"type": "VuvodMenuDialog"}, {"type": "Canvas"}],
        "children": [)" + option + "," + option + "]}");
    auto* menu = g->GetComponent<VuvodMenuDialog>();
    EXPECT_NE(menu->GetCanvas(), nullptr) << "its own canvas";
    struct Case {
        std::string text, label, price;
        float alpha;
    };
    // The cases reuse one button in this order, so the two after the priced one also check that a
    // group shown before is hidden again. For a price of 0 the label is still cut at the tag,
    // giving "Sit".
    for (const Case& c : {Case{"Sit<price>25</price>", "Sit", "25", 1.f}, Case{"Sit<price>0</price>", "Sit", "", 0.f},
                          Case{"Stand up", "Stand up", "", 0.f}}) {
        menu->Clear();
        ASSERT_TRUE(menu->AddOption(c.text, true, false, std::function<void()>{})) << c.text;
        Button* button = menu->CachedButtons()[0].Get();
        Transform* t = button->transform();
        EXPECT_EQ(t->Find("Label")->GetComponent<Text>()->text(), c.label) << c.text;
        auto* group = t->Find("Ammount")->GetComponent<CanvasGroup>();
        EXPECT_FLOAT_EQ(group->alpha(), c.alpha) << c.text;
        EXPECT_EQ(group->interactable(), c.alpha > 0) << c.text;
        EXPECT_EQ(group->blocksRaycasts(), c.alpha > 0) << c.text;
        // Price texts are not checked under a hidden group, because SetButtonText returns before
        // writing them and they may hold an earlier price.
        if (c.alpha > 0) {
            EXPECT_EQ(t->Find("Ammount/price")->GetComponent<Text>()->text(), c.price);
            EXPECT_EQ(t->Find("Ammount/priceShadow")->GetComponent<Text>()->text(), c.price);
        }
    }
    menu->Clear();
    testkit::LogCapture logs;
    EXPECT_TRUE(menu->AddOption("A", true, false, std::function<void()>{}));
    EXPECT_TRUE(menu->AddOption("B", true, false, std::function<void()>{}));
    // The menu was built with two option buttons, so the third option is refused with false and a
    // log entry, and the count stays at 2.
    EXPECT_FALSE(menu->AddOption("C", true, false, std::function<void()>{}));
    EXPECT_TRUE(logs.ContainsSubstring("Unable to add menu item, not enough buttons: C"));
    EXPECT_EQ(menu->DisplayedOptionsCount(), 2);
}

TEST_F(VuvodDialogsTest, AMenuButtonReportsTheChoiceThenRunsItsCall) {
    GameObject* g = Make("Test/Ask", R"({"name": "Ask", "components": [{"type": "Flowchart",
        "blocks": [{"blockName": "Ask"}, {"blockName": "Answer"}]}],
      "children": [{"name": "Yes", "components": [{"type": "MenuDialogButton", "title": "./Label"}],
                    "children": [{"name": "Label", "components": [{"type": "Text", "text": "Yes please"}]}]}]})");
    auto* flowchart = g->GetComponent<Flowchart>();
    auto* button = g->GetComponentInChildren<MenuDialogButton>();
    std::vector<std::string> seen;
    MenuDialogButton::onButtonPress().Subscribe(
        [&](const std::string& name, Flowchart* owner, Block* block, const StringVariablesDictionary& parameters) {
            EXPECT_EQ(owner, flowchart);
            EXPECT_EQ(block, flowchart->FindBlock("Ask"));
            seen.push_back(name);
            for (const auto& [key, value] : parameters.Entries()) seen.push_back(key + "=" + value.stringVal);
        });
    button->Press();
    EXPECT_TRUE(seen.empty()) << "a click before the button is configured is ignored";

    // An empty cost is reported as "Cost=0", and the caller block's name completes the signal
    // name: "Menu_" and "Ask".
    button->ConfigMenuButton(MenuDialogConfiguration("", [&] { seen.push_back("call"); }, flowchart->FindBlock("Ask"),
                                                     flowchart->FindBlock("Answer"), "Ready?"));
    // 75 s is 1 min 15 s and the report says 15: TimeTaken carries the seconds part of the wait,
    // not its total.
    world.Advance(TimeSpan::FromSeconds(75), 1.0);
    button->Press();
    EXPECT_EQ(seen, (std::vector<std::string>{"Menu_Ask", "Type=Normal", "Cost=0", "TimeTaken=15", "QuestionText=Ready?",
                                              "ResponseText=Yes please", "TargetBlock=Answer", "call"}));
    // A null target block prints as an empty name.
    EXPECT_EQ(MenuDialogConfiguration("3", {}, flowchart->FindBlock("Ask"), nullptr, "Q").ToString(),
              "Cost: 3, CallerBlock : Ask, TargetBlock : , QuestionText : Q");
}

TEST_F(VuvodDialogsTest, AFlowchartRunsTheChildOfItsIdExactlyAndStopsItsChildren) {
    // The 100 s wait keeps "Init" executing for the whole test, so there is something running to
    // observe and then to stop.
    const char* child = R"({"type": "Flowchart", "blocks": [{"blockName": "Init", "commands": [{"type": "Wait", "duration": 100}]}]})";
    // "Flowchart_70" is listed first: a match by prefix would pick it for id 7, while the exact
    // comparison goes on to "Flowchart_7".
    GameObject* g = Make("Test/Activity", std::string(R"({"name": "Activity", "components": [{"type": "VuvodFlowchart",
        "childFlowcharts": ["./Flowchart_70", "./Flowchart_7"]}], "children": [
        {"name": "Flowchart_70", "components": [)") + child + R"(]}, {"name": "Flowchart_7", "components": [)" + child + "]}]}");
    auto* activity = g->GetComponent<VuvodFlowchart>();
    Flowchart* seven = activity->transform()->Find("Flowchart_7")->GetComponent<Flowchart>();
    Flowchart* seventy = activity->transform()->Find("Flowchart_70")->GetComponent<Flowchart>();
    EXPECT_EQ(activity->ExecuteFlowchartById(7), seven);
    EXPECT_TRUE(seven->FindBlock("Init")->IsExecuting());
    EXPECT_EQ(seventy->FindBlock("Init")->GetExecutionCount(), 0);
    EXPECT_EQ(activity->ExecuteFlowchartById(8), nullptr);
    // The activity's flowchart is given no blocks of its own, so the stop seen on the child comes
    // from the pass over childFlowcharts.
    activity->StopAllBlocks();
    EXPECT_FALSE(seven->HasExecutingBlocks());
}

}  // namespace
