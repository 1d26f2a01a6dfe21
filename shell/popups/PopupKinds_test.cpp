/*
 * Runs the popup kinds inside a PopupWorld: a test fetches or builds a popup, pushes, configures
 * or enables it, then drives it with presses, direct calls and stepped time. Counters captured by
 * the callbacks show how often each one ran, which is how the run-once rule is checked. Where a
 * wait matters, the steps fall just short of it and then just past it. Assets that a single test
 * needs are added to the world before the popup is fetched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/render2d/Animator.h"
#include "platform/system/Culture.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/CurtainObject.h"
#include "shell/popups/MFPopUpUtility.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/NotificationPopup.h"
#include "shell/popups/PopupTestSupport.h"
#include "shell/popups/RewardPopUpModal.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager;
using popups_test::PopupWorld;

namespace {

// A plain handler that is not an engine object, so CallerCommand returns it as it is.
struct Handler : IPopupHandler {
    int finished = 0;
    void OnPopupFinish() override { ++finished; }
};

TEST_F(PopupWorld, CloseButtonPressesCloserThanADebounceCountOnce) {
    auto* modal = popups->GetPopup<ModalWithClosePopup>();
    ASSERT_NE(modal, nullptr);
    popups->PushNavigationItem(modal);
    Settle();
    int closes = 0;
    auto press = [&] {
        // Set anew before each press, because an accepted press uses the callback up; otherwise a
        // missing count would not show that the debounce was the cause.
        modal->SetonClose([&] { ++closes; });
        Part(modal, "Panel/CloseButton")->Press();
    };
    press();
    world.StepSeconds(0.2);
    press();
    EXPECT_EQ(closes, 1) << "0.2 s after the last accepted press";
    world.StepSeconds(0.3);
    press();
    EXPECT_EQ(closes, 2) << "0.5 s after the last accepted press";
    // Exactly the debounce time: summed frames may come to slightly under 0.3 s, and the slack of
    // 0.0001 s in OnCloseButton still lets the press through.
    world.StepSeconds(0.3);
    press();
    EXPECT_EQ(closes, 3) << "0.3 s after";
    // This call comes 0 s after an accepted press and is dropped by the debounce. The one a second
    // later passes it, but finds the callback already used.
    modal->OnCloseButton();
    world.StepSeconds(1);
    modal->OnCloseButton();
    EXPECT_EQ(closes, 3) << "a callback runs at most once per setting";
}

TEST_F(PopupWorld, ModalAcceptIsIgnoredWhileAnimating) {
    auto* modal = popups->GetPopup<ModalPopup>();
    int accepts = 0;
    modal->SetOnAccept([&] { ++accepts; });
    popups->PushNavigationItem(modal);
    // The push has started the open animation, so this call is ignored without using up the
    // callback, and the first press after Settle still counts.
    modal->OnAcceptButton();
    EXPECT_EQ(accepts, 0) << "during the open animation";
    Settle();
    Part(modal, "Panel/AcceptButton")->Press();
    // The second press finds the callback cleared, so the count stays at 1.
    Part(modal, "Panel/AcceptButton")->Press();
    EXPECT_EQ(accepts, 1);
    EXPECT_NE(modal->title(), nullptr);
}

TEST_F(PopupWorld, ModalTextsAndAlertButtonsThatAreMissing) {
    testkit::LogCapture log;
    GameObject* bare = GameObject::Create("Bare", popups->transform());
    // Added by hand and not read from a template, so its label and button references are unset.
    auto* modal = bare->AddComponent<ModalPopup>();
    EXPECT_EQ(modal->title(), nullptr);
    EXPECT_EQ(modal->message(), nullptr);
    EXPECT_TRUE(log.Contains("Title text not set, but its trying to access it!"));
    EXPECT_TRUE(log.Contains("Message text not set, but its trying to access it!"));
    modal->OnAcceptButton();  // nothing set: nothing happens

    auto* alert = GameObject::Create("Lonely", popups->transform())->AddComponent<ConfirmationPopup>();
    world.Step();
    // The popup object's text: its name and its type's full name.
    EXPECT_TRUE(log.Contains("No Accept button attached to Lonely (Brackenfold.CentrilizedManager.ConfirmationPopup)"));
    int cancels = 0;
    alert->SetOnCancel([&] { ++cancels; });
    alert->OnCancelButton();
    // The first call has used up the cancel callback, and no accept callback was ever set, so one
    // cancel is all that is counted.
    alert->OnCancelButton();
    alert->OnAcceptButton();
    EXPECT_EQ(cancels, 1);
}

TEST_F(PopupWorld, NotificationWaitsBeforeItsButtonOrItsHandler) {
    Handler handler;
    auto* note = popups->GetPopup<NotificationPopup>();
    ASSERT_NE(note, nullptr);
    Button* accept = Part(note, "Panel/AcceptButton");
    note->Configure({"Checked in!", nullptr, 2, &handler, StoryAlertOpenMode::waitToAutoClose});
    EXPECT_EQ(Part<Text>(note, "Panel/Message")->text(), "Checked in!");
    EXPECT_FALSE(Part<Image>(note, "Panel/Icon")->gameObject()->activeSelf()) << "no icon, no icon object";
    EXPECT_FALSE(accept->gameObject()->activeSelf());
    // The wait is 2 s: at 1.9 s the handler must not have been told, and at 2.1 s it must have
    // been told once.
    world.StepSeconds(1.9);
    EXPECT_EQ(handler.finished, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(handler.finished, 1);
    EXPECT_FALSE(accept->gameObject()->activeSelf());

    // The same popup is configured again in the other mode. After 1.1 s of a 1 s wait the button
    // appears, while the handler's count stays at 1, as this mode does not call it.
    note->Configure({"Tap to go on", nullptr, 1, &handler, StoryAlertOpenMode::waitToCloseByUserInput});
    EXPECT_FALSE(accept->gameObject()->activeSelf());
    world.StepSeconds(1.1);
    EXPECT_TRUE(accept->gameObject()->activeSelf());
    EXPECT_EQ(handler.finished, 1);
    EXPECT_EQ(note->CallerCommand(), &handler);
}

TEST_F(PopupWorld, CurtainPlaysEnterThenExit) {
    // The states loop and list no transitions, so a later change of state comes from the curtain's
    // own calls.
    world.AddAsset("Anim/Curtain", R"({"type": "AnimatorController", "layers": [{"defaultState": "Idle", "states": [
        {"name": "Idle", "loop": true}, {"name": "Enter", "loop": true}, {"name": "Exit", "loop": true}]}]})");
    world.AddAsset("Popups/Curtain", R"({"type": "Template", "root": {"name": "Curtain", "components": [{"type": "CurtainObject"}],
        "children": [{"name": "Cloth", "components": [{"type": "Animator", "controller": "Anim/Curtain"}]}]}})");
    auto* curtain = popups->GetPopup<CurtainObject>("Curtain");
    ASSERT_NE(curtain, nullptr);
    world.Step();
    ASSERT_NE(curtain->CurtainAnimator(), nullptr);
    // After one frame the curtain must be in Enter, and 1.1 s later, past the 1 s given here, in
    // Exit.
    curtain->EnterExitOnTime(1);
    world.Step();
    EXPECT_TRUE(curtain->CurtainAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Enter"));
    world.StepSeconds(1.1);
    EXPECT_TRUE(curtain->CurtainAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Exit"));
    int ended = 0;
    curtain->SetAnimationEndedCallback([&] { ++ended; });
    curtain->AnimationEnded();
    // The repeated call checks that the callback is spent after its first run.
    curtain->AnimationEnded();
    EXPECT_EQ(ended, 1);
}

TEST_F(PopupWorld, ScenePopupOpensItselfAndReportsItsClose) {
    GameObject* holder = GameObject::Create("Sheet", popups->transform());
    // Kept inactive while it is built: Awake looks up the canvas group once, so the group has to
    // be on the object before the popup wakes.
    holder->SetActive(false);
    auto* sheet = holder->AddComponent<MFPopUpUtility>();
    holder->AddComponent<CanvasGroup>();
    int closed = 0;
    sheet->Closed.AddListener([&] { ++closed; });
    holder->SetActive(true);
    EXPECT_EQ(sheet->CanvasGroup()->alpha(), 1) << "it opens itself when enabled";
    EXPECT_TRUE(sheet->CanvasGroup()->interactable());
    // With no animator the close finishes inside this call: the object is deactivated, OnDisable
    // raises Closed, and no time needs to be stepped.
    sheet->OnCloseClicked();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupWorld, CloseStartedIsRaisedBeforeTheClose) {
    world.AddAsset("Popups/EventfulModal", R"({"type": "Template", "root": {"name": "EventfulModal",
        "components": [{"type": "ModalPopUpWithEvents", "_closeButton": "./Close"}],
        "children": [{"name": "Close", "components": [{"type": "Button"}]}]}})");
    auto* modal = popups->GetPopup<ModalPopUpWithEvents>("EventfulModal");
    ASSERT_NE(modal, nullptr);
    EXPECT_NE(modal->CloseButton(), nullptr);
    bool activeWhenStarted = false;
    // Records the object's state at the moment of the event; false would mean that the close had
    // already hidden it.
    modal->CloseStarted.AddListener([&] { activeWhenStarted = modal->gameObject()->activeSelf(); });
    popups->PushNavigationItem(modal);
    // No Settle is needed after the push: the template has no animator, so the popup is not
    // animating and the pop can close it at once.
    popups->PopNavigationItem();
    EXPECT_TRUE(activeWhenStarted);
    EXPECT_FALSE(modal->gameObject()->activeSelf());
}

}  // namespace
