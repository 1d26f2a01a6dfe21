/*
 * Drives the static tutorial manager against a small asset of three blocks and checks its flags,
 * its finish lists and the requests it queues. The fixture puts the asset and its save variables
 * into a test world and then initializes the save manager; the tutorial manager sets itself up
 * only at a test's first call to it. Flags are read and written both through the manager and
 * straight in the save, which separates what is stored from what the manager answers. The last
 * three tests build their own worlds: a wrong asset, an empty list and the game's content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "progression/tutorial/TutorialBlockBase.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialTestSupport.h"

using namespace platform;
using Brackenfold::BasicTutorialBlock;
using Brackenfold::TutorialBlock;
using Brackenfold::TutorialBlockStateType;
using Brackenfold::TutorialKeys;
using Brackenfold::TutorialManager;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// The numbers matter as well as the prerequisite: 1048 < 1174 < 3262, and the cancel test relies
// on B sorting below C. C has no prerequisite, so it can start at any point.
constexpr TutorialKeys A = TutorialKeys::BuyCounterBlock;     // 1048
constexpr TutorialKeys B = TutorialKeys::BuyTentBlock;        // 1174, after A
constexpr TutorialKeys C = TutorialKeys::CameraControlBlock;  // 3262

// Goes straight to the save, so a look at a flag is not the manager's first use and clears
// nothing. Each key owns two neighbouring ids, key * 2 + type: B's triggered flag is 1174 * 2 + 0
// = 2348 and its finished flag 2349, so no two keys share one.
bool Flag(TutorialKeys key, int type) { return SaveManager::GetPersistentVariable<bool>(tutorialtest::FlagGuid(key, type), false); }
void SetFlag(TutorialKeys key, int type, bool value) { SaveManager::SetPersistentVariable<bool>(tutorialtest::FlagGuid(key, type), value); }

struct TutorialManagerTest : ::testing::Test {
    testkit::World world;
    TutorialManagerTest() {
        // `{B, A}` reads as key, then prerequisite. The variable definitions are content, so they
        // are installed before the save manager initializes; a flag without a definition could be
        // neither stored nor read as true.
        tutorialtest::InstallManager(world, {{A}, {B, A}, {C}});
        SaveManager::Initialize();
    }
    // A block component of the key, created active (its creation hook runs at once).
    static BasicTutorialBlock* BlockComponent(TutorialKeys key) {
        GameObject* holder = GameObject::Create("Block");
        // The holder is switched off before the component is added, so the creation hook waits
        // until the key is set. Added to an active object, the component would wake with no key
        // and miss its block.
        holder->SetActive(false);
        auto* block = holder->AddComponent<BasicTutorialBlock>();
        block->key = key;
        holder->SetActive(true);
        return block;
    }
};

TEST_F(TutorialManagerTest, AnUnfinishedPrerequisiteRefusesAndChangesNoFlag) {
    EXPECT_FALSE(TutorialManager::CanTrigger(B));
    // No block runs here, so this request is refused outright and not queued. The flags are then
    // read from the save, to show that the refusal wrote nothing.
    EXPECT_FALSE(TutorialManager::Trigger(B));
    EXPECT_FALSE(Flag(B, 0));
    EXPECT_FALSE(Flag(B, 1));
    EXPECT_FALSE(TutorialManager::AnyTriggered());

    EXPECT_TRUE(TutorialManager::Trigger(A));
    EXPECT_TRUE(TutorialManager::Finish(A));
    EXPECT_TRUE(TutorialManager::CanTrigger(B)) << "its prerequisite has finished";
}

TEST_F(TutorialManagerTest, ARequestWhileABlockRunsStartsItWhenThatBlockFinishesOnce) {
    int triggeredB = 0, heardB = 0;
    // `heardB` counts the block's own list and `triggeredB` the callback passed with the request,
    // so the test sees that a delayed start runs both.
    TutorialManager::Blocks().at(B)->onTrigger.Subscribe([&] { ++heardB; });
    ASSERT_TRUE(TutorialManager::Trigger(A));
    EXPECT_FALSE(TutorialManager::Trigger(B, [&] { ++triggeredB; })) << "queued behind A";
    EXPECT_FALSE(TutorialManager::Triggered(B));

    // A's finish clears its triggered flag and sets its finished flag before its list runs. The
    // queued request therefore finds no running block and B's prerequisite met, and B is already
    // running when this call returns.
    EXPECT_TRUE(TutorialManager::Finish(A));
    EXPECT_TRUE(TutorialManager::Triggered(B)) << "started from A's finish";
    EXPECT_EQ(triggeredB, 1);
    EXPECT_EQ(heardB, 1) << "its own trigger list ran";

    // The request was served and left A's list: finishing A again (forced) does not try B again.
    ASSERT_TRUE(TutorialManager::Finish(B));
    // Without the reset B would be finished and would refuse any request, so the check below would
    // pass even with the old request still in A's list. A is done too, hence the forced finish.
    TutorialManager::Reset(B);
    EXPECT_TRUE(TutorialManager::ForceFinish(A));
    EXPECT_FALSE(TutorialManager::Triggered(B));
    EXPECT_EQ(triggeredB, 1);
}

TEST_F(TutorialManagerTest, TheRunningBlockAskingForItselfIsRefusedAtItsFinish) {
    int triggers = 0;
    TutorialManager::Blocks().at(A)->onTrigger.Subscribe([&] { ++triggers; });
    ASSERT_TRUE(TutorialManager::Trigger(A));
    // The request is queued on A's own finish. When it is served A already counts as finished and
    // may not start, so the request is dropped and the trigger count stays at 1.
    EXPECT_FALSE(TutorialManager::Trigger(A));
    EXPECT_TRUE(TutorialManager::Finish(A));
    EXPECT_EQ(triggers, 1);
    EXPECT_FALSE(TutorialManager::Triggered(A));
    EXPECT_TRUE(TutorialManager::Finished(A));
}

TEST_F(TutorialManagerTest, ABlockLeftRunningAtQuitWaitsAtTheNextStart) {
    // The save as the last run left it: A running, C done.
    SetFlag(A, 0, true);
    SetFlag(C, 1, true);
    // This is the first call to the manager in the test, so the flags above were in the save
    // before its setup ran. The setup clears triggered flags alone: C's finished flag must survive
    // it.
    EXPECT_FALSE(TutorialManager::Triggered(A)) << "the first use clears it";
    EXPECT_TRUE(TutorialManager::CanTrigger(A));
    EXPECT_FALSE(Flag(A, 1));
    EXPECT_TRUE(Flag(C, 1));
    EXPECT_FALSE(Flag(B, 0));
    ASSERT_NE(Brackenfold::TutorialManagerController::Instance(), nullptr);
    EXPECT_EQ(Brackenfold::TutorialManagerController::Instance()->gameObject()->Name(), "TutorialManagerController");

    // Later uses in the run leave a running block running.
    ASSERT_TRUE(TutorialManager::Trigger(A));
    EXPECT_TRUE(TutorialManager::Triggered(A));
}

TEST_F(TutorialManagerTest, AControllerMadeAgainLaterLeavesARunningBlockRunning) {
    ASSERT_TRUE(TutorialManager::Trigger(A));
    // Clearing leftover triggered flags belongs to loading the asset, not to creating a
    // controller; otherwise replacing the controller would stop A. The last check shows that
    // finishes are still recorded after the replacement.
    Object::DestroyImmediate(Brackenfold::TutorialManagerController::Instance()->gameObject());
    EXPECT_TRUE(TutorialManager::Triggered(A));
    ASSERT_NE(Brackenfold::TutorialManagerController::Instance(), nullptr) << "made again";
    ASSERT_TRUE(TutorialManager::Finish(A));
    EXPECT_EQ(TutorialManager::LastFinishedBlock(), TutorialManager::Blocks().at(A));
}

TEST_F(TutorialManagerTest, FinishOfAWaitingBlockRefusesAndForceFinishRunsItsCallbacks) {
    int finished = 0;
    TutorialManager::Blocks().at(C)->onFinish.Subscribe([&] { ++finished; });
    EXPECT_FALSE(TutorialManager::CanFinish(C));
    EXPECT_FALSE(TutorialManager::Finish(C));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(TutorialManager::ForceFinish(C));
    EXPECT_TRUE(TutorialManager::Finished(C));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(TutorialManager::LastFinishedBlock(), TutorialManager::Blocks().at(C));
    // Forcing skips the check of both flags, so the callbacks run again on a finished block and
    // the count goes from 1 to 2. Listeners must therefore bear more than one finish.
    EXPECT_TRUE(TutorialManager::ForceFinish(C)) << "a done block finishes again";
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(TutorialManager::CanTrigger(C));
}

TEST_F(TutorialManagerTest, CancelAnyTriggeredClearsOnlyTheLowerKey) {
    // Written straight to the save, the flag meets B's prerequisite without running A's callbacks.
    SetFlag(A, 1, true);  // B may start
    EXPECT_TRUE(TutorialManager::Finished(A));
    ASSERT_TRUE(TutorialManager::Blocks().at(C)->Trigger());
    ASSERT_TRUE(TutorialManager::Blocks().at(B)->Trigger()) << "a direct trigger does not queue";
    // Each call clears one block, in key order: the first B (1174), the second C (3262), and the
    // third finds none and answers false.
    EXPECT_TRUE(TutorialManager::CancelAnyTriggered());
    EXPECT_FALSE(TutorialManager::Triggered(B)) << "1174 below 3262";
    EXPECT_TRUE(TutorialManager::Triggered(C));
    EXPECT_TRUE(TutorialManager::CancelAnyTriggered());
    EXPECT_FALSE(TutorialManager::CancelAnyTriggered());
    EXPECT_FALSE(TutorialManager::AnyTriggered());
}

TEST_F(TutorialManagerTest, StatesByTypeAndTheFinishedQueries) {
    EXPECT_FALSE(TutorialManager::AnyFinished());
    TutorialManager::SetState(C, TutorialBlockStateType::Finished, true);
    // A type outside the enum is ignored when written and reads as false, so neither real flag of
    // C changes.
    TutorialManager::SetState(C, static_cast<TutorialBlockStateType>(7), true);
    EXPECT_TRUE(TutorialManager::GetState(C, TutorialBlockStateType::Finished));
    EXPECT_FALSE(TutorialManager::GetState(C, TutorialBlockStateType::Triggered));
    EXPECT_FALSE(TutorialManager::GetState(C, static_cast<TutorialBlockStateType>(7)));
    EXPECT_TRUE(TutorialManager::AnyFinished());
    EXPECT_FALSE(TutorialManager::AreAllStepsFinished());
    TutorialManager::SetState(A, TutorialBlockStateType::Finished, true);
    TutorialManager::SetState(B, TutorialBlockStateType::Finished, true);
    EXPECT_TRUE(TutorialManager::AreAllStepsFinished());
    // A stays finished, so B's prerequisite still holds and B can start again as soon as its own
    // flags are clear.
    TutorialManager::Reset(B);
    EXPECT_FALSE(TutorialManager::Finished(B));
    EXPECT_TRUE(TutorialManager::CanTrigger(B));
}

TEST_F(TutorialManagerTest, AStateReadsTheVariableItsGuidTextNamesAlsoAfterTheTextChanged) {
    SetFlag(A, 1, true);
    // The id 0 belongs to no block here: the GUID text alone picks the variable.
    TutorialBlock::State state(TutorialBlockStateType::Finished, 0);
    state.guid = tutorialtest::FlagGuid(A, 1);
    EXPECT_TRUE(state.Value());
    // The first read has left a parsed GUID in the state. The text is a public field and can
    // change without SetGuid, so the next read must compare the text and parse again, or it would
    // still answer with A's true flag.
    state.guid = tutorialtest::FlagGuid(B, 1);
    EXPECT_FALSE(state.Value());
    EXPECT_EQ(state.Guid().ToString(), tutorialtest::FlagGuid(B, 1));
    TutorialBlock::State copy = state;
    copy.guid = tutorialtest::FlagGuid(A, 1);
    EXPECT_TRUE(copy.Value());
    EXPECT_FALSE(state.Value()) << "a copy's text is its own";
    for (const char* unreadable : {"", "not a guid"}) {
        state.guid = unreadable;
        EXPECT_TRUE(state.Guid().IsEmpty()) << unreadable;
    }
    state.SetGuid(Guid::TryParse(tutorialtest::FlagGuid(A, 1)).value());
    EXPECT_TRUE(state.Value());
}

TEST_F(TutorialManagerTest, BlockComponentsHearTheirBlockAfterTheLastFinishedBlockIsRecorded) {
    BasicTutorialBlock* block = BlockComponent(C);
    GameObject* shown = GameObject::Create("Shown");
    shown->SetActive(false);
    block->objectsToShow.emplace_back(shown);
    std::vector<const TutorialBlock*> seen;
    // Reads the last finished block from inside the component's finish event. If the component
    // heard the finish before the recorder, this would see null, not C.
    block->onFinish.AddListener([&] { seen.push_back(TutorialManager::LastFinishedBlock()); });

    ASSERT_TRUE(TutorialManager::Trigger(C));
    EXPECT_TRUE(shown->activeSelf());
    block->OnOkButtonPress();
    EXPECT_EQ(seen, std::vector<const TutorialBlock*>{TutorialManager::Blocks().at(C)});
    EXPECT_FALSE(shown->activeSelf());

    // Destroyed, it hears nothing more.
    Object::DestroyImmediate(block->gameObject());
    // C is already finished, so only a forced finish runs its list again; `seen` stays at one
    // entry because the component's subscription ended with it.
    EXPECT_TRUE(TutorialManager::ForceFinish(C));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TutorialManagerTest, ABlockComponentOfAFinishedBlockRemovesItsObject) {
    ASSERT_TRUE(TutorialManager::ForceFinish(A));
    BasicTutorialBlock* block = BlockComponent(A);
    int heard = 0;
    block->onTrigger.AddListener([&] { ++heard; });
    block->onFinish.AddListener([&] { ++heard; });
    Ref<GameObject> holder(block->gameObject());
    // The component finds its block finished when it wakes, and its object is gone after one step.
    // The reset, start and finish that follow must then reach neither listener.
    world.Step();
    EXPECT_FALSE(holder) << "removed at the end of the frame";
    TutorialManager::Reset(A);
    ASSERT_TRUE(TutorialManager::Trigger(A));
    ASSERT_TRUE(TutorialManager::Finish(A));
    EXPECT_EQ(heard, 0);
}

TEST_F(TutorialManagerTest, AKeyWithoutABlockIsAnErrorAndFalse) {
    testkit::LogCapture log;
    EXPECT_FALSE(TutorialManager::Trigger(TutorialKeys::HireManagerBlock));
    EXPECT_FALSE(TutorialManager::Finished(TutorialKeys::HireManagerBlock));
    // Reset returns nothing but looks the key up like the others, so the three calls log three
    // errors.
    TutorialManager::Reset(TutorialKeys::HireManagerBlock);
    EXPECT_TRUE(log.Contains("[TutorialManager] There is no tutorial block for the key HireManagerBlock."));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(TutorialManagerWithoutContent, WithoutTheAssetEveryQueryIsFalseAfterOneError) {
    testkit::World world;
    // The JSON lacks the "type" that InstallManager writes, so it does not load as a tutorial
    // manager.
    world.AddAsset("Others/TutorialManager", R"({"blocks": []})");  // not a tutorial manager
    testkit::LogCapture log;
    EXPECT_FALSE(TutorialManager::Trigger(A));
    EXPECT_FALSE(TutorialManager::Finished(A));
    EXPECT_FALSE(TutorialManager::AreAllStepsFinished());
    EXPECT_FALSE(TutorialManager::AnyTriggered());
    EXPECT_TRUE(log.Contains("Tutorial Manager didn't found in Others/TutorialManager"));
    const auto lines = log.Lines();
    // Four queries but one line: the failed load is remembered, not tried and logged again at each
    // call.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Tutorial Manager didn't found in Others/TutorialManager"), 1);
    EXPECT_EQ(Brackenfold::TutorialManagerController::Instance(), nullptr);
}

TEST(TutorialManagerEmpty, AnAssetWithNoBlocksHasAllStepsFinished) {
    testkit::World world;
    tutorialtest::InstallManager(world, {});
    // With no blocks there is none left unfinished, so the answer is true; a missing asset answers
    // false to the same question.
    EXPECT_TRUE(TutorialManager::AreAllStepsFinished());
    EXPECT_FALSE(TutorialManager::AnyTriggered());
}

// The game's asset: one block per key, each flag a Bool variable of "Tutorial" as its block defines it.
TEST(TutorialManagerContent, TheGamesBlocksMatchTheirSaveDefinitions) {
    testkit::World world;
    TutorialManager* manager = TutorialManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    std::vector<TutorialKeys> keys;
    for (size_t i = 0; i < manager->blocks.size(); ++i) {
        // A copy, because Initialize writes the order and would change the loaded asset. The
        // stored order is checked before that call, while it is still the asset's own.
        TutorialBlock copy = manager->blocks[i];
        keys.push_back(copy.key);
        EXPECT_EQ(static_cast<int>(copy.key), copy.id);
        EXPECT_EQ(copy.order, static_cast<int>(i) + 1);
        EXPECT_EQ(copy.triggeredState.SaveKey(), "Triggered_" + std::to_string(copy.id));
        for (const auto& definition : copy.Initialize(static_cast<int>(i))) {
            const auto* variable = SaveManager::GetPersistentVariableBase(definition.idVariable);
            ASSERT_NE(variable, nullptr) << definition.variableName;
            EXPECT_EQ(variable->GetVariableRev(), definition) << definition.variableName;
        }
        // A prerequisite without a block could never finish, and the block behind it could never
        // start.
        if (copy.blockFinishedForTrigger != TutorialKeys::None) EXPECT_TRUE(TutorialManager::Blocks().contains(copy.blockFinishedForTrigger));
    }
    std::sort(keys.begin(), keys.end());
    // The first entry of the key list is left out, as no block is expected for it. Both sides are
    // sorted vectors, not sets, so a key used by two blocks fails as surely as a missing one.
    std::vector<TutorialKeys> expected(Brackenfold::AllTutorialKeys().begin() + 1, Brackenfold::AllTutorialKeys().end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
}

}  // namespace
