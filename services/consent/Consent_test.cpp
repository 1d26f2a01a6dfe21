/*
 * Checks the GDPR notice, the number pad and the cross promotion on small scenes and templates
 * written inline as JSON, so the authored screens play no part. Each test creates its own World,
 * adds its assets, loads or instantiates them, and then drives the components through their
 * buttons or methods. The asset has to be added before it is loaded by name.
 */
#include <gtest/gtest.h>

#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/consent/AgeGateNumpad.h"
#include "services/consent/GDPRPopUp.h"
#include "services/crosspromo/CrossPromoItem.h"
#include "services/crosspromo/CrossPromoManager.h"

using namespace platform;

namespace {

TEST(GDPRPopUpTest, ShowsTheLayoutOfTheScreenShapeAndAcceptHidesBoth) {
    testkit::World world;
    world.AddAsset("Scenes/Gdpr", R"({"type":"Scene","objects":[{"name":"Gdpr","components":[
        {"type":"GDPRPopUp","GDPRChildPortrait":"./Portrait","GDPRChildLandscape":"./Landscape"}],
        "children":[{"name":"Portrait","active":false},{"name":"Landscape","active":false}]}]})");
    SceneManager::LoadSceneNow("Gdpr");
    auto* gdpr = GameObject::Find("Gdpr")->GetComponent<GDPRPopUp>();
    // The resolution is left as the World sets it, so the expected layout is worked out with the
    // same strict comparison that SetGDPRStatus uses.
    const bool landscape = Screen::width() > Screen::height();
    EXPECT_FALSE(gdpr->IsGDPROn());
    gdpr->SetGDPRStatus(true);
    EXPECT_TRUE(gdpr->IsGDPROn());
    EXPECT_EQ(gdpr->GDPRChildLandscape->activeSelf(), landscape);
    EXPECT_EQ(gdpr->GDPRChildPortrait->activeSelf(), !landscape);
    gdpr->AcceptAndKill();
    EXPECT_FALSE(gdpr->IsGDPROn());
    EXPECT_EQ(Preferences::GetInt("HasShownGDPR"), 1);
}

TEST(AgeGateNumpadTest, KeepsTwoDigitsEnablesAcceptAboveZeroAndStoresTheAge) {
    testkit::World world;
    std::string digits;
    // Builds ten buttons N0 to N9, each with a child text holding its digit, which is where the
    // gate reads the digit from. The comma goes before every entry except the first to keep the
    // JSON valid.
    for (int d = 0; d <= 9; ++d)
        digits += std::string(d ? "," : "") + R"({"name":"N)" + std::to_string(d) + R"(","components":[{"type":"Button"}],"children":[{"name":"L","components":[{"type":"Text","text":")" +
                  std::to_string(d) + R"("}]}]})";
    std::string refs;
    // Listed in the same order as the buttons, so numPadButtons[d] is the button for digit d.
    for (int d = 0; d <= 9; ++d) refs += std::string(d ? "," : "") + "\"./Pad/N" + std::to_string(d) + "\"";
    world.AddAsset("Scenes/Gate", R"({"type":"Scene","objects":[{"name":"Gate","components":[{"type":"AgeGateNumpad",
        "ageText":"./Age","okButton":"./Ok","backButton":"./Back","numPadButtons":[)" + refs + R"(]}],
        "children":[{"name":"Age","components":[{"type":"Text"}]},{"name":"Ok","components":[{"type":"Button"}]},
        {"name":"Back","components":[{"type":"Button"}]},{"name":"Pad","children":[)" + digits + "]}]}]}");
    SceneManager::LoadSceneNow("Gate");
    auto* gate = GameObject::Find("Gate")->GetComponent<AgeGateNumpad>();
    ASSERT_EQ(gate->numPadButtons.size(), 10u);
    EXPECT_EQ(gate->ageText->text(), "- -");
    EXPECT_FALSE(gate->okButton->interactable());
    // The age goes 4, 42, 27: the third digit pushes the 4 out. The two back presses below then
    // take it to 2 and to 0, which is shown as "- -".
    for (int d : {4, 2, 7}) gate->numPadButtons[d]->Press();
    EXPECT_EQ(gate->ageInt, 27) << "the last two digits";
    EXPECT_EQ(gate->ageText->text(), "27");
    EXPECT_TRUE(gate->okButton->interactable());
    gate->backButton->Press();
    EXPECT_EQ(gate->ageInt, 2);
    gate->backButton->Press();
    EXPECT_EQ(gate->ageText->text(), "- -");
    EXPECT_FALSE(gate->okButton->interactable());
    gate->numPadButtons[1]->Press();
    gate->numPadButtons[4]->Press();
    testkit::LogCapture log;
    gate->okButton->Press();
    EXPECT_TRUE(log.Contains("AGE INT 14"));
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), 14);
    EXPECT_FALSE(gate->gameObject()->activeSelf()) << "without agegateUI the gate hides itself";
}

TEST(CrossPromoTest, FullscreenShowsNothingWithoutAPromotionAndReportsFailures) {
    testkit::World world;
    auto* manager = GameObject::Create("CrossPromo")->AddComponent<BrackenfoldCrossPromo::CrossPromoManager>();
    EXPECT_EQ(BrackenfoldCrossPromo::CrossPromoManager::Instance(), manager);
    {
        testkit::LogCapture log;
        // A null parent must end in a logged exception and a false result, not in an exception
        // that reaches the caller.
        EXPECT_FALSE(manager->ShowFullscreen(nullptr));
        EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] Exception: "));
    }
    world.AddAsset("CrossPromo/Full", R"({"type":"Template","root":{"name":"Full","components":[{"type":"CrossPromoItem"}]}})");
    manager->fullscreenPrefabLandscape = Resources::Load<GameObjectTemplate>("CrossPromo/Full");
    // One template serves both shapes, so the test does not depend on the screen's size.
    manager->fullscreenPrefabPortrait = manager->fullscreenPrefabLandscape;
    GameObject* holder = GameObject::Create("Holder");
    int closes = 0;
    auto sub = BrackenfoldCrossPromo::CrossPromoItem::OnCloseCrossPromo.Subscribe([&] { ++closes; });
    // False means that nothing is shown, yet the item is still created under the given parent and
    // kept inactive, as the next lines check.
    EXPECT_FALSE(manager->ShowFullscreen(holder->transform()));
    ASSERT_NE(manager->Fullscreen(), nullptr);
    EXPECT_EQ(manager->Fullscreen()->transform()->parent(), holder->transform());
    EXPECT_FALSE(manager->Fullscreen()->gameObject()->activeSelf());
    manager->Fullscreen()->HideItem();
    EXPECT_EQ(closes, 0) << "an item that is not shown closes without notice";
    // The event is static and the handler refers to the local closes, so it must not stay
    // subscribed after the test.
    BrackenfoldCrossPromo::CrossPromoItem::OnCloseCrossPromo.Unsubscribe(sub);
}

}  // namespace
