/*
 * Drives the quest tiles, the guide screen and the level-up popup in small scenes and checks what
 * they show, send and pay. Each fixture adds its JSON assets to a test world, loads the scene and
 * steps it so that the components are running before a test touches them. The quest and guide
 * tests feed the views from classes defined here, whose fields a test sets directly, while the
 * level-up tests run against the real EconomyManager and RewardsManager. The guide fixture also
 * fills the guide port, the event bus and two globals, and its destructor undoes the port and the
 * subscriptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/products/GameProduct.h"
#include "economy/products/ProductTestSupport.h"
#include "hotel/events/ViewEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "platform/ui/Text.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/progression/GuideViews.h"
#include "screens/progression/LevelUpView.h"
#include "screens/progression/QuestViews.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::View;
using Brackenfold::VuvodFramework::SaveManager;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

// Only the first part of the path is looked up among the scene's objects; the rest is resolved
// below it, so "Views/LevelUp/Level" finds "Views" and then its descendant "LevelUp/Level". A path
// without a slash gives the root itself, and a missing part gives null.
GameObject* At(const std::string& path) {
    const auto slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* child = root->transform()->Find(path.substr(slash + 1));
    return child ? child->gameObject() : nullptr;
}

// A quest whose progress the test sets; a claim pays nothing and marks it claimed.
class StandQuest : public GameProduct, public IQuest {
public:
    // Writing these fields directly tells nobody; Set() is the way to change them and have the
    // views hear of it. As no change is noted through NoteChange(), FollowsChanges() keeps its
    // default of false.
    double progress = 0, target = 10;
    bool claimed = false;
    bool incremental = false;  // a claim moves it on to twice its target, as an achievement's levels do
    bool IsClaimed() const override { return claimed; }
    double Progress() override { return progress; }
    double Target() override { return target; }
    // A target of 0 is divided as it is: 0/0 gives NaN, which fails every "at least 1" comparison,
    // and 1/0 gives infinity, which passes it.
    double ProgressNormilized() override { return progress / target; }
    // A claim raises QuestClaimed but not QuestUpdated, so a view that redraws only on updates
    // would go on showing the old state. An incremental quest at 10/10 becomes 10/20 and stays
    // unclaimed.
    bool ClaimQuest(Vector2) override {
        if (claimed || progress < target) return false;
        if (incremental) target *= 2;
        else claimed = true;
        QuestClaimed.Raise(this);
        return true;
    }
    // Leaves the claimed flag alone, and resets the target to 10 when none is given.
    void Set(double p, double t = 10) {
        progress = p;
        target = t;
        QuestUpdated.Raise(this);
    }
};
// Lets Resources create the class from an asset whose type is "StandQuest".
NH_REGISTER_ASSET(StandQuest);

// Only T0 has the "Tick" and "Claim" objects, so the checks on what is active look at that tile;
// the others have just their progress text. The QuestsView names no tiles here and gets them
// through OnItemsLoaded().
constexpr const char* kQuestPage = R"({"type": "Scene", "objects": [
  {"name": "Order", "components": [{"type": "QuestsView"}]},
  {"name": "T0", "components": [{"type": "ProductCatalogViewItem"}, {"type": "QuestItemView", "_txtProgress": "./Text",
     "_enableOnClaimed": ["./Tick"], "_enableOnReady": ["./Claim"]}],
   "children": [{"name": "Text", "components": [{"type": "Text"}]}, {"name": "Tick"}, {"name": "Claim"}]},
  {"name": "T1", "components": [{"type": "ProductCatalogViewItem"}, {"type": "QuestItemView", "_txtProgress": "./Text"}],
   "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
  {"name": "T2", "components": [{"type": "ProductCatalogViewItem"}, {"type": "QuestItemView", "_txtProgress": "./Text"}],
   "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
  {"name": "T3", "components": [{"type": "ProductCatalogViewItem"}, {"type": "QuestItemView", "_txtProgress": "./Text"}],
   "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})";

struct QuestViewsTest : ::testing::Test {
    testkit::World world;
    // Plain pointers to objects loaded into the world; the fixture does not own them.
    std::vector<StandQuest*> quests;
    std::vector<ProductCatalogViewItem*> tiles;
    QuestsView* order = nullptr;
    QuestViewsTest() {
        world.AddAsset("Scenes/QuestPage", kQuestPage);
        for (const char* name : {"Q30", "Q100", "Q100Claimed", "Q0"}) {
            world.AddAsset(std::string("Quests/") + name, R"({"type": "StandQuest"})");
            quests.push_back(Resources::Load<StandQuest>(std::string("Quests/") + name));
        }
        SceneManager::LoadSceneNow("QuestPage");
        world.Step(1);
        order = GameObject::Find("Order")->GetComponent<QuestsView>();
        for (const char* name : {"T0", "T1", "T2", "T3"}) tiles.push_back(GameObject::Find(name)->GetComponent<ProductCatalogViewItem>());
        // Set before the tiles receive their quests, so no event is needed for the first drawing.
        // The products stand at 0.3, 1, 1 (claimed) and 0 of their targets, and they are handed
        // out in an order that is not yet the sorted one.
        quests[0]->progress = 3;
        quests[1]->progress = 10;
        quests[2]->progress = 10;
        quests[2]->claimed = true;
        for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetGameProduct(quests[i], nullptr);
    }
    // Reads the products in tile order: the tiles stay where they are and a reorder moves the
    // quests between them.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (auto* tile : tiles) names.push_back(dynamic_cast<StandQuest*>(tile->CurrentProduct())->Name());
        return names;
    }
    static std::string Text(ProductCatalogViewItem* tile) { return tile->gameObject()->transform()->Find("Text")->GetComponent<TextGraphic>()->text(); }
};

// From Q30, Q100, Q100Claimed, Q0 the ready quest must come first, the unfinished ones follow by
// progress, and the claimed one goes last.
TEST_F(QuestViewsTest, ReadyQuestsComeFirstClaimedOnesLastAndAClaimReordersAtOnce) {
    order->OnItemsLoaded(tiles);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Q100", "Q30", "Q0", "Q100Claimed"}));
    EXPECT_EQ(Text(tiles[0]), "10/10");
    EXPECT_EQ(Text(tiles[1]), "3/10");
    auto* first = tiles[0]->gameObject()->GetComponent<QuestItemView>();
    EXPECT_TRUE(At("T0/Claim")->activeSelf()) << "ready: the claim shows";
    EXPECT_FALSE(At("T0/Tick")->activeSelf());

    // The component belongs to tile 0, not to a quest: this call claims Q100, and after the
    // reorder the same component shows Q30. Q100 lands ahead of Q100Claimed although both are
    // claimed and stand at 10/10.
    first->OnClaimClicked();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Q30", "Q0", "Q100", "Q100Claimed"})) << "the claimed quest moves to the end";
    first->OnClaimClicked();  // now shows Q30, not finished: nothing happens
    EXPECT_FALSE(quests[0]->claimed);

    // Q0 rises to 9/10 and passes Q30 at 3/10, with no further call to OnItemsLoaded().
    quests[3]->Set(9);  // a statistic change reorders too
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Q0", "Q30", "Q100", "Q100Claimed"}));
}

// OnItemsLoaded() is not called here, so tile 0 keeps the first quest throughout, whatever its
// progress.
TEST_F(QuestViewsTest, TheTileDrawsItsStateAndAbbreviatesLargeNumbers) {
    auto* view = tiles[0]->gameObject()->GetComponent<QuestItemView>();
    // 1500 is written in full while 10000 shortens to "10k".
    quests[0]->Set(1500, 10000);
    EXPECT_EQ(Text(tiles[0]), "1500/10k");
    EXPECT_FALSE(At("T0/Claim")->activeSelf()) << "in progress: no claim";
    quests[0]->Set(0, 0);
    EXPECT_FALSE(At("T0/Claim")->activeSelf()) << "a target of 0 without progress is not ready";
    quests[0]->Set(1, 0);
    EXPECT_TRUE(At("T0/Claim")->activeSelf()) << "any progress past it is";
    // The flag is set first because Set() raises the event on which the tile redraws; the other
    // way round the tile would draw the unclaimed state.
    quests[0]->claimed = true;
    quests[0]->Set(10000, 10000);
    EXPECT_TRUE(At("T0/Tick")->activeSelf());
    EXPECT_FALSE(At("T0/Claim")->activeSelf()) << "claimed wins over ready";
    // Had the disabled tile still listened, its text would have become "1/10".
    view->gameObject()->SetActive(false);
    quests[0]->Set(1, 10);
    EXPECT_EQ(Text(tiles[0]), "10k/10k") << "a disabled tile follows no quest";
}

// With no list loaded, no reorder hands the tile its product again, so the redraw has to come from
// the claim itself. The target doubles from 10 to 20, and progress falls from 1 to 0.5 of it.
TEST_F(QuestViewsTest, AClaimThatMovesTheQuestToItsNextLevelHidesTheClaimEvenWithoutAReorder) {
    auto* view = tiles[0]->gameObject()->GetComponent<QuestItemView>();
    quests[0]->incremental = true;
    quests[0]->Set(10, 10);
    ASSERT_TRUE(At("T0/Claim")->activeSelf());
    view->OnClaimClicked();
    EXPECT_FALSE(At("T0/Claim")->activeSelf()) << "the next level is not finished: no claim to tap in vain";
    EXPECT_EQ(Text(tiles[0]), "10/20");
}

// ---- the guide ----

class StandTask : public ITodoTask {
public:
    TaskType type = TaskType::WatchAds;
    std::string title = "Title";
    IDrawable* Drawable() override { return nullptr; }
    std::string TaskName() const override { return "Task"; }
    const std::string& TaskTitle() const override { return title; }
    std::string GetTaskDescription() const override { return "Do it"; }
    Sprite* ProgressBarSprite() const override { return nullptr; }
    bool ShowDrawable() const override { return false; }
    double RewardAmount() const override { return 200; }
    TaskType TaskRequired() const override { return type; }
    FurnitureData* RequiredFurniture() const override { return furniture; }
    FurnitureSkinData* RequiredSkin() const override { return nullptr; }
    CharacterData* RequiredManager() const override { return manager; }
    RecipeData* RequiredRecipe() const override { return recipe; }
    ZoneData* RequiredZone() const override { return nullptr; }
    // Non-null markers that must not be dereferenced; the listeners below only test whether a
    // pointer arrived.
    FurnitureData* furniture = reinterpret_cast<FurnitureData*>(0x10);
    CharacterData* manager = reinterpret_cast<CharacterData*>(0x20);
    RecipeData* recipe = reinterpret_cast<RecipeData*>(0x30);
};

class StandGuide : public ITodoGuide {
public:
    StandTask task;
    bool completed = false;
    double target = 0, progress = 0;
    int claims = 0;
    // The interface's getter is const but returns a mutable task, hence the cast on the guide's
    // own member.
    ITodoTask* CurrentTask() const override { return const_cast<StandTask*>(&task); }
    // An unfinished task stops at the first operand and leaves the count alone; for a completed
    // one the raised count is nonzero and so reads as true.
    bool ClaimTaskReward(Vector2) override { return completed && ++claims; }
    bool IsCurrentTaskCompleted() override { return completed; }
    bool IsCurrentTaskAvailableToComplete() override { return false; }
    double GetCurrentTaskTarget() override { return target; }
    double GetCurrentTaskProgress() override { return progress; }
};
// The port takes plain function pointers, which cannot capture, so the installed lambda reaches
// the fixture's guide through this global.
StandGuide* gGuide = nullptr;

// Filled by the listeners below, which are free functions so that the same pointer can be given to
// subscribe and to unsubscribe.
std::vector<std::string> gRoutes;
// The "none" variant keeps an event that arrived without its product apart from a proper one.
void OnFurniture(IEventPublisher*, const Fennmoor::Nookhaven::Events::View::OpenFurnitureRequested& m) {
    gRoutes.push_back(m.Furniture ? "furniture" : "furniture none");
}
void OnWorkers(IEventPublisher*, const Fennmoor::Nookhaven::Events::View::OpenWorkersCatalogRequested& m) {
    gRoutes.push_back(m.SelectedManager ? "workers" : "workers none");
}
void OnFood(IEventPublisher*, const Fennmoor::Nookhaven::Events::View::OpenFoodCatalogRequested& m) { gRoutes.push_back(m.Food ? "food" : "food none"); }

// Names only some of the view's references; the go button, the description and the picture are
// left unset, and the tests call the click handlers directly.
constexpr const char* kGuideScene = R"({"type": "Scene", "objects": [
  {"name": "Guide", "components": [{"type": "TodoGuideView", "_txtTaskProgress": "./Progress", "_progressBar": "./Bar",
     "_txtRewardAmount": "./Reward", "_claimButton": "./Claim", "_checkContainer": "./Check"}],
   "children": [{"name": "Progress", "components": [{"type": "Text"}]}, {"name": "Bar", "components": [{"type": "Image"}]},
                {"name": "Reward", "components": [{"type": "Text"}]}, {"name": "Claim", "components": [{"type": "Button"}]},
                {"name": "Check"}]}]})";

struct GuideViewsTest : ::testing::Test {
    testkit::World world;
    StandGuide guide;
    TodoGuideView* view = nullptr;
    GuideViewsTest() {
        // The guide is in the port before the scene loads, so the view can find it as soon as it
        // starts.
        gGuide = &guide;
        ITodoGuide::Install({.instance = [] { return static_cast<ITodoGuide*>(gGuide); }, .isInstanceAvailable = [] { return true; }});
        gRoutes.clear();
        EventBus::Instance().SubscribeListener<Fennmoor::Nookhaven::Events::View::OpenFurnitureRequested>(&OnFurniture);
        EventBus::Instance().SubscribeListener<Fennmoor::Nookhaven::Events::View::OpenWorkersCatalogRequested>(&OnWorkers);
        EventBus::Instance().SubscribeListener<Fennmoor::Nookhaven::Events::View::OpenFoodCatalogRequested>(&OnFood);
        world.AddAsset("Scenes/GuideScene", kGuideScene);
        SceneManager::LoadSceneNow("GuideScene");
        world.Step(1);
        view = GameObject::Find("Guide")->GetComponent<TodoGuideView>();
    }
    ~GuideViewsTest() override {
        EventBus::Instance().UnsubscribeListener<Fennmoor::Nookhaven::Events::View::OpenFurnitureRequested>(&OnFurniture);
        EventBus::Instance().UnsubscribeListener<Fennmoor::Nookhaven::Events::View::OpenWorkersCatalogRequested>(&OnWorkers);
        EventBus::Instance().UnsubscribeListener<Fennmoor::Nookhaven::Events::View::OpenFoodCatalogRequested>(&OnFood);
        // Empty functions make Find() return null and IsAvailable() false, so nothing reaches this
        // fixture's guide after it is gone.
        ITodoGuide::Install({});
    }
    static std::string Text(const char* path) { return At(path)->GetComponent<TextGraphic>()->text(); }
    static float Fill() { return At("Guide/Bar")->GetComponent<Image>()->fillAmount(); }
};

// An empty list means that none of the three recorded events was sent, not that the click had no
// other effect. The names without "none" also prove that the task's product travelled with the
// event.
TEST_F(GuideViewsTest, GoRoutesByTheTaskType) {
    struct Case {
        TaskType type;
        std::vector<std::string> routes;
    };
    for (const Case& c : {Case{TaskType::WatchAds, {}}, Case{TaskType::InviteGuests, {}}, Case{TaskType::BuyFurniture, {"furniture"}},
                          Case{TaskType::HireManager, {"workers"}}, Case{TaskType::BuyRecipe, {"food"}},
                          Case{TaskType::RecruitStaff, {}}}) {
        // Cleared for each case, or the routes of earlier cases would add up.
        gRoutes.clear();
        guide.task.type = c.type;
        view->OnGoClicked();
        EXPECT_EQ(gRoutes, c.routes) << TaskTypeName(c.type);
    }
}

// UpdateTaskData() is called again after each change because the fields of the guide raise no
// event.
TEST_F(GuideViewsTest, TheScreenDrawsProgressAndAFullBarForACompletedOrEmptyTarget) {
    view->UpdateTaskData(&guide.task);
    EXPECT_EQ(Text("Guide/Progress"), "0/0");
    EXPECT_EQ(Fill(), 1.0f) << "a target of 0 is a full bar";
    EXPECT_EQ(Text("Guide/Reward"), "200");
    guide.target = 10;
    guide.progress = 3;
    view->UpdateTaskData(&guide.task);
    EXPECT_EQ(Text("Guide/Progress"), "3/10");
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    EXPECT_FALSE(At("Guide/Claim")->activeSelf());
    // Progress is still 3 here, so "10/10" shows that a completed task takes its target for both
    // numbers.
    guide.completed = true;
    view->UpdateTaskData(&guide.task);
    EXPECT_EQ(Text("Guide/Progress"), "10/10") << "a completed task reads full";
    EXPECT_TRUE(At("Guide/Claim")->activeSelf());
    EXPECT_TRUE(At("Guide/Check")->activeSelf());
    view->OnClaimClicked();
    EXPECT_EQ(guide.claims, 1);
}

// ---- level up ----

constexpr const char* kLevelScene = R"({"type": "Scene", "objects": [
  {"name": "Economy", "components": [{"type": "EconomyManager", "_progressionData": {"_progression": [0, 10, 50, 100]},
     "_rewards": [{"_payouts": [{"CurrencyType": 0, "Amount": 10}]}, {"_payouts": [{"CurrencyType": 0, "Amount": 100}, {"CurrencyType": 1, "Amount": 2}]},
                  {"_payouts": [{"CurrencyType": 0, "Amount": 200}]}, {"_payouts": [{"CurrencyType": 1, "Amount": 5}]}]}]},
  {"name": "Rewards", "components": [{"type": "RewardsManager"}]},
  {"name": "Views", "children": [{"name": "LevelUp", "components": [{"type": "LevelUpView", "_screen": "./LevelUpPopUp", "_txtCurrentLevel": "./Level"}],
     "children": [{"name": "LevelUpPopUp"}, {"name": "Level", "components": [{"type": "Text"}]}]}]}]})";

struct LevelUpTest : ::testing::Test {
    testkit::World world;
    LevelUpTest() {
        // Wallets and save are set up before the scene that holds the EconomyManager is loaded.
        producttest::Content().Wallets().Install(world);
        SaveManager::Initialize();
        world.AddAsset("Scenes/LevelScene", kLevelScene);
        SceneManager::LoadSceneNow("LevelScene");
        // The view subscribes from a coroutine that waits for the EconomyManager; these steps let
        // it get there before a test raises the level.
        world.Step(2);
    }
    static LevelUpView* View() { return At("Views/LevelUp")->GetComponent<LevelUpView>(); }
    // Pairs of currency number and amount in payout order, so the comparisons check the order of
    // the currencies too.
    static std::vector<std::pair<int, double>> Sums() {
        std::vector<std::pair<int, double>> sums;
        for (const auto& p : View()->FinalReward()->Payouts()) sums.emplace_back(static_cast<int>(p.CurrencyType), p.Amount);
        return sums;
    }
};

// Reaching level 1 pays the first entry of the scene's rewards and level 2 the second: 10 + 100 of
// currency 0 and 2 of currency 1. The label reads one more than the level, hence "3".
TEST_F(LevelUpTest, TwoLevelUpsShowTheirSumsAndTheLatestLevelAndOneClaimPaysBoth) {
    auto* economy = EconomyManager::Instance();
    economy->Progression().Upgrade();
    economy->Progression().Upgrade();
    EXPECT_EQ(At("Views/LevelUp/Level")->GetComponent<TextGraphic>()->text(), "3");
    EXPECT_EQ(Sums(), (std::vector<std::pair<int, double>>{{0, 110}, {1, 2}}));
    EXPECT_EQ(Preferences::GetString(LevelUpView::PendingKey), "1,2");

    View()->OnClaimClicked();
    world.Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(economy->SoftCurrency(), 110);
    EXPECT_EQ(economy->HardCurrency(), 2);
    EXPECT_TRUE(View()->PendingRewards().empty());
    EXPECT_FALSE(Preferences::HasKey(LevelUpView::PendingKey));
    View()->OnClaimClicked();
    // The same wait as after the first claim, so a second payment would have had time to arrive.
    world.Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(economy->SoftCurrency(), 110) << "a second tap pays nothing";

    economy->Progression().Upgrade();
    // The sum is rebuilt from a list the claim emptied, so it is 200 and not 310.
    EXPECT_EQ(Sums(), (std::vector<std::pair<int, double>>{{0, 200}})) << "a later level-up shows only its own reward";
}

TEST_F(LevelUpTest, RewardsNotClaimedBeforeTheAppEndsArePresentedAtTheNextStartAndPaidOnce) {
    EconomyManager::Instance()->Progression().Upgrade();
    ASSERT_EQ(Preferences::GetString(LevelUpView::PendingKey), "1");
    // The next start: a fresh view finds the stored level.
    Object::Destroy(At("Views/LevelUp"));
    // The step lets the destruction take effect before the new view starts, leaving one view to
    // restore the level.
    world.Step(1);
    // Added in code without scene data, so its screen, label and reward view are all unset;
    // restoring and claiming must work without them.
    auto* again = GameObject::Create("Again")->AddComponent<LevelUpView>();
    world.Step(2);
    ASSERT_EQ(again->PendingRewards().size(), 1u);
    again->OnClaimClicked();
    world.Advance(TimeSpan::FromSeconds(5));
    // The first level's 10 arrives once, although two views have held it as pending.
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 10);
    EXPECT_FALSE(Preferences::HasKey(LevelUpView::PendingKey));
}

}  // namespace
