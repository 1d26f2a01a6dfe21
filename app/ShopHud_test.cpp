// The shop through the real game scene: the HUD's shop button opens it, and the floating offer drifts over
// the home screen once the main tutorial is over.
#include <gtest/gtest.h>

#include <string>

#include "economy/currencies/EconomyManager.h"
#include "core/patterns/EventBus.h"
#include "economy/shop/IapProduct.h"
#include "hotel/events/ViewEvents.h"
#include "platform/sdk/InAppStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/testing/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/tutorial/NHTutorialControllerBase.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/shop/DandelionAdView.h"
#include "screens/shop/IapProductView.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;

namespace {

// Queues a tap at the middle of the target, taken as the midpoint of two opposite corners. The
// target must not be null, and the caller has to step the world before the tap has any effect. A
// failed ASSERT here leaves only this helper, not the calling test.
void TapOn(const GameObject* target) {
    auto* rect = dynamic_cast<RectTransform*>(target->transform());
    ASSERT_NE(rect, nullptr) << target->Name();
    auto c = rect->GetWorldCorners();
    Input::QueueTap(RectTransformUtility::WorldToScreenPoint(nullptr, (c[0] + c[2]) * 0.5f));
}

// Looks up the root by name and then walks the path from its transform, which also reaches
// inactive children such as the closed GoodsPage. Gives null when either the root or the path is
// not found.
GameObject* Below(const char* root, const char* path) {
    GameObject* r = GameObject::Find(root);
    Transform* t = r ? r->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

TEST(ShopHudTest, TheShopButtonOpensTheBundlesAndBoostersWithEachOffersButton) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.StepSeconds(1);
    auto* popups = Vuvod::PopUp();
    ASSERT_NE(popups, nullptr);
    GameObject* button = GameObject::Find("Canvas/Hud/ShopButton");
    ASSERT_NE(button, nullptr);
    TapOn(button);
    world.StepSeconds(1);
    // Stops here if the tap opened nothing, since the next line uses the top popup without a null
    // check.
    ASSERT_TRUE(popups->IsAnyPopupOpen());
    EXPECT_EQ(popups->Top()->gameObject()->Name(), "ShopScreen");
    EXPECT_TRUE(Below("Vuvod", "Popups/ShopScreen/Panel/BundlesPage")->activeSelf()) << "tab 0";
    EXPECT_FALSE(Below("Vuvod", "Popups/ShopScreen/Panel/GoodsPage")->activeSelf());
    GameObject* tips = Below("Vuvod", "Popups/ShopScreen/Panel/BundlesPage/Boosters/TipsBoost");
    ASSERT_NE(tips, nullptr);
    // Each offer shows the button for its own kind of price, so for an ad-priced one the buy
    // button has to be hidden as well.
    EXPECT_TRUE(tips->transform()->Find("AdButton")->gameObject()->activeSelf()) << "an ad-priced offer";
    EXPECT_FALSE(tips->transform()->Find("BuyButton")->gameObject()->activeSelf());
    GameObject* starter = Below("Vuvod", "Popups/ShopScreen/Panel/BundlesPage/Boosters/StarterOffer");
    EXPECT_TRUE(starter->transform()->Find("BuyButton")->gameObject()->activeSelf()) << "a gem-priced offer";

    // The goods: a request while the shop is open only switches the tab.
    Fennmoor::Patterns::EventBus::EventBus::Instance().PublishEvent(
        nullptr, Events::View::OpenIAPShopRequested(Events::View::ShopCategory::Goods, nullptr));
    world.Step();
    // A second shop pushed over the first would make this 2.
    EXPECT_EQ(popups->NavigationStackCount(), 1);
    GameObject* gems = Below("Vuvod", "Popups/ShopScreen/Panel/GoodsPage/Gems/Gems80");
    ASSERT_NE(gems, nullptr);
    // Being active in the hierarchy needs the goods page above it to be active too, so this proves
    // the tab switched; the card's own flag would not.
    EXPECT_TRUE(gems->activeInHierarchy()) << "tab 1";
    EXPECT_TRUE(gems->transform()->Find("StoreButton")->gameObject()->activeSelf()) << "a store-priced offer";
    const auto record = sdk::InAppStore::Get().Product("gemspack1");
    ASSERT_TRUE(record.has_value()) << "the shop readied the store with its products";
    // The label is compared with the store's record instead of a fixed text, so the check does not
    // depend on a particular price or currency format.
    EXPECT_EQ(gems->transform()->Find("StoreButton/Price")->gameObject()->GetComponent<TextGraphic>()->text(), record->localizedPrice);
}

// Waits the same 320 seconds before and after the tutorial is finished, so the tutorial is what
// makes the difference and not a wait that was too short.
TEST(ShopHudTest, TheFloatingOfferDriftsUpTheHomeScreenOnceTheMainTutorialIsOver) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.StepSeconds(1);
    GameObject* seed = Below("Canvas", "Dandelion/Seed");
    ASSERT_NE(seed, nullptr);
    world.StepSeconds(320);
    EXPECT_FALSE(seed->activeSelf()) << "the main tutorial is not over";
    // The game scene's main tutorial played to its end.
    for (const auto& [key, block] : Brackenfold::TutorialManager::Blocks()) Brackenfold::TutorialManager::ForceFinish(key);
    // Finishing the blocks has to be visible through the controller's own query; otherwise the
    // loop below would wait for an offer that is still held back.
    ASSERT_TRUE(Tutorial::NHTutorialControllerBase::IsTutorialFinished("Main"));
    // The inn's own popups (a visitor coming, a manager's skill) are closed as they come, as a player would:
    // the offer shows on the home screen only.
    const auto closeThePopups = [] {
        if (auto* popups = Vuvod::PopUp()) popups->CloseAll();
    };
    bool shown = false;
    // Steps a second at a time and stops at the first sighting, which leaves the offer early in
    // its drift when its height is measured.
    for (int i = 0; i < 320 && !shown; ++i) {
        // Closing comes before each step, so no popup left from the previous second keeps the
        // offer hidden during this one.
        closeThePopups();
        world.StepSeconds(1);
        shown = seed->activeInHierarchy();
    }
    ASSERT_TRUE(shown) << "an offer within the longest wait";
    // A popup may have come up in the very second the offer appeared, so they are closed once more
    // before the height is taken.
    closeThePopups();
    const float y = seed->transform()->position().y;
    world.StepSeconds(5);
    EXPECT_GT(seed->transform()->position().y, y) << "it drifts up";
}

}  // namespace
