/*
 * Checks the staff, upgrade, room service and zone price views by loading small JSON scenes into a
 * testkit World, driving them through bus messages, product state or the clock, and reading the
 * result back from the game objects. The tests add their assets first, load the scene, step once,
 * and look up scene components after that. What the views ask of the progression services is
 * answered by a fake that records statistic names in a shared list and takes the tutorial state
 * from a shared flag. Both are process-wide, so the popup fixture installs the fake before its
 * scene and puts an empty one back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/characters/CharacterData.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/zones/ProductsCatalogData.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/guests/GuestController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "screens/catalog/Recruitment.h"
#include "screens/displayers/Displayers.h"
#include "screens/hotel/ServiceRequestView.h"
#include "screens/purchase/PopupListeners.h"
#include "screens/purchase/ButtonPurchase.h"
#include "screens/purchase/ZonePurchase.h"
#include "core/save/SaveManager.h"
#include "economy/shop/ShopTestSupport.h"
#include "economy/zones/ZoneData.h"
#include "economy/products/UnlockData.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::View;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

// What the statistics port was told.
std::vector<std::string> gStatistics;
// Read by the installed lambda at each call, so a test can flip it between two messages without
// installing the services again.
bool gTutorial = false;
// Clears the record along with installing the fake, so statistics from an earlier test cannot show
// up in an exact comparison of gStatistics.
void InstallProgression() {
    gStatistics.clear();
    // Designated initializers have to follow the declaration order of the struct's fields. The two
    // null entries supply no source for the day or the session.
    ProgressionServices::Install({.isAnyTutorialRunning = [] { return gTutorial; },
                                  .currentDay = nullptr,
                                  .currentSession = nullptr,
                                  .reportStatistic = [](const std::string& n, double) { gStatistics.push_back(n); },
                                  .reportPersistentStatistic = [](const std::string& n, double a) {
                                      // The prefix keeps persistent reports apart from plain ones
                                      // while both share one list, so a single comparison covers
                                      // the names, the kind and the order.
                                      gStatistics.push_back("saved " + n);
                                      // Hands the reported amount back unchanged; the fake keeps
                                      // no running total.
                                      return a;
                                  }});
}

// ---- staff spots ----

TEST(StaffCountSpotsTest, FromThreeToOneUnchecksSpotsTwoAndOne) {
    // Three spots sit under the listener, each with its own On and Off child. Paths that begin
    // with "./" are relative to the object carrying the component, which is why the three spots
    // can use the same indicator paths.
    testkit::World world;
    world.AddAsset("Scenes/Spots", R"({"type": "Scene", "objects": [
      {"name": "Spots", "components": [{"type": "StaffCountListener", "_spotsCheckers": ["./S0", "./S1", "./S2"]}],
       "children": [{"name": "S0", "components": [{"type": "StaffCountSpotCheck", "_checkedIndicator": "./On", "_uncheckedIndicator": "./Off"}],
                     "children": [{"name": "On"}, {"name": "Off"}]},
                    {"name": "S1", "components": [{"type": "StaffCountSpotCheck", "_checkedIndicator": "./On", "_uncheckedIndicator": "./Off"}],
                     "children": [{"name": "On"}, {"name": "Off"}]},
                    {"name": "S2", "components": [{"type": "StaffCountSpotCheck", "_checkedIndicator": "./On", "_uncheckedIndicator": "./Off"}],
                     "children": [{"name": "On"}, {"name": "Off"}]}]}]})");
    SceneManager::LoadSceneNow("Spots");
    world.Step();
    auto* listener = GameObject::Find("Spots")->GetComponent<StaffCountListener>();
    const auto checked = [](const char* spot) { return GameObject::Find(std::string("Spots/") + spot)->GetComponent<StaffCountSpotCheck>()->IsChecked(); };
    // A bare publisher is enough here: it serves as the sender that PublishEvent takes.
    IEventPublisher publisher;
    // The expectations follow without a World step, so the listener has to handle the message
    // inside PublishEvent.
    EventBus::Instance().PublishEvent(&publisher, Events::Gameplay::StaffCountChanged(3));
    EXPECT_TRUE(checked("S0") && checked("S1") && checked("S2"));
    // Looks at the indicator object as well as at IsChecked, since the flag alone would not show
    // that the picture changed with it.
    EXPECT_FALSE(GameObject::Find("Spots")->transform()->Find("S2/Off")->gameObject()->activeSelf());
    // Going from 3 to 1 must uncheck S2 and S1 and leave S0, the spot with index below the new
    // count, as it was.
    EventBus::Instance().PublishEvent(&publisher, Events::Gameplay::StaffCountChanged(1));
    EXPECT_TRUE(checked("S0"));
    EXPECT_FALSE(checked("S1"));
    EXPECT_FALSE(checked("S2"));
    EXPECT_TRUE(GameObject::Find("Spots")->transform()->Find("S1/Off")->gameObject()->activeSelf());
    // More staff than spots: the spots there are, nothing out of bounds.
    listener->UpdateCheckers(5, 1);
    // S1 and S2 were unchecked by the count of 1 above, so finding both checked proves that this
    // call filled the row although 5 exceeds the three spots.
    EXPECT_TRUE(checked("S1") && checked("S2"));
}

// ---- the chances of the staff tiers ----

std::string Member(const std::string& percentage, bool unlocked) {
    // The percentage goes into the JSON twice, as the tier value and as part of the inventory item
    // name, so two members of one tier share a name such as "M0.1". Both branches of the unlocked
    // choice close the name string and the unlock object; a change to one has to keep the braces
    // of the other in step.
    return std::string(R"({"type": "CharacterData", "_unlockData": {"_inventoryName": "Staff", "_inventoryItemName": "M)") + percentage +
           (unlocked ? R"(", "_isUnlockedByDefault": true},)" : R"("},)") +
           R"( "_upgradeData": {"_progression": {"keys": [{"time": 0, "value": 0}]}, "_progressionData": [{"_skillData": {"_percentage": )" +
           percentage + "}}]}}";
}

// The share is the tier's locked members divided by the locked members of the whole catalog. The
// string keeps up to two decimals and drops a zero fraction: 1 of 3 gives 33.33%, 2 of 4 gives
// 50%.
TEST(StaffChancesTest, TiersReadTheirShareOfTheLockedStaff) {
    EXPECT_EQ(StaffProbabilityView::GetPercentageString(1, 3), "33.33%");
    EXPECT_EQ(StaffProbabilityView::GetPercentageString(2, 4), "50%");
    struct Case {
        bool unlocked[3];
        std::string first, second;
    };
    // The members' tiers are 0.1, 0.1 and 0.2. With nobody unlocked the shares are 2/3 and 1/3.
    // With the 0.2 member unlocked, that member leaves the total too, so the first tier has 2/2
    // and the second 0/2. With everyone unlocked the total is 0, and both texts must read 0%
    // instead of the result of a division by zero.
    const std::vector<Case> cases = {{{false, false, false}, "66.67%", "33.33%"}, {{false, false, true}, "100%", "0%"}, {{true, true, true}, "0%", "0%"}};
    for (size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        // A new World for each case, because the same asset paths are added again with other
        // unlock flags.
        testkit::World world;
        const char* tiers[3] = {"0.1", "0.1", "0.2"};
        // The first two members share an inventory name through their equal tier, and each case
        // gives those two the same flag. A new case that splits them needs distinct names in
        // Member first.
        for (int i = 0; i < 3; ++i) world.AddAsset("Staff/M" + std::to_string(i), Member(tiers[i], cases[c].unlocked[i]));
        world.AddAsset("Staff/Catalog", R"({"type": "ProductsCatalogData", "_products": ["Staff/M0", "Staff/M1", "Staff/M2"]})");
        world.AddAsset("Scenes/Chances", R"({"type": "Scene", "objects": [
          {"name": "Chances", "components": [{"type": "StaffProbabilityView", "_txtRankings": ["./T0", "./T1"], "_staffCatalog": "Staff/Catalog"}],
           "children": [{"name": "T0", "components": [{"type": "Text"}]}, {"name": "T1", "components": [{"type": "Text"}]}]}]})");
        SceneManager::LoadSceneNow("Chances");
        world.Step();
        EXPECT_EQ(GameObject::Find("Chances/T0")->GetComponent<TextGraphic>()->text(), cases[c].first);
        EXPECT_EQ(GameObject::Find("Chances/T1")->GetComponent<TextGraphic>()->text(), cases[c].second);
    }
}

// ---- the upgrade track ----

struct UpgradeTrackTest : ::testing::Test {
    // Declared first, so it is ready before the constructor body uses it and is destroyed after
    // the other members. The product and view pointers are borrowed and must not be deleted here.
    testkit::World world;
    CharacterData* product = nullptr;
    UpgradeableView* view = nullptr;
    std::vector<std::string> raised;

    UpgradeTrackTest() {
        // The curve's keys are the progress targets of the levels: 0 for level 0, 20 for level 1
        // and 70 for level 2. The three progression entries match them, which makes level 2 the
        // last one.
        world.AddAsset("Track/Product", R"({"type": "CharacterData", "_unlockData": {"_inventoryName": "T", "_inventoryItemName": "P"},
          "_upgradeData": {"_progression": {"keys": [{"time": 0, "value": 0}, {"time": 20, "value": 1}, {"time": 70, "value": 2}]},
            "_progressionData": [{"_skillData": {"_amount": 1}}, {"_purchaseData": {"_price": 10, "_currencyType": 0}, "_skillData": {"_amount": 2}},
                                 {"_purchaseData": {"_price": 30, "_currencyType": 0}, "_skillData": {"_amount": 3}}]}})");
        world.AddAsset("Scenes/Track", R"({"type": "Scene", "objects": [
          {"name": "Track", "components": [{"type": "UpgradeableView", "_txtCurrentProgress": "./Progress", "_progressBarImage": "./Bar"}],
           "children": [{"name": "Progress", "components": [{"type": "Text"}]}, {"name": "Bar", "components": [{"type": "Image"}]}]}]})");
        SceneManager::LoadSceneNow("Track");
        world.Step();
        product = Resources::Load<CharacterData>("Track/Product");
        view = GameObject::Find("Track")->GetComponent<UpgradeableView>();
        // One loop subscribes to the four events, so their names land in a single list that also
        // shows the order in which they were raised.
        for (auto* e : {&view->UpgradeUnlocked, &view->LevelChanged, &view->Maxed, &view->NotMaxed}) {
            // The event is identified by its address, as the loop variable carries no name of its
            // own.
            const std::string name = e == &view->UpgradeUnlocked ? "UpgradeUnlocked"
                                     : e == &view->LevelChanged  ? "LevelChanged"
                                     : e == &view->Maxed         ? "Maxed"
                                                                 : "NotMaxed";
            // The name is captured by copy because the local string ends with the loop pass, long
            // before the event is raised.
            e->AddListener([this, name] { raised.push_back(name); });
        }
    }
    float Fill() const { return GameObject::Find("Track/Bar")->GetComponent<Image>()->fillAmount(); }
    std::string Progress() const { return GameObject::Find("Track/Progress")->GetComponent<TextGraphic>()->text(); }
};

// At level 1 the bar runs from that level's target to the next one, so progress 30 fills (30 - 20)
// / (70 - 20) = 0.2 of it, while the text shows the plain 30/70.
TEST_F(UpgradeTrackTest, ProgressTweensTheBarAndTheEventsTellTheState) {
    // Level and progress are set before the view gets the product, so the view's first display
    // already has the final numbers.
    product->UpgradeData().SetCurrentLevel(1);
    product->UpgradeData().SetCurrentProgress(30);
    view->SetUpgradeable(product);
    EXPECT_EQ(Progress(), "30/70");
    // The text was right at once, but the bar is tweened and needs frames to arrive; checking the
    // fill before this step would read a value on the way.
    world.StepSeconds(0.3);
    EXPECT_NEAR(Fill(), 0.2f, 1e-4f) << "30 of 20 to 70";
    EXPECT_EQ(raised, (std::vector<std::string>{"LevelChanged", "NotMaxed"}));

    // Drops the events of the first display, so what follows is judged on the level change alone.
    raised.clear();
    // SetUpgradeable is not called again: the view has to follow the product's own change. The
    // full bar is checked without a step, so reaching the last level must set it directly instead
    // of tweening.
    product->UpgradeData().SetCurrentLevel(2);  // the last level
    EXPECT_EQ(raised.back(), "Maxed");
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "NotMaxed"), 0);
    EXPECT_EQ(Progress(), "Max level") << "the localized \"MaxLevel\"";
    EXPECT_EQ(Fill(), 1.0f);
    // Equal targets leave a span of 70 - 70 = 0, which a plain division could not turn into a
    // usable fill.
    EXPECT_EQ(UpgradeableView::BarFraction(5, 70, 70), 1.0f) << "no next target above the current: full, never NaN";
}

// ---- the popups of the bus ----

struct PopupListenersTest : ::testing::Test {
    testkit::World world;
    IEventPublisher publisher;
    // The services go in before the scene loads, so components that consult them find the fake
    // from their first frame. The Vuvod object points to the popup controller, which the tests
    // then reach through Vuvod::PopUp().
    PopupListenersTest() {
        InstallProgression();
        world.AddAsset("Scenes/Listeners", R"({"type": "Scene", "objects": [
          {"name": "Vuvod", "components": [{"type": "Vuvod", "popUpManager": "./Popups"}],
           "children": [{"name": "Popups", "components": [{"type": "Canvas"}, {"type": "PopupNavigationController"}]}]},
          {"name": "Listeners", "components": [{"type": "UnwantedVisitorComingListener"}]},
          {"name": "Balloon", "components": [{"type": "ServiceRequestView"}]}]})");
        SceneManager::LoadSceneNow("Listeners");
        world.Step();
    }
    // The flag and the services outlive the fixture, so a later test would otherwise inherit a
    // running tutorial or keep writing to gStatistics. The body runs before the members are
    // destroyed, so the World still exists here.
    ~PopupListenersTest() override {
        gTutorial = false;
        ProgressionServices::Install({});
    }
};

// The same message is sent twice and the tutorial flag is the one thing that differs, so the flag
// must decide whether the popup opens. The message carries a null visitor, which the listener has
// to accept.
TEST_F(PopupListenersTest, AnUnwantedVisitorOpensItsPopupOnlyOutsideATutorial) {
    gTutorial = true;
    EventBus::Instance().PublishEvent(&publisher, Events::Gameplay::NewUnwantedComing(nullptr));
    EXPECT_FALSE(Vuvod::PopUp()->IsAnyPopupOpen());
    gTutorial = false;
    EventBus::Instance().PublishEvent(&publisher, Events::Gameplay::NewUnwantedComing(nullptr));
    // An assertion that stops the test, because the next line dereferences the top popup.
    ASSERT_TRUE(Vuvod::PopUp()->IsAnyPopupOpen());
    EXPECT_EQ(Brackenfold::CentrilizedManager::NavigationItem::PopupName(Vuvod::PopUp()->Top()->gameObject()), "UnwantedComing PopUp");
}

TEST_F(PopupListenersTest, ARoomServiceTapAsksForStaffAndCountsTheOrder) {
    auto* guest = GameObject::Create("Guest")->AddComponent<Wadewell::GuestController>();
    auto* balloon = GameObject::Find("Balloon")->GetComponent<ServiceRequestView>();
    balloon->Initialize(guest);
    std::vector<Wadewell::GuestController*> asked;
    // The subscription takes an object and one of its member functions, so the recorder is a small
    // component. AddComponent passes no arguments, hence the pointer to the result list that is
    // filled in afterwards.
    struct Asker : Behaviour {
        std::vector<Wadewell::GuestController*>* asked = nullptr;
        void On(IEventPublisher*, const StaffRequested& m) { asked->push_back(m.Guest); }
    };
    auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
    // Has to be set before the subscription, since On follows the pointer without a check.
    asker->asked = &asked;
    EventBus::Instance().SubscribeListener<StaffRequested>(asker, &Asker::On);
    balloon->OnRequestClicked();
    // Exactly one request, naming the guest the balloon was initialized with.
    EXPECT_EQ(asked, (std::vector<Wadewell::GuestController*>{guest}));
    // The order counts: two plain statistics first, then the two persistent ones with their
    // prefix.
    EXPECT_EQ(gStatistics, (std::vector<std::string>{"TakeOrders", "FeverTakeOrders", "saved AchievementRoomService", "saved DailyRoomService"}));
}

}  // namespace

// ---- the zone board ----

namespace zoneboard {
using namespace shoptest;

// The zone path here must match the asset the test adds. The promotion and the normal offer have
// separate containers, each with a coin and a gem button, so a test can tell which pair was given
// prices.
constexpr const char* kBoard = R"({"type": "Scene", "objects": [
  {"name": "Board", "components": [{"type": "UnlockZoneView", "_zoneTarget": "Zones/Promoted", "_promoContainer": "./Promo", "_normalContainer": "./Normal",
     "_discountPurchaseButton1": "./Promo/Coins", "_discountPurchaseButton2": "./Promo/Gems",
     "_normalPurchaseButton1": "./Normal/Coins", "_normalPurchaseButton2": "./Normal/Gems"}],
   "children": [{"name": "Promo", "children": [{"name": "Coins", "components": [{"type": "ButtonPurchase"}]}, {"name": "Gems", "components": [{"type": "ButtonPurchase"}]}]},
                {"name": "Normal", "children": [{"name": "Coins", "components": [{"type": "ButtonPurchase"}]}, {"name": "Gems", "components": [{"type": "ButtonPurchase"}]}]}]}]})";

// The board has to notice by itself that the offer ran out: nothing is published or reloaded
// between the two states, and only the clock and the frames move on.
TEST(ZoneBoardTest, AnExpiringPromotionTurnsToTheNormalPricesWithinHalfASecond) {
    testkit::World world;
    ShopContent shop{world};
    SetGameClock(world, DateTime(2026, 5, 4, 10, 0));
    shop.Install();
    Brackenfold::VuvodFramework::SaveManager::Initialize();
    shop.Product("Promo", R"("_temporalType":1,"_expiresInSeconds":2,"_firstTimeLoaded":")" + DateVar('d', 1) + "\"");
    // Each price differs from the others, so an amount on a button reveals which price block it
    // came from. The 900 of _purchaseData must not turn up on the four buttons checked.
    world.AddAsset("Zones/Promoted", R"({"type": "ZoneData", "_unlockData": {"_inventoryName": "Zones", "_inventoryItemName": "Promoted"},
      "_iapPromo": "Shop/Promo", "_purchaseData": {"_price": 900, "_currencyType": 0},
      "_normalPurchaseData": {"_price1": {"_price": 2000, "_currencyType": 0}, "_price2": {"_price": 60, "_currencyType": 1}},
      "_discountPurchaseData": {"_price1": {"_price": 1200, "_currencyType": 0}, "_price2": {"_price": 35, "_currencyType": 1}}})");
    // Set before the scene loads, so the board already meets the zone in this status.
    Resources::Load<ZoneData>("Zones/Promoted")->UnlockData().SetStatus(Data::AvailableStatus::Available);
    world.AddAsset("Scenes/Board", kBoard);
    SceneManager::LoadSceneNow("Board");
    world.Step();
    auto* board = GameObject::Find("Board")->GetComponent<UnlockZoneView>();
    ASSERT_TRUE(board->ShowsPromotion());
    const auto button = [](const char* path) { return GameObject::Find("Board")->transform()->Find(path)->gameObject()->GetComponent<ButtonPurchase>(); };
    EXPECT_EQ(button("Promo/Coins")->Amount(), 1200);
    // The discounted coin button sells for 1200 and carries the normal price, 2000, as the
    // original amount to compare with.
    EXPECT_EQ(button("Promo/Coins")->OriginalAmount(), 2000);
    EXPECT_EQ(button("Promo/Gems")->Amount(), 35);

    world.StepSeconds(1);
    EXPECT_TRUE(board->ShowsPromotion()) << "still on offer";
    // The clock is put at 10:00:03, one second beyond the two seconds of the offer; the half
    // second of frames after it is the time the board has to react.
    SetGameClock(world, DateTime(2026, 5, 4, 10, 0, 3));  // past its two seconds
    world.StepSeconds(0.5);
    EXPECT_FALSE(board->ShowsPromotion());
    EXPECT_EQ(button("Normal/Coins")->Amount(), 2000);
    EXPECT_EQ(button("Normal/Gems")->Amount(), 60);
    // After the switch the coin button still works in Verify mode, where a tap checks the wallet
    // without spending.
    EXPECT_EQ(button("Normal/Coins")->Mode(), IPurchaseButton::PurchaseMode::Verify);
}
}  // namespace zoneboard
