/*
 * Tests the HUD views against an economy loaded from JSON scenes: wallets, the tips jar and its
 * panel, level progress, the ticket panel and the health bar. The fixture installs the content and
 * the Hud scene, and Load writes the saved amounts before that scene starts. The tests then change
 * amounts and step the world's time, reading texts and values before, during and after a count or
 * tween. The ticket and health bar tests add small scenes of their own and do not call Load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "core/save/SaveManager.h"
#include "economy/cooldowns/IAdButton.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/testing/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/hud/CollectedTipsView.h"
#include "screens/hud/CounterAmountView.h"
#include "screens/hud/LevelViews.h"
#include "screens/hud/UnwantedHealthbar.h"
#include "screens/hud/ViewCurrencyListener.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::View;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// An ad button that remembers what the panel set on it; the test plays the ad.
class StandAdButton : public Behaviour, public IAdButton {
public:
    std::function<void()> preAd;
    std::function<void(bool)> completed;
    // Keeps just the two callbacks the panel supplies; it passes null for the first two.
    void Initialize(std::function<void()>, std::function<void()>, std::function<void()> preAdStarted, std::function<void(bool)> adCompleted,
                    AdsControllerBridge::AdType, AdsControllerBridge::AdCategory) override {
        preAd = std::move(preAdStarted);
        completed = std::move(adCompleted);
    }
    // Plays an ad in the order the panel has to cope with: first the start callback, which closes
    // the panel, then the result, which claims from the counter of the closed panel.
    void Watch(bool success) {
        if (preAd) preAd();
        if (completed) completed(success);
    }
};
// Registered so that the scene JSON can name it as a component and the panel's "_adButton" can
// find it.
NH_REGISTER_COMPONENT(StandAdButton);

const std::string kDeskRecord = producttest::Id('f', 1);
// This id ties three places together: the content variable, the saved amount Load writes, and
// "_tipsCounterVar" of the scene's TipsCounter. They must stay the same for the jar to start with
// the saved tips.
const std::string kDeskTips = producttest::Id('d', 1);

// A bounce that starts at 1.5 and settles at 1 in 0.1 s: right after a change, 1.5 says it bounced.
std::string Bounce() {
    return R"({"name": "Bounce", "components": [{"type": "TweenUtilities", "tweens": [{"tweenType": 0, "initialValue": [1.5, 1.5, 1],
               "endValue": [1, 1, 1], "tweenDuration": 0.1}]}]})";
}

std::string Texts(const char* name) {
    // No view under test writes the word "authored", so finding it later proves that the view left
    // its text alone.
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Text", "text": "authored"}]})";
}

// The HUD over one economy: the wallets (coins counted whole, gems, reputation), the level and progress over
// thresholds 0, 100, 250, and the reception's tips jar with its panel.
struct HudCountersTest : ::testing::Test {
    testkit::World world;
    HudCountersTest() {
        producttest::Content()
            .Inventory("Zone00_Desk", {"Desk1", "Slot"})
            .Record(kDeskRecord, "FurnitureCurrentSkin", "Zone00_Desk")
            .Variable(kDeskTips, "ReceptionCounter", "Tips", 5, "0")
            .Wallets()
            .Install(world);
        // The jar test reads the same 500 back as the counter's capacity.
        producttest::AddSkinAsset(world, "Desk1", 3, 500);
        producttest::AddSlotAsset(world, "ReceptionCounter", kDeskRecord, "Zone00_Desk", {"Desk1"});
        // Desk and Jar meet through the furniture "ReceptionCounter", which both name. Panel has
        // neither "_screen" nor "_workerManager", so it runs here without a popup and with a bonus
        // of 0. Odd has a currency type without a wallet, to show that such a view writes nothing.
        world.AddAsset("Scenes/Hud", R"({"objects": [
          {"name": "Economy", "components": [{"type": "EconomyManager", "_progressionData": {"_progression": [0, 100, 250], "_autoUpgrade": true}}]},
          {"name": "Coins", "components": [{"type": "ViewCurrencyListener", "_txtCurrency": "./Text", "_texts": ["./Shadow"],
             "_currencyType": 0, "_bounceTarget": "./Bounce"}], "children": [)" + Texts("Text") + "," + Texts("Shadow") + "," + Bounce() + R"(]},
          {"name": "Gems", "components": [{"type": "ViewCurrencyListener", "_txtCurrency": "./Text", "_currencyType": 1, "_roundToInt": true,
             "_prefix": "x"}], "children": [)" + Texts("Text") + R"(]},
          {"name": "Reputation", "components": [{"type": "ViewCurrencyListener", "_txtCurrency": "./Text", "_currencyType": 2,
             "_bounceTarget": "./Bounce"}], "children": [)" + Texts("Text") + "," + Bounce() + R"(]},
          {"name": "Odd", "components": [{"type": "ViewCurrencyListener", "_txtCurrency": "./Text", "_currencyType": 7}],
             "children": [)" + Texts("Text") + R"(]},
          {"name": "Progress", "components": [{"type": "CurrentProgressionView", "_txtProgression": "./Text", "_txtLevel": "./Level",
             "_progressSlider": "./Slider"}], "children": [)" + Texts("Text") + "," + Texts("Level") + R"(,
             {"name": "Slider", "components": [{"type": "Slider"}]}]},
          {"name": "Desk", "components": [{"type": "TipsCounter", "_tipsCounterVar": ")" + kDeskTips + R"(", "_counter": "Furniture/ReceptionCounter"}]},
          {"name": "Jar", "components": [{"type": "CounterAmountView", "_counter": "Furniture/ReceptionCounter", "_txtTips": "./Text"}],
             "children": [)" + Texts("Text") + R"(]},
          {"name": "Panel", "components": [{"type": "CollectedTipsView", "_adButton": "./Ad", "_buttonClaim": "./Claim",
             "_txtCapacity": "./Capacity", "_txtCollectedAmount": "./Amount", "_txtMultiplierIndicator": "./Multiplier"}],
             "children": [{"name": "Ad", "components": [{"type": "Button"}, {"type": "StandAdButton"}]},
                          {"name": "Claim", "components": [{"type": "Button"}]},)" +
                               Texts("Capacity") + "," + Texts("Amount") + "," + Texts("Multiplier") + R"(]}]})");
        SaveManager::Initialize();
    }
    // The order counts: the saved amounts and the furniture's skin are in place before the scene
    // loads, so the views find them when they start. The closing step gives the new components a
    // frame to run.
    void Load(double coins, double tips = 0) {
        SaveManager::SetPersistentVariable("Economy:SoftCurrency", coins);
        SaveManager::SetPersistentVariable(kDeskTips, tips);
        Resources::Load<FurnitureData>("Furniture/ReceptionCounter")->Initialize(nullptr);
        Furniture()->SetCurrentSkin(Furniture()->Skins()[0]);
        SceneManager::LoadSceneNow("Hud");
        world.Step();
    }
    static FurnitureData* Furniture() { return Resources::Load<FurnitureData>("Furniture/ReceptionCounter"); }
    static EconomyManager* Economy() { return EconomyManager::Instance(); }
    static std::string Text(const std::string& path) { return GameObject::Find(path)->GetComponent<TextGraphic>()->text(); }
    // The exact comparison works because 1.5 has an exact float form and the tween begins by
    // setting it. Ask before the next step, as the scale then moves towards 1.
    static bool Bounced(const std::string& view) { return GameObject::Find(view + "/Bounce")->transform()->localScale().x == 1.5f; }
    static TipsCounter* Desk() { return GameObject::Find("Desk")->GetComponent<TipsCounter>(); }
};

TEST_F(HudCountersTest, AWalletShowsItsBalanceAtOnceThenCountsBigRisesAndShowsSmallOnesAndDropsAtOnce) {
    Load(1234);
    EXPECT_EQ(Text("Coins/Text"), "1234") << "enabled: the balance at once";
    EXPECT_EQ(Text("Coins/Shadow"), "1234");
    EXPECT_FALSE(Bounced("Coins"));

    Economy()->AddCurrency(2, CurrencyType::SoftCurrency);
    EXPECT_EQ(Text("Coins/Text"), "1236") << "a rise under 5 shows at once";
    EXPECT_TRUE(Bounced("Coins"));
    // Longer than the 0.1 s bounce, so the next Bounced check can only be true through a new one.
    world.StepSeconds(0.2);

    Economy()->AddCurrency(64, CurrencyType::SoftCurrency);
    EXPECT_TRUE(Bounced("Coins"));
    EXPECT_EQ(Text("Coins/Text"), "1236") << "the count's first frame shows where it starts";
    // Stops inside the count: the shown value must lie strictly between the start, 1236, and the
    // target, 1236 + 64 = 1300.
    world.StepSeconds(0.25);
    const double midway = GameObject::Find("Coins")->GetComponent<ViewCurrencyListener>()->CurrentValue();
    EXPECT_GT(midway, 1236);
    EXPECT_LT(midway, 1300);
    Economy()->AddCurrency(100, CurrencyType::SoftCurrency);  // mid-count: goes on from the value on display
    world.Step();
    EXPECT_GE(GameObject::Find("Coins")->GetComponent<ViewCurrencyListener>()->CurrentValue(), midway);
    world.StepSeconds(0.6);
    // 1236 + 64 + 100: the second rise, made in the middle of the first count, still ends at the
    // full balance.
    EXPECT_EQ(Text("Coins/Text"), "1400");

    // Lets any bounce settle, so that the false below shows the drop itself started none.
    world.StepSeconds(0.2);
    Economy()->SpendCurrency(1000, CurrencyType::SoftCurrency);
    EXPECT_EQ(Text("Coins/Text"), "400") << "a drop shows at once";
    EXPECT_FALSE(Bounced("Coins"));

    Economy()->HardCurrencyChanged.Raise(10.6);  // a fractional amount, as only a raised event brings it
    world.StepSeconds(0.6);
    // 10.6 is cut down to 10; rounding to the nearest would give 11.
    EXPECT_EQ(Text("Gems/Text"), "x10") << "counted whole, with its prefix";
    EXPECT_EQ(Text("Odd/Text"), "authored") << "a kind without a wallet keeps its text";
}

TEST_F(HudCountersTest, ReputationArrivingAfterTheViewIsShownAtOnceWhenSmallAndCountedFromZeroWhenNot) {
    // Load is not used, because it ends with a step and this test needs the moment before
    // reputation is computed. The ASSERT below makes sure that moment was caught.
    Resources::Load<FurnitureData>("Furniture/ReceptionCounter")->Initialize(nullptr);
    SceneManager::LoadSceneNow("Hud");  // enabled; the economy has not computed reputation yet
    ASSERT_FALSE(Economy()->ReputationLoaded());
    EXPECT_EQ(Text("Reputation/Text"), "authored");
    Economy()->ReputationChanged.Raise(3);
    EXPECT_EQ(Text("Reputation/Text"), "3") << "3 - (-1) is under 5: at once";
    EXPECT_TRUE(Bounced("Reputation"));
    world.StepSeconds(0.2);

    GameObject* object = GameObject::Find("Reputation");
    object->SetActive(false);
    object->SetActive(true);
    // Raise(3) only sent an event and put nothing in the economy, whose own balance is 0. Enabling
    // reads that balance, so the shown 3 gives way to 0.
    EXPECT_EQ(Text("Reputation/Text"), "0") << "an enable shows the loaded balance at once";
    EXPECT_FALSE(Bounced("Reputation"));

    auto* view = object->GetComponent<ViewCurrencyListener>();
    object->SetActive(false);
    // Raised while the view is disabled, so it must not arrive. If 40 were taken over, the 8 below
    // would be a drop and show at once instead of counting up from 0.
    Economy()->ReputationChanged.Raise(40);
    object->SetActive(true);
    Economy()->ReputationChanged.Raise(8);  // a rise of 5 or more from the shown 0 counts
    EXPECT_TRUE(Bounced("Reputation"));
    EXPECT_EQ(view->CurrentValue(), 0) << "counting from the value on display";
    world.StepSeconds(0.6);
    EXPECT_EQ(Text("Reputation/Text"), "8");
}

TEST_F(HudCountersTest, TheJarCountsToItsTipsAndThePanelClaimsOnceOrThriceAfterTheAd) {
    int increased = 0;
    std::vector<bool> full;
    Load(0, 40);
    auto* jar = GameObject::Find("Jar")->GetComponent<CounterAmountView>();
    ASSERT_EQ(jar->CurrentCounter(), Desk());
    // Added after Load, so the amount the jar is given when it starts is not among the recorded
    // calls.
    jar->TipsIncreased.AddListener([&] { ++increased; });
    jar->TipsFull.AddListener([&](bool f) { full.push_back(f); });
    // The first count takes 0.3 s, so after 0.4 s the jar rests at the saved 40.
    world.StepSeconds(0.4);
    EXPECT_EQ(Text("Jar/Text"), "40");

    Desk()->SetTips(42.5);
    EXPECT_EQ(increased, 1);
    EXPECT_EQ(full, (std::vector<bool>{false}));
    // Half of the 0.3 s count, so the value must lie between 40 and 42.5.
    world.StepSeconds(0.15);
    EXPECT_GT(jar->CurrentValue(), 40);
    EXPECT_LT(jar->CurrentValue(), 42.5) << "a 0.3 s count";
    world.StepSeconds(0.3);
    EXPECT_EQ(Text("Jar/Text"), "42.5");
    Desk()->SetTips(500);
    EXPECT_EQ(full.back(), true) << "at the capacity";
    // Sets up the amount claimed below. It is lower than 500 but above 0, so TipsIncreased fires a
    // third time.
    Desk()->SetTips(40);

    auto* panel = GameObject::Find("Panel")->GetComponent<CollectedTipsView>();
    // The scene gives no "_adMultiplier", so this is the member's default of 3.
    EXPECT_EQ(Text("Panel/Multiplier"), "x3");
    // "_claimOnClick" is false for this jar, so the tap publishes TipsClicked instead of claiming.
    // The panel handles it within the call, which is why the checks below need no step.
    jar->OnTipsClicked();
    EXPECT_EQ(panel->OpenCounter(), jar);
    EXPECT_EQ(Text("Panel/Capacity"), "500");
    EXPECT_EQ(Text("Panel/Amount"), "40");
    EXPECT_TRUE(GameObject::Find("Panel/Claim")->GetComponent<Button>()->interactable());
    panel->OnClaimClicked();
    world.StepSeconds(3);
    EXPECT_EQ(Economy()->SoftCurrency(), 40) << "claimed once";
    EXPECT_EQ(Desk()->Tips(), 0);
    EXPECT_FALSE(panel->FollowsCounter()) << "the claim closed the panel";
    world.StepSeconds(0.4);
    EXPECT_EQ(Text("Jar/Text"), "0") << "counted down after the claim";
    EXPECT_EQ(increased, 3) << "42.5, 500 and 40 rose above 0; the drop to 0 is no increase";

    // Opens the panel on an empty counter: the new subscription reports 0 at once, and that
    // disables both buttons.
    jar->OnTipsClicked();
    EXPECT_FALSE(GameObject::Find("Panel/Claim")->GetComponent<Button>()->interactable()) << "nothing to claim";
    EXPECT_FALSE(GameObject::Find("Panel/Ad")->GetComponent<Button>()->interactable());
    // Returns before closing, so the panel goes on following the jar. The check after SetTips(10)
    // relies on this: the ad button can come back only through that subscription.
    panel->OnClaimClicked();
    world.StepSeconds(3);
    EXPECT_EQ(Economy()->SoftCurrency(), 40) << "a claim of nothing pays nothing";

    Desk()->SetTips(10);
    EXPECT_TRUE(GameObject::Find("Panel/Ad")->GetComponent<Button>()->interactable());
    GameObject::Find("Panel/Ad")->GetComponent<StandAdButton>()->Watch(true);
    EXPECT_FALSE(panel->FollowsCounter()) << "the panel closed as the ad started";
    world.StepSeconds(3);
    // The 40 already in the wallet plus 10 * 3. The claim came after the panel had closed, so it
    // also proves that closing keeps the counter.
    EXPECT_EQ(Economy()->SoftCurrency(), 70) << "ten tips times three";
}

TEST_F(HudCountersTest, ProgressFillsTheSpanOfTheCurrentLevelAndTheLastLevelIsFull) {
    Load(0);
    auto* slider = GameObject::Find("Progress/Slider")->GetComponent<Slider>();
    EXPECT_EQ(Text("Progress/Text"), "0/100");
    EXPECT_EQ(Text("Progress/Level"), "1") << "level 0 inside shows as 1";
    Economy()->AddCurrency(120, CurrencyType::Reputation);
    world.StepSeconds(0.3);
    // 120 has passed the threshold 100, so the text now aims at the next one, 250.
    EXPECT_EQ(Text("Progress/Text"), "120/250");
    EXPECT_EQ(Text("Progress/Level"), "2");
    // The bar covers only the current level's span, from 100 to 250: (120 - 100) / (250 - 100) =
    // 20 / 150, about 0.133.
    EXPECT_NEAR(slider->value(), 20.0 / 150.0, 1e-4);
    // 120 + 200 = 320 goes past the last threshold. The text keeps 250 as its goal, and the bar
    // stops at 1.
    Economy()->AddCurrency(200, CurrencyType::Reputation);
    world.StepSeconds(0.3);
    EXPECT_EQ(Text("Progress/Text"), "320/250");
    EXPECT_EQ(slider->value(), 1.0f) << "the last level: full, never NaN";

    // The rows hold progress, current threshold, next threshold and expected value: inside the
    // span, a span of width 0 that must not become 0 / 0, progress below the span held at 0, and
    // progress above it held at 1.
    for (auto [progress, current, next, value] : std::vector<std::tuple<double, double, double, float>>{
             {120, 100, 250, 20.0f / 150.0f}, {250, 250, 250, 1}, {50, 100, 250, 0}, {400, 100, 250, 1}})
        EXPECT_NEAR(CurrentProgressionView::SliderValue(progress, current, next), value, 1e-6) << progress << " " << current << " " << next;
}

}  // namespace

namespace {

TEST_F(HudCountersTest, TheTicketPanelStaysInUntilOneAndAHalfSecondsAfterTheLastTicketChange) {
    // The panel hides at y 200 and slides to the y of Shown, -60. Its x of 7 differs from the 0 of
    // Shown, so the first check can tell that x is kept.
    world.AddAsset("Scenes/Tickets", R"({"objects": [
      {"name": "Economy", "components": [{"type": "EconomyManager"}]},
      {"name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}, {"type": "ViewAdTicketsListener", "_targetTransform": "./Panel",
         "_hiddenPositionY": 200, "_visibleTargetPosition": "./Shown", "_duration": 0.3}],
       "children": [{"name": "Panel", "rectTransform": {"anchoredPosition": [7, 0]}},
                    {"name": "Shown", "rectTransform": {"anchoredPosition": [0, -60]}}]}]})");
    SceneManager::LoadSceneNow("Tickets");
    world.Step();
    auto* panel = dynamic_cast<RectTransform*>(GameObject::Find("Canvas/Panel")->transform());
    EXPECT_EQ(panel->anchoredPosition(), Vector2(7, 200)) << "hidden at start, x kept";

    // One payment as the view sees it: the reward event first, then the change of the ticket
    // balance.
    auto pay = [&] {
        Fennmoor::Patterns::EventBus::EventBus::Instance().PublishEvent(Economy(), AdTicketRewardTriggered{});
        Economy()->AddCurrency(1, CurrencyType::AdTicket);
    };
    pay();
    // More than the 0.3 s slide and less than the 1.5 s stay, so the panel is at rest in view.
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -60) << "slid in";
    world.StepSeconds(0.5);
    // Comes 1.0 s after the first payment, while the panel is still in. The check 1.3 s later lies
    // beyond the first payment's 1.5 s but within the second's, so it passes only if the second
    // restarted the wait.
    pay();
    world.StepSeconds(1.3);  // 1.8 s after the first payment, 1.3 s after the second
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -60) << "still in";
    // Brings the time since the second payment to 1.9 s: 1.5 s of waiting and 0.3 s of sliding
    // out, with 0.1 s to spare.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 200) << "out once 1.5 s passed without a change";
}

}  // namespace

namespace {

TEST_F(HudCountersTest, TheHealthBarStartsFullAndTweensToEachHealthItIsGiven) {
    // The slider is authored at 0.2, so the 1 read below can only come from the view filling it.
    world.AddAsset("Scenes/Health", R"({"objects": [
      {"name": "Bar", "components": [{"type": "UnwantedHealthbar", "_healthBar": "./Slider"}],
       "children": [{"name": "Slider", "components": [{"type": "Slider", "value": 0.2}]}]}]})");
    SceneManager::LoadSceneNow("Health");
    auto* slider = GameObject::Find("Bar/Slider")->GetComponent<Slider>();
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(slider->value(), 1) << "enabled: full";
    auto* bar = GameObject::Find("Bar")->GetComponent<UnwantedHealthbar>();
    // Each health is lower than the one before, so the slider comes down from above. That is what
    // lets the check after one step tell a tween, still above the target, from a value set at
    // once.
    for (float health : {0.75f, 0.5f, 0.25f, 0.0f}) {
        bar->UpdateHealthBar(health);
        world.Step();
        EXPECT_GT(slider->value(), health) << "tweened, not set";
        // Enough for the tween to end, so the next round starts exactly from this health.
        world.StepSeconds(0.15);
        EXPECT_FLOAT_EQ(slider->value(), health);
    }
}

}  // namespace
