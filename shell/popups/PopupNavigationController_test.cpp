/*
 * Drives the popup controller inside a simulated world and checks the stack, the cache, stored
 * preferences, events and canvas state after each action. The fixture's cache starts with two
 * popups, a ModalPopup named CachedModal and an AlertPopup named Notice; other popups come from
 * templates or are built in the test. Most tests fetch, push, let the animation finish with Settle
 * and then pop, because a pop is refused while the top popup animates. Checks placed before a
 * Settle therefore look at the state in mid-animation.
 */
#include "shell/popups/PopupNavigationController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/input/Input.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupTestSupport.h"
#include "shell/popups/RewardPopUpModal.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager;
using popups_test::Counter;
using popups_test::PopupWorld;

namespace {

using Controller = PopupNavigationController;

TEST_F(PopupWorld, FetchingPrefersTheCacheByExactTypeAndName) {
    testkit::LogCapture log;
    EXPECT_NE(popups->GetPopupReference<AlertPopup>("Notice"), nullptr);
    EXPECT_EQ(popups->GetPopupReference<NavigationItem>("Notice"), nullptr) << "a base type does not match";
    EXPECT_FALSE(popups->GetPopupReference<AlertPopup>("Notice")->gameObject()->activeSelf()) << "a reference is not activated";

    // A fetch by type ignores the object's name, so it takes CachedModal out of the cache and
    // leaves one entry.
    auto* cached = popups->GetPopup<ModalPopup>();
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->gameObject()->Name(), "CachedModal");
    EXPECT_EQ(cached->memoryType, MemoryPopupType::Cached);
    EXPECT_TRUE(cached->gameObject()->activeSelf());
    EXPECT_EQ(cached->CanvasGroup()->alpha(), 0) << "fetched popups are invisible until opened";
    EXPECT_EQ(popups->CachedPopups().size(), 1u);

    // The only cached ModalPopup is already out, so the same call now falls through to the
    // template named after the type.
    auto* fresh = popups->GetPopup<ModalPopup>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->Name(), "ModalPopup(Clone)");
    EXPECT_EQ(fresh->memoryType, MemoryPopupType::Disposable);
    // Notice has the right type but another name, so the cache is passed over and a template copy
    // is made; the next line asks for Notice by name and gets the cached object.
    EXPECT_EQ(popups->GetPopup<AlertPopup>("AlertPopup")->gameObject()->Name(), "AlertPopup(Clone)");
    EXPECT_EQ(popups->GetPopup<AlertPopup>("Notice")->gameObject()->Name(), "Notice");

    // Checked ahead of the failing fetches, so that the later counts can only come from them.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(popups->GetPopup<NavigationItem>(), nullptr) << "no template of that name";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the by-type fetch fails quietly";
    EXPECT_EQ(popups->GetPopup<AlertPopup>("Missing"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("There's no popup called Missing on resources"));
    // The AlertPopup template exists but has no ModalPopup component, so the copy is thrown away
    // and null comes back.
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
    // Notice was pushed a moment ago and is still opening, so PopTop refuses and both popups stay
    // on the stack.
    popups->PopNavigationItem();
    EXPECT_EQ(popups->NavigationStackCount(), 2) << "an animating top popup is not popped";
    Settle();
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "a hidden cached popup only turns invisible";
    EXPECT_EQ(a->CanvasGroup()->alpha(), 0);
    EXPECT_TRUE(popups->IsPopupEnabled("Notice"));
    EXPECT_EQ(popups->GetPopupIfIsOnTop("CachedModal"), nullptr);

    popups->PopNavigationItem();
    // A pop that leaves a popup below writes only the last visited screen; the current one still
    // holds the name from the latest push.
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
    // The event is raised inside the pop itself, before the close animation has finished, so no
    // Settle is needed first.
    EXPECT_EQ(allClosed.count, 1);
    EXPECT_EQ(Stored("Current_Visited_Screen"), "Main");
    Settle();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(popups->CachedPopups().size(), 2u);
    popups->PopNavigationItem();
    EXPECT_EQ(allClosed.count, 1) << "popping an empty stack does nothing";
}

TEST_F(PopupWorld, APopupReopenedWhileItClosesStaysOpen) {
    auto* a = popups->GetPopup<ModalPopup>("CachedModal");
    popups->PushNavigationItem(a);
    Settle();
    popups->PopNavigationItem();
    world.Step(2);  // the close animation is running
    ASSERT_TRUE(a->animating);
    // The earlier pop put CachedModal back in the cache at once, so this fetch returns the same
    // object in the middle of its closing. A push does not check for animation and goes through.
    popups->PushNavigationItem(popups->GetPopup<ModalPopup>("CachedModal"));
    Settle();
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "the close's end must not hide the reopened popup";
    EXPECT_EQ(a->CanvasGroup()->alpha(), 1);
    EXPECT_TRUE(a->CanvasGroup()->interactable());
    EXPECT_TRUE(popups->IsPopupEnabled("CachedModal"));
    popups->PopNavigationItem();
    Settle();
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(PopupWorld, PresentingLeavesThePopupBelowVisible) {
    Counter opened(Controller::OnAnyPopupOpened), allClosed(Controller::OnAllPopupsClosed);
    auto* a = popups->GetPopup<ModalPopup>("CachedModal");
    popups->PushNavigationItem(a);
    Settle();
    auto* b = popups->GetPopup<AlertPopup>("Notice");
    popups->PresentNavigationItem(b);
    EXPECT_EQ(opened.count, 1) << "presenting raises nothing";
    // The name is left from the push of CachedModal, as presenting stores no screen.
    EXPECT_EQ(Stored("Current_Visited_Screen"), "CachedModal");
    Settle();
    EXPECT_FALSE(a->itemSaved);
    EXPECT_EQ(a->CanvasGroup()->alpha(), 1);
    popups->PopPresentedNavigationItem();
    EXPECT_FALSE(a->animating) << "the popup below is not reopened";
    EXPECT_EQ(Stored("Last_Visited_Screen"), "");
    EXPECT_EQ(allClosed.count, 0);
    // Follows without a Settle because only the top popup's own animation blocks a pop, and
    // Notice, though just closed, is no longer on the stack. CachedModal was pushed rather than
    // presented, yet this pop takes it too.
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
    // Gives the popup forty seconds on screen, so the zero total below shows that this pop skips
    // the time count, not that no time went by.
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
    // The raw pointer cannot tell when the copy is destroyed; this reference turns false.
    Ref<ModalPopup> freshRef(fresh);
    Counter allClosed(Controller::OnAllPopupsClosed);
    // Called without a Settle: CachedModal is still opening, and emptying the stack does not wait
    // for that.
    popups->CloseAllWithoutTriggeringAllClosedEvent();
    EXPECT_EQ(allClosed.count, 0);
    // Names are stored from the top down, CachedModal first and then ModalPopup, so the bottom one
    // is left.
    EXPECT_EQ(Stored("Last_Visited_Screen"), "ModalPopup");
    EXPECT_EQ(Stored("Current_Visited_Screen"), "CachedModal");
    EXPECT_TRUE(cached->animating) << "only the top one gets its close";
    // The destroyed copy is checked only after a frame has passed.
    world.Step();
    EXPECT_FALSE(freshRef);
    // CachedModal went back and Notice never left, which makes two; the disposable copy is not
    // added.
    EXPECT_EQ(popups->CachedPopups().size(), 2u);

    popups->CloseAll();
    EXPECT_EQ(allClosed.count, 1) << "also for an empty stack";
    EXPECT_EQ(Stored("Current_Visited_Screen"), "Main");
}

TEST_F(PopupWorld, APopupWithoutAnimatorOpensAndClosesAtOnce) {
    testkit::LogCapture log;
    // Built by hand rather than fetched, which gives a popup that has no animator.
    GameObject* plain = GameObject::Create("Plain", popups->transform());
    auto* item = plain->AddComponent<NavigationItem>();
    int opens = 0, closes = 0;
    item->SetOpenCloseCallbacks([&] { ++opens; }, [&] { ++closes; });
    popups->PushNavigationItem(item);
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(item->animating);
    // Pushing another popup makes the plain one hide, and that is where the missing animator is
    // logged; popping Notice later reopens it and logs the matching open message.
    popups->PushNavigationItem(popups->GetPopup<AlertPopup>("Notice"));
    EXPECT_TRUE(log.Contains("ON CLOSE : No animator attached to Navigation Item"));
    Settle();
    popups->PopNavigationItem();
    EXPECT_TRUE(log.Contains("ON OPEN : No animator attached to Navigation Item"));
    Settle();
    popups->PopNavigationItem();
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_EQ(closes, 1);
    // The first OnClose uses up the new callback and brings the count from 1 to 2; the second
    // finds nothing to run.
    item->SetOpenCloseCallbacks(nullptr, [&] { ++closes; });
    item->OnClose();
    item->OnClose();
    EXPECT_EQ(closes, 2) << "a close callback runs once per setting";
}

TEST_F(PopupWorld, ViewingTimeCountsWholeSeconds) {
    auto* a = popups->GetPopup<ModalPopup>("CachedModal");
    popups->PushNavigationItem(a);
    Settle();
    // The fraction is dropped, so 125.9 seconds count as 125.
    world.clock().Advance(TimeSpan::FromSeconds(125.9));
    popups->PopNavigationItem();
    EXPECT_EQ(a->timeSpent, 125) << "2 min 5 s count as 125 seconds, not 5";
    EXPECT_EQ(a->GetTotalTimeOpened(), 125);
    Settle();
    a = popups->GetPopup<ModalPopup>("CachedModal");
    popups->PushNavigationItem(a);
    // Moves the clock back after the popup opened, so its end time lies before its start. The
    // difference must not become negative, or the stored total would fall below 125.
    world.clock().Advance(TimeSpan::FromSeconds(-30));
    Settle();
    popups->PopNavigationItem();
    EXPECT_EQ(a->timeSpent, 0) << "a clock that went back counts nothing";
    EXPECT_EQ(Preferences::GetInt("Total_Time_Spent_Looking_CachedModal"), 125);
}

TEST_F(PopupWorld, BackKeyClosesTheTopPopupOrAsksToQuit) {
    // With no popup open, the key brings up the quit confirmation.
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    auto* exit = dynamic_cast<ConfirmationPopup*>(popups->Top());
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->gameObject()->Name(), "AppExitPopup(Clone)");
    EXPECT_EQ(Stored("Current_Visited_Screen"), "AppExitPopup");
    // The confirmation is still opening. The press goes to the pop, which refuses, and no second
    // confirmation is stacked on the first.
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_EQ(popups->NavigationStackCount(), 1) << "the key does nothing while the popup animates";
    Settle();
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "pressed again it closes the confirmation";

    // The confirmation is a template copy, so each round fetches a new one and its callbacks are
    // set again.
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
    // The accept callback only asks the engine to quit, while cancel pops the popup.
    Part(popups->Top(), "Panel/AcceptButton")->Press();
    EXPECT_TRUE(world.engine().QuitRequested()) << "accept quits";
}

TEST_F(PopupWorld, PrivacyPromptsCloseEverythingFirst) {
    // Gives the first prompt something to close; a count of 1 afterwards means the modal is gone
    // and only the prompt is open. The second prompt starts from an empty stack.
    popups->PushNavigationItem(popups->GetPopup<ModalPopup>("CachedModal"));
    Settle();
    for (auto [show, name] : {std::pair{&Controller::GetGDPRPopup, "GDPR_OptOut(Clone)"}, {&Controller::GetCCPAPopup, "CCPA_OptOut(Clone)"}}) {
        (popups->*show)();
        EXPECT_EQ(popups->NavigationStackCount(), 1);
        EXPECT_TRUE(popups->IsPopupEnabled(name));
        // Accept is bound to PopNavigationItem, which would refuse while the prompt is still
        // opening.
        Settle();
        Part(popups->Top(), "Panel/AcceptButton")->Press();
        EXPECT_FALSE(popups->IsAnyPopupOpen());
        Settle();
    }
}

}  // namespace
