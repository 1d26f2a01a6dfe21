#include "shell/popups/PopupNavigationController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "economy/rewards/RewardsManager.h"
#include "narrative/dialogue/VuvodMenuDialog.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/input/Input.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "services/analytics/BFAnalyticsAdapter.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupTestSupport.h"
#include "shell/popups/RewardPopUpModal.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager;
using popups_test::PopupWorld;

namespace {

std::vector<std::string> gSounds;

// The shipped reward popup, noting the sounds it asks the audio tool for.
class SoundRecordingReward : public RewardPopUpModal {
protected:
    void PlaySound(const std::string& clipName) override {
        gSounds.push_back(clipName);
        RewardPopUpModal::PlaySound(clipName);
    }
};
NH_REGISTER_COMPONENT(SoundRecordingReward);

// Notes the pieces of each payout instead of crediting a wallet.
class RecordingRewards : public Fennmoor::Nookhaven::RewardsManager {
public:
    std::vector<double> pieces;
    void AddCurrencyCallback(double amount, Fennmoor::Nookhaven::CurrencyType type) override {
        EXPECT_EQ(type, Fennmoor::Nookhaven::CurrencyType::HardCurrency);
        pieces.push_back(amount);
    }
};
NH_REGISTER_COMPONENT(RecordingRewards);

struct Counter {
    int count = 0;
    EventHandle handle;
    Event<>& event;
    explicit Counter(Event<>& e) : event(e) { handle = e.Subscribe([this] { ++count; }); }
    ~Counter() { event.Unsubscribe(handle); }
};

using Controller = PopupNavigationController;

TEST_F(PopupWorld, OneRewardPopupEndToEnd) {
    // The shipped reward template, with the recording kind in place of the reward kind.
    std::string tpl;
    {
        nlohmann::json data;
        ASSERT_TRUE(Resources::ReadJson("Popups/RewardPopUpModal", data));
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
    reward->SetonClose([&] { ++closes; popups->PopNavigationItem(); });
    popups->PushNavigationItem(reward);
    EXPECT_TRUE(below->itemSaved);
    EXPECT_EQ(Stored("Current_Visited_Screen"), "RewardPopUpModal");
    EXPECT_EQ(opened.count, 2);
    Settle();
    EXPECT_FALSE(below->gameObject()->activeSelf()) << "a hidden fresh copy is deactivated";
    EXPECT_TRUE(reward->CanvasGroup()->interactable());

    world.clock().Advance(TimeSpan::FromSeconds(70));
    Part(reward, "Panel/CloseButton")->Press();
    Part(reward, "Panel/CloseButton")->Press();
    EXPECT_EQ(closes, 1) << "the close callback runs once";
    EXPECT_EQ(Stored("Last_Visited_Screen"), "RewardPopUpModal");
    EXPECT_EQ(Preferences::GetInt("Total_Time_Spent_Looking_RewardPopUpModal"), 70) << "whole seconds viewed";
    EXPECT_EQ(gSounds, (std::vector<std::string>{"MENU_OPEN", "MENU_CLOSE"}));
    EXPECT_EQ(popups->Top(), below);
    EXPECT_TRUE(below->gameObject()->activeSelf()) << "the popup below reopens";
    EXPECT_FALSE(below->itemSaved);
    EXPECT_EQ(allClosed.count, 0);

    Ref<SoundRecordingReward> gone(reward);
    Settle();
    EXPECT_FALSE(gone) << "a fresh copy is destroyed once closed";
    world.StepSeconds(1);
    double paid = 0;
    for (double p : rewards->pieces) paid += p;
    EXPECT_EQ(rewards->pieces.size(), 7u);
    EXPECT_EQ(paid, 1234);
    EXPECT_EQ(Stored("Current_Visited_Screen"), "RewardPopUpModal") << "only an empty stack writes Main";
}

TEST_F(PopupWorld, FetchingPrefersTheCacheByExactTypeAndName) {
    testkit::LogCapture log;
    EXPECT_NE(popups->GetPopupReference<AlertPopup>("Notice"), nullptr);
    EXPECT_EQ(popups->GetPopupReference<NavigationItem>("Notice"), nullptr) << "a base type does not match";
    EXPECT_FALSE(popups->GetPopupReference<AlertPopup>("Notice")->gameObject()->activeSelf()) << "a reference is not activated";

    auto* cached = popups->GetPopup<ModalPopup>();
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->gameObject()->Name(), "CachedModal");
    EXPECT_EQ(cached->memoryType, MemoryPopupType::Cached);
    EXPECT_TRUE(cached->gameObject()->activeSelf());
    EXPECT_EQ(cached->CanvasGroup()->alpha(), 0) << "fetched popups are invisible until opened";
    EXPECT_EQ(popups->CachedPopups().size(), 1u);

    auto* fresh = popups->GetPopup<ModalPopup>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->Name(), "ModalPopup(Clone)");
    EXPECT_EQ(fresh->memoryType, MemoryPopupType::Disposable);
    EXPECT_EQ(popups->GetPopup<AlertPopup>("AlertPopup")->gameObject()->Name(), "AlertPopup(Clone)");
    EXPECT_EQ(popups->GetPopup<AlertPopup>("Notice")->gameObject()->Name(), "Notice");

    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(popups->GetPopup<NavigationItem>(), nullptr) << "no template of that name";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the by-type fetch fails quietly";
    EXPECT_EQ(popups->GetPopup<AlertPopup>("Missing"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("There's no popup called Missing on resources"));
    EXPECT_EQ(popups->GetPopup<ModalPopup>("AlertPopup"), nullptr) << "a template of another kind is refused";
}

TEST_F(PopupWorld, PushHidesThePopupBelowAndPopReopensIt) {
    Counter allClosed(Controller::OnAllPopupsClosed);
    auto* a = popups->GetPopup<ModalPopup>("CachedModal");
    auto* b = popups->GetPopup<AlertPopup>("Notice");
    popups->PushNavigationItem(a);
    Settle();
    popups->PushNavigationItem(b);
    EXPECT_TRUE(a->itemSaved);
    EXPECT_TRUE(a->animating);
    popups->PopNavigationItem();
    EXPECT_EQ(popups->NavigationStackCount(), 2) << "an animating top popup is not popped";
    Settle();
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "a hidden cached popup only turns invisible";
    EXPECT_EQ(a->CanvasGroup()->alpha(), 0);
    EXPECT_TRUE(popups->IsPopupEnabled("Notice"));
    EXPECT_EQ(popups->GetPopupIfIsOnTop("CachedModal"), nullptr);

    popups->PopNavigationItem();
    EXPECT_EQ(Stored("Current_Visited_Screen"), "Notice");
    EXPECT_EQ(Stored("Last_Visited_Screen"), "Notice");
    EXPECT_TRUE(a->animating) << "the popup below plays its open animation again";
    EXPECT_EQ(a->CanvasGroup()->alpha(), 1);
    Settle();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(a->CanvasGroup()->interactable());
    EXPECT_EQ(popups->CachedPopups().size(), 1u) << "the closed cached popup is back in the cache";
    EXPECT_EQ(allClosed.count, 0);

    popups->PopNavigationItem();
    EXPECT_EQ(allClosed.count, 1);
    EXPECT_EQ(Stored("Current_Visited_Screen"), "Main");
    Settle();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(popups->CachedPopups().size(), 2u);
    popups->PopNavigationItem();
    EXPECT_EQ(allClosed.count, 1) << "popping an empty stack does nothing";
}

TEST_F(PopupWorld, PresentingLeavesThePopupBelowVisible) {
    Counter opened(Controller::OnAnyPopupOpened), allClosed(Controller::OnAllPopupsClosed);
    auto* a = popups->GetPopup<ModalPopup>("CachedModal");
    popups->PushNavigationItem(a);
    Settle();
    auto* b = popups->GetPopup<AlertPopup>("Notice");
    popups->PresentNavigationItem(b);
    EXPECT_EQ(opened.count, 1) << "presenting raises nothing";
    EXPECT_EQ(Stored("Current_Visited_Screen"), "CachedModal");
    Settle();
    EXPECT_FALSE(a->itemSaved);
    EXPECT_EQ(a->CanvasGroup()->alpha(), 1);
    popups->PopPresentedNavigationItem();
    EXPECT_FALSE(a->animating) << "the popup below is not reopened";
    EXPECT_EQ(Stored("Last_Visited_Screen"), "");
    EXPECT_EQ(allClosed.count, 0);
    popups->PopPresentedNavigationItem();
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    EXPECT_EQ(allClosed.count, 1);
    EXPECT_EQ(Stored("Current_Visited_Screen"), "Main");
}

TEST_F(PopupWorld, PopWithoutWaitingHidesAtOnceAndCountsNoTime) {
    auto* a = popups->GetPopup<ModalPopup>("CachedModal");
    popups->PushNavigationItem(a);
    Settle();
    auto* b = popups->GetPopup<AlertPopup>("Notice");
    popups->PushNavigationItem(b);
    Settle();
    world.clock().Advance(TimeSpan::FromSeconds(40));
    popups->PopNavigationItemWithOutWaitingForAnimation();
    EXPECT_EQ(b->CanvasGroup()->alpha(), 0);
    EXPECT_FALSE(b->CanvasGroup()->blocksRaycasts());
    EXPECT_EQ(b->GetTotalTimeOpened(), 0);
    EXPECT_EQ(Stored("Last_Visited_Screen"), "");
    EXPECT_EQ(popups->Top(), a);
    EXPECT_TRUE(a->animating) << "the popup below reopens";
}

TEST_F(PopupWorld, CloseAllEmptiesTheStackAndDestroysFreshCopies) {
    auto* fresh = popups->GetPopup<ModalPopup>("ModalPopup");
    popups->PushNavigationItem(fresh);
    Settle();
    auto* cached = popups->GetPopup<ModalPopup>("CachedModal");
    popups->PushNavigationItem(cached);
    Ref<ModalPopup> freshRef(fresh);
    Counter allClosed(Controller::OnAllPopupsClosed);
    popups->CloseAllWithoutTriggeringAllClosedEvent();
    EXPECT_EQ(allClosed.count, 0);
    EXPECT_EQ(Stored("Last_Visited_Screen"), "ModalPopup");
    EXPECT_EQ(Stored("Current_Visited_Screen"), "CachedModal");
    EXPECT_TRUE(cached->animating) << "only the top one gets its close";
    world.Step();
    EXPECT_FALSE(freshRef);
    EXPECT_EQ(popups->CachedPopups().size(), 2u);

    popups->CloseAll();
    EXPECT_EQ(allClosed.count, 1) << "also for an empty stack";
    EXPECT_EQ(Stored("Current_Visited_Screen"), "Main");
}

TEST_F(PopupWorld, APopupWithoutAnimatorOpensAndClosesAtOnce) {
    testkit::LogCapture log;
    GameObject* plain = GameObject::Create("Plain", popups->transform());
    auto* item = plain->AddComponent<NavigationItem>();
    int opens = 0, closes = 0;
    item->SetOpenCloseCallbacks([&] { ++opens; }, [&] { ++closes; });
    popups->PushNavigationItem(item);
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(item->animating);
    popups->PushNavigationItem(popups->GetPopup<AlertPopup>("Notice"));
    EXPECT_TRUE(log.Contains("ON CLOSE : No animator attached to Navigation Item"));
    Settle();
    popups->PopNavigationItem();
    EXPECT_TRUE(log.Contains("ON OPEN : No animator attached to Navigation Item"));
    Settle();
    popups->PopNavigationItem();
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_EQ(closes, 1);
    item->SetOpenCloseCallbacks(nullptr, [&] { ++closes; });
    item->OnClose();
    item->OnClose();
    EXPECT_EQ(closes, 2) << "a close callback runs once per setting";
}

TEST_F(PopupWorld, ViewingTimeCountsWholeSeconds) {
    auto* a = popups->GetPopup<ModalPopup>("CachedModal");
    popups->PushNavigationItem(a);
    Settle();
    world.clock().Advance(TimeSpan::FromSeconds(125.9));
    popups->PopNavigationItem();
    EXPECT_EQ(a->timeSpent, 125) << "2 min 5 s count as 125 seconds, not 5";
    EXPECT_EQ(a->GetTotalTimeOpened(), 125);
    Settle();
    a = popups->GetPopup<ModalPopup>("CachedModal");
    popups->PushNavigationItem(a);
    world.clock().Advance(TimeSpan::FromSeconds(-30));
    Settle();
    popups->PopNavigationItem();
    EXPECT_EQ(a->timeSpent, 0) << "a clock that went back counts nothing";
    EXPECT_EQ(Preferences::GetInt("Total_Time_Spent_Looking_CachedModal"), 125);
}

TEST_F(PopupWorld, BackKeyClosesTheTopPopupOrAsksToQuit) {
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    auto* exit = dynamic_cast<ConfirmationPopup*>(popups->Top());
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->gameObject()->Name(), "AppExitPopup(Clone)");
    EXPECT_EQ(Stored("Current_Visited_Screen"), "AppExitPopup");
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_EQ(popups->NavigationStackCount(), 1) << "the key does nothing while the popup animates";
    Settle();
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "pressed again it closes the confirmation";

    Settle();
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    Settle();
    Part(popups->Top(), "Panel/CancelButton")->Press();
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "cancel pops it";
    EXPECT_FALSE(world.engine().QuitRequested());
    Settle();
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    Settle();
    Part(popups->Top(), "Panel/AcceptButton")->Press();
    EXPECT_TRUE(world.engine().QuitRequested()) << "accept quits";
}

TEST_F(PopupWorld, BackKeyRespectsTheSwitchAndAnOpenDialogueMenu) {
    Controller::AllowBackButton = false;
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    Controller::AllowBackButton = true;

    GameObject* menu = GameObject::Create("MenuDialog");
    menu->AddComponent<Brackenfold::Skein::VuvodMenuDialog>();
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "the press that finds the menu object is ignored";
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "nothing while a dialogue menu is active";
    menu->SetActive(false);
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_TRUE(popups->IsPopupEnabled("AppExitPopup(Clone)"));
}

TEST_F(PopupWorld, TrackingPromptReportsTheAnswer) {
    auto* analytics = GameObject::Create("Analytics")->AddComponent<BFAnalyticsAdapter>();
    analytics->usesFirebaseAnalytics = true;
    FirebaseManager::ResetStatics();
    Controller::iOSpromptText = 3;
    auto sent = [] {
        std::vector<std::string> names;
        for (auto& [name, params] : FirebaseManager::FIFOEvents) names.push_back(name);
        return names;
    };

    popups->GetIOS14Popup();
    ASSERT_TRUE(popups->IsPopupEnabled("IOS14PopUp(Clone)"));
    Settle();
    Part(popups->Top(), "Panel/AcceptButton")->Press();
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    EXPECT_EQ(Preferences::GetInt("HasiOS14PopupSent"), 1);
    Settle();

    world.clock().SetUtc(DateTime(2024, 5, 6, 7, 8, 9));
    popups->GetIOS14Popup();
    Settle();
    Part(popups->Top(), "Panel/CancelButton")->Press();
    EXPECT_EQ(sent(), (std::vector<std::string>{"iOS14_PopUp_3_AUTHORIZED", "iOS14_PopUp\xE2\x80\x93" "3_Denied"}));
    EXPECT_EQ(Stored("AppTrackingAskAgain"), DateTime::Now().ToString());
    Controller::iOSpromptText = 0;
    FirebaseManager::ResetStatics();
}

TEST_F(PopupWorld, PrivacyPromptsCloseEverythingFirst) {
    popups->PushNavigationItem(popups->GetPopup<ModalPopup>("CachedModal"));
    Settle();
    for (auto [show, name] : {std::pair{&Controller::GetGDPRPopup, "GDPR_OptOut(Clone)"}, {&Controller::GetCCPAPopup, "CCPA_OptOut(Clone)"}}) {
        (popups->*show)();
        EXPECT_EQ(popups->NavigationStackCount(), 1);
        EXPECT_TRUE(popups->IsPopupEnabled(name));
        Settle();
        Part(popups->Top(), "Panel/AcceptButton")->Press();
        EXPECT_FALSE(popups->IsAnyPopupOpen());
        Settle();
    }
}

}  // namespace
