#include "hotel/guests/GuestController.h"

#include <gtest/gtest.h>

#include "core/patterns/AddressablesPool.h"
#include "core/patterns/EventBus.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/guests/GuestTestSupport.h"
#include "hotel/guests/VisualContainer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Graphic.h"

NH_REGISTER_COMPONENT_AS(guesttest::StateMachineDouble, "GuestStateMachineDouble");

using namespace platform;
using Fennmoor::AddressableTools::AddressablesPool;
using Fennmoor::Nookhaven::CharacterData;
using Fennmoor::Nookhaven::EconomyManager;
using Fennmoor::Nookhaven::RecipeData;
using Wadewell::GuestController;
using guesttest::GuestWorld;

namespace {
struct GuestControllerTest : ::testing::Test {
    testkit::World world;
    GuestWorld content{world};

    void SetUp() override { EconomyManager::Instance()->Start(); }

    // A pooled guest showing the character, its figure loaded and the agent initialized.
    GuestController* Spawn(const std::string& character) {
        GuestController* guest = GuestWorld::PooledGuest();
        EXPECT_NE(guest, nullptr);
        guest->LoadData(GuestWorld::Guest(character));
        for (int i = 0; i < 3 && !guest->Visuals(); ++i) world.Step();
        EXPECT_NE(guest->Visuals(), nullptr);
        guest->Initialize(nullptr);
        return guest;
    }
    bool On(GuestController* guest, const std::string& part) const {
        Transform* t = guest->Visuals()->transform()->Find(part);
        return t && t->gameObject()->activeSelf();
    }
};

std::vector<GuestController*>& Published() {
    static std::vector<GuestController*> guests;
    return guests;
}
void OnRequested(Fennmoor::Patterns::EventBus::IEventPublisher*, const VisitorInteractionRequested& m) { Published().push_back(m.Guest); }

// The place and activity a guest holds, writing into a shared log.
class HeldPlace : public Behaviour, public Wadewell::IGuestPlace, public Wadewell::IGuestActivity {
public:
    std::vector<std::string>* log = nullptr;
    void ReleaseGuest(GuestController*) override { log->push_back("ReleaseGuest"); }
    void ForceFinishActivity(GuestController*) override { log->push_back("ForceFinishActivity"); }
};
}  // namespace

TEST_F(GuestControllerTest, ASpawnLoadsItsFigureThroughThePoolWalksFasterByItsEffectAndCountsOnce) {
    auto* fox = GuestWorld::Guest("Fox");
    {
        // Before its figure arrives a guest has no visuals: poses are skipped with a warning.
        testkit::LogCapture log;
        GuestController* early = GuestWorld::PooledGuest();
        early->SetSleeping();
        early->LookRight(false);
        early->StartWalking();
        EXPECT_TRUE(log.Contains("[BaseGuestController] Guest has no visuals yet; SetSleeping is skipped."));
        early->RecycleInstance();
    }
    GuestController* guest = Spawn("Fox");
    EXPECT_EQ(guest->CharacterData(), fox);
    EXPECT_EQ(guest->Visuals()->gameObject()->Name(), "Fox(Clone)");
    EXPECT_FLOAT_EQ(guest->Navigator()->Speed(), 4.5f);  // 3 x (1 + 0.5)
    EXPECT_EQ(GuestWorld::Machine(guest)->calls, (std::vector<std::string>{"Run"}));
    EXPECT_EQ(GuestWorld::Machine(guest)->agent, guest);
    EXPECT_EQ(fox->UpgradeData().CurrentProgress(), 1);
    EXPECT_FALSE(guest->IsScared());

    // Back to the pool: the figure goes to the template pool, the guest to the object pool.
    guest->RecycleInstance();
    EXPECT_FALSE(guest->gameObject()->activeSelf());
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Guest"), 1);
    EXPECT_EQ(AddressablesPool::PooledInstanceCount("Fox-guid"), 1);

    // The same object again, now a guest without effects.
    GuestController* again = Spawn("Cat");
    EXPECT_EQ(again, guest);
    EXPECT_EQ(again->Visuals()->gameObject()->Name(), "Cat(Clone)");
    EXPECT_FLOAT_EQ(again->Navigator()->Speed(), 3);
    Spawn("Fox");
    EXPECT_EQ(fox->UpgradeData().CurrentProgress(), 2);
}

TEST_F(GuestControllerTest, GroundAndWaterSwitchOnContact) {
    // Ground to the right of x = 2; the guest starts in the water at the origin.
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(LayerMask::NameToLayer("Ground"));
    ground->transform()->SetPosition({4, 0, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({4, 4});
    GuestController* guest = Spawn("Cat");
    int landed = 0;
    guest->GroundTriggered.AddListener([&] { ++landed; });
    guest->Visuals()->SetSwimming();

    guest->transform()->SetPosition({3, 0, 0});
    world.Step(2);
    EXPECT_TRUE(guest->IsGrounded());
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(On(guest, "Body/Ground"));
    EXPECT_FALSE(On(guest, "Body/Water"));
    EXPECT_TRUE(guest->Visuals()->IsWalking());

    // A second landing while grounded changes nothing.
    guest->OnTriggerEnter2D(ground->GetComponent<Collider2D>());
    EXPECT_EQ(landed, 1);

    guest->transform()->SetPosition({-3, 0, 0});
    world.Step(2);
    EXPECT_FALSE(guest->IsGrounded());
    EXPECT_TRUE(On(guest, "Body/Water"));
    EXPECT_FALSE(guest->Visuals()->IsWalking());

    // With collisions off, neither landing nor leaving changes the pose.
    guest->SetCollisionEnabled(false);
    guest->transform()->SetPosition({3, 0, 0});
    world.Step(2);
    guest->transform()->SetPosition({-3, 0, 0});
    world.Step(2);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(On(guest, "Body/Water"));
}

TEST_F(GuestControllerTest, TheBalloonIsPublishedAndItsAnswerRunsTheAction) {
    GuestController* guest = Spawn("Cat");
    std::vector<GuestController*>& published = Published();
    published.clear();
    auto& bus = Fennmoor::Patterns::EventBus::EventBus::Instance();
    Fennmoor::Patterns::EventBus::EventListener<VisitorInteractionRequested> listener(&OnRequested);
    bus.SubscribeListener(listener);
    int requested = 0, received = 0;
    guest->InteractionRequested.AddListener([&] { ++requested; });
    guest->InteractionReceived.AddListener([&] { ++received; });
    std::vector<GuestController*> answered;

    auto* bell = Resources::Load<Sprite>("Sprites/Bell");
    guest->RequestInteraction([&](GuestController* g) { answered.push_back(g); }, bell);
    EXPECT_TRUE(guest->Balloon()->activeSelf());
    EXPECT_EQ(guest->Balloon()->transform()->Find("Icon")->gameObject()->GetComponent<Image>()->sprite(), bell);
    EXPECT_TRUE(guest->IsRequestingInteraction());
    EXPECT_EQ(published, (std::vector<GuestController*>{guest}));
    EXPECT_EQ(requested, 1);
    EXPECT_TRUE(answered.empty());

    guest->OnBallonClicked();
    EXPECT_EQ(answered, (std::vector<GuestController*>{guest}));
    EXPECT_FALSE(guest->Balloon()->activeSelf());
    EXPECT_FALSE(guest->IsRequestingInteraction());
    EXPECT_EQ(received, 1);
    guest->OnBallonClicked();  // the action is kept
    EXPECT_EQ(answered.size(), 2u);

    // Hiding runs nothing; an answer without an action still hides and tells.
    guest->RequestInteraction({}, nullptr);
    EXPECT_EQ(guest->Balloon()->transform()->Find("Icon")->gameObject()->GetComponent<Image>()->sprite(), bell);
    guest->HideInteraction();
    EXPECT_FALSE(guest->Balloon()->activeSelf());
    EXPECT_FALSE(guest->IsRequestingInteraction());
    guest->OnBallonClicked();
    EXPECT_EQ(received, 3);
    EXPECT_EQ(answered.size(), 2u);
    bus.UnsubscribeListener(listener);
}

TEST_F(GuestControllerTest, TipsRoundHalfToEvenBeforeTheMultiplier) {
    auto* bea = GuestWorld::Load<CharacterData>("Staff/Bea");  // 50 %
    auto* soup = GuestWorld::Load<RecipeData>("Food/Soup");   // 5: 2.5
    auto* stew = GuestWorld::Load<RecipeData>("Food/Stew");   // 7: 3.5
    struct Case {
        const char* guest;
        RecipeData* food;
        CharacterData* staff;
        double tip;
    };
    // The cat has no tips multiplier; the fox has x2 once it is a regular guest (level 1 of 1).
    const std::vector<Case> cases = {{"Cat", soup, nullptr, 0}, {"Cat", soup, bea, 2}, {"Cat", stew, bea, 4}};
    for (const Case& c : cases) {
        GuestController* guest = Spawn(c.guest);
        const double before = EconomyManager::Instance()->SoftCurrency();
        guest->SetEating(c.food, c.staff);
        world.Step();
        EXPECT_EQ(EconomyManager::Instance()->SoftCurrency() - before, c.tip) << c.guest << " " << c.food->Name();
        ASSERT_EQ(guest->CurrentRecipes().size(), 1u);
        EXPECT_EQ(guest->CurrentRecipes()[0].Get(), c.food);
        EXPECT_TRUE(On(guest, "Body/Food"));
        guest->RecycleInstance();
    }
    GuestWorld::Guest("Fox")->UpgradeData().SetCurrentLevel(1);
    GuestController* fox = Spawn("Fox");
    double before = EconomyManager::Instance()->SoftCurrency();
    fox->SetEating(soup, bea);
    fox->SetEating(stew, bea);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency() - before, 2 * 2 + 4 * 2);
    EXPECT_EQ(fox->CurrentRecipes().size(), 2u);
    fox->ClearEatingBill();
    EXPECT_TRUE(fox->CurrentRecipes().empty());

    // No food: nothing on the bill, nothing paid.
    testkit::LogCapture log;
    fox->SetEating(nullptr, bea);
    EXPECT_TRUE(fox->CurrentRecipes().empty());
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(GuestControllerTest, AScaredGuestDropsWhatItHoldsAndRunsForTheExit) {
    GuestController* guest = Spawn("Fox");
    std::vector<std::string> log;
    GuestWorld::Machine(guest)->log = &log;
    auto* held = GameObject::Create("Bench")->AddComponent<HeldPlace>();
    held->log = &log;
    guest->SetCurrentActivity(held);
    guest->SetCurrentPlace(held);
    guest->Visuals()->SetIdle();
    // The hotel, with no other zone to offer, sends the guest out.
    guest->SetScared();
    EXPECT_EQ(log, (std::vector<std::string>{"ForceFinishActivity", "ReleaseGuest", "GSLeaveLodgery"}));
    EXPECT_TRUE(guest->IsScared());
    EXPECT_TRUE(On(guest, "Body/Face"));
    // Already running when sent out: twice the default, the effect ignored.
    EXPECT_FLOAT_EQ(GuestWorld::Machine(guest)->speedAtLeave, 6);

    // Landing resets the pose to idle, and the scared look comes back.
    guest->OnTriggerEnter2D(nullptr);
    EXPECT_TRUE(On(guest, "Body/Face"));

    // A new life is not scared; the place and activity stay until they clear them.
    guest->RecycleInstance();
    GuestController* again = Spawn("Cat");
    EXPECT_FALSE(again->IsScared());
    EXPECT_EQ(again->CurrentPlace(), held);
}
