// Flowcharts from content: blocks in order, calls, waits, variables and branches, stopping, starts by
// rule, commands registered from outside the package, and the variable scopes.
#include "platform/dialogue/Flowchart.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/dialogue/Block.h"
#include "platform/dialogue/Commands.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/StringSubstituter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace platform::dialogue;

namespace {

// A command of a higher layer: counts its runs and continues.
class CountingCommand : public Command {
public:
    // One counter for all instances and all tests in the process, so a test that checks it sets it
    // to 0 before its blocks run.
    static inline int runs = 0;
    int step = 1;
    // Continue is called inside OnEnter, so a block made of these commands finishes within the
    // call that starts it. The tests rely on this when they read the counter right after
    // ExecuteBlock or SetActive, with no frame between.
    void OnEnter() override {
        runs += step;
        Continue();
    }
    void Deserialize(SceneReader& r) override { r.Read("step", step); }
};
// Makes the type name usable in content; without it the blocks below would skip this command as
// they skip NoSuchCommand.
NH_REGISTER_COMPONENT(CountingCommand);

// The say dialog every flowchart here speaks through: lines written at once.
constexpr const char* kSayDialog = R"({"name": "SayDialog", "components": [
    {"type": "SayDialog", "storyText": "./Story", "nameText": "./Name", "fadeDuration": 0},
    {"type": "Writer", "writingSpeed": 0}, {"type": "DialogInput"}, {"type": "CanvasGroup"}],
  "children": [{"name": "Story", "components": [{"type": "Text"}]}, {"name": "Name", "components": [{"type": "Text"}]}]})";

// GoogleTest builds a new fixture, and so a new world, for each test. Static state such as the run
// counter, the installed save functions and the text table lies outside it, so the tests reset
// that themselves.
struct FlowchartTest : ::testing::Test {
    testkit::World world;
    // Wraps `root`, which must be one complete JSON object, in a template asset and then goes
    // through loading by path and instantiating, so the content is parsed and not built by hand.
    GameObject* Make(const std::string& path, const std::string& root) {
        world.AddAsset(path, R"({"type": "Template", "root": )" + root + "}");
        return Instantiate(Resources::Load<GameObjectTemplate>(path));
    }
    // Finds the text by its child path, so it suits only objects that hold the kSayDialog child.
    std::string Story(GameObject* g) { return g->transform()->Find("SayDialog/Story")->gameObject()->GetComponent<Text>()->text(); }
};

// Runs two blocks side by side. On the first frame Init says two lines, starts B and stops at its
// 0.5 s wait. After that count is 5, so the If against 4 fails and the ElseIf against 5 holds:
// path becomes "five", and the inner If sees visits at 1 and appends "+once". The Else is passed
// over and Init stops at its 10 s wait, where StopAllBlocks ends both blocks before "late" can be
// set.
TEST_F(FlowchartTest, ContentBlocksRunInOrderAndStopTogether) {
    // Enum fields are given both as names ("Public", "FlowchartStart") and as numbers (scope 1,
    // callMode 1), so loading is covered for both forms.
    GameObject* g = Make("Dialogue/Intro", std::string(R"({"name": "Intro", "components": [{"type": "Flowchart",
        "variables": [{"key": "count", "type": "Integer", "value": 0},
                      {"key": "path", "type": "String", "scope": "Public"},
                      {"key": "visits", "type": "Integer", "scope": 1, "value": 0}],
        "blocks": [
          {"blockName": "Init", "startOn": "FlowchartStart", "commands": [
            {"type": "Say", "storyText": "Hello {$count}", "waitForClick": false},
            {"type": "Say", "storyText": "Second", "waitForClick": false, "extendPrevious": true},
            {"type": "Call", "targetBlock": "B", "callMode": 1},
            {"type": "Call", "targetBlock": "Nowhere", "callMode": 1},
            {"type": "Wait", "duration": 0.5},
            {"type": "SetVariable", "variable": "count", "value": 5},
            {"type": "SetVariable", "variable": "missing", "value": 1},
            {"type": "If", "variable": "count", "compareOperator": 0, "value": 4},
              {"type": "SetVariable", "variable": "path", "value": "four"},
            {"type": "ElseIf", "variable": "count", "compareOperator": 5, "value": 5},
              {"type": "SetVariable", "variable": "path", "value": "five"},
              {"type": "If", "variable": "visits", "compareOperator": 0, "value": 1},
                {"type": "SetVariable", "variable": "path", "setOperator": 2, "value": "+once"},
              {"type": "End"},
            {"type": "Else"},
              {"type": "SetVariable", "variable": "path", "value": "other"},
            {"type": "End"},
            {"type": "Wait", "duration": 10},
            {"type": "SetVariable", "variable": "path", "value": "late"}]},
          {"blockName": "B", "commands": [
            {"type": "SetVariable", "variable": "visits", "setOperator": 2, "value": 1},
            {"type": "Wait", "duration": 10}]}]}],
      "children": [)") + kSayDialog + "]}");
    // Capturing begins after loading: the messages checked in this test come from running the
    // commands.
    testkit::LogCapture logs;
    auto* flowchart = g->GetComponent<Flowchart>();
    Block* init = flowchart->FindBlock("Init");
    Block* b = flowchart->FindBlock("B");
    ASSERT_TRUE(init && b);
    EXPECT_FALSE(init->IsExecuting()) << "the start blocks wait for the object's first frame";

    world.Step();
    // {$count} is replaced when the line is said, while count is still 0, and the extending line
    // is joined on without a space.
    EXPECT_EQ(Story(g), "Hello 0Second") << "two lines, the second extending the first";
    EXPECT_TRUE(logs.ContainsSubstring("no block \"Nowhere\" to call")) << "a missing block is logged and the block goes on";
    // With callMode 1 both blocks run on: B has raised visits from 0 to 1 and sits in its own
    // wait, while Init has gone on to its next command.
    EXPECT_TRUE(b->IsExecuting());
    EXPECT_EQ(flowchart->GetIntegerVariable("visits"), 1);
    EXPECT_TRUE(init->IsExecuting());
    EXPECT_EQ(flowchart->GetIntegerVariable("count"), 0) << "still waiting";

    // 0.6 s passes the 0.5 s wait but is far short of the two 10 s waits, so both blocks are still
    // running afterwards.
    world.Advance(TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(flowchart->GetIntegerVariable("count"), 5);
    EXPECT_EQ(flowchart->GetStringVariable("path"), "five+once");
    EXPECT_TRUE(logs.ContainsSubstring("has no variable \"missing\""));
    EXPECT_TRUE(init->IsExecuting() && b->IsExecuting());
    EXPECT_EQ(flowchart->GetExecutingBlocks().size(), 2u);

    // Init now stands at its second Wait, index 17. The cast gives null, and the test ends here,
    // if the active command is of another type.
    auto* wait = dynamic_cast<Wait*>(init->ActiveCommand());
    ASSERT_NE(wait, nullptr);
    // Taken before the stop, so it belongs to the run that StopAllBlocks is about to end.
    auto lateContinue = wait->Continuation();
    flowchart->StopAllBlocks();
    EXPECT_FALSE(init->IsExecuting());
    EXPECT_FALSE(b->IsExecuting());
    // Three late continues are tried on the stopped block: the saved callback, a direct Continue,
    // and the timer, since 11 s is longer than the 10 s wait. If one got through, path would
    // become "late".
    lateContinue();
    wait->Continue();
    world.Advance(TimeSpan::FromSeconds(11));  // the wait's own timer comes due too
    EXPECT_FALSE(init->IsExecuting());
    EXPECT_EQ(flowchart->GetStringVariable("path"), "five+once") << "a continue after the stop does nothing";
    // Starts are counted, not completed runs: both blocks were stopped midway and still show 1.
    EXPECT_EQ(init->GetExecutionCount(), 1);
    EXPECT_EQ(b->GetExecutionCount(), 1);

    // Started again, the block runs from its first command; the old run's callback stays dead.
    EXPECT_TRUE(flowchart->ExecuteBlock("Init"));
    EXPECT_EQ(init->GetExecutionCount(), 2);
    // Init is waiting again, so a callback tied merely to the block would move it on; it has to be
    // tied to the run it came from.
    lateContinue();
    // Indexes start at 0: two Says and two Calls take 0 to 3, so the 0.5 s wait is 4. No frame
    // passes after ExecuteBlock, which shows that the commands before the wait run within that
    // call.
    EXPECT_EQ(init->ActiveCommandIndex(), 4) << "waiting at its first wait, not moved by the old callback";
    EXPECT_FALSE(init->Execute()) << "a running block does not start twice";
    EXPECT_NE(Block::LastExecutionTime(), DateTime());
}

// The steps 1, 100 and 10000 keep the three blocks apart in one sum: 201 reads as one run of
// First, two of EachTime and none of Called.
TEST_F(FlowchartTest, BlocksStartWithTheObjectByTheirRule) {
    GameObject* g = Make("Dialogue/Shown", R"({"name": "Shown", "active": false, "components": [{"type": "Flowchart",
        "blocks": [
          {"blockName": "First", "startOn": "FlowchartStart", "commands": [{"type": "CountingCommand"}]},
          {"blockName": "EachTime", "startOn": "EachActivation", "commands": [{"type": "CountingCommand", "step": 100}]},
          {"blockName": "Called", "commands": [{"type": "CountingCommand", "step": 10000}]}]}]})");
    CountingCommand::runs = 0;
    auto* flowchart = g->GetComponent<Flowchart>();
    world.Step(2);
    EXPECT_EQ(CountingCommand::runs, 0) << "nothing while inactive";
    g->SetActive(true);
    EXPECT_EQ(CountingCommand::runs, 100) << "the activation block at once";
    world.Step(2);
    EXPECT_EQ(CountingCommand::runs, 101) << "the start block on the first frame";
    // Switching off and on with no frame between still counts as a new activation.
    g->SetActive(false);
    g->SetActive(true);
    world.Step(2);
    EXPECT_EQ(CountingCommand::runs, 201) << "the activation block again, the start block not";
    EXPECT_EQ(flowchart->FindBlock("First")->GetExecutionCount(), 1);
    EXPECT_EQ(flowchart->FindBlock("EachTime")->GetExecutionCount(), 2);
    EXPECT_EQ(flowchart->FindBlock("Called")->GetExecutionCount(), 0);
}

TEST_F(FlowchartTest, CommandsOfOtherLayersRunFromContentAndUnknownOnesAreSkipped) {
    // Must exist before Make, because unknown command types are reported while the content loads.
    testkit::LogCapture logs;
    GameObject* g = Make("Dialogue/Mixed", R"({"name": "Mixed", "components": [{"type": "Flowchart",
        "blocks": [{"blockName": "Run", "commands": [
          {"type": "CountingCommand", "step": 2}, {"type": "NoSuchCommand"}, {"type": "Text"},
          {"type": "CountingCommand", "step": 3}]}]}]})");
    CountingCommand::runs = 0;
    Block* run = g->GetComponent<Flowchart>()->FindBlock("Run");
    // Skipped entries leave no gap: four entries in the content give a list of two.
    ASSERT_EQ(run->CommandList().size(), 2u);
    EXPECT_TRUE(logs.ContainsSubstring("no command type \"NoSuchCommand\"; skipped"));
    // Text is a component type but not a Command, so it is refused with the same message as an
    // unknown name.
    EXPECT_TRUE(logs.ContainsSubstring("no command type \"Text\"; skipped"));
    EXPECT_EQ(g->GetComponent<Text>(), nullptr) << "a component that is no command is not left behind";
    EXPECT_TRUE(g->GetComponent<Flowchart>()->ExecuteBlock("Run"));
    // 2 + 3: the block goes on past the place of the skipped entries.
    EXPECT_EQ(CountingCommand::runs, 5);
    EXPECT_FALSE(run->IsExecuting());
    EXPECT_FALSE(g->GetComponent<Flowchart>()->ExecuteBlock("Missing"));
}

// Two flowcharts with the same variables show where a value lives: in the save behind the
// installed functions, in one store both share, or in the flowchart itself.
TEST_F(FlowchartTest, ScopesKeepTheirValuesWhereTheyLive) {
    // std::less<> lets find and contains take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> saved{{"Player:Coins", "12"}};
    // A reader and a writer over the local map. For a key the map lacks the reader gives nullopt
    // and the writer false, so writing cannot create a new saved key.
    SaveManagerVariables::Install(
        [&](std::string_view key) -> std::optional<std::string> {
            auto it = saved.find(key);
            if (it == saved.end()) return std::nullopt;
            return it->second;
        },
        [&](std::string_view key, const std::string& value) {
            if (!saved.contains(key)) return false;
            saved[std::string(key)] = value;
            return true;
        });
    const char* flowchart = R"({"name": "F", "components": [{"type": "Flowchart", "variables": [
        {"key": "coins", "type": "Integer", "scope": "SaveManager"},
        {"key": "Player:Coins", "type": "Integer", "scope": "SaveManager"},
        {"key": "shared", "type": "Float", "scope": "Global", "value": 1.5},
        {"key": "mine", "type": "Boolean", "value": true},
        {"key": "when", "type": "DateTime", "value": "2024-03-01 10:00:00"}]}]})";
    auto* a = Make("Dialogue/A", flowchart)->GetComponent<Flowchart>();
    auto* b = Make("Dialogue/B", flowchart)->GetComponent<Flowchart>();
    EXPECT_EQ(a->GetIntegerVariable("Player:Coins"), 12);
    a->SetIntegerVariable("Player:Coins", 20);
    // The save holds text, so the integer is written as "20", and the other flowchart reads that
    // same entry.
    EXPECT_EQ(saved["Player:Coins"], "20");
    EXPECT_EQ(b->GetIntegerVariable("Player:Coins"), 20);
    testkit::LogCapture logs;
    EXPECT_EQ(a->GetIntegerVariable("coins"), 0) << "a key the save lacks keeps the default";
    EXPECT_TRUE(logs.ContainsSubstring("The saved variable \"coins\" is not available"));

    a->SetFloatVariable("shared", 4.25f);
    EXPECT_FLOAT_EQ(b->GetFloatVariable("shared"), 4.25f) << "one global store";
    b->SetBooleanVariable("mine", false);
    EXPECT_TRUE(a->GetBooleanVariable("mine")) << "private to each flowchart";
    EXPECT_FALSE(a->SetValue("mine", std::string("maybe"))) << "a value that does not convert is refused";
    EXPECT_TRUE(a->GetBooleanVariable("mine"));
    // std::get throws if the value is held as another type, so this checks the type as well as the
    // time.
    EXPECT_EQ(std::get<DateTime>(*a->GetValue("when")), DateTime(2024, 3, 1, 10));
    // The installed functions capture the local map by reference, so they must be removed before
    // it goes out of scope.
    SaveManagerVariables::Install(nullptr, nullptr);
}

TEST_F(FlowchartTest, TheSubstituterStopsAtItsDepth) {
    auto* f = Make("Dialogue/Texts", R"({"name": "T", "components": [{"type": "Flowchart", "variables": [
        {"key": "loop", "type": "String", "scope": "Public", "value": "{$loop}x"},
        {"key": "outer", "type": "String", "scope": "Public", "value": "<{$inner}>"},
        {"key": "inner", "type": "String", "scope": "Public", "value": "core"},
        {"key": "secret", "type": "String", "value": "hidden"}]}]})")->GetComponent<Flowchart>();
    // The value contains its own key, so only the depth ends the expansion: one pass gives
    // "{$loop}x", two give "{$loop}xx" and three "{$loop}xxx".
    EXPECT_EQ(StringSubstituter(3).SubstituteStrings(std::string_view("{$loop}")), "{$loop}xxx");
    // The first pass turns {$outer} into "<{$inner}>" and the second into "<core>". A key that is
    // not resolved stays as written, braces included.
    EXPECT_EQ(StringSubstituter().SubstituteStrings(std::string_view("{$outer} {$secret}")), "<core> {$secret}")
        << "values expand in the next pass; private variables only within their flowchart";
    EXPECT_EQ(f->SubstituteVariables("{$secret}"), "hidden");

    TextTable::Install([](std::string_view id) -> std::optional<std::string> {
        if (id == "greeting") return std::string("Welcome");
        return std::nullopt;
    });
    // A key that is no variable is looked up in the text table. One found in neither keeps its
    // braces here, while GetLocalizedString gives an empty string for an unknown id.
    EXPECT_EQ(StringSubstituter().SubstituteStrings(std::string_view("{$greeting}, {$nobody}")), "Welcome, {$nobody}");
    EXPECT_EQ(TextTable::GetLocalizedString("greeting"), "Welcome");
    EXPECT_EQ(TextTable::GetLocalizedString("absent"), "");
    // The table is static and would otherwise go on answering in later tests.
    TextTable::Install(nullptr);
}

}  // namespace
