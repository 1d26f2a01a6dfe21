/*
 * Tests the way from a price button to an applied purchase. The fixture loads a scene with an
 * economy, a button and a host for actions; Set arms the button with callbacks that record the
 * currency of each success or failure, and bus handlers count the failure and daily reward
 * messages. The action tests skip the button, call an action with a product directly, and capture
 * what it publishes through a subscription that lasts for one call. The last test uses a scene of
 * its own and follows a rush popup from the opening tap to the finished cooldown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/cooldowns/Cooldown.h"
#include "economy/cooldowns/CooldownView.h"
#include "economy/cooldowns/IRushable.h"
#include "economy/cooldowns/RushCooldownView.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/characters/CharacterData.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/products/GameProduct.h"
#include "economy/recipes/RecipeData.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/ZoneData.h"
#include "hotel/events/ViewEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/DateTime.h"
#include "platform/testing/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/purchase/ButtonPurchase.h"
#include "screens/purchase/PurchasableView.h"
#include "shell/popups/PopupNavigationController.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::View;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;
using Mode = IPurchaseButton::PurchaseMode;

namespace {

// Namespace variables, because the bus handlers are plain functions with no fixture to write to.
// The fixture sets both to zero before it subscribes.
int gFailed = 0, gDaily = 0;
// Holds the latest failure and is not reset between tests, so read it only once gFailed shows that
// a message arrived in the current test.
PurchaseFailed gLastFailed;
void OnFailed(IEventPublisher*, const PurchaseFailed& m) {
    ++gFailed;
    gLastFailed = m;
}
void OnDaily(IEventPublisher*, const Events::View::OpenDailyRewardsRequested&) { ++gDaily; }

// The five containers L0 to L4 stand in look order, and ShownLook relies on their numbering. One
// test splices more objects in before the final closing brackets, so the object list must stay the
// last thing in the scene.
constexpr const char* kScene = R"({"type": "Scene", "objects": [
  {"name": "Economy", "components": [{"type": "EconomyManager"}]},
  {"name": "Actions", "components": [{"type": "NotEnoughMoneyAction"}]},
  {"name": "Buy", "components": [{"type": "ButtonPurchase", "_amountTexts": ["./Amount"], "_originalCostTexts": ["./Was"],
                                   "_visualContainers": ["./L0", "./L1", "./L2", "./L3", "./L4"]}],
   "children": [{"name": "Amount", "components": [{"type": "Text"}]}, {"name": "Was", "components": [{"type": "Text"}]},
                {"name": "L0"}, {"name": "L1"}, {"name": "L2"}, {"name": "L3"}, {"name": "L4"}]}]})";

struct PurchaseTest : ::testing::Test {
    testkit::World world;
    ButtonPurchase* button = nullptr;
    EconomyManager* economy = nullptr;
    // The currencies the button's success and failure callbacks received, in order; a click that
    // calls neither leaves both as they were.
    std::vector<CurrencyType> ok, fail;

    PurchaseTest() {
        world.AddAsset("Scenes/Purchase", kScene);
        SceneManager::LoadSceneNow("Purchase");
        world.Step();
        button = GameObject::Find("Buy")->GetComponent<ButtonPurchase>();
        economy = EconomyManager::Instance();
        gFailed = gDaily = 0;
        EventBus::Instance().SubscribeListener<PurchaseFailed>(&OnFailed);
        EventBus::Instance().SubscribeListener<Events::View::OpenDailyRewardsRequested>(&OnDaily);
    }
    // The bus is a singleton that outlives the fixture, so each subscription of the constructor
    // has its counterpart here. Without it the handlers would stay subscribed after the test.
    ~PurchaseTest() override {
        EventBus::Instance().UnsubscribeListener<PurchaseFailed>(&OnFailed);
        EventBus::Instance().UnsubscribeListener<Events::View::OpenDailyRewardsRequested>(&OnDaily);
    }
    // Gives the button fresh callbacks with each call. The default original of -1 stands for no
    // former price, in which case the "Was" text stays hidden.
    void Set(CurrencyType type, double amount, Mode mode, double original = -1) {
        button->SetButton(type, amount, mode, [this](CurrencyType c) { ok.push_back(c); }, [this](CurrencyType c) { fail.push_back(c); },
                          original);
    }
    // This method hides the platform's Text class inside the fixture, so the component type has to
    // be written with its namespace.
    std::string Text(const char* child) const { return button->transform()->Find(child)->gameObject()->GetComponent<platform::Text>()->text(); }
    // Gives the index of the single active container, -1 when none is active and -2 when several
    // are. With L1 and L3 active, shown goes from -1 to 1 and then to -2, so two looks at once
    // cannot pass for a valid one.
    int ShownLook() const {
        int shown = -1;
        for (int i = 0; i < 5; ++i)
            if (button->transform()->Find("L" + std::to_string(i))->gameObject()->activeSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }
};

TEST_F(PurchaseTest, EachCurrencyHasItsLookAndItsPriceText) {
    struct Case {
        CurrencyType type;
        double amount, original;
        int look;
        std::string amountText;
        bool wasShown;
    };
    // Amounts of thousands are shortened: 12500 reads 12.5k and 20000 reads 20k. An original of 0
    // hides the former price just as -1 does. The None row expects no container at all, hence the
    // look of -1.
    const std::vector<Case> cases = {
        {CurrencyType::SoftCurrency, 12500, 20000, 0, "12.5k", true},
        {CurrencyType::SoftCurrency, 12500, -1, 0, "12.5k", false},
        {CurrencyType::HardCurrency, 35, 0, 1, "35", false},
        {CurrencyType::DailyReward, 3, -1, 2, "3", false},
        {CurrencyType::AdTicket, 2, -1, 3, "[SpendBtn] 2", false},
        {CurrencyType::Free, 0, -1, 4, "", false},
        {CurrencyType::None, 0, -1, -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Text and former price are put back before each row, so a row cannot pass on what the row
        // before it left behind. An empty text afterwards means that no amount was shown.
        button->transform()->Find("Amount")->gameObject()->GetComponent<platform::Text>()->SetText("");
        button->transform()->Find("Was")->gameObject()->SetActive(false);
        Set(c.type, c.amount, Mode::Verify, c.original);
        EXPECT_EQ(ShownLook(), c.look);
        // The ticket price follows a localized word, so only the number after a space is looked
        // for and the row's own text is not compared.
        if (c.type != CurrencyType::AdTicket) EXPECT_EQ(Text("Amount"), c.amountText);
        else EXPECT_NE(Text("Amount").find(" 2"), std::string::npos) << Text("Amount");
        EXPECT_EQ(button->transform()->Find("Was")->gameObject()->activeSelf(), c.wasShown);
        if (c.wasShown) EXPECT_EQ(Text("Was"), "20k");
    }
}

// Verify compares the price with the wallet and calls back, while Confirm takes the money. A
// wallet of 100 covers a price of exactly 100 and fails at 101, which pins the boundary.
TEST_F(PurchaseTest, VerifyChecksConfirmSpendsAndOnlyTheSpendReportsAFailure) {
    economy->AddCurrency(100, CurrencyType::SoftCurrency);
    Set(CurrencyType::SoftCurrency, 100, Mode::Verify);
    button->OnClick();
    Set(CurrencyType::SoftCurrency, 101, Mode::Verify);
    button->OnClick();
    EXPECT_EQ(ok, std::vector<CurrencyType>{CurrencyType::SoftCurrency});
    EXPECT_EQ(fail, std::vector<CurrencyType>{CurrencyType::SoftCurrency});
    EXPECT_EQ(gFailed, 0) << "checking publishes nothing";
    // Two clicks in Verify mode, one of them successful, and the wallet still holds the full 100.
    EXPECT_EQ(economy->SoftCurrency(), 100);

    // Emptied so the Confirm half can compare whole lists instead of picking out the new entries.
    ok.clear();
    fail.clear();
    // No hard currency was added, so 5 cannot be paid. The wallet has to stay at 0 and not drop
    // below it.
    Set(CurrencyType::HardCurrency, 5, Mode::Confirm);
    button->OnClick();
    EXPECT_EQ(economy->HardCurrency(), 0);
    EXPECT_EQ(fail, std::vector<CurrencyType>{CurrencyType::HardCurrency});
    EXPECT_EQ(gFailed, 1) << "once, from the spend";
    EXPECT_EQ(gLastFailed.Amount, 5);
    // The payable case: 100 - 60 leaves 40, and success is reported with the currency spent.
    Set(CurrencyType::SoftCurrency, 60, Mode::Confirm);
    button->OnClick();
    EXPECT_EQ(economy->SoftCurrency(), 40);
    EXPECT_EQ(ok, std::vector<CurrencyType>{CurrencyType::SoftCurrency});
}

TEST_F(PurchaseTest, DailyRewardAsksForItsPopupAndFreeSucceedsInBothModes) {
    // Each mode clicks three kinds of button, so every count expected below is one click per mode.
    for (Mode mode : {Mode::Verify, Mode::Confirm}) {
        Set(CurrencyType::DailyReward, 1, mode);
        button->OnClick();
        Set(CurrencyType::Free, 0, mode);
        button->OnClick();
        // Reputation cannot be paid with: its click must reach neither callback, which is why the
        // success list holds the two Free entries alone.
        Set(CurrencyType::Reputation, 0, mode);
        button->OnClick();
    }
    // The daily reward button publishes a request once per click and calls neither success nor
    // failure.
    EXPECT_EQ(gDaily, 2);
    EXPECT_EQ(ok, (std::vector<CurrencyType>{CurrencyType::Free, CurrencyType::Free}));
    EXPECT_TRUE(fail.empty());
    EXPECT_EQ(economy->SoftCurrency(), 0);
}

TEST_F(PurchaseTest, EnablingTheButtonRefreshesItsLookAndADisabledOneIsLeftAlone) {
    int enough = 0, short_ = 0;
    // The listeners go on before Set, because giving the button a price already evaluates the
    // wallet and can raise one of the events.
    button->_enoughCurrencyTriggered.AddListener([&] { ++enough; });
    button->_insufficientCurrencyTriggered.AddListener([&] { ++short_; });
    // The wallet is empty and the price is 50, so this shows the insufficient look.
    Set(CurrencyType::SoftCurrency, 50, Mode::Verify);
    // A snapshot instead of an assumed zero, so the test does not depend on how often Set itself
    // raises the event.
    const int before = enough;
    button->gameObject()->SetActive(false);
    // Brings the wallet to exactly the price while the button is off. The button misses this
    // change and has to catch up when it is enabled.
    economy->AddCurrency(50, CurrencyType::SoftCurrency);
    EXPECT_EQ(enough, before) << "a disabled button follows no wallet";
    button->gameObject()->SetActive(true);
    // Asks for more than before and not for an exact number, since how many refreshes enabling
    // causes is not part of the rule.
    EXPECT_GT(enough, before) << "enabling shows the enough look at once";
    EXPECT_GT(short_, 0);
}

// A product with a price, for the actions.
class PricedProduct : public GameProduct {};
// Makes the class available under its name, which the "type" entry of the Test/Priced asset needs
// in order to load.
NH_REGISTER_ASSET(PricedProduct);

// What a message of the purchase road brought: its publisher, the product it names (as the whole
// object, so products seen through different bases compare), or the price of a failure.
struct Heard {
    IEventPublisher* publisher;
    const void* product;
    // Requests leave currency and amount at these defaults, so the test table can compare every
    // field in every row, whatever the message type.
    CurrencyType currency = CurrencyType::None;
    double amount = 0;
};
// Casting a polymorphic pointer to const void* gives the start of the complete object, whichever
// base the pointer had. A null pointer stays null, which is how a message that names no product is
// recognised. A new message type needs its own overload for Ear to compile.
Heard Of(IEventPublisher* p, const ConfirmFurniturePurchase& m) { return {p, dynamic_cast<const void*>(m.Skin)}; }
Heard Of(IEventPublisher* p, const ConfirmFoodServicePurchase& m) { return {p, dynamic_cast<const void*>(m.Recipe)}; }
Heard Of(IEventPublisher* p, const ConfirmFoodServiceUpgrade& m) { return {p, dynamic_cast<const void*>(m.Recipe)}; }
Heard Of(IEventPublisher* p, const ConfirmWorkerPurchase& m) { return {p, dynamic_cast<const void*>(m.Worker)}; }
Heard Of(IEventPublisher* p, const ConfirmWorkerUpgrage& m) { return {p, dynamic_cast<const void*>(m.Worker)}; }
Heard Of(IEventPublisher* p, const ConfirmGuestPurchaseRequested& m) { return {p, dynamic_cast<const void*>(m.Guest)}; }
// A failure names a price and no product, so the product is null here and the last two fields are
// filled in.
Heard Of(IEventPublisher* p, const PurchaseFailed& m) { return {p, nullptr, m.CurrencyType, m.Amount}; }

template <typename M>
struct Ear {
    // One list per message type, as each instantiation has its own static member. On is static
    // because it is subscribed as a plain function.
    static inline std::vector<Heard> heard;
    static void On(IEventPublisher* p, const M& m) { heard.push_back(Of(p, m)); }
};
// Every message of type M that `act` makes.
template <typename M>
std::vector<Heard> Hear(const std::function<void()>& act) {
    // Clears, subscribes, runs the act and unsubscribes, so messages from outside the act are not
    // recorded. Returning a copy keeps the result valid after the next clear. Calls for the same M
    // must not be nested, because the inner one would empty the list and end the subscription.
    Ear<M>::heard.clear();
    EventBus::Instance().SubscribeListener<M>(&Ear<M>::On);
    act();
    EventBus::Instance().UnsubscribeListener<M>(&Ear<M>::On);
    return Ear<M>::heard;
}

// The products of the purchase road, each with its price.
void AddProducts(testkit::World& world) {
    // Currency 0 in the data is SoftCurrency and 1 is HardCurrency, as the failure rows of the
    // action test confirm.
    world.AddAsset("Test/Priced", R"({"type": "PricedProduct", "_purchaseData": {"_price": 300, "_currencyType": 1}})");
    world.AddAsset("Test/Recipe", R"({"type": "RecipeData", "_purchaseData": {"_price": 40, "_currencyType": 0}})");
    world.AddAsset("Test/Worker", R"({"type": "CharacterData", "_purchaseData": {"_price": 25, "_currencyType": 1}})");
    // The skins cover three situations: Skin has reputation and a furniture, PlainSkin a furniture
    // without reputation, and LooseSkin reputation while no furniture lists it.
    world.AddAsset("Test/Skin", R"({"type": "FurnitureSkinData", "_purchaseData": {"_price": 50, "_currencyType": 0},
                                    "_reputationData": {"_reputationIncrease": 7}})");
    world.AddAsset("Test/PlainSkin", R"({"type": "FurnitureSkinData", "_purchaseData": {"_price": 10, "_currencyType": 0}})");
    world.AddAsset("Test/LooseSkin", R"({"type": "FurnitureSkinData", "_reputationData": {"_reputationIncrease": 5}})");
    world.AddAsset("Test/Slot", R"({"type": "FurnitureData", "_skins": ["Test/Skin", "Test/PlainSkin"]})");
    world.AddAsset("Test/Zone", R"({"type": "ZoneData"})");
}
// Gives null when the loaded object is not purchasable, so callers that use the result check it
// first.
IPurchaseable* Purchasable(const std::string& path) { return dynamic_cast<IPurchaseable*>(Resources::Load(path)); }
// Adds the component by its registered name. Components from earlier calls stay on the same
// object, so a test compares the publisher to know which one spoke.
PurchasableAction* AddAction(const char* type) { return dynamic_cast<PurchasableAction*>(GameObject::Find("Actions")->AddComponent(type)); }

// Runs each action under a listener for the one message type its row names and compares publisher,
// product and price.
TEST_F(PurchaseTest, EachActionOfThePurchaseRoadPublishesItsRequestWithTheProductOrTheFailedPrice) {
    AddProducts(world);
    struct Case {
        const char* action;
        const char* product;
        // Points to the Hear instantiation for the row's message type, which lets one loop cover
        // messages of unrelated types.
        std::vector<Heard> (*hear)(const std::function<void()>&);
        bool namesProduct;  // false: the message names none, the product not being of the kind asked for
        CurrencyType currency = CurrencyType::None;
        double amount = 0;
    };
    // The two rows with a mismatched product, a worker for the food action and a recipe for the
    // worker action, still expect one message, but with a null product. The failure rows expect
    // the product's own price: 300 hard for Test/Priced and 40 soft for Test/Recipe.
    const std::vector<Case> cases = {
        {"FurnitureEnoughMoneyAction", "Test/Skin", &Hear<ConfirmFurniturePurchase>, true},
        {"FoodPurchaseEnoughMoney", "Test/Recipe", &Hear<ConfirmFoodServicePurchase>, true},
        {"FoodUpgradeEnoughMoney", "Test/Recipe", &Hear<ConfirmFoodServiceUpgrade>, true},
        {"WorkerPurchaseEnoughMoney", "Test/Worker", &Hear<ConfirmWorkerPurchase>, true},
        {"WorkerUpgradeEnoughtMoney", "Test/Worker", &Hear<ConfirmWorkerUpgrage>, true},
        {"GuestsEnoughMoneyAction", "Test/Worker", &Hear<ConfirmGuestPurchaseRequested>, true},
        {"FoodPurchaseEnoughMoney", "Test/Worker", &Hear<ConfirmFoodServicePurchase>, false},
        {"WorkerPurchaseEnoughMoney", "Test/Recipe", &Hear<ConfirmWorkerPurchase>, false},
        {"NotEnoughMoneyAction", "Test/Priced", &Hear<PurchaseFailed>, false, CurrencyType::HardCurrency, 300},
        {"NotEnoughMoneyAction", "Test/Recipe", &Hear<PurchaseFailed>, false, CurrencyType::SoftCurrency, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " on " + c.product);
        PurchasableAction* action = AddAction(c.action);
        ASSERT_NE(action, nullptr);
        IPurchaseable* product = Purchasable(c.product);
        ASSERT_NE(product, nullptr);
        const std::vector<Heard> heard = c.hear([&] { action->Action(product); });
        // Stops the test when nothing or more than one message came, because the lines below read
        // the first entry.
        ASSERT_EQ(heard.size(), 1u);
        // PurchasableAction and IEventPublisher are separate bases of the action, so getting from
        // one to the other takes a dynamic_cast across the complete object.
        EXPECT_EQ(heard[0].publisher, dynamic_cast<IEventPublisher*>(action));
        EXPECT_EQ(heard[0].product, c.namesProduct ? dynamic_cast<const void*>(product) : nullptr);
        EXPECT_EQ(heard[0].currency, c.currency);
        EXPECT_EQ(heard[0].amount, c.amount);
    }
}

TEST_F(PurchaseTest, TheSkinActionBuysTheSkinOnItsFurnitureAndItsReputationFliesToTheCounter) {
    AddProducts(world);
    // Inserts two objects before the last "]}" of the scene text, which closes the object list and
    // the scene. The inserted text opens with a comma to continue the list. It is stored under the
    // fixture's scene path, so the load below brings in the extended scene.
    world.AddAsset("Scenes/Purchase", std::string(kScene).insert(std::string(kScene).rfind("]}"), R"(,
      {"name": "Origin", "transform": {"position": [3, 4, 0]}}, {"name": "Applied", "components": [{"type": "FurnitureSkinPurchased", "_spawnOrigin": "Origin"}]})"));
    SceneManager::LoadSceneNow("Purchase");
    world.Step();
    // Fetched again because the fixture's pointer was taken from the scene loaded before this one.
    economy = EconomyManager::Instance();
    auto* apply = GameObject::Find("Applied")->GetComponent<FurnitureSkinPurchased>();
    auto* slot = Resources::Load<FurnitureData>("Test/Slot");
    slot->Initialize(nullptr);
    auto* skin = Resources::Load<FurnitureSkinData>("Test/Skin");
    RewardsManager* rewards = RewardsManager::Instance();
    // Later checks are relative to this value, so the starting reputation does not matter.
    const double reputation = economy->Reputation();
    ASSERT_GE(reputation, 0);

    // The skin costs 50 and no currency was added, yet it is unlocked: the action applies a
    // purchase and leaves payment to the button.
    apply->Action(skin);
    EXPECT_TRUE(skin->UnlockData().IsUnlocked());
    EXPECT_TRUE(slot->UnlockData().IsUnlocked()) << "bought on its furniture";
    EXPECT_GT(rewards->PendingPieces(), 0u) << "the reputation is on its way";
    // The reputation travels as pieces, and two seconds are enough for them to land. The counter
    // is compared only after that, once no piece is pending.
    world.StepSeconds(2);
    EXPECT_EQ(rewards->PendingPieces(), 0u);
    EXPECT_EQ(economy->Reputation(), reputation + 7);

    // A skin without reputation claims nothing; one without its furniture, and another product, change nothing.
    auto* plain = Resources::Load<FurnitureSkinData>("Test/PlainSkin");
    apply->Action(plain);
    EXPECT_TRUE(plain->UnlockData().IsUnlocked());
    EXPECT_EQ(rewards->PendingPieces(), 0u);
    auto* loose = Resources::Load<FurnitureSkinData>("Test/LooseSkin");
    // Three inputs that must be ignored: a skin no furniture lists, a product of another kind, and
    // null. The loose skin's 5 reputation must not be claimed, so the total stays at plus 7 and
    // does not become plus 12.
    apply->Action(loose);
    apply->Action(Purchasable("Test/Recipe"));
    apply->Action(nullptr);
    EXPECT_FALSE(loose->UnlockData().IsUnlocked());
    // Claimed reputation shows up as pending pieces at once, as the first purchase did, so no step
    // is needed to rule it out.
    EXPECT_EQ(rewards->PendingPieces(), 0u);
    EXPECT_EQ(economy->Reputation(), reputation + 7);
}

TEST_F(PurchaseTest, TheZoneActionUnlocksABoughtZoneAndNothingElse) {
    AddProducts(world);
    PurchasableAction* action = AddAction("ZonePurchasedAction");
    auto* zone = Resources::Load<ZoneData>("Test/Zone");
    auto* recipe = Resources::Load<RecipeData>("Test/Recipe");
    // The wrong product and null go first, so that the check on the zone below also shows that
    // neither of them unlocked it.
    action->Action(recipe);
    action->Action(nullptr);
    EXPECT_FALSE(recipe->UnlockData().IsUnlocked());
    // Makes sure that the unlock seen at the end comes from the last call alone.
    ASSERT_FALSE(zone->UnlockData().IsUnlocked());
    action->Action(zone);
    EXPECT_TRUE(zone->UnlockData().IsUnlocked());
}

}  // namespace

namespace {

// A rushable owner that only holds its cooldown.
class TestRushable : public Asset, public IRushable {
public:
    // The method Cooldown() hides the class of the same name in here, so the type is written with
    // its full namespace.
    std::shared_ptr<Fennmoor::Nookhaven::Cooldown> cooldown = std::make_shared<Fennmoor::Nookhaven::Cooldown>("Sauna", nullptr);
    // Kept as a member because RushScreenName returns a reference, which has to point to a string
    // that lives as long as the object.
    std::string screen = "RushCooldownScreen";
    AdsControllerBridge::AdType RushCooldownAd() const override { return static_cast<AdsControllerBridge::AdType>(0); }
    std::shared_ptr<Fennmoor::Nookhaven::Cooldown> Cooldown() override { return cooldown; }
    void SetCooldown(std::shared_ptr<Fennmoor::Nookhaven::Cooldown> c) override { cooldown = std::move(c); }
    Sprite* RushHeaderIcon() const override { return nullptr; }
    const std::string& RushScreenName() const override { return screen; }
    // Completing the cooldown is what the test sees as the Finished status once the price is paid.
    void Rush() override { cooldown->CompleteCooldown(); }
};

// The shipped rush popup's buy button is the price button: it shows the rush price and a tap spends it.
TEST(RushPriceButtonTest, TheRushPopupsPriceButtonSpendsItsPrice) {
    // The cost curve runs from 0 at 0 to 250 at 1000, with both tangents equal to the slope of
    // 0.25, so it is a straight line. A cooldown of 100 therefore costs 100 * 0.25 = 25.
    testkit::World world;
    world.AddAsset("Scenes/Rush", R"({"type": "Scene", "objects": [
      {"name": "Economy", "components": [{"type": "EconomyManager",
          "_rushCostCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 0.25}, {"time": 1000, "value": 250, "inTangent": 0.25}]}}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Popups", "components": [{"type": "PopupNavigationController"}]},
        {"name": "Tile", "components": [{"type": "CooldownView"}]}]}]})");
    SceneManager::LoadSceneNow("Rush");
    world.Step();
    auto* popups = GameObject::Find("Popups")->GetComponent<Brackenfold::CentrilizedManager::PopupNavigationController>();
    popups->Init();
    TestRushable rushable;
    // Started at the present moment, so the whole 100 remains and the price on opening is the full
    // 25.
    rushable.cooldown->Initialize(CooldownState::Cooling, DateTime::UtcNow().Ticks(), 100, nullptr);
    auto* tile = GameObject::Find("Tile")->GetComponent<CooldownView>();
    tile->Initialize(&rushable);
    tile->OnCooldownClicked();
    ASSERT_TRUE(popups->Top());
    // The popup is not part of the scene above, so the test depends on the names Panel, BuyButton
    // and Label inside it; renaming one of them there breaks these lookups.
    auto* buy = popups->Top()->transform()->Find("Panel/BuyButton")->gameObject()->GetComponent<ButtonPurchase>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->Type(), CurrencyType::HardCurrency);
    EXPECT_EQ(buy->Amount(), 25);
    EXPECT_EQ(popups->Top()->transform()->Find("Panel/BuyButton/Label")->gameObject()->GetComponent<platform::Text>()->text(), "25");

    // Added after the popup opened, so the purchase has to work with the wallet as it is at the
    // press and not as it was on opening.
    EconomyManager::Instance()->AddCurrency(30, CurrencyType::HardCurrency);
    world.StepSeconds(0.5);
    // Pressing the Button component covers the link from the press to the price button, which the
    // direct OnClick calls of the earlier tests leave out.
    buy->GetComponent<Button>()->Press();
    // Compared with the button's current amount instead of a fixed 25, so the check still holds if
    // the price changes with the time left. At 25 the wallet would keep 5.
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 30 - buy->Amount());
    EXPECT_EQ(rushable.cooldown->Status(), CooldownState::Finished);
}

}  // namespace
