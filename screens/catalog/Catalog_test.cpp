/*
 * Runs the catalog screen as a whole, from scene data through tab selection down to what each tile
 * shows. The fixture registers small JSON assets in a test world, loads a scene made of them, and
 * keeps pointers to the tab controller and its page. The tests then act as a player or as calling
 * code would, by clicking headers and tiles, selecting tabs or rebinding products, and compare the
 * products, events and active objects that result. Two scenes are used: a plain catalog group,
 * opened for every test, and a zone group with one locked zone, which a test opens itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/products/GameProduct.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/products/UnlockData.h"
#include "economy/rewards/RewardData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "hotel/events/GameplayEvents.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/Sprite.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"
#include "screens/catalog/CatalogTabNotifier.h"
#include "screens/catalog/CatalogTabValidator.h"
#include "screens/catalog/DrawableView.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/catalog/ProductsCatalogView.h"
#include "screens/catalog/ReputationViews.h"
#include "screens/catalog/RewardableView.h"
#include "screens/catalog/UnlockableView.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::View;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

// A product with every facet the tiles look at: unlockable in memory, rewardable.
class TestProduct : public GameProduct, public IUnlockable, public IRewardable {
public:
    // Both data getters return references into the product, so a test can change a requirement in
    // place, as the level test does with SetReputationNeeded.
    Data::UnlockData& UnlockData() override { return _unlock; }
    void SetUnlockData(const Data::UnlockData& value) override { _unlock = value; }
    void SetUnlocked() override { _unlock.SetUnlocked(); }
    Data::RewardableData& RewardableData() override { return _reward; }
    void SetRewardableData(const Data::RewardableData& value) override { _reward = value; }
    // The base class reads the common fields first; the two records here belong to the added
    // interfaces, which GameProduct::Read is not asked to fill.
    void Read(const AssetReader& r) override {
        GameProduct::Read(r);
        r.ReadRecord("_unlockData", [this](const AssetReader& u) { _unlock.Read(u); });
        r.ReadRecord("_rewardableData", [this](const AssetReader& d) { _reward.Read(d); });
    }

private:
    Data::UnlockData _unlock;
    Data::RewardableData _reward;
};
// Lets the JSON assets below name "TestProduct" as their type.
NH_REGISTER_ASSET(TestProduct);

// A tile: a click button, an outline, the name of its unlock state, its icon, its required level, its rewards.
constexpr const char* kTile = R"({"type": "Template", "root": {"name": "Tile",
  "components": [{"type": "ProductCatalogViewItem", "_propertyDisplayers": ["./Unlock", "./Icon", "./Need", "./Rewards"],
                  "_outline": "./Outline", "_useUnlockState": true}],
  "children": [{"name": "Outline"},
               {"name": "Unlock", "components": [{"type": "UnlockableView", "_unlockedContainer": "./On", "_lockedContainer": "./Off"}],
                "children": [{"name": "On"}, {"name": "Off"}]},
               {"name": "Icon", "components": [{"type": "Image"}, {"type": "DrawableView", "_icon": "."}]},
               {"name": "Need", "components": [{"type": "ReputationAvailableView", "_txtRequiredReputation": "./Text", "_showLevel": true}],
                "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
               {"name": "Rewards", "components": [{"type": "RewardableView", "_rewards": ["./A", "./B"]}],
                "children": [{"name": "A", "components": [{"type": "RewardPayoutView", "_txtAmount": "./T", "_soloIcon": "./S"}],
                              "children": [{"name": "T", "components": [{"type": "Text"}]}, {"name": "S", "components": [{"type": "Image"}]}]},
                             {"name": "B", "components": [{"type": "RewardPayoutView", "_txtAmount": "./T", "_soloIcon": "./S"}],
                              "children": [{"name": "T", "components": [{"type": "Text"}]}, {"name": "S", "components": [{"type": "Image"}]}]}]}]}})";

// No validators here, so each click is accepted and no lock icon is involved. On and Off are
// separate children because the header switches them in opposition, and Dot carries the notifier
// that the reselect test looks up.
constexpr const char* kHeader = R"({"type": "Template", "root": {"name": "Header",
  "components": [{"type": "CatalogTabHeader", "_tabNotifier": "./Dot", "_tabOnState": {"StateContainer": "./On"},
                  "_tabOffState": {"StateContainer": "./Off"}}],
  "children": [{"name": "On"}, {"name": "Off"}, {"name": "Dot", "components": [{"type": "CatalogTabNotifier"}]}]}})";

// A header whose tab is a zone: locked icon, and a click refused while the zone is locked.
constexpr const char* kZoneHeader = R"({"type": "Template", "root": {"name": "Header",
  "components": [{"type": "CatalogTabHeader", "_clickValidator": "./Click", "_tabUnlockedValidator": "./Unlocked",
                  "_lockedIcon": "./Locked", "_tabOnState": {"StateContainer": "./On"}, "_tabOffState": {"StateContainer": "./Off"}}],
  "children": [{"name": "On"}, {"name": "Off"}, {"name": "Locked", "active": false},
               {"name": "Unlocked", "components": [{"type": "ZoneUnlockedTabValidator"}]},
               {"name": "Click", "components": [{"type": "ZoneUnlockedTabClickValidator"}]}]}})";

// The catalog screen over a group, its headers made from a template, one page for every tab.
std::string ScreenScene(const std::string& group, const std::string& header, const std::string& more = "") {
    // The single _tabDatas entry has Index -1, which no selected tab can match, so SelectTab falls
    // back to it and one page serves every tab. The text in more is placed before the first object
    // of the list and must therefore end with a comma. The progression has six steps: 0, 10, 50,
    // 100, 400 and 900 reputation stand for level indices 0 to 5.
    return R"({"type": "Scene", "objects": [)" + more + R"(
          {"name": "Economy", "components": [{"type": "EconomyManager", "_progressionData": {"_progression": [0, 10, 50, 100, 400, 900]}}]},
          {"name": "Screen", "components": [{"type": "CatalogTabController", "_catalogsGroup": {"asset": ")" + group + R"("},
              "_autoPopulate": true, "_headersParent": "./Headers", "_tabHeaderTemplate": ")" + header + R"(",
              "_tabDatas": [{"Index": -1, "Catalog": "./Page", "TabContainer": "./Page"}]}],
           "children": [{"name": "Headers"},
                        {"name": "Page", "components": [{"type": "ProductsCatalogView", "_grid": "./Grid", "_clickAction": "./Click"}],
                         "children": [{"name": "Grid", "components": [{"type": "CustomGrid", "_columns": 2, "_rowsParent": "./Rows",
                                                                      "_itemTemplate": "Test/Tile", "_rowTemplate": "Test/Row"}],
                                       "children": [{"name": "Rows"}]},
                                      {"name": "Click", "components": [{"type": "CatalogItemClickAction"}]}]}]}]})";
}

// A fresh world and a freshly loaded scene for each test. The pointers belong to the scene opened
// last, so anything taken from tabs or page before another Open must be fetched again.
struct CatalogTest : ::testing::Test {
    testkit::World world;
    CatalogTabController* tabs = nullptr;
    ProductsCatalogView* page = nullptr;

    CatalogTest() {
        world.AddAsset("Test/Tile", kTile);
        world.AddAsset("Test/Row", R"({"type": "Template", "root": {"name": "Row", "components": [{"type": "HorizontalLayoutGroup"}]}})");
        world.AddAsset("Test/Header", kHeader);
        world.AddAsset("Icons/A", R"({"type": "Sprite"})");
        world.AddAsset("Icons/B", R"({"type": "Sprite"})");
        // Seven products, P0 to P6, all needing 100 reputation and all using the same icon, so
        // Icons/A counts as unloaded only once every tile has let it go.
        for (int i = 0; i < 7; ++i)
            world.AddAsset("Test/P" + std::to_string(i),
                           R"({"type": "TestProduct", "_nameData": {"_name": "P)" + std::to_string(i) + R"("},
                               "_unlockData": {"_reputationNeeded": 100}, "_drawableData": {"_icon": "Icons/A"}})");
        world.AddAsset("Test/First", R"({"type": "ProductsCatalogData", "_catalogName": "First", "_products": ["Test/P0", "Test/P1", "Test/P2"]})");
        // Sits between the two visible catalogs on purpose: if hidden catalogs were counted, Third
        // would be tab 2 instead of tab 1.
        world.AddAsset("Test/Hidden", R"({"type": "ProductsCatalogData", "_isForUI": false, "_products": ["Test/P3"]})");
        // The empty string is an entry without a product; the page is expected to show three tiles
        // for this catalog, not four.
        world.AddAsset("Test/Third", R"({"type": "ProductsCatalogData", "_catalogName": "Third", "_products": ["Test/P4", "", "Test/P5", "Test/P6"]})");
        world.AddAsset("Test/Group", R"({"type": "CatalogGroup", "_catalogs": ["Test/First", "Test/Hidden", "Test/Third"]})");
        world.AddAsset("Scenes/Catalog", ScreenScene("Test/Group", "Test/Header"));
        // The zones' furniture: Meadow open with the first catalog, Riverside locked with the third.
        world.AddAsset("Test/ZoneHeader", kZoneHeader);
        world.AddAsset("Test/Meadow", R"({"type": "ZoneData", "_unlockData": {"_isUnlockedByDefault": true}, "_furnitureCatalog": "Test/First"})");
        world.AddAsset("Test/Riverside", R"({"type": "ZoneData", "_furnitureCatalog": "Test/Third"})");
        // Serves both as the screen's catalog group and as the hotel's zones, which makes tab
        // index and zone index agree: 0 is Meadow, 1 is Riverside.
        world.AddAsset("Test/Zones", R"({"type": "ZonesGroup", "_zones": ["Test/Meadow", "Test/Riverside"]})");
        // The hotel is added through the last argument; without it the zone validators would find
        // no hotel and treat both tabs as locked.
        world.AddAsset("Scenes/ZoneCatalog", ScreenScene("Test/Zones", "Test/ZoneHeader", R"(
          {"name": "Hotel", "components": [{"type": "HotelController", "_zones": "Test/Zones", "_defaultZone": "Test/Meadow"}]},)"));
        Open("Catalog");
    }
    // Loads the scene and advances the world one step before looking anything up, then points tabs
    // and page at the new objects. A test can call it again to change scenes, as the locked zone
    // test does.
    void Open(const std::string& scene) {
        SceneManager::LoadSceneNow(scene);
        world.Step();
        GameObject* screen = GameObject::Find("Screen");
        tabs = screen->GetComponent<CatalogTabController>();
        page = screen->transform()->Find("Page")->gameObject()->GetComponent<ProductsCatalogView>();
    }
    // The tests compare these pointers with what the tiles hold, so they rely on repeated loads of
    // one path giving the same object. A path that is not a TestProduct gives null.
    static TestProduct* Product(int i) { return dynamic_cast<TestProduct*>(Resources::Load("Test/P" + std::to_string(i))); }
    // The products in tile order, so comparing with a vector checks the order as well as the
    // content.
    std::vector<ICatalogable*> Shown() const {
        std::vector<ICatalogable*> shown;
        for (auto* item : page->Items()) shown.push_back(item->CurrentProduct());
        return shown;
    }
};

TEST_F(CatalogTest, TabsLeaveOutCatalogsNotForTheUiAndAnIndexOutsideThemSelectsTheFirst) {
    std::vector<int> changes;
    // Added after the fixture has opened the scene, so the selection made while opening is not
    // recorded and the list starts with the one caused by re-enabling below.
    tabs->TabChanged.AddListener([&](int i) { changes.push_back(i); });
    GameObject* screen = GameObject::Find("Screen");
    screen->SetActive(false);
    screen->SetActive(true);  // every enabling selects tab 0 again
    // Three catalogs in the group, two of them for the UI, hence two headers.
    ASSERT_EQ(tabs->TabHeaders().size(), 2u);
    EXPECT_EQ(Shown(), (std::vector<ICatalogable*>{Product(0), Product(1), Product(2)}));

    tabs->SelectTab(1);
    EXPECT_EQ(Shown(), (std::vector<ICatalogable*>{Product(4), Product(5), Product(6)})) << "the third catalog; its empty entry skipped";
    for (ProductCatalogViewItem* item : page->Items()) EXPECT_FALSE(item->IsOutlineOn());
    // Both requests are out of range for two tabs, one above and one below, and both end on tab 0.
    tabs->SelectTab(5);
    tabs->SelectTab(-1);
    // In order: the re-enabling, tab 1, then 5 and -1 reported as 0. Listeners get the index
    // really selected, not the one asked for.
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(tabs->CurrentTab(), tabs->TabHeaders()[0].Get());
    EXPECT_TRUE(tabs->CurrentTab()->IsOn());
    EXPECT_FALSE(tabs->TabHeaders()[1]->IsOn());
    EXPECT_EQ(tabs->GetTabByProduct(Product(5)), 1);
    // P3 is only in the hidden catalog, so it has no tab.
    EXPECT_EQ(tabs->GetTabByProduct(Product(3)), -1) << "only shown catalogs count";
}

TEST_F(CatalogTest, ReselectingATabShowsItsNotifierADeselectAndASelectAndReloadsThePage) {
    CatalogTabHeader* header = tabs->TabHeaders()[0].Get();
    auto* notifier = header->GetComponentInChildren<CatalogTabNotifier>();
    std::vector<std::string> seen;
    header->TabSelected.AddListener([&] { seen.push_back("select"); });
    header->TabDeselected.AddListener([&] { seen.push_back("deselect"); });
    const auto before = page->Items();
    // The outline marks a tile by hand. If reselecting skipped the reload, the mark would still be
    // there at the end.
    before[0]->SetOutlineOn(true);
    tabs->SelectTab(0);
    // The order matters as much as the count: the header is switched off before it is switched on
    // again, which also leaves the notifier selected.
    EXPECT_EQ(seen, (std::vector<std::string>{"deselect", "select"}));
    EXPECT_TRUE(notifier->IsSelected());
    EXPECT_FALSE(page->Items()[0]->IsOutlineOn()) << "reloaded";
}

TEST_F(CatalogTest, RepopulatedTabsReuseTheirHeadersAndOneClickSelectsOnce) {
    CatalogTabHeader* second = tabs->TabHeaders()[1].Get();
    // The count has to be odd for the check below. Each repopulation takes the recycled headers in
    // reverse, so two headers swap places each time: after one round the second is first, after
    // two it is back, after three it is first again.
    for (int i = 0; i < 3; ++i) tabs->AutoPopulateTabs();
    ASSERT_EQ(tabs->TabHeaders().size(), 2u);
    EXPECT_EQ(tabs->TabHeaders()[0].Get(), second) << "the last recycled header is taken first";
    int changes = 0;
    tabs->TabChanged.AddListener([&](int) { ++changes; });
    // By now this header has been initialised four times. If each time had added a click action
    // without removing the last, one click would report four changes.
    tabs->TabHeaders()[1]->OnTabClicked();
    EXPECT_EQ(changes, 1);
}

// Kept outside the test because the listener is a plain function and cannot capture; the test
// clears it before subscribing.
std::vector<std::pair<IEventPublisher*, ZoneData*>> gLockedZones;
void OnZoneLocked(IEventPublisher* publisher, const Events::Gameplay::ZoneLockedTriggered& m) { gLockedZones.emplace_back(publisher, m.Zone); }

TEST_F(CatalogTest, ALockedZonesTabIsSelectableByCodeButAClickOnItOnlySaysTheZoneIsLocked) {
    Open("ZoneCatalog");
    ASSERT_EQ(tabs->TabHeaders().size(), 2u);
    auto* riverside = Resources::Load<ZoneData>("Test/Riverside");
    std::vector<int> changes;
    tabs->TabChanged.AddListener([&](int i) { changes.push_back(i); });
    gLockedZones.clear();
    EventBus::Instance().SubscribeListener<Events::Gameplay::ZoneLockedTriggered>(&OnZoneLocked);

    struct Case {
        int tab;
        bool locked;
    };
    // The open zone comes first because the list of locked events is not cleared between cases: it
    // must still be empty after Meadow's click and hold exactly one entry after Riverside's.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.tab);
        CatalogTabHeader* header = tabs->TabHeaders()[static_cast<size_t>(c.tab)].Get();
        // The locked icon comes from the unlock validator, which publishes nothing; the events
        // counted below come from clicks alone.
        EXPECT_EQ(header->transform()->Find("Locked")->gameObject()->activeSelf(), c.locked);

        tabs->SelectTab(c.tab);  // by code: a locked icon blocks nothing
        EXPECT_EQ(tabs->CurrentTab(), header);
        EXPECT_EQ(changes.back(), c.tab);

        // Moves to the other tab, since clicking the tab already selected could not show whether
        // the click was accepted or refused.
        tabs->SelectTab(1 - c.tab);
        const auto shown = Shown();
        // Drops the changes caused by the two selections above, so whatever is recorded from here
        // on comes from the click.
        changes.clear();
        header->OnTabClicked();
        if (c.locked) {
            EXPECT_TRUE(changes.empty()) << "the click selects nothing";
            EXPECT_EQ(Shown(), shown);
            EXPECT_FALSE(header->IsOn());
            ASSERT_EQ(gLockedZones.size(), 1u);
            EXPECT_EQ(gLockedZones[0].second, riverside);
            // The publisher is stored as an IEventPublisher pointer, and the validator has several
            // bases, so its own address may differ from that of the interface part. Converting to
            // the interface first compares like with like.
            EXPECT_EQ(gLockedZones[0].first, dynamic_cast<IEventPublisher*>(header->transform()->Find("Click")->gameObject()->GetComponent<ZoneUnlockedTabClickValidator>()));
        } else {
            EXPECT_EQ(changes, std::vector<int>{c.tab});
            EXPECT_TRUE(gLockedZones.empty());
        }
    }
    // The listener is taken off the shared event bus, which would otherwise go on calling it in
    // later tests.
    EventBus::Instance().UnsubscribeListener<Events::Gameplay::ZoneLockedTriggered>(&OnZoneLocked);
    // In the last case the test moved to tab 0 before clicking the locked tab, so the first
    // catalog is what a refused click must leave on show.
    EXPECT_EQ(Shown(), (std::vector<ICatalogable*>{Product(0), Product(1), Product(2)})) << "Meadow's page stayed";
}

TEST_F(CatalogTest, ATileIgnoresClicksBelowTheNeededReputationAndARebindForgetsTheOldProduct) {
    ProductCatalogViewItem* tile = page->Items()[0];
    int clicks = 0;
    tile->Clicked.AddListener([&] { ++clicks; });
    EconomyManager* economy = EconomyManager::Instance();
    economy->Start();
    // Adds the difference rather than a fixed amount, so the reputation lands on 99 whatever the
    // economy starts with: one short of the 100 that P0 needs.
    economy->AddCurrency(99 - economy->Reputation(), CurrencyType::Reputation);
    ASSERT_EQ(economy->Reputation(), 99);
    tile->OnItemClicked();
    EXPECT_EQ(clicks, 0);
    // Brings the total to exactly 100, which shows that the requirement is met by equality.
    economy->AddCurrency(1, CurrencyType::Reputation);
    tile->OnItemClicked();
    EXPECT_EQ(clicks, 1);

    GameObject* lockedLook = tile->transform()->Find("Unlock/Off")->gameObject();
    // The tile showed P0 and now shows P1. The look of its Off child tells whether it still reacts
    // to the product it was bound to before.
    tile->SetGameProduct(Product(1), nullptr);
    ASSERT_TRUE(lockedLook->activeSelf());
    // If the tile still listened to P0, this unlock would switch it to the unlocked look although
    // P1 is locked. Unlocking P1 afterwards proves that the tile does listen to its current
    // product.
    Product(0)->SetUnlocked();
    EXPECT_TRUE(lockedLook->activeSelf()) << "A's unlock leaves the tile showing B alone";
    Product(1)->SetUnlocked();
    EXPECT_FALSE(lockedLook->activeSelf());
}

TEST_F(CatalogTest, AnIconThatLoadsAfterARebindIsReleasedAndNeverShown) {
    ProductCatalogViewItem* tile = page->Items()[0];
    // Clears the icons loaded while the scene opened, so the loads counted from here on are the
    // test's own. The assertion confirms that starting point.
    page->SetCatalog({}, nullptr);  // every tile lets its icon go
    ASSERT_FALSE(Addressables::IsLoaded("Icons/A"));
    // Loading now takes several frames, so the request for A is still pending when the tile is
    // bound to P1.
    Addressables::SetLoadFrames(3);
    // P1 normally uses the same icon as P0. It needs a different one here, or the test could not
    // tell a late A from the right result.
    Product(1)->DrawableData()->Icon() = AssetReferenceSprite("Icons/B");
    tile->SetGameProduct(Product(0), nullptr);  // loads A
    tile->SetGameProduct(Product(1), nullptr);  // then B
    // More steps than the three frames a load takes, so both the abandoned load of A and the
    // wanted load of B have finished before the checks.
    world.Step(5);
    auto* image = tile->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
    EXPECT_EQ(image->sprite(), Resources::Load("Icons/B"));
    EXPECT_FALSE(Addressables::IsLoaded("Icons/A")) << "every load of A was released";
    tile->SetGameProduct(nullptr, nullptr);
    EXPECT_FALSE(Addressables::IsLoaded("Icons/B"));
    // The load time is a global setting, so it is put back to one frame for the tests that follow.
    Addressables::SetLoadFrames(1);
}

TEST_F(CatalogTest, RewardsFillTheSlotsInOrderAndTheNeededLevelCountsFromOne) {
    ProductCatalogViewItem* tile = page->Items()[0];
    world.AddAsset("Test/Guest", R"({"type": "NormalGuestData", "_happySprite": "Icons/A"})");
    world.AddAsset("Test/Manager", R"({"type": "CharacterData", "_happySprite": "Icons/B"})");
    auto* rewards = tile->transform()->Find("Rewards")->gameObject()->GetComponent<RewardableView>();
    // What a slot shows: nothing (hidden), its amount, or the character's sprite.
    auto slot = [&](const char* name) -> std::string {
        Transform* s = tile->transform()->Find(std::string("Rewards/") + name);
        if (!s->gameObject()->activeSelf()) return "-";
        const bool amount = s->Find("T")->gameObject()->activeSelf(), character = s->Find("S")->gameObject()->activeSelf();
        if (amount == character) return "both or neither";
        if (amount) return s->Find("T")->gameObject()->GetComponent<Text>()->text();
        Sprite* sprite = s->Find("S")->gameObject()->GetComponent<Image>()->sprite();
        return sprite == Resources::Load("Icons/A") ? "guest" : sprite == Resources::Load("Icons/B") ? "manager" : "?";
    };
    struct Case {
        std::string reward;
        std::string a, b;
    };
    // An unfinished JSON object: each use appends the amount and the closing brace, so pay
    // followed by 10} is one complete payout.
    const std::string pay = R"({"CurrencyType": 0, "Amount": )";
    // Payouts take the slots first, then the guest, then the manager, and whatever does not fit in
    // two slots is dropped. Three payouts with a guest show 10 and 20 only; one payout with both
    // characters shows 10 and the guest.
    const std::vector<Case> cases = {
        {R"({"_payouts": [)" + pay + "10}, " + pay + "20}, " + pay + R"(30}], "_normalGuest": "Test/Guest"})", "10", "20"},  // no character
        {R"({"_payouts": [)" + pay + R"(10}], "_normalGuest": "Test/Guest", "_unlockedManager": "Test/Manager"})", "10", "guest"},
        {R"({"_normalGuest": "Test/Guest", "_unlockedManager": "Test/Manager"})", "guest", "manager"},
        {R"({"_unlockedManager": "Test/Manager"})", "manager", "-"},
        {R"({"_payouts": [)" + pay + R"(10}]})", "10", "-"},
    };
    // The same view is loaded again for each case, so a slot that kept its earlier content would
    // be caught: after guest and manager, the manager alone must move to the first slot and leave
    // the second hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        const RewardData reward = producttest::ReadRecord<RewardData>(c.reward);
        rewards->LoadRewardData(&reward);
        EXPECT_EQ(slot("A"), c.a);
        EXPECT_EQ(slot("B"), c.b);
    }

    // Needing the reputation of level index 4 shows the fifth level.
    ASSERT_EQ(EconomyManager::Instance()->Progression().GetLevelByProgress(400), 4);
    // Changed before binding, because the tile is given the product in the next line and the level
    // text is read right after it.
    Product(2)->UnlockData().SetReputationNeeded(400);
    tile->SetGameProduct(Product(2), nullptr);
    EXPECT_EQ(tile->transform()->Find("Need/Text")->gameObject()->GetComponent<Text>()->text(), "5");
}

}  // namespace
