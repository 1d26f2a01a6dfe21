// The shell's reward popups paying through the economy's rewards manager.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "economy/rewards/RewardsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/system/Culture.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/PopupTestSupport.h"
#include "shell/popups/RewardPopUpModal.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager;
using popups_test::Counter;
using popups_test::PopupWorld;

namespace {

// Shared by all instances of the recording popup, so the test empties it before the popup is
// created.
std::vector<std::string> gSounds;

// The shipped reward popup, noting the sounds it asks the audio tool for.
class SoundRecordingReward : public RewardPopUpModal {
protected:
    void PlaySound(const std::string& clipName) override {
        gSounds.push_back(clipName);
        RewardPopUpModal::PlaySound(clipName);
    }
};
// The registered name is the one the test writes into the template's type field.
NH_REGISTER_COMPONENT(SoundRecordingReward);

// Notes the pieces of each payout instead of crediting a wallet.
class RecordingRewards : public Fennmoor::Nookhaven::RewardsManager {
public:
    // The base method is not called, so the wallet stays untouched and the list holds the raw
    // shares.
    std::vector<double> pieces;
    void AddCurrencyCallback(double amount, Fennmoor::Nookhaven::CurrencyType type) override {
        EXPECT_EQ(type, Fennmoor::Nookhaven::CurrencyType::HardCurrency);
        pieces.push_back(amount);
    }
};
NH_REGISTER_COMPONENT(RecordingRewards);

// Adds up the shares of whatever currency arrives, for a test that needs only the total.
class PayoutRecorder : public Fennmoor::Nookhaven::RewardsManager {
public:
    double paid = 0;
    void AddCurrencyCallback(double amount, Fennmoor::Nookhaven::CurrencyType) override { paid += amount; }
};
NH_REGISTER_COMPONENT(PayoutRecorder);

using Controller = PopupNavigationController;

TEST_F(PopupWorld, OneRewardPopupEndToEnd) {
    // The shipped reward template, with the recording kind in place of the reward kind.
    std::string tpl;
    {
        nlohmann::json data;
        ASSERT_TRUE(Resources::ReadJson("Popups/RewardPopUpModal", data));
        // Only the component's type is swapped; layout, references and the root's name stay as
        // shipped, which is why the clone is still called RewardPopUpModal(Clone).
        for (auto& c : data["root"]["components"])
            if (c["type"] == "RewardPopUpModal") c["type"] = "SoundRecordingReward";
        tpl = data.dump();
    }
    world.AddAsset("Popups/SoundRecordingReward", tpl);
    gSounds.clear();
    auto* rewards = GameObject::Create("Rewards")->AddComponent<RecordingRewards>();
    Counter opened(Controller::OnAnyPopupOpened), allClosed(Controller::OnAllPopupsClosed);

    auto* below = popups->GetPopup<ConfirmationPopup>("AppExitPopup");
    ASSERT_NE(below, nullptr);
    popups->PushNavigationItem(below);
    Settle();

    auto* reward = popups->GetPopup<SoundRecordingReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->gameObject()->Name(), "RewardPopUpModal(Clone)");
    EXPECT_EQ(reward->memoryType, MemoryPopupType::Disposable);
    EXPECT_EQ(reward->controller.Get(), popups);
    EXPECT_EQ(reward->transform()->parent(), popups->transform());
    EXPECT_EQ(gSounds, std::vector<std::string>{"MENU_OPEN"}) << "the open sound plays when the object is enabled";

    reward->SetReward(nullptr, 1234);
    EXPECT_EQ(Part<Text>(reward, "Panel/Reward/Amount")->text(), "1,234");
    int closes = 0;
    // The callback pops the popup itself, so a second run would also take the one below off the
    // stack.
    reward->SetonClose([&] { ++closes; popups->PopNavigationItem(); });
    popups->PushNavigationItem(reward);
    EXPECT_TRUE(below->itemSaved);
    EXPECT_EQ(Stored("Current_Visited_Screen"), "RewardPopUpModal");
    EXPECT_EQ(opened.count, 2);
    Settle();
    EXPECT_FALSE(below->gameObject()->activeSelf()) << "a hidden fresh copy is deactivated";
    EXPECT_TRUE(reward->CanvasGroup()->interactable());

    // Moves the clock without running frames, so the viewing time comes to exactly 70 whole
    // seconds.
    world.clock().Advance(TimeSpan::FromSeconds(70));
    Part(reward, "Panel/CloseButton")->Press();
    // The second press comes before any frame has passed, as in a quick double tap.
    Part(reward, "Panel/CloseButton")->Press();
    EXPECT_EQ(closes, 1) << "the close callback runs once";
    EXPECT_EQ(Stored("Last_Visited_Screen"), "RewardPopUpModal");
    EXPECT_EQ(Preferences::GetInt("Total_Time_Spent_Looking_RewardPopUpModal"), 70) << "whole seconds viewed";
    EXPECT_EQ(gSounds, (std::vector<std::string>{"MENU_OPEN", "MENU_CLOSE"}));
    EXPECT_EQ(popups->Top(), below);
    EXPECT_TRUE(below->gameObject()->activeSelf()) << "the popup below reopens";
    EXPECT_FALSE(below->itemSaved);
    EXPECT_EQ(allClosed.count, 0);

    // The raw pointer is no use once the copy is destroyed; the Ref turns false instead and can be
    // tested.
    Ref<SoundRecordingReward> gone(reward);
    Settle();
    EXPECT_FALSE(gone) << "a fresh copy is destroyed once closed";
    world.StepSeconds(1);
    double paid = 0;
    for (double p : rewards->pieces) paid += p;
    // 1234 splits into six shares of 176, 1056 in all, and a last one of 178. At 0.1 s apart the
    // seventh is due 0.6 s after the first, so one second of stepping covers them when Update
    // paces the claim.
    EXPECT_EQ(rewards->pieces.size(), 7u);
    EXPECT_EQ(paid, 1234);
    EXPECT_EQ(Stored("Current_Visited_Screen"), "RewardPopUpModal") << "only an empty stack writes Main";
}

TEST_F(PopupWorld, RewardLabelsAndOnePayoutPerReward) {
    auto* rewards = GameObject::Create("Rewards")->AddComponent<PayoutRecorder>();
    auto* reward = popups->GetPopup<RewardPopUpModal>();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->RewardTexts().size(), 1u);
    // A zero amount leaves the label empty instead of showing "0".
    reward->SetReward(nullptr, 0);
    EXPECT_EQ(reward->RewardTexts()[0]->text(), "");
    CultureInfo culture = CultureInfo::Current();
    culture.NumberGroupSeparator = ".";
    // The culture is global state. It is reset right after the check so that the next label, and
    // later tests, get the comma back.
    CultureInfo::SetCurrent(culture);
    reward->SetReward(nullptr, 1234567);
    EXPECT_EQ(reward->RewardTexts()[0]->text(), "1.234.567");
    CultureInfo::ResetCurrent();
    // Replaces the 1,234,567 set before: only the last amount is owed when the popup closes, as
    // the total of 1234 shows.
    reward->SetReward(nullptr, 1234);
    EXPECT_EQ(reward->RewardTexts()[0]->text(), "1,234");

    // Hiding the object is what triggers the payout. The amount owed drops to 0 at once, while the
    // shares reach the manager over the following frames.
    reward->gameObject()->SetActive(false);
    EXPECT_EQ(reward->amountToPay, 0);
    // Showing and hiding again runs the same closing path with nothing owed, so no second claim is
    // made.
    reward->gameObject()->SetActive(true);
    reward->gameObject()->SetActive(false);
    world.StepSeconds(1);
    EXPECT_EQ(rewards->paid, 1234) << "a second close pays nothing";

    int closes = 0;
    reward->SetonClose([&] { ++closes; });
    // Called directly, since the popup is inactive by now; the callback must still run once for
    // the two calls.
    reward->OnCloseButton();
    reward->OnCloseButton();
    EXPECT_EQ(closes, 1);
}

}  // namespace
