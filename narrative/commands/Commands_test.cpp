// The dialogue layer's commands: text expansion, lines, menus, stores, analytics, tutorials and adverts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/stores/NStoreObject.h"
#include "economy/stores/StoreTestSupport.h"
#include "narrative/commands/StoreCommands.h"
#include "narrative/commands/SubstituteText.h"
#include "narrative/commands/TutorialAdCommands.h"
#include "narrative/commands/VuvodCommands.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "progression/tutorial/NHTutorialBlock.h"
#include "progression/tutorial/NHTutorialStep.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialTestSupport.h"
#include "shell/localization/LocalizationTestSupport.h"

using namespace platform;
using namespace platform::dialogue;

namespace commandtest {

// A menu dialog that records the options offered to it.
class RecordingMenu : public MenuDialog {
public:
    struct Option {
        std::string text;
        bool hidden;
        int templateIndex;
    };
    // Grows across runs of a block, since nothing clears it: the second run's option is found at
    // index 1.
    std::vector<Option> options;
    bool AddOption(const std::string& text, bool, bool hideOption, Block*, int templateIndex, Block*) override {
        options.push_back({text, hideOption, templateIndex});
        return true;
    }
    bool AddOption(const std::string& text, bool interactable, bool hideOption, Block* block) override {
        return AddOption(text, interactable, hideOption, block, -1, nullptr);
    }
};

// A tutorial step that counts its actions; a block of the game's kind.
class CountingStep : public Fennmoor::Nookhaven::Tutorial::NHTutorialStep {
public:
    int actions = 0;
    bool PreConditionCompleted() override { return true; }
    void ExecuteAction() override { ++actions; }
};
// Has to stay below RecordingMenu, whose AddOption takes the dialogue system's Block: declared
// earlier in this namespace, this type would hide that one and the override would no longer match.
class Block : public Fennmoor::Nookhaven::Tutorial::NHTutorialBlock {};

}  // namespace commandtest

// Scene data creates the components through these names, so the type strings in the tutorial scene
// below must match them exactly.
NH_REGISTER_COMPONENT_AS(commandtest::CountingStep, "commandtest.CountingStep");
NH_REGISTER_COMPONENT_AS(commandtest::Block, "commandtest.Block");

namespace {

using commandtest::RecordingMenu;

// Builds a one-component template around the body and instantiates it. The body goes straight
// after the type entry's comma, so it must be at least one key with its value and no trailing
// comma; the closing text ends the component, the list, the root and the template. The path is
// where the text is stored and loaded back from.
Flowchart* MakeFlowchart(testkit::World& world, const std::string& path, const std::string& body) {
    world.AddAsset(path, R"({"type": "Template", "root": {"name": "F", "components": [{"type": "Flowchart", )" + body + "}]}}");
    return Instantiate(Resources::Load<GameObjectTemplate>(path))->GetComponent<Flowchart>();
}

// ---- expanding texts ----

struct SubstituteTextTest : loctest::LocalizationFixture {};

TEST_F(SubstituteTextTest, TagsResolveToOneValueEachAndSelfReferencesEnd) {
    // On the first pass {$greeting} turns into {%HELLO} and {$name} into Wren; the second pass
    // turns {%HELLO} into Hello.
    Flowchart* f = MakeFlowchart(world, "T/Texts", R"("variables": [
        {"key": "greeting", "type": "String", "scope": "Private", "value": "{%HELLO}"},
        {"key": "name", "type": "String", "scope": "Private", "value": "Wren"},
        {"key": "self", "type": "String", "scope": "Private", "value": "a{$self}"}])");
    EXPECT_EQ(SubstituteText::SubstituteVariables("{$greeting}, {$name}!", f), "Hello, Wren!") << "the value's tag in a second pass";
    // A closing % before the brace is accepted. An unknown tag comes back in square brackets,
    // which are no longer a tag, so later passes leave it alone.
    EXPECT_EQ(SubstituteText::SubstituteVariables("{%HELLO%} {%NOPE}", f), "Hello [%NOPE]");
    EXPECT_EQ(SubstituteText::SubstituteVariables("{$missing}", f), "[$missing]");
    EXPECT_EQ(SubstituteText::SubstituteVariables("plain", f), "plain");
    // Each pass swaps {$self} for a{$self}, adding one a and leaving a tag to expand again. With a
    // bound of three the result would be aaa{$self}; without a bound the expansion would not end.
    const std::string bounded = SubstituteText::SubstituteVariables("{$self}", f);
    EXPECT_EQ(bounded, std::string(SubstituteText::MaxPasses, 'a') + "{$self}") << "the passes end at their bound";
}

TEST_F(SubstituteTextTest, AVariableTagNamingASavedGuidReadsTheSave) {
    // The collection definitions must be in place before Initialize, and the value is stored after
    // it. The flowchart declares no variables, so 7 can come from the save alone.
    world.AddAsset("SaveManager/CollectionsNew", storetest::DefinitionsJson());
    Brackenfold::VuvodFramework::SaveManager::Initialize();
    Brackenfold::VuvodFramework::SaveManager::SetPersistentVariable(std::string_view(storetest::kLevel), 7);
    Flowchart* f = MakeFlowchart(world, "T/Saved", R"("variables": [])");
    EXPECT_EQ(SubstituteText::SubstituteVariables(std::string("Level {$") + storetest::kLevel + "}", f), "Level 7");
}

// ---- lines ----

TEST(VuvodSayTest, AVariantListGivesOneOfItsLinesOverSeededDraws) {
    testkit::World world;
    std::set<std::string> seen;
    // Every draw is seeded, so the run repeats exactly, and forty seeds leave room for both
    // variants to turn up.
    for (int seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        // The carriage return is dropped from A's line end, and B, which has no line end of its
        // own, is given a newline.
        const std::string line = VuvodSay::StoryTextMatch("{-}A\r\n{-}B");
        ASSERT_TRUE(line == "A\n" || line == "B\n") << line;
        seen.insert(line);
    }
    EXPECT_EQ(seen.size(), 2u);
    Random::InitState(3);
    for (int i = 0; i < 20; ++i) {
        const std::string line = VuvodSay::StoryTextMatch("{-}\n{-}B");
        EXPECT_TRUE(line == "\n" || line == "B\n") << "an empty variant is an empty line: " << line;
    }
    EXPECT_EQ(VuvodSay::StoryTextMatch("No variants"), "No variants");
}

TEST(VuvodSayTest, PastItsShowCountTheLineOnlyContinues) {
    testkit::World world;
    Flowchart* f = MakeFlowchart(world, "T/Lines", R"("blocks": [{"blockName": "Talk", "commands": [
        {"type": "VuvodSay", "storyText": "Hi", "showAlways": false, "showCount": 2, "waitForClick": false}]}])");
    auto* say = dynamic_cast<VuvodSay*>(f->FindBlock("Talk")->CommandList()[0].Get());
    ASSERT_NE(say, nullptr);
    // The third run goes past the show count of 2: its block must still finish, yet the count
    // stays at 2.
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(f->ExecuteBlock("Talk"));
        // The step limit turns a line that never continues into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 600 && f->FindBlock("Talk")->IsExecuting(); ++i) world.Step();
        EXPECT_FALSE(f->FindBlock("Talk")->IsExecuting()) << "run " << run;
    }
    EXPECT_EQ(say->SayCount(), 2);
}

// ---- menus and stopping ----

TEST(VuvodMenuTest, AVisitedOptionHidesAndStoppingAnIdleBlockOnlyContinues) {
    testkit::World world;
    auto* menu = GameObject::Create("Menu")->AddComponent<RecordingMenu>();
    MenuDialog::SetActiveMenuDialog(menu);
    // Stay holds a five-second wait and this test never steps the world, so once started it is
    // still running when Ask tries to stop it.
    Flowchart* f = MakeFlowchart(world, "T/Menu", R"("blocks": [
        {"blockName": "Ask", "commands": [
            {"type": "VuvodMenu", "text": "Stay", "targetBlock": "Stay", "hideIfVisited": true, "menuButton": 1},
            {"type": "VuvodStopBlockAndResetActiveDialog", "blockName": "Stay"},
            {"type": "DebugLog", "logMessage": "after the stop"}]},
        {"blockName": "Stay", "commands": [{"type": "Wait", "duration": 5}]}])");
    testkit::LogCapture log;
    ASSERT_TRUE(f->ExecuteBlock("Ask"));
    ASSERT_EQ(menu->options.size(), 1u);
    EXPECT_FALSE(menu->options[0].hidden);
    EXPECT_EQ(menu->options[0].templateIndex, 1);
    EXPECT_TRUE(log.ContainsSubstring("after the stop")) << "a block that is not running: the command only continues";

    // Running Stay does two jobs: it marks the block as visited, which hides the option, and
    // leaves it waiting, so that the stop command now has a running block to end.
    ASSERT_TRUE(f->ExecuteBlock("Stay"));
    ASSERT_TRUE(f->ExecuteBlock("Ask"));
    ASSERT_EQ(menu->options.size(), 2u);
    EXPECT_TRUE(menu->options[1].hidden) << "its block has run";
    EXPECT_FALSE(f->FindBlock("Stay")->IsExecuting()) << "the running block was stopped";
}

// ---- the store menu and purchases ----

struct StoreMenuTest : storetest::StoreFixture {
    RecordingMenu* menu = nullptr;
    Brackenfold::VuvodFramework::NStoreObject* store = nullptr;
    StoreMenuTest() {
        // Lamp (7, top 10, 10 gold) and Chair (3, top 1, 5 gold); the service Polish (0, 2 gold).
        world.AddAsset("Stores/Test", R"({"type": "NStoreObject", "storeName": "Test", "itemIds": [7, 3], "servicesIds": [0]})");
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        store = Resources::Load<Brackenfold::VuvodFramework::NStoreObject>("Stores/Test");
        menu = GameObject::Create("Menu")->AddComponent<RecordingMenu>();
        MenuDialog::SetActiveMenuDialog(menu);
    }
    // Wraps the commands in a block named Shop and adds an empty Bought block for the options to
    // point at; several commands are passed as objects separated by commas.
    Flowchart* Make(const std::string& commands) {
        return MakeFlowchart(world, "T/Store", R"("blocks": [{"blockName": "Shop", "commands": [)" + commands +
                                                   R"(]}, {"blockName": "Bought", "commands": []}])");
    }
};

TEST_F(StoreMenuTest, ProductsShowTheirPriceUntilOwnedAndServicesAlways) {
    SetBalance(storetest::kGold, 100);
    ASSERT_TRUE(store->buyProduct(3, 1)) << "the chair reaches its top amount";
    Flowchart* f = Make(R"({"type": "VuvodStoreMenu", "Store": "Stores/Test", "genericDialogTemplate": 2,
        "itemIds": {"arrayOptions": [
            {"itemIds": 7, "text": "Lamp", "block": "Bought"},
            {"itemIds": 3, "text": "Chair", "block": "Bought", "showIfUnlocked": true},
            {"itemIds": 3, "text": "Hidden chair", "block": "Bought"},
            {"itemIds": 42, "text": "Nothing", "block": "Bought"}]},
        "servicesIds": {"arrayOptions": [{"itemIds": 0, "text": "Polish", "block": "Bought"}]},
        "genericOptions": {"arrayOptions": [{"text": "Leave", "block": "Bought"}]}})");
    testkit::LogCapture log;
    ASSERT_TRUE(f->ExecuteBlock("Shop"));
    std::vector<std::string> texts;
    for (const auto& o : menu->options) texts.push_back(o.text);
    // Items come first, then services, then generic options. The lamp is below its top amount and
    // shows 10; the chair is at its top of 1, so the entry with showIfUnlocked appears without a
    // price and the one lacking it is left out; 42 matches no product and is logged, not offered.
    EXPECT_EQ(texts, (std::vector<std::string>{"Lamp<price>10</price>", "Chair", "Polish<price>2</price>", "Leave"}));
    EXPECT_EQ(menu->options[1].templateIndex, 2) << "without adBehave the generic number itself";
    EXPECT_EQ(menu->options[3].templateIndex, 1);
    EXPECT_TRUE(log.ContainsSubstring("no priced product 42"));
}

TEST_F(StoreMenuTest, TryBuyBuysOneOrChangesNothing) {
    Flowchart* f = Make(R"({"type": "TryBuy", "Store": "Stores/Test", "itemIds": 7},
        {"type": "DebugLog", "logMessage": "bought"}, {"type": "End"})");
    auto* tryBuy = dynamic_cast<TryBuy*>(f->FindBlock("Shop")->CommandList()[0].Get());
    ASSERT_NE(tryBuy, nullptr);
    EXPECT_FALSE(tryBuy->EvaluateCondition()) << "no funds";
    EXPECT_EQ(Balance(storetest::kGold), 0);
    EXPECT_EQ(ItemOf(storetest::kLamp).GetAmount(), 0);
    // The lamp takes 10 gold and 2 gems: 15 becomes 5 and 2 becomes 0, and one lamp is added. The
    // refused attempt before it left the gold and the amount at 0.
    SetBalance(storetest::kGold, 15);
    SetBalance(storetest::kGems, 2);
    EXPECT_TRUE(tryBuy->EvaluateCondition());
    EXPECT_EQ(Balance(storetest::kGold), 5);
    EXPECT_EQ(Balance(storetest::kGems), 0);
    EXPECT_EQ(ItemOf(storetest::kLamp).GetAmount(), 1);
    tryBuy->itemIds = -1;
    EXPECT_FALSE(tryBuy->EvaluateCondition());
    tryBuy->itemIds = 7;
    tryBuy->Store = nullptr;
    EXPECT_FALSE(tryBuy->EvaluateCondition());

    MasterList list;
    list.arrayOptions = {ListContainer(4, "a"), ListContainer(9, "b"), ListContainer(4, "c")};
    // Id 4 stands at positions 0 and 2, and the last match is the one returned; an id that is
    // absent gives -1.
    EXPECT_EQ(list.getIndex(4), 2);
    EXPECT_EQ(list.getIndex(5), -1);
    EXPECT_TRUE(list.containsId(9));
}

TEST_F(StoreMenuTest, AnalyticsCommandsSendTheirMapsOrNothing) {
    Flowchart* f = Make(R"({"type": "SendFirebaseAnalitics", "eventName": "TalkedToHost",
            "stringParameters": {"": "dropped", "topic": "rooms", "n": "text"},
            "intParameters": {"n": 3}, "floatParameters": {"mood": 0.5}},
        {"type": "SendSimpleAnalitic", "eventName": "Plain"},
        {"type": "SendAdjustAnalitics", "eventName": "Attribution"})");
    ASSERT_TRUE(f->ExecuteBlock("Shop"));
    // The three maps merge into one map of texts: the entry with an empty key is dropped, and n,
    // present as both text and number, ends as the number 3.
    EXPECT_EQ(Sent("TalkedToHost"), (std::vector<std::map<std::string, std::string>>{{{"topic", "rooms"}, {"n", "3"}, {"mood", "0.5"}}}));
    EXPECT_EQ(Sent("Plain").size(), 1u);
    EXPECT_TRUE(Sent("Attribution").empty());
    EXPECT_FALSE(f->FindBlock("Shop")->IsExecuting());
}

// ---- tutorials ----

constexpr Brackenfold::TutorialKeys Counter = Brackenfold::TutorialKeys::BuyCounterBlock;
// Scene data refers to these keys by number: 1174 for this one and 1048 for Counter.
constexpr Brackenfold::TutorialKeys Tent = Brackenfold::TutorialKeys::BuyTentBlock;

struct TutorialCommandsTest : ::testing::Test {
    testkit::World world;
    TutorialCommandsTest() {
        // In each entry the first key is the block and those after it are its prerequisites, so
        // the tent needs the counter finished first.
        tutorialtest::InstallManager(world, {{Counter}, {Tent, Counter}});
        Brackenfold::VuvodFramework::SaveManager::Initialize();
    }
};

TEST_F(TutorialCommandsTest, AnIntroEndingInTheBlockCallRunsItsStepsAction) {
    // The intro starts inactive. Triggering the counter's block reaches the step Talk, which
    // switches the intro on; that activation starts Say, whose last command calls
    // FlowchartCompleted on the block, and the step then acts. The command finds the registered
    // commandtest.Block by its base type NHTutorialBlock.
    world.AddAsset("Scenes/Tutorial", R"({"objects": [
      {"name": "Intro", "active": false, "components": [{"type": "Flowchart", "blocks": [{"blockName": "Say", "startOn": "EachActivation",
          "commands": [{"type": "DebugLog", "logMessage": "The intro plays"},
                       {"type": "CallTutorialBlockFunction", "blockType": "NHTutorialBlock", "blockFunction": "FlowchartCompleted"}]}]}]},
      {"name": "Counter", "components": [{"type": "commandtest.Block", "key": 1048}],
       "children": [{"name": "Talk", "components": [{"type": "commandtest.CountingStep", "_introFlowchart": "Intro"}]}]}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Tutorial").IsValid());
    world.Step();
    auto* step = GameObject::Find("Counter/Talk")->GetComponent<commandtest::CountingStep>();
    testkit::LogCapture log;
    ASSERT_TRUE(Brackenfold::TutorialManager::Trigger(Counter));
    world.Step(2);
    EXPECT_TRUE(log.ContainsSubstring("The intro plays"));
    EXPECT_EQ(step->actions, 1) << "the intro's last command reports its end to the running block";
}

TEST_F(TutorialCommandsTest, UnknownTypesLogAndBlockStatesChangeWithoutAQueue) {
    // A SetTutorialBlockState without a state triggers the block, and state 1 finishes it, here
    // one second later.
    Flowchart* f = MakeFlowchart(world, "T/Tutorial", R"("blocks": [
        {"blockName": "Call", "commands": [{"type": "CallTutorialBlockFunction", "blockType": "NoSuchType", "blockFunction": "Go"},
                                           {"type": "CallTutorialBlockFunction", "blockType": "Flowchart", "blockFunction": "NoSuchMethod"}]},
        {"blockName": "TriggerTent", "commands": [{"type": "SetTutorialBlockState", "key": 1174}]},
        {"blockName": "FinishCounter", "commands": [{"type": "SetTutorialBlockState", "key": 1048, "state": 1, "delay": 1}]},
        {"blockName": "TriggerCounter", "commands": [{"type": "SetTutorialBlockState", "key": 1048}]}])");
    testkit::LogCapture log;
    // Both calls sit in one block, so the second message shows that the first failure does not
    // stop the commands after it.
    ASSERT_TRUE(f->ExecuteBlock("Call"));
    EXPECT_TRUE(log.ContainsSubstring("There's no object in the scene of the type NoSuchType"));
    EXPECT_TRUE(log.ContainsSubstring("There's no object in the scene of the type Flowchart"));
    EXPECT_TRUE(log.ContainsSubstring("NoSuchMethod"));

    ASSERT_TRUE(f->ExecuteBlock("TriggerTent"));
    EXPECT_FALSE(Brackenfold::TutorialManager::Triggered(Tent)) << "its prerequisite is unfinished";
    ASSERT_TRUE(f->ExecuteBlock("TriggerCounter"));
    EXPECT_TRUE(Brackenfold::TutorialManager::Triggered(Counter));
    ASSERT_TRUE(f->ExecuteBlock("FinishCounter"));
    EXPECT_FALSE(Brackenfold::TutorialManager::Finished(Counter)) << "after its delay";
    // Slightly more than the delay of one second, so the finish has happened; the tent's earlier
    // refused trigger is not tried again and needs a new one.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(Brackenfold::TutorialManager::Finished(Counter));
    EXPECT_FALSE(Brackenfold::TutorialManager::Triggered(Tent)) << "nothing was queued for the tent";
}

// ---- adverts ----

TEST(PresentAdTest, WithoutAnAdvertTheCommandContinuesAsNotCompleted) {
    testkit::World world;
    // Both variables start true, so reading false afterwards shows that the commands wrote them
    // and did not merely leave them alone.
    Flowchart* f = MakeFlowchart(world, "T/Ads", R"("variables": [
            {"key": "done", "type": "Boolean", "scope": "Private", "value": true},
            {"key": "ready", "type": "Boolean", "scope": "Private", "value": true}],
        "blocks": [{"blockName": "Ad", "commands": [
            {"type": "AdAvailability", "AdMode": 2, "availabilityRef": "ready"},
            {"type": "PresentAd", "AdMode": 2, "inPlacementName": "Host", "CompletedRef": "done"},
            {"type": "PresentAd", "AdMode": 0, "CompletedRef": "done"}]}])");
    testkit::LogCapture log;
    // No frame is stepped after this call, so the block must get through all three commands at
    // once.
    ASSERT_TRUE(f->ExecuteBlock("Ad"));
    EXPECT_FALSE(f->GetBooleanVariable("ready"));
    EXPECT_FALSE(f->GetBooleanVariable("done"));
    EXPECT_FALSE(f->FindBlock("Ad")->IsExecuting()) << "no flowchart waits for a callback that never comes";
    EXPECT_TRUE(log.ContainsSubstring("Interstitial completed: False"));
}

}  // namespace
