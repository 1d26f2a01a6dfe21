// The catalog screens through the real game scene: the HUD's buttons open them by a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/products/ProductRecords.h"
#include "economy/products/UnlockData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render2d/Sprite.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/catalog/FurnitureViews.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/catalog/ProductsCatalogView.h"
#include "shell/localization/LocalizedUIText.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/Extensions.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

// Loads the real game scene, taps the HUD's catalog buttons and compares the popup that opens with
// the catalog data behind it. Each test owns a World, loads the scene and steps it before the
// first tap; a tap is merely queued and takes effect as the world steps. After a tap on a HUD
// button one second is stepped, then the top popup's page gives the products and tiles to check.
// Purchase requests come back through the event bus: OnConfirm stores their skins in gConfirmed,
// which sits outside the tests because the listener is a plain function without captures.
std::vector<IPurchaseable*> gConfirmed;
void OnConfirm(IEventPublisher*, const ConfirmFurniturePurchase& m) { gConfirmed.push_back(m.Skin); }

// A tap at the centre of a UI element, as the player's finger would land.
void TapOn(const GameObject* target) {
    // Corners exist on a RectTransform, so a target with another kind of transform stops here. The
    // fatal assertion returns from this helper alone; the calling test runs on without a tap.
    auto* rect = dynamic_cast<RectTransform*>(target->transform());
    ASSERT_NE(rect, nullptr) << target->Name();
    auto c = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (10, 20) and (30, 60)
    // give (20, 40). The tap then waits in the queue until the caller steps the world.
    Input::QueueTap(RectTransformUtility::WorldToScreenPoint(nullptr, (c[0] + c[2]) * 0.5f));
}

TEST(CatalogHudTest, TheFurnitureButtonOpensTheCurrentZonesFurnitureAndAnAffordablePriceAsksToConfirm) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    auto* popups = Vuvod::PopUp();
    ASSERT_NE(popups, nullptr);
    ASSERT_FALSE(popups->IsAnyPopupOpen());

    GameObject* button = GameObject::Find("Canvas/Hud/FurnitureButton");
    ASSERT_NE(button, nullptr);
    TapOn(button);
    world.StepSeconds(1);
    ASSERT_TRUE(popups->IsAnyPopupOpen()) << "the tap opened the furniture catalog";
    auto* page = popups->Top()->GetComponentInChildren<View::ProductsCatalogView>();
    ASSERT_NE(page, nullptr);

    ZoneData* zone = HotelController::Instance()->CurrentZone();
    // The coins must come in before the loop below, whose HasEnoughCurrency check reads the live
    // balance.
    EconomyManager::Instance()->AddCurrency(500, CurrencyType::SoftCurrency);  // enough for the cheapest of the main zone
    ASSERT_NE(zone, nullptr);
    const std::vector<ICatalogable*> furniture = zone->FurnitureCatalog()->Products();
    const std::vector<View::ProductCatalogViewItem*> tiles = page->Items();
    // The loop uses one index for both lists, so unequal sizes have to stop the test before
    // furniture[i] is read.
    ASSERT_EQ(tiles.size(), furniture.size());
    View::ProductCatalogViewItem* affordable = nullptr;
    FurnitureSkinData* affordableSkin = nullptr;
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        auto* slot = dynamic_cast<FurnitureData*>(furniture[i]);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(tiles[i]->CurrentProduct(), furniture[i]) << "catalog order";
        // The localization key is compared rather than the shown text, which keeps the check
        // independent of the language.
        EXPECT_EQ(tiles[i]->transform()->Find("Name/Label")->gameObject()->GetComponent<Lexmere::LocalizedUIText>()->Key(),
                  slot->NameData().Name());
        // The expected skin comes from the view's own static rule, so the price check below proves
        // that the tile shows that skin, not that the rule picks the right one.
        FurnitureSkinData* skin = View::FurnitureSkinOfferView::OfferedSkin(*slot);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(tiles[i]->transform()->Find("Offer/Icon")->gameObject()->GetComponent<Image>()->sprite(),
                  Resources::Load("Icons/Furniture/" + slot->UnlockData().InventoryName()))
            << "the icon of its skin on offer";
        EXPECT_EQ(tiles[i]->transform()->Find("Offer/Price/Button/Amount")->gameObject()->GetComponent<Text>()->text(),
                  Extensions::DisplayNumber(skin->PurchaseData().Price()));
        // Keeps the first match in catalog order, not the cheapest. With a balance of 500 and coin
        // prices of 700, 300 and 200, the tile at 300 is taken. A skin priced in another currency
        // is passed over whatever its number.
        if (!affordable && skin->PurchaseData().CurrencyType() == CurrencyType::SoftCurrency &&
            EconomyManager::Instance()->HasEnoughCurrency(skin->PurchaseData().Price(), CurrencyType::SoftCurrency)) {
            affordable = tiles[i];
            affordableSkin = skin;
        }
    }
    ASSERT_NE(affordable, nullptr) << "the main zone offers something for 500 coins";

    gConfirmed.clear();
    EventBus::Instance().SubscribeListener<ConfirmFurniturePurchase>(&OnConfirm);
    // Read after the 500 coins came in, so the comparison at the end sees just what the tap on the
    // price changes.
    const double balance = EconomyManager::Instance()->SoftCurrency();
    TapOn(affordable->transform()->Find("Offer/Price/Button")->gameObject());
    world.Step(3);
    // Unsubscribed before the assertions: a fatal one returns from the test at once and would
    // leave the listener on the shared bus for later tests.
    EventBus::Instance().UnsubscribeListener<ConfirmFurniturePurchase>(&OnConfirm);
    ASSERT_EQ(gConfirmed.size(), 1u);
    EXPECT_EQ(gConfirmed[0], affordableSkin);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), balance) << "the tile's price only checks; its confirmation spends";
}

}  // namespace

namespace {

// Every catalog button of the HUD opens its catalog on its first tab's products (the current zone's for
// the zone catalogs), and the close button closes it.
TEST(CatalogHudTest, EachHudButtonOpensItsCatalogAndItsCloseButtonClosesIt) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    auto* popups = Vuvod::PopUp();
    ASSERT_NE(popups, nullptr);
    struct Case {
        const char* button;
        const char* group;
    };
    // All cases run in one scene, so each pass has to end with its popup closed: the next tap aims
    // at a HUD button again, and the popup found on top must be the one it opened.
    for (const Case& c : {Case{"FoodButton", "Products/Catalogs/Food"}, Case{"GuestsButton", "Products/Catalogs/Guests"},
                          Case{"TeamButton", "Products/Catalogs/Workers"}, Case{"FurnitureButton", "Products/Zones/Zones"}}) {
        SCOPED_TRACE(c.button);
        TapOn(GameObject::Find(std::string("Canvas/Hud/") + c.button));
        world.StepSeconds(1);
        ASSERT_TRUE(popups->IsAnyPopupOpen());
        auto* page = popups->Top()->GetComponentInChildren<View::ProductsCatalogView>();
        ASSERT_NE(page, nullptr);
        auto* group = dynamic_cast<IProductCatalogGroup*>(Resources::Load(c.group));
        ASSERT_NE(group, nullptr);
        // Expects the group to hold at least one catalog, since front() on an empty list is
        // undefined. For the furniture case this is the first zone's catalog, so the case relies
        // on that zone being the current one.
        const std::vector<ICatalogable*> first = group->Catalogs().front()->Products();
        EXPECT_EQ(page->CurrentCatalog(), first);
        // CurrentCatalog is the page's data; counting the items as well shows that a tile was made
        // for each product.
        EXPECT_EQ(page->Items().size(), first.size());
        TapOn(popups->Top()->transform()->Find("Panel/CloseButton")->gameObject());
        world.StepSeconds(1);
        EXPECT_FALSE(popups->IsAnyPopupOpen());
    }
}

}  // namespace

namespace {

// A furniture tile's red dot follows the wallet: off while no skin of it is affordable, on once one is.
TEST(CatalogHudTest, AFurnitureTilesDotLightsOnceASkinOfItIsAffordable) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    EconomyManager* economy = EconomyManager::Instance();
    // Taking away the whole balance leaves exactly zero, so the amounts added further down are the
    // balance itself and can be set right at the edge of a price.
    economy->SubstractCurrency(economy->SoftCurrency(), CurrencyType::SoftCurrency);
    economy->SubstractCurrency(economy->HardCurrency(), CurrencyType::HardCurrency);
    TapOn(GameObject::Find("Canvas/Hud/FurnitureButton"));
    world.StepSeconds(1);
    auto* page = Vuvod::PopUp()->Top()->GetComponentInChildren<View::ProductsCatalogView>();
    ASSERT_NE(page, nullptr);

    // The first tile whose cheapest discovered, locked skin costs coins.
    View::ProductCatalogViewItem* tile = nullptr;
    double cheapest = 0;
    for (View::ProductCatalogViewItem* item : page->Items()) {
        auto* slot = dynamic_cast<FurnitureData*>(item->CurrentProduct());
        if (!slot) continue;
        // Starts afresh for each tile. Zero stands for "no candidate yet", so a tile whose skins
        // are all skipped ends at zero and is rejected after the loop.
        cheapest = 0;
        bool onlyCoins = true;
        for (FurnitureSkinData* skin : slot->Skins()) {
            // Skins that are already unlocked, unavailable or still Locked are left out, so they
            // affect neither the lowest price nor onlyCoins.
            if (skin->UnlockData().IsUnlocked() || !skin->IsAvailable() || skin->UnlockData().Status() == Data::AvailableStatus::Locked) continue;
            // A single candidate that is free or priced in another currency rules out the whole
            // tile. Coin prices of 300 and 200 give a cheapest of 200; add a third skin for hard
            // currency and the search moves on to the next tile.
            onlyCoins = onlyCoins && skin->PurchaseData().CurrencyType() == CurrencyType::SoftCurrency && skin->PurchaseData().Price() > 0;
            if (cheapest == 0 || skin->PurchaseData().Price() < cheapest) cheapest = skin->PurchaseData().Price();
        }
        if (onlyCoins && cheapest > 0) {
            tile = item;
            // Leaving the loop here keeps cheapest paired with the chosen tile; another pass would
            // overwrite it.
            break;
        }
    }
    ASSERT_NE(tile, nullptr) << "the current zone offers a skin for coins";
    Transform* dotAt = tile->transform()->Find("Notify/Dot");
    ASSERT_NE(dotAt, nullptr) << "the tile template has its red dot";
    GameObject* dot = dotAt->gameObject();
    EXPECT_FALSE(dot->activeSelf()) << "nothing affordable with an empty wallet";
    // No step follows the change, so the dot has to react within the currency call itself. For a
    // price of 200 the balance goes 199, 200, 199 and the dot off, on, off: a balance equal to the
    // price is enough.
    economy->AddCurrency(cheapest - 1, CurrencyType::SoftCurrency);
    EXPECT_FALSE(dot->activeSelf()) << "one coin short";
    economy->AddCurrency(1, CurrencyType::SoftCurrency);
    EXPECT_TRUE(dot->activeSelf());
    economy->SubstractCurrency(1, CurrencyType::SoftCurrency);
    EXPECT_FALSE(dot->activeSelf());
}

}  // namespace
