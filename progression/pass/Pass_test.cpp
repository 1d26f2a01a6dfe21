/*
 * Checks the season passes at three levels: the pass data with its experience, claims and stored
 * record, the manager that picks the running passes and raises events, and the popup that shows
 * the tiers and sells premium. The fixtures build on one base that sets up a test world, puts its
 * clock at 10 April 2024 and loads the two shipped passes, so spring runs and winter does not.
 * Tests change a pass through its own methods, then look at its getters, its stored text, the
 * captured log or the events heard. The steps inside a test build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/render2d/Sprite.h"
#include "platform/sdk/InAppStore.h"
#include "platform/system/DateTime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "progression/pass/ExamplePassData.h"
#include "progression/pass/ExamplePassPopup.h"
#include "progression/pass/ExamplePassRewardTier.h"
#include "progression/pass/PassSystemManager.h"

using namespace platform;
using namespace Brackenfold::PassSystem;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// The shipped test passes (content/Data/Passes): Spring runs from 1 March to 31 May (thresholds 100, 250,
// 450; premium is "gemspack1"), Winter from 1 December to 29 February (50, 150, 300, 500).
struct PassTest : ::testing::Test {
    // Declared ahead of the pass pointers and built before the constructor body runs, because
    // setting the clock and loading the assets both happen inside this world.
    testkit::World world;
    ExamplePassData* spring = nullptr;
    ExamplePassData* winter = nullptr;

    PassTest() {
        SetNow(DateTime(2024, 4, 10, 12, 0, 0));
        spring = Resources::Load<ExamplePassData>("Data/Passes/SpringPass");
        winter = Resources::Load<ExamplePassData>("Data/Passes/WinterPass");
    }
    void SetNow(DateTime now) { world.clock().SetUtc(now); }
    // Reads the saved text straight from the save variable, past the pass's own parsing, so a test
    // can tell an untouched record from a rewritten one. The variable must exist, since the result
    // is used unchecked.
    static std::string Stored(const PassData* pass) { return SaveManager::GetPersistentVariableBase(pass->passSavedDataSMVariable)->Value(); }
};

TEST_F(PassTest, ExperienceMovesThroughTheTiersAndStopsAtTheLast) {
    ASSERT_TRUE(spring);
    EXPECT_EQ(spring->IAP(), IAP_Product::gemspack1);
    EXPECT_EQ(spring->TotalExp(), 450);
    EXPECT_EQ(spring->NextLevel(), 0);
    EXPECT_FLOAT_EQ(spring->NextLevelProgress(), 0);
    EXPECT_EQ(Stored(spring), "") << "reading stores nothing";

    // Going from 0 to 120 crosses the threshold of 100, and that crossing is what the true result
    // reports.
    EXPECT_TRUE(spring->AddProgress(120));
    EXPECT_EQ(spring->Exp(), 120);
    EXPECT_EQ(spring->NextLevel(), 1);
    // Progress is measured from the threshold already passed: 120 is 20 beyond 100, and the span
    // to 250 is 150, so 20 / 150 = 0.1333. The total below is measured from zero instead.
    EXPECT_NEAR(spring->NextLevelProgress(), 0.1333f, 1e-4);
    EXPECT_NEAR(spring->TotalProgress(), 120.0f / 450, 1e-6);
    EXPECT_FALSE(spring->AddProgress(100)) << "220 is short of 250";
    // Skipping lifts 220 to exactly 250, the next threshold; it does not add a whole tier's span
    // on top.
    spring->SkipLevel();
    EXPECT_EQ(spring->Exp(), 250);
    // 250 + 50 = 300 stays below 450: the experience is added although the result is false.
    EXPECT_TRUE(spring->AddProgress(50) == false && spring->Exp() == 300);

    // 300 + 1000 would be 1300, but experience is held at the last threshold, 450. The next level
    // then is 3, one past the last tier index, so code that indexes by it has to check first.
    EXPECT_TRUE(spring->AddProgress(1000));
    EXPECT_EQ(spring->Exp(), 450);
    EXPECT_EQ(spring->NextLevel(), 3);
    EXPECT_FLOAT_EQ(spring->NextLevelProgress(), 1);
    // Compared as exact text, so a change to key names, key order or the one claim entry per tier
    // fails here before it can make saved records unreadable.
    EXPECT_EQ(Stored(spring), R"({"Exp":450,"HasPremium":false,"SeenByPlayer":false,"Finished":false,)"
                              R"("BaseRewardsClaimed":[false,false,false],"PremiumRewardsClaimed":[false,false,false]})");

    // Past the last threshold no level is left: nothing moves and nothing reads past the tiers.
    EXPECT_FALSE(spring->AddProgress(10));
    spring->SkipLevel();
    EXPECT_EQ(spring->Exp(), 450);

    // A loss stops at 0 rather than going negative, and falling back through thresholds is not a
    // level-up.
    EXPECT_FALSE(spring->AddProgress(-100000));
    EXPECT_EQ(spring->Exp(), 0);
    EXPECT_TRUE(spring->AddProgress(100)) << "reaching a threshold exactly is a level-up";
}

TEST_F(PassTest, AdjustedThresholdsRoundHalvesToEvenAndCountOnlyWhenComplete) {
    // 100, 250 and 450 times 1.5 give 150, 375 and 675. The base list must stay as it was, since
    // it is what the pass falls back on.
    spring->AdjustExpByFactor(1.5f);
    EXPECT_EQ(spring->ExpForRewards(), (std::vector<int32_t>{150, 375, 675}));
    EXPECT_EQ(spring->BaseExpForRewards(), (std::vector<int32_t>{100, 250, 450}));
    EXPECT_EQ(spring->TotalExp(), 675);
    // Two entries against three thresholds: the lengths differ, so the base list is used as a
    // whole and the two are never mixed.
    spring->adjustedExp = {1, 2};
    EXPECT_EQ(spring->ExpForRewards(), spring->BaseExpForRewards()) << "a list of another length is not used";

    PassData odd;
    odd.SetBaseExpForRewards({5, 7, 2147483647});
    // 5 * 0.5 = 2.5 goes to 2 and 7 * 0.5 = 3.5 goes to 4, the even neighbour each time. Likewise
    // 1073741823.5 goes to 1073741824, which a calculation in float precision alone could not be
    // relied on to show.
    odd.AdjustExpByFactor(0.5f);
    EXPECT_EQ(odd.adjustedExp, (std::vector<int32_t>{2, 4, 1073741824}));
    // A factor of 4 takes the last threshold beyond the int32_t range; the result is held at the
    // maximum instead of wrapping to a negative number.
    odd.AdjustExpByFactor(4.0f);
    EXPECT_EQ(odd.adjustedExp.back(), 2147483647) << "saturates";
}

TEST_F(PassTest, RewardsAreClaimedOncePerTrackAndPremiumWaitsForItsUnlock) {
    // 260 passes 100 and 250 but not 450, so tiers 0 and 1 are open and tier 2 is not.
    spring->AddProgress(260);
    EXPECT_TRUE(spring->CanClaimBaseReward(0));
    EXPECT_TRUE(spring->CanClaimBaseReward(1));
    EXPECT_FALSE(spring->CanClaimBaseReward(2));
    EXPECT_FALSE(spring->CanClaimPremiumReward(0));
    EXPECT_FALSE(spring->TryClaimPremiumReward(0));
    // The unlock reaches back: tiers 0 and 1, earned before it, become claimable at once, while
    // tier 2 still waits for its experience.
    spring->MarkPremiumAsUnlocked();
    EXPECT_TRUE(spring->IsPremiumUnlocked());
    EXPECT_TRUE(spring->CanClaimPremiumReward(0));
    EXPECT_TRUE(spring->CanClaimPremiumReward(1));
    EXPECT_FALSE(spring->CanClaimPremiumReward(2));

    testkit::LogCapture logs;
    // Tier 1 is claimed ahead of tier 0, which shows that tiers need not be claimed in order. The
    // second try below is refused.
    EXPECT_TRUE(spring->TryClaimBaseReward(1));
    EXPECT_TRUE(logs.Contains("<color=yellow>Premium Reward! Got 250 Coins and 0 Gems</color>"));
    EXPECT_TRUE(spring->HasClaimedBaseReward(1));
    EXPECT_FALSE(spring->TryClaimBaseReward(1));
    EXPECT_TRUE(spring->TryClaimPremiumReward(0));
    EXPECT_TRUE(logs.Contains("<color=yellow>Premium Reward! Got 0 Coins and 5 Gems</color>"));
    // Base tier 0 and premium tier 1 are still open here. Once both are claimed nothing is left,
    // because the unreached tier 2 does not count as unclaimed.
    EXPECT_TRUE(spring->HasUnclaimedRewards());
    spring->TryClaimBaseReward(0);
    spring->TryClaimPremiumReward(1);
    EXPECT_FALSE(spring->HasUnclaimedRewards());

    // Tiers outside the thresholds read false and change nothing.
    const std::string before = Stored(spring);
    EXPECT_FALSE(spring->CanClaimBaseReward(3));
    EXPECT_FALSE(spring->HasClaimedPremiumReward(-1));
    spring->MarkBaseRewardAsClaimed(7);
    EXPECT_EQ(Stored(spring), before);
    EXPECT_TRUE(logs.ContainsSubstring("The pass SpringPass has no tier 7"));
}

TEST_F(PassTest, StoredRecordsArePaddedAndOnesThatDoNotReadAreKeptUntilAChange) {
    // The record has one claim entry for three tiers and lacks some flags; what is missing reads
    // as false. With 300 experience tier 1 is reached, and the stored premium flag opens the
    // premium track.
    spring->SetSavedDataJson(R"({"Exp":300,"HasPremium":true,"BaseRewardsClaimed":[true]})");
    EXPECT_TRUE(spring->HasClaimedBaseReward(0));
    EXPECT_FALSE(spring->HasClaimedBaseReward(2));
    EXPECT_TRUE(spring->CanClaimBaseReward(1));
    EXPECT_TRUE(spring->CanClaimPremiumReward(0));

    spring->SetSavedDataJson("{\"Exp\": [");
    // The capture starts before the first read, since reading is what reports the broken text. Two
    // getters are called but one line is expected, so the failure is not logged on each read.
    testkit::LogCapture logs;
    EXPECT_EQ(spring->Exp(), 0);
    EXPECT_FALSE(spring->IsPremiumUnlocked());
    const std::vector<std::string> lines = logs.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("does not read") != std::string::npos; }), 1);
    EXPECT_EQ(Stored(spring), "{\"Exp\": [");
    // The first change is what gives up the unreadable text: a fresh record with 0 experience and
    // the seen flag set takes its place, and the log says so.
    spring->MarkAsSeen();
    EXPECT_TRUE(logs.ContainsSubstring("The stored record of the pass SpringPass that did not read is replaced"));
    EXPECT_TRUE(spring->SeenByPlayer());
    EXPECT_EQ(spring->Exp(), 0);
}

// Writes the manager's events into one list of strings in the order they arrive, so a test
// compares the whole sequence and an extra or misplaced event fails it too.
struct PassManagerTest : PassTest {
    PassSystemManager* manager = nullptr;
    std::vector<std::string> heard;

    PassManagerTest() {
        manager = GameObject::Create("Passes")->AddComponent<PassSystemManager>();
        // The events belong to the class and not to one manager, so these subscriptions also hear
        // a manager that a test creates later.
        PassSystemManager::OnOldUnfinishedPasses().Subscribe([this](const std::vector<PassData*>& passes) {
            std::string names = "old";
            for (PassData* p : passes) names += " " + p->Name();
            heard.push_back(names);
        });
        PassSystemManager::OnUnclaimedRewards().Subscribe([this](PassData* p) { heard.push_back("unclaimed " + p->Name()); });
        PassSystemManager::OnPassLeveledUp().Subscribe([this](PassData* p) { heard.push_back("leveled up " + p->Name()); });
        PassSystemManager::OnPassProgressed().Subscribe([this](PassData* p) { heard.push_back("progressed " + p->Name()); });
    }
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> names;
        for (PassData* p : manager->ActivePasses()) names.push_back(p->Name());
        return names;
    }
};

TEST_F(PassManagerTest, LoadingTakesThePassesOfNowAndReportsTheSeenUnfinishedOthers) {
    manager->InitializePasses();
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"SpringPass"}));
    EXPECT_TRUE(heard.empty()) << "winter was never seen";

    // Winter is now seen, unfinished and not running, the three conditions for being reported as
    // old. Marking it finished below silences it again.
    winter->MarkAsSeen();
    manager->LoadPasses();
    EXPECT_EQ(heard, (std::vector<std::string>{"old WinterPass"}));
    winter->MarkAsFinished();
    heard.clear();
    manager->LoadPasses();
    EXPECT_TRUE(heard.empty());

    // 40 stays under the first threshold, so there is progress and nothing to claim. The next 60
    // make exactly 100: a level-up is heard in place of plain progress, and tier 0 is now
    // unclaimed.
    manager->AddProgressToPass(40, spring);
    manager->CheckActivePasses();
    manager->AddProgressToPass(60, spring);
    manager->CheckActivePasses();
    EXPECT_EQ(heard, (std::vector<std::string>{"progressed SpringPass", "leveled up SpringPass", "unclaimed SpringPass"}));
}

TEST_F(PassManagerTest, TheForcedCheckReportsOnlyPassesThatRanAMonthAgo) {
    // Both passes are seen and unfinished, so the dates alone decide which one is reported.
    spring->MarkAsSeen();
    winter->MarkAsSeen();
    // 15 June: spring ran on 15 May and has ended since; winter had ended long before.
    SetNow(DateTime(2024, 6, 15, 9, 0, 0));
    manager->ForceCheckUnfinishedPasses();
    EXPECT_TRUE(manager->ActivePasses().empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"old SpringPass"}));

    // 31 March: a month back is 29 February, winter's last day (spring runs now).
    heard.clear();
    SetNow(DateTime(2024, 3, 31, 9, 0, 0));
    // The check runs on a second manager under the new date, and the fixture's subscriptions hear
    // it as well.
    PassSystemManager* later = GameObject::Create("Later")->AddComponent<PassSystemManager>();
    later->ForceCheckUnfinishedPasses();
    EXPECT_EQ(heard, (std::vector<std::string>{"old WinterPass"}));
}

// Builds the popup from its shipped template under a canvas. The helpers look parts up by path and
// use the result unchecked, so renaming a part in the template breaks them.
struct PassPopupTest : PassTest {
    ExamplePassPopup* popup = nullptr;

    PassPopupTest() {
        GameObject* canvas = GameObject::Create("Canvas");
        popup = InstantiateAs<ExamplePassPopup>(Resources::Load<GameObjectTemplate>("Popups/ExamplePassPopup"), canvas->transform());
    }
    // The last tier has a fixed row of its own in the panel, outside the list that the popup's
    // rows come from.
    ExamplePassRewardTier* Final() const { return popup->transform()->Find("Panel/FinalTier")->gameObject()->GetComponent<ExamplePassRewardTier>(); }
    static GameObject* Part(ExamplePassRewardTier* row, const char* path) { return row->transform()->Find(path)->gameObject(); }
    static std::string Text(ExamplePassRewardTier* row, const char* path) { return Part(row, path)->GetComponent<TextGraphic>()->text(); }
    std::string PopupText(const char* path) const { return popup->transform()->Find(path)->gameObject()->GetComponent<TextGraphic>()->text(); }
};

TEST_F(PassPopupTest, ShowsThePassAndOneRowPerTier) {
    ASSERT_TRUE(popup);
    spring->AddProgress(120);
    popup->Setup(spring);
    auto rows = popup->Rows();
    // Three tiers make two listed rows, with indices 0 and 1, plus the final row with index 2.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->Index(), 1);
    EXPECT_EQ(Final()->Index(), 2);
    // The next level is index 1 in the data and is shown counted from 1, hence "2".
    EXPECT_EQ(PopupText("Panel/NextLevel"), "2");
    EXPECT_FALSE(PopupText("Panel/TimeLeft").empty()) << "spring runs to the end of May";
    EXPECT_NEAR(popup->transform()->Find("Panel/NextLevelFill")->gameObject()->GetComponent<Image>()->fillAmount(), 0.1333f, 1e-4);

    EXPECT_EQ(Text(rows[0], "Level"), "1");
    EXPECT_EQ(Text(rows[0], "Base/Amount"), "100");
    EXPECT_EQ(Part(rows[0], "Base/Icon")->GetComponent<Image>()->sprite(), Resources::Load<Sprite>("Icons/SoftCurrency"));
    EXPECT_EQ(Text(rows[0], "Premium/Amount"), "5");
    EXPECT_EQ(Part(rows[0], "Premium/Icon")->GetComponent<Image>()->sprite(), Resources::Load<Sprite>("Icons/HardCurrency"));
    // 120 experience reaches tier 0 but not tier 1. Premium of tier 0 is reached too, yet shows
    // its lock instead of the ready mark until premium is bought.
    EXPECT_TRUE(Part(rows[0], "Base/Ready")->activeSelf());
    EXPECT_FALSE(Part(rows[1], "Base/Ready")->activeSelf());
    EXPECT_TRUE(Part(rows[0], "Premium/Lock")->activeSelf());
    EXPECT_FALSE(Part(rows[0], "Premium/Ready")->activeSelf());

    testkit::LogCapture logs;
    // A click claims the reward and refreshes the row in place, with no new setup of the popup.
    rows[0]->OnBaseRewardClicked();
    EXPECT_FALSE(Part(rows[0], "Base/Ready")->activeSelf());
    EXPECT_TRUE(Part(rows[0], "Base/Claimed")->activeSelf());
    EXPECT_TRUE(spring->HasClaimedBaseReward(0));
    rows[1]->OnBaseRewardClicked();
    EXPECT_TRUE(logs.Contains("Can't claim reward"));

    // Setting up twice must not append: kept rows would make four here.
    popup->Setup(spring);
    EXPECT_EQ(popup->Rows().size(), 2u) << "the earlier rows are replaced";
}

TEST_F(PassPopupTest, PremiumIsBoughtThroughTheStore) {
    spring->AddProgress(120);
    popup->Setup(spring);
    testkit::LogCapture logs;

    // Without a ready store the purchase fails and premium stays locked.
    Final()->OnPremiumRewardClicked();
    EXPECT_FALSE(spring->IsPremiumUnlocked());

    sdk::InAppStore::Get().Initialize({"gemspack1"});
    // The test steps the world after initialising the store and after a purchase, so that the
    // store's answer has arrived before the result is checked.
    world.Step();
    // The queued failure serves the next purchase; the one after it has nothing queued and
    // succeeds.
    sdk::InAppStore::Get().Answers().Queue("Purchase", sdk::Answer::Failure(1, "cancelled"));
    Final()->OnPremiumRewardClicked();
    world.Step();
    EXPECT_FALSE(spring->IsPremiumUnlocked());
    EXPECT_TRUE(logs.ContainsSubstring("The premium pass gemspack1 was not bought"));

    // While premium is locked, a premium click on an ordinary row starts the purchase just as the
    // final row does.
    popup->Rows()[0]->OnPremiumRewardClicked();
    world.Step();
    EXPECT_TRUE(spring->IsPremiumUnlocked());
    EXPECT_TRUE(logs.Contains("PURCHASED PREMIUM PASS"));
    // The row is fetched again because the purchase sets the popup up anew and replaces the rows;
    // a pointer kept from before would be out of date.
    auto row = popup->Rows()[0];
    EXPECT_FALSE(Part(row, "Premium/Lock")->activeSelf()) << "set up again";
    EXPECT_TRUE(Part(row, "Premium/Ready")->activeSelf());
    // With premium unlocked the same click claims the reward instead of buying.
    row->OnPremiumRewardClicked();
    EXPECT_TRUE(spring->HasClaimedPremiumReward(0));
    EXPECT_TRUE(Part(row, "Premium/Claimed")->activeSelf());
}

}  // namespace
