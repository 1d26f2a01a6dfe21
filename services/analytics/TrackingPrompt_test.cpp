// The popup stack's tracking prompt reporting through the analytics facade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Preferences.h"
#include "platform/system/DateTime.h"
#include "services/analytics/BFAnalyticsAdapter.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/PopupTestSupport.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager;
using popups_test::PopupWorld;

namespace {

using Controller = PopupNavigationController;

// Answers the prompt twice, first accepting and then declining, and checks the event names and
// stored values that result.
TEST_F(PopupWorld, TrackingPromptReportsTheAnswer) {
    auto* analytics = GameObject::Create("Analytics")->AddComponent<BFAnalyticsAdapter>();
    analytics->usesFirebaseAnalytics = true;
    // The event queue is static, so entries left by another test would show up in the list
    // compared below.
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

    // Sets the time before the refusal, whose stored text is compared with the current time below.
    world.clock().SetUtc(DateTime(2024, 5, 6, 7, 8, 9));
    popups->GetIOS14Popup();
    Settle();
    Part(popups->Top(), "Panel/CancelButton")->Press();
    // The names must come in this order. The second has an en dash, written as UTF-8 bytes, before
    // the 3; the literal is split there because a hex escape would otherwise take the 3 as another
    // digit.
    EXPECT_EQ(sent(), (std::vector<std::string>{"iOS14_PopUp_3_AUTHORIZED", "iOS14_PopUp\xE2\x80\x93" "3_Denied"}));
    EXPECT_EQ(Stored("AppTrackingAskAgain"), DateTime::Now().ToString());
    Controller::iOSpromptText = 0;
    FirebaseManager::ResetStatics();
}

}  // namespace
