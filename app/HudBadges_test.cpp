// The HUD's counters and red dots through the real game scene.
#include <gtest/gtest.h>

#include "progression/tutorial/TutorialTestSupport.h"

#include <limits>
#include <string>

#include "core/save/SaveManager.h"
#include "app/HeadlessPlayer.h"
#include "app/PlayerDots.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/testing/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/badges/GuestsBadges.h"
#include "screens/catalog/CatalogScreens.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"
#include "screens/catalog/ProductsCatalogView.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/Extensions.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;

namespace {

void TapOn(const GameObject* target) {
    auto* rect = dynamic_cast<RectTransform*>(target->transform());
    ASSERT_NE(rect, nullptr) << target->Name();
    auto c = rect->GetWorldCorners();
    Input::QueueTap(RectTransformUtility::WorldToScreenPoint(nullptr, (c[0] + c[2]) * 0.5f));
}

bool DotOn(const std::string& button) {
    return GameObject::Find("Canvas/Hud/" + button)->transform()->Find("Badge/Dot")->gameObject()->activeSelf();
}

std::string Shown(const std::string& path) { return GameObject::Find(path)->GetComponent<TextGraphic>()->text(); }

// The cheapest skin in coins on sale in the main zone.
FurnitureSkinData* CheapestSkin(FurnitureData*& slotOut) {
    FurnitureSkinData* cheapest = nullptr;
    for (ICatalogable* item : HotelController::Instance()->GetZoneData(0)->FurnitureCatalog()->Products()) {
        auto* slot = dynamic_cast<FurnitureData*>(item);
        if (!slot) continue;
        for (FurnitureSkinData* skin : slot->Skins())
            if (!skin->UnlockData().IsUnlocked() && skin->IsAvailable() && skin->UnlockData().Status() != Data::AvailableStatus::Locked &&
                skin->PurchaseData().CurrencyType() == CurrencyType::SoftCurrency &&
                (!cheapest || skin->PurchaseData().Price() < cheapest->PurchaseData().Price())) {
                cheapest = skin;
                slotOut = slot;
            }
    }
    return cheapest;
}

// The furniture button's dot and the main zone's tab dot light when the cheapest skin becomes affordable, and
// go off when it is bought and nothing else is; the wallet's counter follows.
TEST(HudBadgesTest, TheFurnitureDotsLightWhenASkinBecomesAffordableAndGoOffAfterItIsBought) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    EconomyManager* economy = EconomyManager::Instance();
    economy->AddCurrency(-economy->SoftCurrency(), CurrencyType::SoftCurrency);
    FurnitureData* slot = nullptr;
    FurnitureSkinData* skin = CheapestSkin(slot);
    ASSERT_NE(skin, nullptr);
    const double price = skin->PurchaseData().Price();
    ASSERT_GT(price, 1);

    economy->AddCurrency(price - 1, CurrencyType::SoftCurrency);
    world.StepSeconds(1);
    EXPECT_FALSE(DotOn("FurnitureButton")) << "one coin short";
    EXPECT_EQ(Shown("Canvas/Counters/Coins/Amount"), Extensions::DisplayNumber(price - 1));

    economy->AddCurrency(1, CurrencyType::SoftCurrency);
    world.Step();
    EXPECT_TRUE(DotOn("FurnitureButton")) << "affordable now";

    TapOn(GameObject::Find("Canvas/Hud/FurnitureButton"));
    world.StepSeconds(1);
    auto* popups = Vuvod::PopUp();
    ASSERT_TRUE(popups->IsAnyPopupOpen());
    auto* header = popups->Top()->GetComponentsInChildren<View::CatalogTabHeader>()[0];
    GameObject* tabDot = header->transform()->Find("Badge/Dot")->gameObject();
    EXPECT_EQ(header->Index, 0);
    EXPECT_FALSE(tabDot->activeSelf()) << "the open tab's dot is cleared by its selection";
    popups->Top()->GetComponentInChildren<View::CatalogTabController>()->SelectTab(1);
    economy->AddCurrency(1, CurrencyType::SoftCurrency);
    economy->AddCurrency(-1, CurrencyType::SoftCurrency);
    EXPECT_TRUE(tabDot->activeSelf()) << "another tab open: the main zone's tab lights at the next wallet change";

    ASSERT_TRUE(economy->SpendCurrency(price, CurrencyType::SoftCurrency));
    slot->BuySkin(skin, true);
    world.Step();
    if (skin->UnlockData().ShouldNotifyNew()) {
        EXPECT_TRUE(DotOn("FurnitureButton")) << "the bought skin is new";
        // Its furniture's skins page shows the skin in use, and seeing it ends its news.
        auto* tabs = popups->Top()->GetComponentInChildren<View::CatalogTabController>();
        tabs->SelectTab(0);
        auto* page = popups->Top()->transform()->Find("Panel/Page")->gameObject()->GetComponent<View::ProductsCatalogView>();
        auto* click = popups->Top()->transform()->Find("Panel/Page/Click")->gameObject()->GetComponent<View::CatalogItemClickAction>();
        ASSERT_NE(click, nullptr);
        click->OnItemClicked(page, page->GetItemByProduct(slot));
        world.Step();
        EXPECT_FALSE(skin->UnlockData().IsNew());
    }
    EXPECT_FALSE(DotOn("FurnitureButton")) << "bought, and the wallet is empty";
    EXPECT_FALSE(tabDot->activeSelf());
    EXPECT_EQ(Shown("Canvas/Counters/Coins/Amount"), "0") << "a drop shows at once";
}

// A tap on the HUD's jar opens the tips panel over the reception's counter; its claim pays and closes it.
TEST(HudBadgesTest, TheJarOpensTheTipsPanelWhoseClaimPaysTheReceptionsTips) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    TipsCounter* counter = TipsCounter::GetCounter("ReceptionCounter");
    ASSERT_NE(counter, nullptr);
    ASSERT_GT(counter->TipsCapacity(), 12);
    counter->SetTips(12);
    world.StepSeconds(0.5);
    EXPECT_EQ(Shown("Canvas/Hud/Tips/Amount"), "12");

    const double before = EconomyManager::Instance()->SoftCurrency();
    TapOn(GameObject::Find("Canvas/Hud/Tips"));
    world.StepSeconds(1);
    auto* popups = Vuvod::PopUp();
    ASSERT_TRUE(popups->IsPopupEnabled("TipsScreen"));
    GameObject* panel = popups->Top()->gameObject();
    EXPECT_EQ(panel->transform()->Find("Panel/Collected")->gameObject()->GetComponent<TextGraphic>()->text(), "12");
    EXPECT_EQ(panel->transform()->Find("Panel/AdButton/Multiplier")->gameObject()->GetComponent<TextGraphic>()->text(), "x3");
    TapOn(panel->transform()->Find("Panel/ClaimButton")->gameObject());
    world.StepSeconds(3);
    EXPECT_FALSE(popups->IsPopupEnabled("TipsScreen")) << "the claim closed the panel";
    EXPECT_EQ(counter->Tips(), 0);
    EXPECT_GE(EconomyManager::Instance()->SoftCurrency() - before, 12) << "the tips, and the bellboy's bonus while he works";
}

}  // namespace

namespace {

// The guests button's dot looks at most every 0.1 s of real time: a second change inside the window is
// looked at once, at the window's end, so the dot is right afterwards.
TEST(HudBadgesTest, TheGuestsDotLooksAtMostEveryTenthOfASecondAndOnceMoreAtTheWindowsEnd) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    auto* dot = GameObject::Find("Canvas/Hud/GuestsButton")->transform()->Find("Badge")->gameObject()->GetComponent<View::GuestsNotificationListener>();
    ASSERT_NE(dot, nullptr);
    world.StepSeconds(1);
    ASSERT_TRUE(dot->Initialized());
    EconomyManager* economy = EconomyManager::Instance();
    const int before = dot->EvaluationCount();
    economy->AddCurrency(1, CurrencyType::HardCurrency);
    world.StepSeconds(0.05);
    economy->AddCurrency(1, CurrencyType::HardCurrency);
    EXPECT_EQ(dot->EvaluationCount(), before + 1) << "the second change falls inside the window";
    world.StepSeconds(0.1);
    EXPECT_EQ(dot->EvaluationCount(), before + 2) << "looked at once more when the window ended";
    world.StepSeconds(0.5);
    EXPECT_EQ(dot->EvaluationCount(), before + 2) << "nothing more without a change";
}

}  // namespace

namespace {

// The headless player's tips: it taps the jar once it holds enough, then the panel's ad button, and is paid
// three times the tips once the ad has played; it reads the dots it sees.
TEST(HudBadgesTest, ThePlayersTipsStepOpensThePanelAndClaimsAndReadsTheDots) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    std::vector<std::string> taps;
    auto tap = [&](Button* button, const std::string& what) {
        taps.push_back(what);
        TapOn(button->gameObject());
    };
    TipsCounter* counter = TipsCounter::GetCounter("ReceptionCounter");
    const double half = counter->TipsCapacity() / 2;
    counter->SetTips(half - 1);
    EXPECT_FALSE(nookhaven::PlayerDots::ClaimTipsStep(tap, 0.5)) << "under half full";
    counter->SetTips(half);
    const double before = EconomyManager::Instance()->SoftCurrency();
    for (int i = 0; i < 10; ++i) {
        nookhaven::PlayerDots::ClaimTipsStep(tap, 0.5);
        world.StepSeconds(1);
    }
    EXPECT_EQ(taps, (std::vector<std::string>{"the tips jar", "the tips panel's ad button"}));
    EXPECT_EQ(counter->Tips(), 0);
    EXPECT_GE(EconomyManager::Instance()->SoftCurrency() - before, 3 * half) << "three times the tips, after the ad";
    EXPECT_FALSE(Vuvod::PopUp()->IsAnyPopupOpen());

    GameObject* food = GameObject::Find("Canvas/Hud/FoodButton");
    EXPECT_TRUE(nookhaven::PlayerDots::HasDot(food));
    EXPECT_FALSE(nookhaven::PlayerDots::HasDot(GameObject::Find("Canvas/Hud/Guide")));
    EconomyManager::Instance()->AddCurrency(100000, CurrencyType::SoftCurrency);
    EXPECT_TRUE(nookhaven::PlayerDots::IsOn(GameObject::Find("Canvas/Hud/FurnitureButton"))) << "rich: a skin to buy";
}

}  // namespace

namespace {

// The headless player buys a skin only while the furniture button's red dot shows: with the dot hidden it
// leaves the affordable eating zone alone; with it showing, it buys it; the dot then tells the new skin until
// it is seen, and is off once nothing is new or affordable.
TEST(HudBadgesTest, ThePlayerOpensTheFurnitureCatalogOnlyWhileItsDotShowsAndTheDotGoesOffAfterItBuys) {
    testkit::World world;
    nookhaven::HeadlessPlayer::Install({});
    tutorialtest::StoreTutorialFinished();  // a player past the main tutorial, whose hand would come first
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    GameObject::Find("Guests/AutoSpawner")->SetActive(false);
    EconomyManager* economy = EconomyManager::Instance();
    economy->AddCurrency(-economy->HardCurrency(), CurrencyType::HardCurrency);
    auto* eatingZone = Resources::Load<FurnitureData>("Products/Furniture/Zone00_EatingZone");
    ASSERT_FALSE(eatingZone->UnlockData().IsUnlocked());
    GameObject* badge = GameObject::Find("Canvas/Hud/FurnitureButton/Badge");
    ASSERT_NE(badge, nullptr);

    economy->AddCurrency(100 - economy->SoftCurrency(), CurrencyType::SoftCurrency);
    badge->SetActive(false);  // the dot out of sight
    world.StepSeconds(4);
    EXPECT_FALSE(eatingZone->UnlockData().IsUnlocked()) << "no dot, no visit to the catalog";

    badge->SetActive(true);
    world.Step(2);
    EXPECT_TRUE(DotOn("FurnitureButton")) << "100 coins buy the eating zone";
    world.StepSeconds(4);
    EXPECT_TRUE(eatingZone->UnlockData().IsUnlocked());
    EXPECT_LT(economy->SoftCurrency(), 100);
    world.StepSeconds(2);
    FurnitureSkinData* bought = eatingZone->CurrentSkin();
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(DotOn("FurnitureButton")) << "the bought skin is new";
    bought->UnlockData().SetIsNew(false);  // as the skins page does once it shows the skin
    EXPECT_FALSE(DotOn("FurnitureButton")) << "bought, seen, and nothing else affordable";
}

}  // namespace
