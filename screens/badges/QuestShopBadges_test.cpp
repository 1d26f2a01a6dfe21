/*
 * Checks the quest and shop dots end to end in a simulated world. The fixture builds the assets
 * and one scene with two buttons and two tabbed screens, loads it and runs one frame. Each scene
 * test then changes quests, offers or the clock and reads whether the "Dot" objects are active.
 * Quest dots answer to quest events, so many checks need no step, while shop dots also poll, so
 * those checks let more than three seconds pass. The last test asks the badge rules directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/products/GameProduct.h"
#include "economy/shop/IapProduct.h"
#include "economy/shop/ShopTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "screens/badges/BadgeRules.h"
#include "screens/badges/QuestBadges.h"
#include "screens/badges/QuestsSource.h"
#include "screens/badges/ShopBadges.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"
#include "screens/progression/IQuest.h"
#include "shell/view/ViewNotificationIndicator.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::View;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// A quest whose progress the test sets and raises.
class BadgeQuest : public GameProduct, public IQuest {
public:
    // The target of 10 is the measure for the tests: 10 and 12 complete the quest. The ratio is
    // not clamped, so 12 gives 1.2.
    double progress = 0, target = 10;
    bool claimed = false;
    bool IsClaimed() const override { return claimed; }
    double Progress() override { return progress; }
    double Target() override { return target; }
    double ProgressNormilized() override { return progress / target; }
    bool ClaimQuest(Vector2) override {
        // A second claim, or a claim short of the target, changes nothing and raises no event.
        if (claimed || progress < target) return false;
        // The flag is set before the event is raised, so a notifier that evaluates inside the
        // event already finds the quest claimed.
        claimed = true;
        QuestClaimed.Raise(this);
        return true;
    }
    // The new value is stored first, so handlers read it. A claimed quest stays claimed; only a
    // reset clears that.
    void Set(double p) {
        progress = p;
        QuestUpdated.Raise(this);
    }
    void Reset() {
        progress = 0;
        claimed = false;
        QuestResetted.Raise(this);
    }
};
// Lets the loader build this class from the {"type": "BadgeQuest"} data that the fixture adds.
NH_REGISTER_ASSET(BadgeQuest);

// These are globals because the source takes plain function pointers, and only lambdas without
// captures convert to those.
std::vector<IQuest*> gQuests;
bool gQuestsLoaded = false;

// A screen of tabs over a group, each header with its notifier under "Badge" and that notifier's dot.
std::string TabScreen(const std::string& name, const std::string& group) {
    // The name serves twice, as the object's name and inside the template path: "Quests" needs the
    // asset "Test/QuestsHeader" to exist.
    return R"({"name": ")" + name + R"(", "components": [{"type": "CatalogTabController", "_catalogsGroup": {"asset": ")" + group + R"("},
        "_autoPopulate": true, "_headersParent": "./Headers", "_tabHeaderTemplate": "Test/)" + name + R"(Header", "_resetOnEnable": false,
        "_tabDatas": [{"Index": -1, "TabContainer": "./Headers"}]}], "children": [{"name": "Headers"}]})";
}
std::string Header(const std::string& notifier) {
    // The notifier and the indicator sit on the same "Badge" object, and the dot starts inactive,
    // so a lit dot must have been turned on during the test.
    return R"({"type": "Template", "root": {"name": "Header", "components": [{"type": "CatalogTabHeader", "_tabNotifier": "./Badge"}],
        "children": [{"name": "Badge", "components": [{"type": ")" + notifier + R"("}, {"type": "ViewNotificationIndicator", "notification": "./Dot"}],
                      "children": [{"name": "Dot", "active": false}]}]}})";
}

// The quests button and screen (daily quests D1, D2 on the first tab, the achievement A1 on the second) and
// the shop button and screen (one tab): a cooldown offer free after a minute, a permanent offer, and a
// bundle offer whose bundle waits for reputation.
struct QuestShopBadgesTest : ::testing::Test {
    // The world is declared before the shop content that is built on it, so it is constructed
    // first and destroyed last.
    testkit::World world;
    shoptest::ShopContent shop{world};
    std::vector<BadgeQuest*> quests;

    QuestShopBadgesTest() {
        shop.Install();
        for (const char* name : {"D1", "D2", "A1"}) {
            world.AddAsset(std::string("Quests/") + name, R"({"type": "BadgeQuest"})");
            quests.push_back(Resources::Load<BadgeQuest>(std::string("Quests/") + name));
        }
        gQuests.assign(quests.begin(), quests.end());
        // The globals outlive a fixture, so the flag is put back; otherwise a test that runs after
        // the quest test would start with loaded quests.
        gQuestsLoaded = false;
        // Filled before the scene loads. The source then reports a controller that exists but has
        // not loaded its quests, which is the state the button has to wait in.
        QuestsSource::Install({[] { return true; }, [] { return gQuestsLoaded; }, [] { return gQuests; }});
        world.AddAsset("Catalogs/Daily", R"({"type": "ProductsCatalogData", "_products": ["Quests/D1", "Quests/D2"]})");
        world.AddAsset("Catalogs/Achievements", R"({"type": "ProductsCatalogData", "_products": ["Quests/A1"]})");
        world.AddAsset("Catalogs/Quests", R"({"type": "CatalogGroup", "_catalogs": ["Catalogs/Daily", "Catalogs/Achievements"]})");
        world.AddAsset("Bundles/Seaside", R"({"type": "FurnitureSkinBundle"})");
        // The first cooldown is 60 s and the clock starts at 10:00:00, so moving it to 10:01:00
        // turns the offer on.
        shop.Product("Timed", R"("_hasPurchaseCooldown": true, "_cooldownSeconds": 600, "_initialCooldown": 60, "_lastClaimedDateVar": ")" +
                                  shoptest::DateVar('e', 1) + "\"");
        shop.Product("Plain", "");
        shop.Product("Bundled", R"("_productType": 1, "_rewardableData": {"_rewardData": {"_skinBundle": "Bundles/Seaside"}})");
        world.AddAsset("Catalogs/Offers", R"({"type": "ProductsCatalogData", "_products": ["Shop/Timed", "Shop/Plain", "Shop/Bundled"]})");
        world.AddAsset("Catalogs/Shop", R"({"type": "CatalogGroup", "_catalogs": ["Catalogs/Offers"]})");
        world.AddAsset("Test/QuestsHeader", Header("QuestsTabNotifier"));
        world.AddAsset("Test/ShopHeader", Header("ShopTabNotifier"));
        world.AddAsset("Scenes/QuestShop", R"({"objects": [
          {"name": "QuestsButton", "components": [{"type": "QuestsNotificationListener"}, {"type": "ViewNotificationIndicator", "notification": "./Dot"}],
           "children": [{"name": "Dot", "active": false}]},
          {"name": "ShopButton", "components": [{"type": "ShopNotificationListener", "_shopProducts": "Catalogs/Shop"},
             {"type": "ViewNotificationIndicator", "notification": "./Dot"}], "children": [{"name": "Dot", "active": false}]},)" +
                                               TabScreen("Quests", "Catalogs/Quests") + "," + TabScreen("Shop", "Catalogs/Shop") + "]}");
        SaveManager::Initialize();
        shoptest::SetGameClock(world, DateTime(2026, 5, 4, 10, 0, 0));
        SceneManager::LoadSceneNow("QuestShop");
        // One frame completes the start-up, so a test body can read the tab headers straight away.
        world.Step();
    }
    // Fills the source with null functions, which it answers with false and an empty list, so
    // nothing later reads this fixture's quests.
    ~QuestShopBadgesTest() override { QuestsSource::Install({}); }

    // Reads the dot's own active flag. The button and its "Dot" child must exist, as the chain has
    // no null checks.
    static bool Lit(const std::string& button) { return GameObject::Find(button)->transform()->Find("Dot")->gameObject()->activeSelf(); }
    static CatalogTabHeader* TabOf(const std::string& screen, size_t i) {
        // The index must lie within the controller's headers: 0 is the first catalog of the group.
        return GameObject::Find(screen)->GetComponent<CatalogTabController>()->TabHeaders()[i].Get();
    }
    static bool TabLit(const std::string& screen, size_t i) { return TabOf(screen, i)->transform()->Find("Badge/Dot")->gameObject()->activeSelf(); }
    static IapProduct* Offer(const std::string& name) { return Resources::Load<IapProduct>("Shop/" + name); }
};

TEST_F(QuestShopBadgesTest, ACompletedQuestLightsTheButtonAndItsTabUntilClaimedOrReset) {
    // Progress equal to the target is already enough to light a dot.
    quests[0]->Set(10);
    EXPECT_FALSE(Lit("QuestsButton")) << "the quests have not loaded: the button waits";
    EXPECT_TRUE(TabLit("Quests", 0)) << "the tab follows its quests from its set-up";
    gQuestsLoaded = true;
    // The quest was completed before the button could follow it, so the button has to look at the
    // quests' state once they load and not only at later events.
    world.Step();
    EXPECT_TRUE(Lit("QuestsButton"));
    EXPECT_FALSE(TabLit("Quests", 1)) << "the achievements' tab";

    // No step follows: the claim event alone must clear both dots.
    quests[0]->ClaimQuest({});
    EXPECT_FALSE(Lit("QuestsButton"));
    EXPECT_FALSE(TabLit("Quests", 0));

    // Progress past the target, 12 of 10, counts just as 10 does.
    quests[1]->Set(12);
    EXPECT_TRUE(Lit("QuestsButton"));
    quests[1]->Reset();  // a new play day
    EXPECT_FALSE(Lit("QuestsButton")) << "reset quests no longer qualify";
    EXPECT_FALSE(TabLit("Quests", 0));

    quests[2]->Set(10);
    GameObject::Find("Quests")->GetComponent<CatalogTabController>()->SelectTab(1);
    EXPECT_FALSE(TabLit("Quests", 1)) << "selecting the tab clears its dot";
    // The tab is still selected here, so a quest tab may be lit while selected, unlike a shop tab.
    quests[2]->Set(11);
    EXPECT_TRUE(TabLit("Quests", 1)) << "the next quest event lights it again";
}

TEST_F(QuestShopBadgesTest, ALimitedOfferLightsTheShopWithinThreeSecondsUntilSeenAndALockedBundleNever) {
    // The two are "Timed" for its cooldown and "Bundled" for its skin bundle.
    EXPECT_EQ(GameObject::Find("ShopButton")->GetComponent<ShopNotificationListener>()->LimitedCount(), 2u) << "the permanent offer is not watched";
    // Longer than the 3 s interval, so at least one repeated check has run and not only the first
    // one.
    world.StepSeconds(3.5);
    EXPECT_FALSE(Lit("ShopButton")) << "the offer's cooldown runs; the bundle waits for reputation";
    EXPECT_FALSE(TabLit("Shop", 0));

    shoptest::SetGameClock(world, DateTime(2026, 5, 4, 10, 1, 0));
    // Moving the clock raises no event the notifiers follow, so the test waits for the next
    // periodic check.
    world.StepSeconds(3.1);
    EXPECT_TRUE(Lit("ShopButton")) << "the offer is on: lit within 3 s";
    EXPECT_TRUE(TabLit("Shop", 0));

    // The notifiers listen to claims, not to the seen mark, so this change also shows only at the
    // next check.
    Offer("Timed")->SetAlreadySeen(true);
    world.StepSeconds(3.1);
    EXPECT_FALSE(Lit("ShopButton")) << "seen";
    EXPECT_FALSE(TabLit("Shop", 0));

    Offer("Timed")->SetAlreadySeen(false);
    auto* tabs = GameObject::Find("Shop")->GetComponent<CatalogTabController>();
    tabs->SelectTab(0);
    world.StepSeconds(3.1);
    EXPECT_TRUE(Lit("ShopButton"));
    EXPECT_FALSE(TabLit("Shop", 0)) << "a selected shop tab never shows its dot";
    // Turning the header off is how the test leaves the tab; no time passes before the dot is
    // read.
    TabOf("Shop", 0)->SetOn(false);
    EXPECT_TRUE(TabLit("Shop", 0)) << "leaving the tab looks at once";

    Offer("Timed")->Claim({}, false);
    EXPECT_FALSE(Lit("ShopButton")) << "a claim looks at once: the cooldown runs again";
    EXPECT_FALSE(TabLit("Shop", 0));

    // Set up three more times: still one claim listener per offer.
    for (int i = 0; i < 3; ++i) tabs->AutoPopulateTabs();
    auto* notifier = TabOf("Shop", 0)->GetComponentInChildren<ShopTabNotifier>();
    // Both counts stay at 2. If a set-up kept the earlier listeners, three more rounds over two
    // offers would add six.
    EXPECT_EQ(notifier->ProductCount(), 2u);
    EXPECT_EQ(notifier->FollowedCount(), 2u);
}

TEST_F(QuestShopBadgesTest, AnOfferThatAlwaysTellsTheHomeScreenCallsThereAfterItIsSeenAndOnlyLimitedOffersCount) {
    // The offer is in no catalog of the scene, so no dot watches it. Its first cooldown of 0 makes
    // it available at once.
    IapProduct* loud = shop.Product("Loud", R"("_hasPurchaseCooldown": true, "_cooldownSeconds": 600, "_initialCooldown": 0,
        "_alwaysNotifyHome": true, "_lastClaimedDateVar": ")" + shoptest::DateVar('e', 2) + "\"");
    ASSERT_TRUE(loud->IsAvailable());
    loud->SetAlreadySeen(true);
    // The same seen offer is asked twice and only the flag passed in differs, which is what
    // separates the button from the tab.
    EXPECT_TRUE(BadgeRules::OfferCalls(*loud, loud->AlwaysNotifyHome())) << "the home screen is always told";
    EXPECT_FALSE(BadgeRules::OfferCalls(*loud, loud->AlwaysNotifyTab())) << "its tab is not";
    EXPECT_TRUE(BadgeRules::IsLimited(*loud));
    EXPECT_FALSE(BadgeRules::IsLimited(*Offer("Plain"))) << "no cooldown, window or bundle";
    EXPECT_TRUE(BadgeRules::IsLimited(*Offer("Bundled")));
}

}  // namespace
