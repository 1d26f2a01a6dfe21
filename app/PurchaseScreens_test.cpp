// The purchase road through the game scene's own screens and popups, as a person taps it (buttons pressed).
#include <gtest/gtest.h>

#include <string>

#include "core/patterns/EventBus.h"
#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/shop/IapProduct.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "hotel/events/ViewEvents.h"
#include "hotel/staff/StaffTeamController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "progression/statistics/StatisticsController.h"
#include "screens/catalog/CatalogScreens.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/catalog/Recruitment.h"
#include "screens/purchase/ButtonPurchase.h"
#include "screens/purchase/PurchasableView.h"
#include "screens/purchase/ZonePurchase.h"
#include "screens/shop/IapProductView.h"
#include "shell/popups/NavigationItem.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Fennmoor::Nookhaven::View::ProductCatalogViewItem;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;
using Brackenfold::CentrilizedManager::NavigationItem;

namespace {

struct PurchaseScreensTest : ::testing::Test {
    testkit::World world;
    EconomyManager* economy = nullptr;
    IEventPublisher publisher;

    PurchaseScreensTest() {
        EXPECT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
        world.Step(2);
        // No guests: the wallets move only by what the test puts in and what the screens spend.
        GameObject::Find("Guests/AutoSpawner")->SetActive(false);
        economy = EconomyManager::Instance();
    }
    void Wallet(double coins, double gems) {
        economy->AddCurrency(coins - economy->SoftCurrency(), CurrencyType::SoftCurrency);
        economy->AddCurrency(gems - economy->HardCurrency(), CurrencyType::HardCurrency);
    }
    static NavigationItem* Top() { return Vuvod::PopUp()->Top(); }
    static std::string TopName() { return Top() ? NavigationItem::PopupName(Top()->gameObject()) : std::string(); }
    static Button* ButtonOf(Component* root, const std::string& path) {
        Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t && t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<Button>() : nullptr;
    }
    void Press(Component* root, const std::string& path) {
        Button* button = ButtonOf(root, path);
        ASSERT_NE(button, nullptr) << path;
        button->Press();
        world.StepSeconds(0.5);
    }
    void Hud(const char* button) {
        GameObject::Find(std::string("Canvas/Hud/") + button)->GetComponent<Button>()->Press();
        world.StepSeconds(0.5);
    }
    static ProductCatalogViewItem* TileOf(const ICatalogable* product) {
        auto* page = Top()->GetComponentInChildren<View::ProductsCatalogView>();
        return page ? page->GetItemByProduct(product) : nullptr;
    }
    // The zones screen, opened with the second zone available to buy and that many coins.
    ZoneData* OpenZonesWithZone01Available(double coins) {
        auto* zone = Resources::Load<ZoneData>("Products/Zones/Zone01");
        zone->UnlockData().SetStatus(Data::AvailableStatus::Available);
        Wallet(coins, 0);
        Hud("ZonesButton");
        return zone;
    }
    // A shop tile shows the button its product's price asks for: the store's or the price button.
    static bool Buyable(View::IapProductView* tile) {
        const bool store = tile->IapButton() && tile->IapButton()->activeInHierarchy();
        const bool price = tile->GetPurchaseButton() && tile->GetPurchaseButton()->gameObject()->activeInHierarchy();
        return store || price;
    }
    static double Persistent(const char* name) {
        return Fennmoor::Nookhaven::StatisticsController::Instance()->GetPersistentStatisticValue(name);
    }
};

// A skin in checking mode asks for its confirmation; the confirmation's own button pays, the skin is bought and
// shown, the purchased state shows and the furniture statistics rise.
TEST_F(PurchaseScreensTest, ASkinIsBoughtThroughItsConfirmation) {
    auto* slot = Resources::Load<FurnitureData>("Products/Furniture/Zone00_EatingZone");
    FurnitureSkinData* skin = slot->Skins().front();
    ASSERT_FALSE(skin->UnlockData().IsUnlocked());
    Wallet(1000, 0);
    const double daily = Persistent("DailyBuyFurniture"), achievement = Persistent("AchievementBuyFurniture");
    const double reputation = economy->Reputation();

    Hud("FurnitureButton");
    ASSERT_EQ(TopName(), "FurnitureCatalog");
    ProductCatalogViewItem* tile = TileOf(slot);
    ASSERT_NE(tile, nullptr);
    tile->GetComponentInChildren<View::PurchasableView>()->PurchaseButton()->Button()->Press();
    world.StepSeconds(0.5);
    ASSERT_EQ(TopName(), "WarningBuySkinConfirmation");
    EXPECT_EQ(economy->SoftCurrency(), 1000) << "checking costs nothing";

    Press(Top(), "Panel/Confirm/Price/Button");
    EXPECT_TRUE(skin->UnlockData().IsUnlocked());
    EXPECT_EQ(slot->CurrentSkin(), skin);
    EXPECT_EQ(economy->SoftCurrency(), 1000 - skin->PurchaseData().Price());
    EXPECT_TRUE(Top()->transform()->Find("Panel/Purchased")->gameObject()->activeSelf());
    EXPECT_FALSE(Top()->transform()->Find("Panel/Confirm")->gameObject()->activeSelf());
    EXPECT_EQ(Persistent("DailyBuyFurniture"), daily + 1);
    EXPECT_EQ(Persistent("AchievementBuyFurniture"), achievement + 1);
    world.StepSeconds(3);  // the reputation flies to its counter
    EXPECT_EQ(economy->Reputation(), reputation + skin->ReputationData().ReputationIncrease());
}

// Short of coins, the tile's price opens the mini shop with the coin packs and the missing amount; the catalog
// stays below it.
TEST_F(PurchaseScreensTest, ShortOfCoinsTheMiniShopOffersTheCoinPacks) {
    auto* slot = Resources::Load<FurnitureData>("Products/Furniture/Zone00_EatingZone");
    Wallet(30, 0);
    Hud("FurnitureButton");
    TileOf(slot)->GetComponentInChildren<View::PurchasableView>()->PurchaseButton()->Button()->Press();
    world.StepSeconds(0.5);
    ASSERT_EQ(TopName(), "CurrencyMiniShop");
    // Each pack is on a shop tile, with the button its price asks for.
    std::vector<std::string> packs;
    for (auto* pack : Top()->GetComponentsInChildren<View::IapProductView>()) {
        ASSERT_NE(pack->Product(), nullptr);
        packs.push_back(pack->Product()->Name());
        EXPECT_TRUE(Buyable(pack)) << packs.back() << " offers no way to buy it";
    }
    EXPECT_EQ(packs, (std::vector<std::string>{"Coins5000", "Coins30000", "Coins75000"}));
    const std::string needed = Top()->transform()->Find("Panel/NeededAmount")->gameObject()->GetComponent<TextGraphic>()->text();
    EXPECT_EQ(needed, "You need 70 more coins.");
    EXPECT_EQ(Vuvod::PopUp()->NavigationStackCount(), 2);

    // A payment in another currency short: the gem packs and the gems' message.
    Vuvod::PopUp()->CloseAll();
    world.StepSeconds(0.5);
    EventBus::Instance().PublishEvent(&publisher, PurchaseFailed{CurrencyType::AdTicket, 3});
    world.StepSeconds(0.5);
    ASSERT_EQ(TopName(), "CurrencyMiniShop");
    packs.clear();
    for (auto* pack : Top()->GetComponentsInChildren<View::IapProductView>()) packs.push_back(pack->Product()->Name());
    EXPECT_EQ(packs, (std::vector<std::string>{"Gems80", "Gems500", "Gems1200"}));
    const std::string gems = Top()->transform()->Find("Panel/NeededAmount")->gameObject()->GetComponent<TextGraphic>()->text();
    EXPECT_NE(gems.find("gems"), std::string::npos) << gems;

    // The missing amount is written whole, not in its short form.
    Vuvod::PopUp()->CloseAll();
    world.StepSeconds(0.5);
    Wallet(0, 0);
    EventBus::Instance().PublishEvent(&publisher, PurchaseFailed{CurrencyType::SoftCurrency, 12345});
    world.StepSeconds(0.5);
    ASSERT_EQ(TopName(), "CurrencyMiniShop");
    EXPECT_EQ(Top()->transform()->Find("Panel/NeededAmount")->gameObject()->GetComponent<TextGraphic>()->text(), "You need 12345 more coins.");
}

// The recipe and the manager confirmations spend on their own button, close, and unlock.
TEST_F(PurchaseScreensTest, RecipeAndManagerConfirmationsUnlockWhatTheyShow) {
    auto* recipe = Resources::Load<RecipeData>("Products/Recipes/FishSoup");
    ASSERT_FALSE(recipe->UnlockData().IsUnlocked());
    Wallet(5000, 0);
    const double food = Persistent("DailyBuyFood");
    EventBus::Instance().PublishEvent(&publisher, ConfirmFoodServicePurchase{recipe});
    world.StepSeconds(0.5);
    ASSERT_EQ(TopName(), "PurchaseFoodConfirmationPopUp");
    Press(Top(), "Panel/Price/Button");
    EXPECT_TRUE(recipe->UnlockData().IsUnlocked());
    EXPECT_EQ(economy->SoftCurrency(), 5000 - recipe->PurchaseData().Price());
    EXPECT_EQ(Persistent("DailyBuyFood"), food + 1);
    EXPECT_NE(TopName(), "PurchaseFoodConfirmationPopUp");

    auto* managers = Resources::Load<ProductsCatalogData>("Products/Catalogs/Managers");
    CharacterData* manager = nullptr;
    for (ICatalogable* item : managers->Products())
        if (auto* m = dynamic_cast<CharacterData*>(item); m && !m->UnlockData().IsUnlocked()) manager = m;
    ASSERT_NE(manager, nullptr);
    Vuvod::PopUp()->CloseAll();
    world.StepSeconds(0.5);
    Wallet(manager->PurchaseData().CurrencyType() == CurrencyType::SoftCurrency ? manager->PurchaseData().Price() : 0,
           manager->PurchaseData().CurrencyType() == CurrencyType::HardCurrency ? manager->PurchaseData().Price() : 0);
    EventBus::Instance().PublishEvent(&publisher, ConfirmWorkerPurchase{manager});
    world.StepSeconds(0.5);
    ASSERT_EQ(TopName(), "PurchaseManagerConfirmationPopUp");
    Press(Top(), "Panel/Price/Button");
    EXPECT_TRUE(manager->UnlockData().IsUnlocked());
    EXPECT_TRUE(manager->UseData().IsInUse());
}

// A zone's board opens one confirmation at a time; its price unlocks the zone, whose own popup follows.
TEST_F(PurchaseScreensTest, AZoneBoardOpensOneConfirmationAndItsPriceOpensTheZone) {
    ZoneData* zone = OpenZonesWithZone01Available(5000);
    ASSERT_EQ(TopName(), "ZonesScreen");
    NavigationItem* board = Top();
    Button* price = ButtonOf(board, "Panel/Zone01/Locked/Normal/Coins");
    ASSERT_NE(price, nullptr);
    price->Press();
    price->Press();
    world.StepSeconds(0.5);
    EXPECT_EQ(TopName(), "WarningPurchaseZone");
    EXPECT_EQ(Vuvod::PopUp()->NavigationStackCount(), 2) << "a second click while the confirmation exists opens nothing";
    Press(Top(), "Panel/NormalButton");
    EXPECT_TRUE(zone->UnlockData().IsUnlocked());
    EXPECT_EQ(economy->SoftCurrency(), 5000 - zone->NormalPurchaseData().Price1().Price());
    EXPECT_EQ(TopName(), "WarningZoneUnlocked");
}

// Short of coins for an available zone without a promotion, its confirmation shows the pack banner with the
// recharger pack on a shop tile that can buy it.
TEST_F(PurchaseScreensTest, ShortOfCoinsTheZoneConfirmationOffersTheRechargerOnAShopTile) {
    ZoneData* zone = OpenZonesWithZone01Available(0);
    Press(Top(), "Panel/Zone01/Locked/Normal/Coins");
    ASSERT_EQ(TopName(), "WarningPurchaseZone");
    auto* confirmation = Top()->GetComponentInChildren<View::PurchaseZoneConfirmationView>();
    ASSERT_NE(confirmation, nullptr);
    View::IapProductView* banner = confirmation->PromoBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->gameObject()->activeInHierarchy());
    ASSERT_NE(banner->Product(), nullptr);
    EXPECT_EQ(banner->Product()->Name(), "Coins5000");
    EXPECT_TRUE(Buyable(banner)) << "the pack can be bought from the banner";
    EXPECT_FALSE(zone->UnlockData().IsUnlocked());
}

// A recruit costs the team's price; another in the same opening the discounted price; reopening the full price.
// The member is hired when drawn: closing the popup mid-spin keeps it.
TEST_F(PurchaseScreensTest, RecruitingPaysTheTeamsPricesAndADrawnMemberStaysHired) {
    StaffTeamController* team = View::CurrentStaffTeam();
    ASSERT_NE(team, nullptr);
    Wallet(0, 100);
    const int unlocked = team->GetUnlockedStaffCount();
    const double price = team->StaffCost();
    Hud("TeamButton");
    auto* tabs = Top()->GetComponent<View::CatalogTabController>();
    tabs->SelectTab(1);
    world.StepSeconds(1);
    Press(Top(), "Panel/Recruit/RecruitButton");
    ASSERT_EQ(TopName(), "RecruitStaffPopUp");
    auto amount = [&] { return Top()->transform()->Find("Panel/RecruitButton")->gameObject()->GetComponent<View::ButtonPurchase>(); };
    EXPECT_EQ(amount()->Amount(), price);
    Press(Top(), "Panel/RecruitButton");
    EXPECT_EQ(team->GetUnlockedStaffCount(), unlocked + 1) << "hired at the draw";
    EXPECT_EQ(economy->HardCurrency(), 100 - price);
    world.StepSeconds(3);  // the spin reveals it
    EXPECT_EQ(amount()->Amount(), team->ConsecutiveStaffCost());
    EXPECT_TRUE(Top()->transform()->Find("Panel/Discount")->gameObject()->activeSelf());

    // A second recruit, closed mid-spin: paid once, hired, and the back key works again.
    if (team->HasStaffToUnlock()) {
        Press(Top(), "Panel/RecruitButton");
        EXPECT_FALSE(Brackenfold::CentrilizedManager::PopupNavigationController::AllowBackButton);
        Vuvod::PopUp()->PopNavigationItem();
        world.StepSeconds(1);
        EXPECT_EQ(team->GetUnlockedStaffCount(), unlocked + 2);
        EXPECT_EQ(economy->HardCurrency(), 100 - price - team->ConsecutiveStaffCost());
        EXPECT_TRUE(Brackenfold::CentrilizedManager::PopupNavigationController::AllowBackButton);
    }
}

// A food request for a second-zone recipe opens the food catalog on tab 1 with that recipe's tile selected, also
// when the request is the one that opens the catalog for the first time and the recipe is not the tab's first.
TEST_F(PurchaseScreensTest, AFoodRequestOpensTheRecipesTabWithItsTileSelected) {
    auto* zone = Resources::Load<ZoneData>("Products/Zones/Zone01");
    ASSERT_GE(zone->FoodServiceCatalog()->Products().size(), 2u);
    auto* recipe = dynamic_cast<RecipeData*>(zone->FoodServiceCatalog()->Products().back());
    ASSERT_NE(recipe, nullptr);
    EventBus::Instance().PublishEvent(&publisher, Events::View::OpenFoodCatalogRequested(recipe));
    world.StepSeconds(0.5);
    ASSERT_EQ(TopName(), "FoodCatalog");
    auto* tabs = Top()->GetComponent<View::CatalogTabController>();
    EXPECT_EQ(tabs->CurrentTab(), tabs->TabHeaders()[1].Get());
    auto* selection = Top()->GetComponentInChildren<View::FoodCatalogView>();
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(selection->SelectedItem(), nullptr);
    EXPECT_EQ(selection->SelectedItem()->CurrentProduct(), recipe);
}

// A request for a manager that opens the team catalog for the first time selects that manager's tile, not the
// page's first (as the guide's hire-manager task asks for it).
TEST_F(PurchaseScreensTest, AManagerRequestOpeningTheTeamCatalogSelectsThatManager) {
    auto* managers = Resources::Load<ProductsCatalogData>("Products/Catalogs/Managers");
    ASSERT_NE(managers, nullptr);
    ASSERT_GE(managers->Products().size(), 2u);
    auto* manager = dynamic_cast<CharacterData*>(managers->Products().back());
    ASSERT_NE(manager, nullptr);
    EventBus::Instance().PublishEvent(&publisher, Events::View::OpenWorkersCatalogRequested(manager));
    world.StepSeconds(0.5);
    ASSERT_EQ(TopName(), "TeamCatalog");
    auto* selection = Top()->GetComponentInChildren<View::StaffCatalogView>();
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(selection->SelectedItem(), nullptr);
    EXPECT_EQ(selection->SelectedItem()->CurrentProduct(), manager);
}

// On a furniture's skins, next from the last furniture loads the first and previous from the first the last.
TEST_F(PurchaseScreensTest, SteppingThroughTheFurnitureWrapsAround) {
    auto* zone = Resources::Load<ZoneData>("Products/Zones/Zone00");
    const std::vector<ICatalogable*> slots = zone->FurnitureCatalog()->Products();
    ASSERT_GE(slots.size(), 2u);
    auto* last = dynamic_cast<FurnitureData*>(slots.back());
    EventBus::Instance().PublishEvent(&publisher, Events::View::OpenFurnitureRequested(last, nullptr));
    world.StepSeconds(0.5);
    ASSERT_EQ(TopName(), "FurnitureCatalog");
    auto* skins = Top()->GetComponentInChildren<View::FurnitureSkinCatalogView>();
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->SelectedFurniture(), last);
    EXPECT_FALSE(Top()->transform()->Find("Panel/Page")->gameObject()->activeSelf()) << "the list hides under a furniture's skins";
    skins->LoadNextFurniture();
    EXPECT_EQ(skins->SelectedFurniture(), slots.front());
    skins->LoadPrevFurniture();
    EXPECT_EQ(skins->SelectedFurniture(), last);
}

}  // namespace
