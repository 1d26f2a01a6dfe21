/*
 * Tests the shop's views inside a simulated world, with scenes and products written as JSON and a
 * fake ad bridge in place of the real one. ShopTest loads a full shop scene with two tiles, popups
 * and a reminder; DandelionTest loads a floating ad offer fed by a reception desk's tips;
 * StoreUITest creates its component by hand without a scene. Tests act through the views' methods
 * or the event bus, step the world so that timed work can run, and then read texts, visibility,
 * balances and the popup stack. The ad bridge and its answers are global, so the two fixtures that
 * use them set them up anew for each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "core/save/SaveManager.h"
#include "core/time/DateEvents.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/shop/IapProduct.h"
#include "economy/shop/IapShopManager.h"
#include "economy/shop/ShopTestSupport.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "economy/products/ProductTestSupport.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/events/ViewEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/InAppStore.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/purchase/ButtonPurchase.h"
#include "screens/shop/AdButton.h"
#include "screens/shop/BundleViews.h"
#include "screens/shop/DandelionAdView.h"
#include "screens/shop/IapProductFacets.h"
#include "screens/shop/IapProductView.h"
#include "screens/shop/IapShopViews.h"
#include "screens/shop/ShopProgression.h"
#include "screens/shop/StoreUI.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/Extensions.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::View;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Fennmoor::Patterns::EventBus::EventBus;
using Brackenfold::CentrilizedManager::AnalyticsSink;
using shoptest::DateVar;

namespace {

// The ads the test's ad bridge was asked for, answered by `gAdAnswer`; and whether the main tutorial is over.
std::vector<AdsControllerBridge::AdType> gAdsAsked;
// These are globals because ShopProgression::Functions holds plain function pointers, and a lambda
// that captures cannot convert to one. The ad fixtures reset them in their constructors.
bool gAdAnswer = true;
bool gTutorialFinished = true;

// The tile has no product of its own, so each test binds one with SetProduct. The child names
// ("Iap", "Buy", "Ad", "Off" and so on) are also the paths that Shown and Text look up, so
// renaming one means changing the tests as well.
constexpr const char* kTile = R"({"type": "Template", "root": {"name": "Tile", "components": [
  {"type": "CanvasGroup"},
  {"type": "IapProductView", "_loadOnAwake": false, "_canvasGroup": ".", "_iapButton": "./Iap", "_txtIapCost": "./Iap/Price",
   "_purchaseButton": "./Buy", "_adButton": "./Ad", "_disabledContainers": ["./Off"], "_propertyDisplayers": ["./Cooldown", "./Timer"]}],
 "children": [
  {"name": "Iap", "children": [{"name": "Price", "components": [{"type": "Text"}]}]},
  {"name": "Buy", "components": [{"type": "ButtonPurchase"}]},
  {"name": "Ad", "components": [{"type": "Button"}, {"type": "AdButton", "_button": ".", "_ticketsIndicator": "./Tickets",
     "_adIndicator": "./Watch"}], "children": [{"name": "Tickets"}, {"name": "Watch"}]},
  {"name": "Off"},
  {"name": "Cooldown", "components": [{"type": "IapProductCooldownView", "_txtRemainingTime": ["./Text"]}],
   "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
  {"name": "Timer", "components": [{"type": "TemporalIapProductView", "_txtTimer": ["./Text"], "_timerContainer": "./Text"}],
   "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]}})";

// ShopScreen starts inactive below "Popups/Shop", because IapShopView is expected to move it up
// one level at start. The tab indexes 0 and 1 stand in the same order as the catalogs in
// Shop/Tabs: bundles, then goods.
constexpr const char* kScene = R"({"type": "Scene", "objects": [
  {"name": "Economy", "components": [{"type": "EconomyManager"}]},
  {"name": "Rewards", "components": [{"type": "RewardsManager"}]},
  {"name": "Store", "components": [{"type": "IapShopManager", "_products": "Shop/Catalogs"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Popups", "components": [{"type": "PopupNavigationController", "_cachedPopups": ["./Shop/ShopScreen"]}],
     "children": [
      {"name": "Shop", "components": [{"type": "FurnitureBundleView"}, {"type": "IapShopView", "_tabController": "./ShopScreen",
         "_screen": "./ShopScreen"}, {"type": "AdTicketConfirmation"}],
       "children": [{"name": "ShopScreen", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "ModalWithClosePopup"},
         {"type": "CatalogTabController", "_catalogsGroup": {"asset": "Shop/Tabs"}, "_tabHeaders": ["./H0", "./H1"],
          "_tabDatas": [{"Index": 0, "TabContainer": "./Bundles"}, {"Index": 1, "TabContainer": "./Goods"}]}],
         "children": [{"name": "H0", "components": [{"type": "CatalogTabHeader"}]}, {"name": "H1", "components": [{"type": "CatalogTabHeader"}]},
                      {"name": "Bundles"}, {"name": "Goods"}]}]}]}]},
  {"template": "Shop/Tile", "name": "A"},
  {"template": "Shop/Tile", "name": "B"},
  {"name": "Reminder", "components": [{"type": "BundleReminderPopUp", "_bundles": "Shop/DatedBundles", "_dailyRewards": "Daily/Manager"}]}]})";

constexpr const char* kConfirmation = R"({"type": "Template", "root": {"name": "ConfirmationPopup", "components": [
  {"type": "CanvasGroup"}, {"type": "ConfirmationPopup", "_acceptButton": "./Yes", "_cancelButton": "./No", "_title": "./Title"}],
  "children": [{"name": "Yes", "components": [{"type": "Button"}]}, {"name": "No", "components": [{"type": "Button"}]},
               {"name": "Title", "components": [{"type": "Text"}]}]}})";

// This is a printf format: %s takes the popup's name, so a literal percent sign added to the JSON
// would have to be doubled.
constexpr const char* kTilePopup = R"({"type": "Template", "root": {"name": "%s", "components": [
  {"type": "CanvasGroup"}, {"type": "ModalWithClosePopup"}, {"type": "ProductCatalogViewItem"}]}})";

// Loads the whole shop scene before each test, with tiles A and B still without a product and the
// main tutorial unfinished.
struct ShopTest : ::testing::Test {
    testkit::World world;
    // Built from world, so it has to be declared after it: members are constructed in the order
    // they are declared and destroyed in reverse.
    shoptest::ShopContent shop{world};
    testkit::LogCapture log;
    IapProductView* a = nullptr;
    IapProductView* b = nullptr;
    EconomyManager* economy = nullptr;
    PopupNavigationController* popups = nullptr;

    ShopTest() {
        gAdsAsked.clear();
        gAdAnswer = true;
        // While this is false the scene's bundle reminder holds back, so tests that count popups
        // start from an empty stack.
        gTutorialFinished = false;
        // The fake bridge answers inside the call, without waiting for a step, so a test can check
        // the result right after the click.
        ShopProgression::Install({[](ShopProgression::AdCallback callback, AdsControllerBridge::AdType type, AdsControllerBridge::AdCategory, bool) {
                                      gAdsAsked.push_back(type);
                                      if (callback) callback(gAdAnswer);
                                  },
                                  [](const std::string& id) { return id == "Main" && gTutorialFinished; }});
        // This date lies inside the May event defined below (1 to 31 May) and outside the winter
        // one (20 December to 5 January), so the D products are running and "Dated" has ended.
        shoptest::SetGameClock(world, DateTime(2026, 5, 4, 10, 0));  // a Monday
        // The stored claim date is the earliest possible one, so the day's reward counts as
        // unclaimed until a test overwrites it.
        shop.Content()
            .Variable(DateVar('f', 11), "DailyDate", "Daily", 4, "0001-01-01 00:00:00")
            .Variable(DateVar('f', 12), "DailyDay", "Daily", 0, "0");
        shop.Install();
        world.AddAsset("Daily/Manager", R"({"type":"DailyRewardsManager","_lastClaimedDateVar":")" + DateVar('f', 11) +
                                            R"(","_lastClaimedDayVar":")" + DateVar('f', 12) + "\"}");
        world.AddAsset("Shop/May", R"({"type":"DatedEvent","_startingDate":{"Day":1,"Month":5,"UseSpecificMonth":true},
            "_endingDate":{"Day":31,"Month":5,"Hour":23,"Minute":59,"UseSpecificMonth":true}})");
        world.AddAsset("Zones/Z", R"({"type":"ZoneData"})");
        world.AddAsset("Skins/May", R"({"type":"FurnitureSkinData"})");
        world.AddAsset("Bundles/May", R"({"type":"FurnitureSkinBundle","_allSkins":[{"Zone":"Zones/Z","Skins":["Skins/May"]}]})");
        // Three bundles, because the reminder skips the first two of its catalog: D2 is the only
        // one it can offer.
        for (const char* name : {"D0", "D1", "D2"})
            shop.Product(name, R"("_temporalType":2,"_datedEvent":"Shop/May","_purchaseData":{"_price":50,"_currencyType":1},
                "_rewardableData":{"_rewardData":{"_skinBundle":"Bundles/May"}})");
        world.AddAsset("Shop/DatedBundles", R"({"type":"ProductsCatalogData","_products":["Shop/D0","Shop/D1","Shop/D2"]})");
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        // The name tells what each product is for. Currency 1 is hard and 0 is soft, as the first
        // test asserts; 5 leads to the ad button and 6 to the store button. The ad type 8 on "Ad"
        // is the value the fake bridge is later expected to record.
        shop.Product("Hard", R"("_purchaseData":{"_price":30,"_currencyType":1})");
        shop.Product("Soft", R"("_purchaseData":{"_price":200,"_currencyType":0})");
        shop.Product("Ad", R"("_purchaseData":{"_price":1,"_currencyType":5},"_adType":8)");
        shop.Product("Gems", R"("_product":1,"_purchaseData":{"_price":0.99,"_currencyType":6})");
        shop.Product("Cool", R"("_purchaseData":{"_currencyType":7},"_hasPurchaseCooldown":true,"_cooldownSeconds":120,
            "_lastClaimedDateVar":")" + DateVar('e', 1) + "\"");
        // This event runs across the turn of the year: its end month comes before its start month.
        world.AddAsset("Shop/Winter", R"({"type":"DatedEvent","_startingDate":{"Day":20,"Month":12,"UseSpecificMonth":true},
            "_endingDate":{"Day":5,"Month":1,"Hour":23,"Minute":59,"UseSpecificMonth":true}})");
        shop.Product("Dated", R"("_temporalType":2,"_datedEvent":"Shop/Winter","_purchaseData":{"_currencyType":7})");
        world.AddAsset("Shop/Goods", R"({"type":"ProductsCatalogData","_isForUI":true,"_products":["Shop/Gems"]})");
        world.AddAsset("Shop/Bundles", R"({"type":"ProductsCatalogData","_isForUI":true,"_products":["Shop/Hard","Shop/Ad"]})");
        world.AddAsset("Shop/Catalogs", R"({"type":"CatalogGroup","_catalogs":["Shop/Bundles","Shop/Goods"]})");
        world.AddAsset("Shop/Tabs", R"({"type":"CatalogGroup","_catalogs":["Shop/Bundles","Shop/Goods"]})");
        world.AddAsset("Shop/Tile", kTile);
        world.AddAsset("Popups/ConfirmationPopup", kConfirmation);
        // The price text given here is what the tile shows for "Gems" once the store is ready.
        sdk::InAppStore::Get().SetProductDetails("gemspack1", "gemspack1", "0.99", "USD");
        world.AddAsset("Scenes/Shop", kScene);
        // The scene refers to the assets by path, so they are registered before it loads. The
        // steps that follow let the components start, and IapShopView moves its screen and
        // subscribes to requests in its Start.
        SceneManager::LoadSceneNow("Shop");
        world.Step(2);
        a = GameObject::Find("A")->GetComponent<IapProductView>();
        b = GameObject::Find("B")->GetComponent<IapProductView>();
        economy = EconomyManager::Instance();
        popups = Vuvod::PopUp();
        popups->Init();
    }
    // The installed functions are held in a static port that outlives the fixture, so they are
    // emptied here to keep them from reaching the next test.
    ~ShopTest() override { ShopProgression::Install({}); }

    // Tests compare the returned pointer with the one a tile holds, which relies on repeated loads
    // of one path giving the same object.
    static IapProduct* Product(const char* name) { return Resources::Load<IapProduct>(std::string("Shop/") + name); }
    // Reads the part's own active flag, so a part counts as shown even if its parent is hidden.
    // The path must exist, since the found transform is used directly.
    static bool Shown(IapProductView* tile, const char* part) { return tile->transform()->Find(part)->gameObject()->activeSelf(); }
    static std::string Text(IapProductView* tile, const char* part) {
        return tile->transform()->Find(part)->gameObject()->GetComponent<TextGraphic>()->text();
    }
    void PopupTemplate(const char* name) {
        // snprintf cuts the text at 511 characters, so the template and the name together must
        // stay below that or the JSON loses its end.
        char text[512];
        std::snprintf(text, sizeof text, kTilePopup, name);
        world.AddAsset(std::string("Popups/") + name, text);
    }
};

// Binds one tile to several products in turn, so a button or price left over from the previous
// product would show up as a failure.
TEST_F(ShopTest, EachPriceShowsItsOwnButtonAndAReusedTileKeepsNoEarlierPrice) {
    struct Case {
        const char* product;
        bool purchase, ad, store;
    } cases[] = {{"Hard", true, false, false}, {"Ad", false, true, false}, {"Gems", false, false, true}, {"Soft", true, false, false}};
    // "Soft" comes last on purpose: the checks after the loop read the price button in the state
    // that product left it in, with "Hard" having used the same button earlier.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        a->SetProduct(Product(c.product));
        EXPECT_EQ(Shown(a, "Buy"), c.purchase);
        EXPECT_EQ(Shown(a, "Ad"), c.ad);
        EXPECT_EQ(Shown(a, "Iap"), c.store);
    }
    ButtonPurchase* button = a->GetPurchaseButton();
    EXPECT_EQ(button->Type(), CurrencyType::SoftCurrency) << "the soft price replaced the hard one";
    EXPECT_EQ(button->Amount(), 200);
    EXPECT_EQ(button->Mode(), IPurchaseButton::PurchaseMode::Confirm);

    // Goes from a store price back to a game currency, the direction in which an old store text
    // could remain in the label.
    a->SetProduct(Product("Gems"));
    EXPECT_EQ(Text(a, "Iap/Price"), "0.99") << "the store is ready: its price shows";
    a->SetProduct(Product("Hard"));
    EXPECT_EQ(Text(a, "Iap/Price"), "") << "no store price stays behind";
    EXPECT_EQ(button->Amount(), 30);
    EXPECT_EQ(button->Type(), CurrencyType::HardCurrency);
}

// Both tiles hold the same product and each listens for both kinds of completion, so the list
// shows who heard what, in which order, and that nobody heard it twice.
TEST_F(ShopTest, AStorePurchaseCompletesOnItsTileAndTellsTheOtherTilesOfTheProduct) {
    a->SetProduct(Product("Gems"));
    b->SetProduct(Product("Gems"));
    std::vector<std::string> heard;
    a->PurchaseCompleted.AddListener([&](IapProduct*) { heard.push_back("A completed"); });
    a->PurchaseCompletedFromOtherPlace.AddListener([&](IapProduct*) { heard.push_back("A elsewhere"); });
    b->PurchaseCompleted.AddListener([&](IapProduct*) { heard.push_back("B completed"); });
    b->PurchaseCompletedFromOtherPlace.AddListener([&](IapProduct*) { heard.push_back("B elsewhere"); });
    a->OnProductClicked();
    // The store's answer is awaited for one step; only then are the listeners' entries compared.
    world.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"A completed", "B elsewhere"}));
    EXPECT_FALSE(a->IsPurchasing());

    // A record of another item grants nothing.
    heard.clear();
    int failed = 0;
    a->PurchaseFailed.AddListener([&](IapProduct*) { ++failed; });
    // The tile holds "Gems", sold as gemspack1, while this record names coinspack3. It is handed
    // straight to the success handler, which has to raise PurchaseFailed instead of completing.
    sdk::StoreProduct other;
    other.definitionId = "coinspack3";
    a->OnPurchaseSuccess(other);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.ContainsSubstring("nothing is granted"));

    // A destroyed tile leaves the shop's listeners.
    Object::DestroyImmediate(b->gameObject());
    // The list was cleared above and the refused record added nothing to it. If the destroyed tile
    // were still registered, a "B elsewhere" entry would appear here.
    a->OnProductClicked();
    world.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"A completed"}));
}

// Follows a cooldown of 120 seconds from the claim to its end, moving the clock in uneven amounts
// so that the checks fall between the text's updates.
TEST_F(ShopTest, AClaimedCooldownProductCountsDownEachSecondUntilItIsOfferedAgain) {
    a->SetProduct(Product("Cool"));
    auto* cooldown = a->transform()->Find("Cooldown")->gameObject()->GetComponent<IapProductCooldownView>();
    int started = 0, completed = 0;
    cooldown->CooldownStarted.AddListener([&] { ++started; });
    cooldown->CooldownCompleted.AddListener([&] { ++completed; });
    // Claims the product directly, without a payment, since only what follows the claim matters
    // here.
    a->CompletePurchase();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Text(a, "Cooldown/Text"), "02min:00sec") << "written at once";
    EXPECT_TRUE(Shown(a, "Off"));
    // The text was last written at the one-second mark, where 120 - 1 = 119 seconds remained, and
    // keeps that value for the next half second.
    world.Advance(TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(Text(a, "Cooldown/Text"), "01min:59sec");
    world.Advance(TimeSpan::FromSeconds(30));
    // Written once a second: it reads the time left now, or as it was under a second ago.
    const TimeSpan left = Product("Cool")->RemainingCooldown();
    const std::string shown = Text(a, "Cooldown/Text");
    // After 31.5 seconds about 88.5 remain. The text may have been written just now or up to a
    // second earlier, so the reading for one second more is accepted too.
    EXPECT_TRUE(shown == Extensions::DisplayTimeStandard(left) || shown == Extensions::DisplayTimeStandard(left + TimeSpan::FromSeconds(1))) << shown;
    EXPECT_EQ(completed, 0);
    // Brings the total to 1.5 + 30 + 90 = 121.5 seconds, just past the 120, so the completion must
    // have been raised, and exactly once.
    world.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(completed, 1);
    // Asks the tile to look at the product again; the container shown during the cooldown has to
    // be hidden afterwards.
    a->CheckAvailability();
    EXPECT_FALSE(Shown(a, "Off"));
}

TEST_F(ShopTest, AnEndedDatedProductShowsZeroTimeAndExpires) {
    auto* timer = a->transform()->Find("Timer")->gameObject()->GetComponent<TemporalIapProductView>();
    int expired = 0;
    // Subscribed before the product is bound, because the expiry is raised without any step of the
    // world in between. The check below asks for at least one call, not exactly one, so repeated
    // notices are allowed.
    timer->ProductExpired.AddListener([&] { ++expired; });
    a->SetProduct(Product("Dated"));
    EXPECT_EQ(Text(a, "Timer/Text"), "00min:00sec");
    EXPECT_GE(expired, 1);
    EXPECT_TRUE(Shown(a, "Timer/Text"));
}

TEST_F(ShopTest, BundlesListTimedOnesByTimeLeftThenByTheReputationTheyNeed) {
    for (auto [name, reputation] : {std::pair{"S500", 500}, std::pair{"S100", 100}}) {
        world.AddAsset(std::string("Skins/") + name, R"({"type":"FurnitureSkinData","_unlockData":{"_reputationNeeded":)" +
                                                          std::to_string(reputation) + "}}");
        // The literal is wrapped in std::string because name is a plain character pointer, and two
        // pointers cannot be added.
        world.AddAsset(std::string("Bundles/") + name, std::string(R"({"type":"FurnitureSkinBundle","_allSkins":[{"Zone":"Zones/Z","Skins":["Skins/)") + name + "\"]}]}");
        shop.Product(std::string("B") + name, std::string(R"("_rewardableData":{"_rewardData":{"_skinBundle":"Bundles/)") + name + "\"}}");
    }
    // The two limited products differ only in their length and the date variable they use: 86400
    // seconds against 7200.
    shop.Product("Day", R"("_temporalType":1,"_expiresInSeconds":86400,"_firstTimeLoaded":")" + DateVar('d', 1) + "\"");
    shop.Product("TwoHours", R"("_temporalType":1,"_expiresInSeconds":7200,"_firstTimeLoaded":")" + DateVar('d', 2) + "\"");
    // The input is mixed so that each rule has to move something: an untimed product stands first,
    // the longer offer comes before the shorter, and 500 reputation comes before 100. Keeping the
    // catalog order would fail on every one of these.
    std::vector<IapProduct*> products{Product("BS500"), Product("Day"), Product("BS100"), Product("TwoHours")};
    IapBundleLoaderView::SortBundles(products);
    std::vector<std::string> names;
    for (auto* p : products) names.push_back(p->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"TwoHours", "Day", "BS100", "BS500"}));
}

// Sends four requests in a row; the first has to open the screen, and the later ones find it
// active.
TEST_F(ShopTest, GoodsOpenTheSecondTabAndARequestWhileOpenOnlySwitchesTheTab) {
    // The path leaves out "Shop", the parent that the scene gave the screen, so the lookup
    // succeeds only after the move.
    Transform* screen = GameObject::Find("Canvas")->transform()->Find("Popups/ShopScreen");
    ASSERT_NE(screen, nullptr) << "the view moved its screen beside itself";
    auto* tabs = screen->gameObject()->GetComponent<CatalogTabController>();
    ASSERT_NE(tabs, nullptr);
    // Publisher and target product are null; IapShopView uses neither.
    auto request = [](Events::View::ShopCategory category) {
        EventBus::Instance().PublishEvent(nullptr, Events::View::OpenIAPShopRequested(category, nullptr));
    };
    // Starts at a value that is no tab's index, so the first check also proves that the event was
    // raised.
    int selected = -1;
    tabs->TabChanged.AddListener([&](int tab) { selected = tab; });
    request(Events::View::ShopCategory::Goods);
    EXPECT_EQ(popups->NavigationStackCount(), 1);
    EXPECT_EQ(selected, 1);
    request(Events::View::ShopCategory::Boosters);
    EXPECT_EQ(selected, 0);
    // Returns to tab 1 first, so that the Bundles request after it has a tab change to cause.
    // Directly after Boosters, tab 0 would already be selected and prove nothing.
    request(Events::View::ShopCategory::Goods);
    EXPECT_EQ(selected, 1);
    request(Events::View::ShopCategory::Bundles);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(popups->NavigationStackCount(), 1) << "open already: only the tab changes";
}

// Follows one popup from its opening event, through the analytics report, to its replacement by
// the shop.
TEST_F(ShopTest, ASkinBundlePopupIsReportedAndGivesWayToTheShop) {
    world.AddAsset("Popups/SkinBundleCatalog", R"({"type": "Template", "root": {"name": "SkinBundleCatalog", "components": [
      {"type": "CanvasGroup"}, {"type": "ModalWithClosePopup"}], "children": [{"template": "Shop/Tile", "name": "Tile"}]}})");
    // "Dated" is outside its season on this clock, yet the event still opens the popup and binds
    // the product to the tile inside it.
    EventBus::Instance().PublishEvent(nullptr, Events::Gameplay::OpenFurnitureBundleTriggered(Product("Dated")));
    ASSERT_EQ(popups->NavigationStackCount(), 1);
    auto* tile = popups->Top()->GetComponentInChildren<IapProductView>(true);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Product(), Product("Dated"));
    ASSERT_FALSE(shoptest::SentEvents().empty());
    EXPECT_EQ(shoptest::SentEvents().back().first, "ShopSkinBundleOpened");
    // Compares the complete set of values, so a field added to or removed from the report makes
    // this fail.
    EXPECT_EQ(shoptest::SentEvents().back().second,
              (AnalyticsSink::Data{{"ProductId", std::string("Dated")}, {"TemporalType", std::string("DatedEvent")}, {"UserDay", 3}, {"UserSession", 12}}));
    EventBus::Instance().PublishEvent(nullptr, Events::View::OpenIAPShopRequested(Events::View::ShopCategory::Goods, nullptr));
    // Gives the popups time to change places before the top of the stack is read.
    world.StepSeconds(0.5);
    ASSERT_NE(popups->Top(), nullptr);
    EXPECT_EQ(popups->Top()->gameObject()->Name(), "ShopScreen") << "the bundle popup closed for the shop";
}

// Lifts one condition at a time and waits 8 seconds after each, so every empty stack can be put
// down to the condition still missing.
TEST_F(ShopTest, TheReminderWaitsForTheTutorialAndTheDaysRewardAndSkipsTheFirstTwoBundles) {
    PopupTemplate("WarningBundleAvailable");
    // The three dated products share one bundle, and this is its single skin, so one change of
    // status covers them all.
    Resources::Load<FurnitureSkinData>("Skins/May")->UnlockData().SetStatus(Data::AvailableStatus::Available);
    world.StepSeconds(8);
    EXPECT_EQ(popups->NavigationStackCount(), 0) << "the main tutorial is not over";
    gTutorialFinished = true;
    world.StepSeconds(8);
    EXPECT_EQ(popups->NavigationStackCount(), 0) << "the day's reward is not claimed";
    // Sets the claim to 09:00 on the fixture's own day, an hour before its clock started, so it
    // counts as that day's reward.
    Brackenfold::VuvodFramework::SaveManager::SetPersistentVariable(DateVar('f', 11), DateTime(2026, 5, 4, 9, 0));
    world.StepSeconds(8);
    ASSERT_EQ(popups->NavigationStackCount(), 1);
    auto* tile = popups->Top()->GetComponent<ProductCatalogViewItem>();
    ASSERT_NE(tile, nullptr);
    // The cast turns the product into the interface pointer that the view returns, so both sides
    // are compared as the same type.
    EXPECT_EQ(tile->CurrentProduct(), static_cast<ICatalogable*>(Product("D2"))) << "the first two are never reminded of";
    popups->PopNavigationItem();
    // A full minute is far longer than the 8 seconds that were enough for the first reminder, so a
    // repeated one would have appeared by now.
    world.StepSeconds(60);
    EXPECT_EQ(popups->NavigationStackCount(), 0) << "once a scene start";
}

// Runs through the button's two ways to pay: first without tickets, with the ad completed and then
// not completed, and after that with three tickets, with the confirmation cancelled and then
// accepted.
TEST_F(ShopTest, AnAdButtonUsesATicketAfterAConfirmationOrElsePlaysTheAd) {
    a->SetProduct(Product("Ad"));
    int claimed = 0;
    a->PurchaseCompleted.AddListener([&](IapProduct*) { ++claimed; });
    AdButton* ad = a->GetAdButton();
    EXPECT_TRUE(Shown(a, "Ad/Watch"));
    EXPECT_FALSE(Shown(a, "Ad/Tickets"));
    ad->OnClicked();
    EXPECT_EQ(gAdsAsked, std::vector<AdsControllerBridge::AdType>{static_cast<AdsControllerBridge::AdType>(8)});
    EXPECT_EQ(claimed, 1) << "a completed ad grants";
    // The count must stay at 1 from the completed ad before, which shows that the answer decides
    // about the grant, not the click.
    gAdAnswer = false;
    ad->OnClicked();
    EXPECT_EQ(claimed, 1) << "an ad not completed grants nothing";

    // The tile is not bound again after this, so the indicators have to follow the change of
    // balance by themselves.
    economy->AddCurrency(3, CurrencyType::AdTicket);
    EXPECT_TRUE(Shown(a, "Ad/Tickets"));
    EXPECT_FALSE(Shown(a, "Ad/Watch"));
    // Emptied so that the last check of the test covers just the two clicks made while tickets
    // were there.
    gAdsAsked.clear();
    ad->OnClicked();
    auto* confirmation = dynamic_cast<Brackenfold::CentrilizedManager::ConfirmationPopup*>(popups->Top());
    ASSERT_NE(confirmation, nullptr) << "a ticket is used only once the player says so";
    confirmation->OnCancelButton();
    EXPECT_EQ(economy->AdTicket(), 3);
    EXPECT_EQ(claimed, 1);
    // Lets the cancelled popup leave before the next click asks for a new confirmation.
    world.StepSeconds(0.5);
    ad->OnClicked();
    // Looked up again because the popup on top now need not be the object that was cancelled.
    confirmation = dynamic_cast<Brackenfold::CentrilizedManager::ConfirmationPopup*>(popups->Top());
    ASSERT_NE(confirmation, nullptr);
    confirmation->OnAcceptButton();
    confirmation->OnAcceptButton();  // a second press answers nothing more
    // 3 - 1 = 2 although accept was pressed twice; the claim count also rises by just one, from 1
    // to 2.
    EXPECT_EQ(economy->AdTicket(), 2);
    EXPECT_EQ(claimed, 2);
    EXPECT_TRUE(gAdsAsked.empty()) << "the ticket stood in for the ad";
}

// ---- the floating offer ----

const std::string kDeskRecord = producttest::Id('f', 1);
// The scene text below is put together from these ids. Namespace-scope strings that need code to
// run are initialised in the order they stand in a file, so the ids have to stay above it.
const std::string kDeskTips = producttest::Id('f', 2);
const std::string kLastTick = producttest::Id('f', 3);

// The seed drifts from (100, 0) towards (300, 1500); the reception's jar earns 12.5 tips a minute.
const std::string kDandelion = R"({"type": "Scene", "objects": [
  {"name": "Economy", "components": [{"type": "EconomyManager"}]},
  {"name": "Rewards", "components": [{"type": "RewardsManager"}]},
  {"name": "Desk", "components": [{"type": "TipsCounter", "_tipsCounterVar": ")" + kDeskTips + R"(", "_counter": "Furniture/ReceptionCounter"}]},
  {"name": "Tips", "components": [{"type": "TipsCalculator", "_lastTimeUpdatedVar": ")" + kLastTick + R"(", "_zones": ["Zones/Zone00"],
     "_counters": ["Desk"]}]},
  {"name": "Popups", "components": [{"type": "PopupNavigationController", "_cachedPopups": ["./Modal"]}],
   "children": [{"name": "Modal", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "ModalWithClosePopup"}]}]},
  {"name": "Offer", "components": [{"type": "DandelionAdView", "_adButton": "./Seed", "_dandelionContainer": "./Seed",
     "_hardCurrency": "./Seed/Gem", "_softCurrency": "./Seed/Coin", "_initialPosition": "./From", "_finalPosition": "./To",
     "_referencePosition": "./Line", "_minTimeToShow": 1, "_maxTimeToShow": 1, "_hardCurrencyProbability": PROBABILITY,
     "_tipsReferenceName": "COUNTER"}],
   "children": [{"name": "Seed", "rectTransform": {}, "components": [{"type": "Button"}, {"type": "AdButton", "_button": "."}],
                 "children": [{"name": "Gem"}, {"name": "Coin"}]},
                {"name": "From", "rectTransform": {"anchoredPosition": [100, 0]}},
                {"name": "To", "rectTransform": {"anchoredPosition": [300, 1500]}},
                {"name": "Line", "rectTransform": {}}]}]})";

// Sets up one zone whose single desk earns tips, which the soft reward is worked out from. The
// scene is not loaded here: each test calls Load with the counter name and probability it needs.
struct DandelionTest : ::testing::Test {
    testkit::World world;
    shoptest::ShopContent shop{world};
    testkit::LogCapture log;
    DandelionAdView* offer = nullptr;
    DandelionTest() {
        gAdsAsked.clear();
        // Unlike in ShopTest the tutorial starts out finished, so offers appear without further
        // preparation; the test about waiting turns it off before loading.
        gAdAnswer = gTutorialFinished = true;
        ShopProgression::Install({[](ShopProgression::AdCallback callback, AdsControllerBridge::AdType type, AdsControllerBridge::AdCategory, bool) {
                                      gAdsAsked.push_back(type);
                                      if (callback) callback(gAdAnswer);
                                  },
                                  [](const std::string&) { return gTutorialFinished; }});
        shop.Content()
            .Inventory("Zone00_Desk", {"Desk1", "Slot"})
            .Record(kDeskRecord, "FurnitureCurrentSkin", "Zone00_Desk")
            .Variable(kDeskTips, "ReceptionCounter", "Tips", 5, "0")
            .Variable(kLastTick, "LastTipsTick", "Tips", 4, "0001-01-01 00:00:00");
        shop.Install();
        // The 12.5 is the desk's tip rate, which the reward test expects to see rounded.
        producttest::AddSkinAsset(world, "Desk1", 12.5, 500);
        producttest::AddSlotAsset(world, "ReceptionCounter", kDeskRecord, "Zone00_Desk", {"Desk1"});
        world.AddAsset("Catalogs/Zone00_Furniture", R"({"type":"ProductsCatalogData","_products":["Furniture/ReceptionCounter"]})");
        world.AddAsset("Zones/Zone00", R"({"type":"ZoneData","_furnitureCatalog":"Catalogs/Zone00_Furniture"})");
        world.clock().SetUtc(DateTime(2026, 3, 1, 9, 0, 0));
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        Resources::Load<ZoneData>("Zones/Zone00")->Initialize();
        auto* slot = Resources::Load<FurnitureData>("Furniture/ReceptionCounter");
        // Puts the desk's skin in use before any scene loads, so the tips calculation finds an
        // earning counter.
        slot->SetCurrentSkin(slot->Skins()[0]);
    }
    ~DandelionTest() override { ShopProgression::Install({}); }
    // Works on a fresh copy of the scene text, so one test can load it twice with different
    // values. It also sets offer to the new scene's view, so an earlier pointer must not be kept
    // across a call.
    void Load(const std::string& counter, const std::string& probability = "0.3") {
        std::string scene = kDandelion;
        // The numbers 7 and 11 are the lengths of the placeholder words. Only the first match is
        // replaced, so neither word in capitals may appear earlier in the scene text.
        scene.replace(scene.find("COUNTER"), 7, counter);
        scene.replace(scene.find("PROBABILITY"), 11, probability);
        world.AddAsset("Scenes/Dandelion", scene);
        SceneManager::LoadSceneNow("Dandelion");
        world.Step();
        offer = GameObject::Find("Offer")->GetComponent<DandelionAdView>();
        Vuvod::PopUp()->Init();
    }
    // Goes through the parent's transform at every call, so the seed can be read while it is
    // hidden and after another scene has been loaded.
    GameObject* Seed() { return GameObject::Find("Offer")->transform()->Find("Seed")->gameObject(); }
    float SeedY() { return Seed()->transform()->position().y; }
    // Steps until the seed shows (true) or hides; false when it does not within a minute.
    bool StepUntilSeed(bool shown) {
        // The state is checked before stepping, so a seed already in the wanted state costs no
        // time. Callers that want the next offer have to wait for the seed to hide first.
        for (int i = 0; i < 3600; ++i) {
            if (Seed()->activeSelf() == shown) return true;
            world.Step();
        }
        return false;
    }
};

// The path rises 1500 units in 15 seconds, so height divided by 100 gives the seconds of drift.
// The tolerance of 20 units allows for 0.2 seconds.
TEST_F(DandelionTest, ItWaitsForTheTutorialThenDriftsFifteenSecondsOfVisibleTimeAndHoldsWhileAPopupIsOpen) {
    gTutorialFinished = false;
    Load("ReceptionCounter");
    world.StepSeconds(5);
    EXPECT_FALSE(Seed()->activeSelf()) << "nothing before the main tutorial is over";
    gTutorialFinished = true;
    ASSERT_TRUE(StepUntilSeed(true));
    world.StepSeconds(5);
    const float y = SeedY();
    EXPECT_NEAR(y, 500, 20) << "a third of the way after 5 s";
    auto* popups = Vuvod::PopUp();
    popups->PushNavigationItem(popups->GetPopup<Brackenfold::CentrilizedManager::ModalWithClosePopup>("Modal"));
    // Longer than the whole 15 second flight: if time counted while the popup is open, the seed
    // would have finished, not just moved a little.
    world.StepSeconds(20);
    EXPECT_FLOAT_EQ(SeedY(), y) << "held still while a popup is open";
    popups->PopNavigationItem();
    // 5 seconds before the popup and 9.5 after it make 14.5, so the expected height is 1450,
    // shortly before the end.
    world.StepSeconds(9.5);
    EXPECT_NEAR(SeedY(), 1450, 20) << "14.5 s of visible drift";
    // The sideways position is only held between the two end points, because the path need not be
    // a straight line.
    const float x = Seed()->transform()->position().x;
    EXPECT_GE(x, 100);
    EXPECT_LE(x, 300);
}

TEST_F(DandelionTest, TwoSoftOffersInARowForceAHardOneWhichStartsTheCountAgain) {
    // With a probability of 0 chance never picks hard currency, so any hard offer comes from the
    // rule about two soft ones in a row.
    Load("ReceptionCounter", "0");
    std::vector<bool> hard;
    // Six offers cover the pattern twice, which shows that the count starts again after the forced
    // one.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(StepUntilSeed(true)) << i;
        hard.push_back(offer->IsShowingHardCurrency());
        // Waiting for the seed to hide keeps the next round from reading the same offer again.
        ASSERT_TRUE(StepUntilSeed(false)) << i;
    }
    EXPECT_EQ(hard, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(DandelionTest, TheSoftRewardScalesTheRoundedTipsAndTheHardOneIsAWholeTwoToFive) {
    Load("ReceptionCounter");
    // 12 x 50 = 600, and 12 x 70 = 840 below. Without the rounding the results would be 625 and
    // 875, so the two cases cannot be confused.
    EXPECT_EQ(offer->SoftCurrencyReward(50), 600) << "12.5 tips a minute round to 12";
    EXPECT_EQ(offer->SoftCurrencyReward(70), 840);
    // The second Load replaces the scene this pointer belongs to.
    offer = nullptr;
    // No counter has this name, so no tip rate is found and the soft reward has nothing to be
    // based on.
    Load("Nowhere");
    EconomyManager* economy = EconomyManager::Instance();
    ASSERT_TRUE(StepUntilSeed(true));
    EXPECT_TRUE(offer->IsShowingHardCurrency()) << "without the counter only hard currency is offered";
    EXPECT_TRUE(log.ContainsSubstring("only hard currency is offered"));
    // The amount is random, so it is drawn twelve times. Each round compares the balance before
    // and after, since the payments add up.
    for (int i = 0; i < 12; ++i) {
        const double before = economy->HardCurrency();
        offer->OnAdCompleted(true);
        // The balance is read after this wait, not directly after the ad's answer.
        world.StepSeconds(1.5);
        const double paid = economy->HardCurrency() - before;
        EXPECT_GE(paid, 2);
        EXPECT_LE(paid, 5);
        // Casting to int drops any fraction, so the two sides are equal only for a whole amount.
        EXPECT_EQ(paid, static_cast<int>(paid));
    }
}

// ---- the older store ----

struct StoreUITest : ::testing::Test {
    testkit::World world;
    shoptest::ShopContent shop{world};
    // Loads no scene: the tests use StoreUI's static functions or add the component to an object
    // of their own.
    StoreUITest() {
        shop.Install();
        Brackenfold::VuvodFramework::SaveManager::Initialize();
    }
    void At(DateTime local) { shoptest::SetGameClock(world, local); }
};

// The static part of the deal's schedule is checked first, then the change of deal, and last the
// purchase report, which builds on the clock the loop leaves behind.
TEST_F(StoreUITest, TheDealMovesToAnotherOneOnSundaysAtTenAndTheFirstPurchaseIsReportedOnce) {
    At(DateTime(2026, 5, 6, 15, 0));  // a Wednesday
    // Nothing has been stored yet, so this first read has to work out a date itself; the next
    // check shows that the badge is set by then.
    EXPECT_EQ(StoreUI::NextDealTime(), DateTime(2026, 5, 10, 10, 0)) << "the coming Sunday";
    EXPECT_EQ(Preferences::GetInt(StoreUI::BadgeKey), 1);
    EXPECT_EQ(StoreUI::ComingSunday(DateTime(2026, 5, 10, 11, 0)), DateTime(2026, 5, 17, 10, 0)) << "a full week on a Sunday";

    auto* store = GameObject::Create("Store")->AddComponent<StoreUI>();
    // The new deal is picked at random, so one round proves little. If deal 2 could be drawn again
    // with a chance of one in three, it would stay unnoticed through 20 rounds only about 3 times
    // in 10,000.
    for (int round = 0; round < 20; ++round) {
        Preferences::SetInt(StoreUI::DealKey, 2);
        Preferences::SetInt(StoreUI::BadgeKey, 0);
        // The round before moved the stored date to 17 May, so it is put back; otherwise the clock
        // would not have reached it and the deal would stay.
        StoreUI::SetNextDealTime(DateTime(2026, 5, 10, 10, 0));
        At(DateTime(2026, 5, 10, 11, 0));
        // Called for its side effect: reading the time left an hour after the stored date is what
        // moves the deal.
        store->TimeLeft();
        const int deal = Preferences::GetInt(StoreUI::DealKey);
        EXPECT_TRUE(deal == 0 || deal == 1) << deal;
        EXPECT_EQ(Preferences::GetInt(StoreUI::BadgeKey), 1);
        EXPECT_EQ(StoreUI::NextDealTime(), DateTime(2026, 5, 17, 10, 0));
    }

    // The clock still stands at 10 May, 11:00 from the loop, so a first login on 7 May at 09:00
    // gives the 3 days expected in the report.
    Brackenfold::TimeManager::DateEvents::UpdateDatePair(StoreUI::FirstLoginKey, DateTime(2026, 5, 7, 9, 0));
    store->PurchaseCompleted(nullptr);
    store->PurchaseCompleted(nullptr);
    ASSERT_EQ(shoptest::SentEvents().size(), 1u);
    EXPECT_EQ(shoptest::SentEvents()[0].second,
              (AnalyticsSink::Data{{"DaysAfterFirstLogin", 3}, {"Type", std::string("Normal")}, {"Index", 1}}));
    Object::DestroyImmediate(store->gameObject());
    // A new component has fresh fields, so if it stays silent the memory of the first purchase
    // must come from stored data.
    auto* again = GameObject::Create("Store")->AddComponent<StoreUI>();
    again->PurchaseCompleted(nullptr);
    EXPECT_EQ(shoptest::SentEvents().size(), 1u) << "the stored flag holds across runs";
}

}  // namespace
