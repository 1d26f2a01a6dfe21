/*
 * Plays the cooldown tile and the rush popup together in a test world, from the tap on the tile to
 * the end of the cooling. TestRushable owns the cooldown, while TestAdButton and
 * TestPurchaseButton keep the callbacks that the popup's view hands them, so a test decides when
 * an advertisement plays or a price is paid. The fixture loads the scene and initializes the popup
 * controller before any test body runs; CoolFor and OpenRush then build the starting situation.
 * The fixture's popup is written here as JSON, while the last test opens the shipped one in a
 * world of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/cooldowns/Cooldown.h"
#include "economy/cooldowns/CooldownView.h"
#include "economy/cooldowns/IAdButton.h"
#include "economy/cooldowns/IPurchaseButton.h"
#include "economy/cooldowns/IRushable.h"
#include "economy/cooldowns/RushCooldownView.h"
#include "economy/currencies/EconomyManager.h"
#include "platform/engine/Asset.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/DateTime.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::CentrilizedManager::PopupNavigationController;

namespace Fennmoor::Nookhaven::AdsControllerBridge {
// Declaring the enums with their underlying type is enough to cast numbers to and from them, so
// the tests need none of the enumerators.
enum class AdType : int32_t;
enum class AdCategory : int32_t;
}  // namespace Fennmoor::Nookhaven::AdsControllerBridge

namespace {

// Stands in for the screens' ad button: keeps what it was given; Watch plays the advertisement.
class TestAdButton : public Behaviour, public IAdButton {
public:
    std::function<void()> preAd;
    std::function<void(bool)> completed;
    // -1 marks a button that was never initialized. The rewarded category is 0, so a default of 0
    // would let the category check pass without any call.
    int placement = -1, category = -1;
    void Initialize(std::function<void()>, std::function<void()>, std::function<void()> preAdStarted,
                    std::function<void(bool)> adCompleted, AdsControllerBridge::AdType adType,
                    AdsControllerBridge::AdCategory adCategory) override {
        preAd = std::move(preAdStarted);
        completed = std::move(adCompleted);
        placement = static_cast<int>(adType);
        category = static_cast<int>(adCategory);
    }
    // Keeps the order a real advertisement has: the pre-ad callback, which closes the popup, runs
    // before the completion callback. `toTheEnd` false plays an abandoned advertisement.
    void Watch(bool toTheEnd) {
        if (preAd) preAd();
        if (completed) completed(toTheEnd);
    }
};
// Registration lets the popup's JSON below create the component by its type name.
NH_REGISTER_COMPONENT(TestAdButton);

// Stands in for the screens' price button: records every price; Tap spends in the confirm mode.
class TestPurchaseButton : public Behaviour, public IPurchaseButton {
public:
    // Keeps the whole history and not just the last price, because the tests count the refreshes
    // and check that the price never rises.
    std::vector<double> prices;
    CurrencyType currency = CurrencyType::None;
    PurchaseMode mode = PurchaseMode::Verify;
    double original = 0;
    SuccessAction success;
    void SetButton(CurrencyType type, double amount, PurchaseMode m, SuccessAction s, FailureAction, double originalAmount) override {
        currency = type;
        prices.push_back(amount);
        mode = m;
        success = std::move(s);
        original = originalAmount;
    }
    void Tap() {
        // The conditions run from left to right: nothing is spent outside the Confirm mode, and
        // the success action runs only after the spend went through. The amount is the latest
        // price shown, not the first one.
        if (mode == PurchaseMode::Confirm && EconomyManager::Instance()->SpendCurrency(prices.back(), currency) && success)
            success(currency);
    }
};
NH_REGISTER_COMPONENT(TestPurchaseButton);

// A rushable owner that only holds its cooldown and counts rushes.
class TestRushable : public Asset, public IRushable {
public:
    // The type is written with its namespace because the member function Cooldown() hides the
    // class name inside this class.
    std::shared_ptr<Fennmoor::Nookhaven::Cooldown> cooldown = std::make_shared<Fennmoor::Nookhaven::Cooldown>("Sauna", nullptr);
    Ref<Sprite> icon;
    std::string screen = "RushCooldownScreen";
    int rushes = 0;
    // The advertisement test expects to find this same 22 as the placement on the ad button.
    AdsControllerBridge::AdType RushCooldownAd() const override { return static_cast<AdsControllerBridge::AdType>(22); }
    std::shared_ptr<Fennmoor::Nookhaven::Cooldown> Cooldown() override { return cooldown; }
    void SetCooldown(std::shared_ptr<Fennmoor::Nookhaven::Cooldown> c) override { cooldown = std::move(c); }
    Sprite* RushHeaderIcon() const override { return icon.Get(); }
    const std::string& RushScreenName() const override { return screen; }
    void Rush() override {
        // Counting the calls lets a test tell a rush from a cooling that merely ran out, since
        // both end as Finished.
        ++rushes;
        cooldown->CompleteCooldown();
    }
};

// The root carries the screen name that TestRushable returns, and the relative paths wire the view
// to the two test buttons. Buy() and Ad() look the children up by these names, so a renamed child
// breaks them.
constexpr const char* kRushPopup = R"({"type": "Template", "root": {"name": "RushCooldownScreen",
  "components": [{"type": "ModalWithClosePopup", "_closeButton": "./Close"},
                 {"type": "RushCooldownView", "_headerIcon": "./Header", "_adButton": "./Ad", "_purchaseButton": "./Buy"}],
  "children": [{"name": "Header", "components": [{"type": "Image"}]},
               {"name": "Close", "components": [{"type": "Image"}, {"type": "Button"}]},
               {"name": "Ad", "components": [{"type": "TestAdButton"}]},
               {"name": "Buy", "components": [{"type": "TestPurchaseButton"}]}]}})";

// Prices a rush at a quarter of a gem per second left.
constexpr const char* kScene = R"({"type": "Scene", "objects": [
  {"name": "Economy", "components": [{"type": "EconomyManager",
      "_rushCostCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 0.25}, {"time": 1000, "value": 250, "inTangent": 0.25}]}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Popups", "components": [{"type": "PopupNavigationController"}]},
    {"name": "Tile", "components": [{"type": "CooldownView", "_txtTimer": "./Timer", "_idleObjects": ["./Play"],
                                     "_cooldownObjects": ["./Wait", "./Timer"]}],
     "children": [{"name": "Timer", "components": [{"type": "Text"}]}, {"name": "Play"}, {"name": "Wait"}]}]}]})";

struct CooldownViewsTest : ::testing::Test {
    // Declared first, so the world is built before the rushable and its cooldown and destroyed
    // after them.
    testkit::World world;
    TestRushable rushable;
    PopupNavigationController* popups = nullptr;
    EconomyManager* economy = nullptr;

    // The assets have to be added before the scene is loaded, and the lookups need the loaded
    // scene. The two pointers refer to components of scene objects; the fixture does not own them.
    CooldownViewsTest() {
        world.AddAsset("Popups/RushCooldownScreen", kRushPopup);
        world.AddAsset("Scenes/CooldownViews", kScene);
        world.AddAsset("Icons/Sauna", R"({"type": "Sprite"})");
        SceneManager::LoadSceneNow("CooldownViews");
        world.Step();
        popups = GameObject::Find("Popups")->GetComponent<PopupNavigationController>();
        popups->Init();
        economy = EconomyManager::Instance();
        rushable.icon = dynamic_cast<Sprite*>(Resources::Load("Icons/Sauna"));
    }
    void CoolFor(double seconds) {
        // The start is the present moment, so the full length is still left. Called after a tile
        // was initialized, it restarts the same cooldown object, which the tile is already
        // listening to.
        rushable.cooldown->Initialize(CooldownState::Cooling, DateTime::UtcNow().Ticks(), static_cast<float>(seconds), nullptr);
    }
    // Opens the rush popup the way the cooldown tile does.
    RushCooldownView* OpenRush() {
        CooldownView* tile = GameObject::Find("Tile")->GetComponent<CooldownView>();
        tile->Initialize(&rushable);
        tile->OnCooldownClicked();
        // No popup on top gives null, which is how the test with an unknown screen name sees that
        // nothing opened.
        auto* top = popups->Top();
        return top ? top->GetComponent<RushCooldownView>() : nullptr;
    }
    static TestPurchaseButton* Buy(RushCooldownView* view) { return view->transform()->Find("Buy")->gameObject()->GetComponent<TestPurchaseButton>(); }
    static TestAdButton* Ad(RushCooldownView* view) { return view->transform()->Find("Ad")->gameObject()->GetComponent<TestAdButton>(); }
};

// The scene's curve charges 0.25 per second left, so 100 s cost 25. The original price of -1 means
// that no struck-out price is shown.
TEST_F(CooldownViewsTest, TheRushPriceFollowsTheTimeLeftUntilTheCoolingEnds) {
    CoolFor(100);
    RushCooldownView* view = OpenRush();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Rushable(), &rushable);
    EXPECT_EQ(view->transform()->Find("Header")->gameObject()->GetComponent<Image>()->sprite(), rushable.icon.Get());
    TestPurchaseButton* buy = Buy(view);
    EXPECT_EQ(buy->currency, CurrencyType::HardCurrency);
    EXPECT_EQ(buy->mode, IPurchaseButton::PurchaseMode::Confirm);
    EXPECT_EQ(buy->original, -1);
    EXPECT_EQ(buy->prices.back(), 25);

    world.Advance(TimeSpan::FromSeconds(20));
    // The last refresh may be up to about 0.3 s old: 80.3 s would cost 20.075, which still rounds
    // to 20, so the exact comparison holds.
    EXPECT_EQ(buy->prices.back(), 20) << "80 s left";
    const size_t refreshes = buy->prices.size();
    // 20 s divided by 0.3 s gives about 67 refreshes, and Initialize sets the price once more. The
    // lower bound leaves room for waits that end only on a later frame.
    EXPECT_GE(refreshes, 55u) << "about every 0.3 s";
    EXPECT_LE(refreshes, 70u);
    for (size_t i = 1; i < refreshes; ++i) EXPECT_LE(buy->prices[i], buy->prices[i - 1]);

    // 20 s and 81 s make 101 s, just past the 100 s cooling.
    world.Advance(TimeSpan::FromSeconds(81));
    EXPECT_EQ(rushable.cooldown->Status(), CooldownState::Finished);
    const size_t atEnd = buy->prices.size();
    // Two more seconds would hold about six refreshes if the routine were still running, so an
    // unchanged count shows that it ended.
    world.Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(buy->prices.size(), atEnd) << "the price routine ended with the cooling";
}

// 200 s at 0.25 cost 50. The first tap is refused and must leave the count, the cooling and the
// popup as they were; the second has 60 to spend and leaves 10.
TEST_F(CooldownViewsTest, PayingTheRushEndsTheCoolingAndClosesThePopup) {
    CoolFor(200);
    RushCooldownView* view = OpenRush();
    ASSERT_TRUE(view);
    TestPurchaseButton* buy = Buy(view);
    ASSERT_EQ(buy->prices.back(), 50);

    buy->Tap();  // no gems
    EXPECT_EQ(rushable.rushes, 0);
    EXPECT_TRUE(rushable.cooldown->IsCooling());
    EXPECT_EQ(popups->Top(), view->GetComponent<Brackenfold::CentrilizedManager::NavigationItem>());

    economy->AddCurrency(60, CurrencyType::HardCurrency);
    buy->Tap();
    EXPECT_EQ(rushable.rushes, 1);
    EXPECT_EQ(rushable.cooldown->Status(), CooldownState::Finished);
    EXPECT_EQ(economy->HardCurrency(), 10);
    // The popup is checked only after half a second has passed, so the test does not demand that
    // it be gone in the frame of the tap.
    world.StepSeconds(0.5);
    EXPECT_FALSE(popups->IsAnyPopupOpen());
}

// One button serves both endings. An abandoned advertisement still closes the popup, because the
// closing hangs on the pre-ad callback and not on the result.
TEST_F(CooldownViewsTest, ACompletedAdRushesAndAnAbandonedOneChangesNothing) {
    CoolFor(200);
    RushCooldownView* view = OpenRush();
    ASSERT_TRUE(view);
    TestAdButton* ad = Ad(view);
    EXPECT_EQ(ad->placement, 22);
    EXPECT_EQ(ad->category, 0) << "rewarded";
    // The ads system keeps the button's callback; the button itself goes with the popup.
    const std::function<void(bool)> adCompleted = ad->completed;

    ad->Watch(false);
    world.StepSeconds(0.5);
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "the popup closes before the advertisement starts";
    EXPECT_EQ(rushable.rushes, 0);
    EXPECT_TRUE(rushable.cooldown->IsCooling());

    // The popup is closed by now, yet the callback still rushes: it holds a reference to the
    // rushable and not to the view.
    adCompleted(true);
    EXPECT_EQ(rushable.rushes, 1);
    EXPECT_EQ(rushable.cooldown->Status(), CooldownState::Finished);
}

// The cooldown was never started, so the view reports 0 s left and the curve gives 0 there. A
// price of 0 is valid and is covered by an empty wallet, so the tap goes through and rushes.
TEST_F(CooldownViewsTest, ACooldownThatIsNotCoolingIsRushedAtTheZeroSecondPrice) {
    RushCooldownView* view = OpenRush();
    ASSERT_TRUE(view);
    TestPurchaseButton* buy = Buy(view);
    EXPECT_EQ(buy->prices.back(), 0);
    buy->Tap();
    EXPECT_EQ(rushable.rushes, 1);
    EXPECT_EQ(rushable.cooldown->Status(), CooldownState::Finished);
}

TEST_F(CooldownViewsTest, TheTileShowsTheStateAndTheTimeLeft) {
    CooldownView* tile = GameObject::Find("Tile")->GetComponent<CooldownView>();
    GameObject* play = tile->transform()->Find("Play")->gameObject();
    GameObject* wait = tile->transform()->Find("Wait")->gameObject();
    auto* label = tile->transform()->Find("Timer")->gameObject()->GetComponent<TextGraphic>();

    rushable.cooldown->Initialize(CooldownState::Idle, 0, 3700, nullptr);
    tile->Initialize(&rushable);
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(wait->activeSelf());

    // The tile is not initialized again; it has to switch its objects through the cooldown's
    // status event alone.
    CoolFor(3700);
    EXPECT_FALSE(play->activeSelf());
    EXPECT_TRUE(wait->activeSelf());
    // 3700 s are 1 h 1 min 40 s, shown as hours and minutes. The text is checked without advancing
    // the world, so it must be set as soon as the cooling starts. After 120 s, 3580 s are left,
    // which is 59 min 40 s, and the format changes to minutes and seconds.
    EXPECT_EQ(label->text(), "01:01");
    world.Advance(TimeSpan::FromSeconds(120));
    EXPECT_EQ(label->text(), "59:40") << "minutes and seconds";

    // Disabled, the tile stops following; enabled again, it shows the state at once.
    tile->SetEnabled(false);
    rushable.Rush();
    // The cooldown is idle again, but the disabled tile still shows its waiting object because it
    // heard neither change.
    rushable.cooldown->ResetToIdle();
    EXPECT_TRUE(wait->activeSelf());
    tile->SetEnabled(true);
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(wait->activeSelf());
}

TEST_F(CooldownViewsTest, TappingATileWithoutItsPopupOpensNothing) {
    // No asset exists under this name, so the tap must end without a popup.
    rushable.screen = "NoSuchPopup";
    EXPECT_EQ(OpenRush(), nullptr);
    EXPECT_FALSE(popups->IsAnyPopupOpen());
}

}  // namespace

namespace {

// The shipped rush popup, opened from a tile: its view takes the rushable, and its close button closes it.
TEST(RushPopupContentTest, TheShippedPopupOpensFromATileAndClosesOnItsButton) {
    // Unlike the fixture, this world adds no popup asset, so the name from TestRushable has to
    // lead to the shipped content. The tile has neither a timer text nor objects to switch and
    // must open the popup all the same.
    testkit::World world;
    world.AddAsset("Scenes/ShippedRush", R"({"type": "Scene", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Popups", "components": [{"type": "PopupNavigationController"}]},
        {"name": "Tile", "components": [{"type": "CooldownView"}]}]}]})");
    world.AddAsset("Icons/Sauna", R"({"type": "Sprite"})");
    SceneManager::LoadSceneNow("ShippedRush");
    world.Step();
    auto* popups = GameObject::Find("Popups")->GetComponent<PopupNavigationController>();
    popups->Init();
    TestRushable rushable;
    rushable.icon = dynamic_cast<Sprite*>(Resources::Load("Icons/Sauna"));
    // A minute is far longer than the two seconds the test plays, so the cooling cannot run out by
    // itself before the last check.
    rushable.cooldown->Initialize(CooldownState::Cooling, DateTime::UtcNow().Ticks(), 60, nullptr);

    auto* tile = GameObject::Find("Tile")->GetComponent<CooldownView>();
    tile->Initialize(&rushable);
    tile->OnCooldownClicked();
    ASSERT_TRUE(popups->Top());
    auto* view = popups->Top()->GetComponent<RushCooldownView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Rushable(), &rushable);
    EXPECT_EQ(view->transform()->Find("Panel/Header")->gameObject()->GetComponent<Image>()->sprite(), rushable.icon.Get());
    world.StepSeconds(1);

    // Pressing the real button also checks that the popup's data binds it to the close method.
    view->transform()->Find("Panel/CloseButton")->gameObject()->GetComponent<Button>()->Press();
    world.StepSeconds(1);
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    EXPECT_TRUE(rushable.cooldown->IsCooling()) << "closing rushes nothing";
}

}  // namespace
