/*
 * Drives reward claims through a simulated world and checks the particles in the air, the shares
 * credited and the wallet's balance. A small scene supplies the counters, the icons and a manager
 * that records its shares; a claim is made, the world is stepped for a few frames or seconds, and
 * the wallet is read before and after the landings. Later tests break the flight by hiding the
 * canvas, by pausing, unfocusing or quitting the app, or by changing the scene, and expect the
 * full amount exactly once. The last test repeats the basic claim in the game's own scene.
 */
#include <gtest/gtest.h>

#include "core/patterns/EventBus.h"
#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/rewards/RewardsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/ParticleController.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;

namespace {
// Notes each share as it is credited, with the wallet's amount before it.
class ShareRecorder : public RewardsManager {
public:
    std::vector<double> shares;
    void AddCurrencyCallback(double amount, CurrencyType type) override {
        shares.push_back(amount);
        // The base call still credits the wallet, so a test can compare the list of shares with
        // the balance they add up to.
        RewardsManager::AddCurrencyCallback(amount, type);
    }
};
NH_REGISTER_COMPONENT(ShareRecorder);

// A canvas with the particle layer, a particle template and the four counters; the locator holds the
// particle tool.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Particles", "rectTransform": {}},
    {"name": "Particle", "active": false, "rectTransform": {}, "components": [{"type": "Image"}, {"type": "CurvedAnimation"}]},
    {"name": "Origin", "rectTransform": {"anchoredPosition": [120, 80]}},
    {"name": "Coins", "rectTransform": {}}, {"name": "Gems", "rectTransform": {}},
    {"name": "Store", "rectTransform": {}}, {"name": "Iap", "rectTransform": {}}]},
  {"name": "Particles", "components": [{"type": "ParticleController", "template": "Canvas/Particle",
    "CanvasRect": "Canvas/Particles", "ParticleTargets": ["Canvas/Coins", "Canvas/Gems", "Canvas/Store", "Canvas/Iap"],
    "ParticleSprites": ["Icons/Soft", "Icons/Hard", "Icons/Rep", "Icons/Ticket"]}]},
  {"name": "Rewards", "components": [{"type": "ShareRecorder", "_defaultRewardPosition": "Canvas/Origin"}]},
  {"name": "Vuvod", "components": [{"type": "Vuvod", "particleController": "Particles"}]}]})";

// The icons and the scene text are added before the load because the scene names them by path. The
// order of the icons in the scene's ParticleSprites matters: the manager picks them by index, 0
// for soft currency, 1 for hard, 2 for reputation and 3 for ad tickets.
struct RewardParticlesTest : ::testing::Test {
    testkit::World world;
    RewardParticlesTest() {
        for (const char* icon : {"Icons/Soft", "Icons/Hard", "Icons/Rep", "Icons/Ticket"}) world.AddAsset(icon, R"({"type": "Sprite"})");
        world.AddAsset("Scenes/RewardParticles", kScene);
        SceneManager::LoadSceneNow("RewardParticles");
        Brackenfold::VuvodFramework::SaveManager::Initialize();
    }
};
}  // namespace

TEST_F(RewardParticlesTest, ARewardFliesToItsCounterAndIsCreditedOnArrival) {
    ASSERT_NE(Vuvod::ParticleController(), nullptr);
    RewardsManager::Instance()->ClaimReward(100, CurrencyType::HardCurrency, {}, 1);
    // One frame is enough for a particle to leave but not for it to reach its counter, so the
    // wallet must still be at 0.
    world.Step();
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 0) << "nothing is paid before a particle arrives";
    EXPECT_FALSE(Vuvod::ParticleController()->Particles().empty());
    world.StepSeconds(5);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 100);
}

// The particles flying now, with their images.
std::vector<Sprite*> FlyingImages() {
    std::vector<Sprite*> images;
    // Entries can be null or not in the air; both are left out, so the size of the result is the
    // number of particles in flight.
    for (const auto& p : Vuvod::ParticleController()->Particles())
        if (p && p->Flying()) images.push_back(p->mRenderer()->sprite());
    return images;
}

// Gives null when the active manager is not the recording kind, so a test asserts on it once
// before reading the shares.
ShareRecorder* Recorder() { return dynamic_cast<ShareRecorder*>(RewardsManager::Instance()); }

TEST_F(RewardParticlesTest, AHundredCoinsFlySevenParticlesFromTheDefaultOrigin) {
    ASSERT_NE(Recorder(), nullptr);
    const Vector3 origin = GameObject::Find("Canvas/Origin")->transform()->position();
    EXPECT_EQ(Recorder()->DefaultPosition(), Vector2(origin.x, origin.y));
    // A zero point is also what DefaultPosition returns when no origin is set, and what makes a
    // claim fall back to the default. The origin must therefore differ from zero for this test to
    // prove anything.
    EXPECT_NE(Recorder()->DefaultPosition(), Vector2());
    RewardsManager::Instance()->ClaimReward(100, CurrencyType::SoftCurrency, {}, 1);
    // Seven particles 0.1 s apart put the last departure 0.6 s after the first, so at 0.75 s all
    // have left. Some may have landed by then, which is why the next check adds the recorded
    // shares to the images in flight.
    world.StepSeconds(0.75);
    auto* soft = Resources::Load<Sprite>("Icons/Soft");
    EXPECT_EQ(FlyingImages().size() + Recorder()->shares.size(), 7u) << "all seven have left";
    for (Sprite* image : FlyingImages()) EXPECT_EQ(image, soft);
    world.StepSeconds(5);
    // 100 over 7 pieces gives floor(14.28) = 14 for the first six, 84 in all, and the last takes
    // the remaining 16.
    EXPECT_EQ(Recorder()->shares, (std::vector<double>{14, 14, 14, 14, 14, 14, 16}));
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 100);
    EXPECT_EQ(Recorder()->PendingPieces(), 0u);
}

TEST_F(RewardParticlesTest, EachCurrencyFliesWithItsOwnImage) {
    const struct {
        CurrencyType type;
        const char* image;
    } cases[] = {{CurrencyType::HardCurrency, "Icons/Hard"}, {CurrencyType::Reputation, "Icons/Rep"}, {CurrencyType::AdTicket, "Icons/Ticket"}};
    for (const auto& c : cases) {
        // An amount of 1 makes a single share and so a single particle. The position is not the
        // zero point, so the default origin plays no part.
        RewardsManager::Instance()->ClaimReward(1, c.type, {10, 10}, 1);
        world.Step();
        ASSERT_EQ(FlyingImages().size(), 1u) << c.image;
        EXPECT_EQ(FlyingImages()[0], Resources::Load<Sprite>(c.image));
        // The particle must land before the next claim, or the next count of one would also see
        // this one.
        world.StepSeconds(5);
    }
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 1);
    EXPECT_EQ(EconomyManager::Instance()->AdTicket(), 1);
}

// Holds the ticket balance at the moment of each announcement: its size counts the events and its
// values show whether they came before the credit.
std::vector<double> gHeldWhenAnnounced;
void OnAdTicketReward(Fennmoor::Patterns::EventBus::IEventPublisher*, const AdTicketRewardTriggered&) {
    gHeldWhenAnnounced.push_back(EconomyManager::Instance()->AdTicket());
}

// Three tickets fly as three shares of 1, yet the event is published once per claim, before the
// shares are made; hence a single entry of 0.
TEST_F(RewardParticlesTest, AnAdTicketClaimIsAnnouncedOnceBeforeAnyTicketLands) {
    using Fennmoor::Patterns::EventBus::EventBus;
    gHeldWhenAnnounced.clear();
    EventBus::Instance().SubscribeListener<AdTicketRewardTriggered>(&OnAdTicketReward);
    RewardsManager::Instance()->ClaimReward(3, CurrencyType::AdTicket, {}, 1);
    world.StepSeconds(5);
    // The bus is reached through a global instance, so the listener is removed before the checks
    // and does not stay subscribed after this test.
    EventBus::Instance().UnsubscribeListener<AdTicketRewardTriggered>(&OnAdTicketReward);
    EXPECT_EQ(gHeldWhenAnnounced, std::vector<double>{0});
    EXPECT_EQ(EconomyManager::Instance()->AdTicket(), 3);
}

TEST_F(RewardParticlesTest, ParticlesThatCannotBeShownArePaidAtOnceAndStored) {
    // The particle tool sits on its own root object and stays active, so the claim still goes to
    // it and is not paced by the manager's Update. The credit has to come from the tool's handling
    // of particles it cannot show.
    GameObject::Find("Canvas")->SetActive(false);  // the particle layer's parent is hidden
    RewardsManager::Instance()->ClaimReward(100, CurrencyType::HardCurrency, {}, 1);
    world.StepSeconds(1);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 100);
    world.Advance(TimeSpan::FromSeconds(4));  // the save's debounced write
    // The save holds the amount as a quoted string, so the search includes the quotes and 1000
    // would not match.
    EXPECT_NE(Preferences::GetString("CollectionN").find("\"value\":\"100\""), std::string::npos);
}

// The three ways of leaving share one world, so the balance grows 100, 200, 300 and each round
// must add exactly its own claim.
TEST_F(RewardParticlesTest, LeavingTheAppMidFlightPaysEverythingAndStoresIt) {
    const struct {
        const char* how;
        void (*leave)();
    } cases[] = {{"pause", [] { Engine::Get().SendApplicationPause(true); }},
                 {"focus loss", [] { Engine::Get().SendApplicationFocus(false); }},
                 {"quit", [] { Engine::Get().Quit(); }}};
    double expected = 0;
    for (const auto& c : cases) {
        RewardsManager::Instance()->ClaimReward(100, CurrencyType::SoftCurrency, {}, 1);
        world.Step(3);
        c.leave();
        expected += 100;
        EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), expected) << c.how;
        const std::string stored = "\"value\":\"" + std::to_string(static_cast<int>(expected)) + "\"";
        // No time passes between leaving and this read: paying the remainder writes a changed save
        // itself instead of waiting for the debounced write.
        EXPECT_NE(Preferences::GetString("CollectionN").find(stored), std::string::npos) << c.how;
        Engine::Get().SendApplicationFocus(true);
        // Particles may still land here. Paying the remainders dropped the claim, and a landing
        // holds it only through a weak pointer, so it finds nothing to pay.
        world.StepSeconds(5);
        EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), expected) << c.how << ": the landings pay nothing more";
    }
}

TEST_F(RewardParticlesTest, ASceneChangeMidFlightStillPaysEverything) {
    world.AddAsset("Scenes/Empty", R"({"objects": []})");
    RewardsManager::Instance()->ClaimReward(100, CurrencyType::SoftCurrency, {}, 1);
    world.Step(3);
    // Makes sure the claim is still partly unpaid; otherwise the scene change would test nothing.
    ASSERT_LT(EconomyManager::Instance()->SoftCurrency(), 100);
    // The manager is a persistent singleton and outlives this load, so the tool can still hand it
    // the shares of the particles that go.
    SceneManager::LoadSceneNow("Empty");  // the particles and their tool go with the scene
    world.Step(2);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 100);
    EXPECT_EQ(RewardsManager::Instance()->PendingPieces(), 0u);
}

TEST_F(RewardParticlesTest, PausingPaysWhatIsStillInFlight) {
    RewardsManager::Instance()->ClaimReward(100, CurrencyType::SoftCurrency, {}, 1);
    world.Step(3);
    Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 100);
    world.StepSeconds(5);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 100) << "paid once";
}

// The game scene of the content: a claim flies from where it was earned to the counter of its currency.
TEST(RewardParticlesSceneTest, AClaimInTheGameSceneFliesToItsCounter) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step();
    auto* particles = Vuvod::ParticleController();
    ASSERT_NE(particles, nullptr);
    RewardsManager::Instance()->ClaimReward(3, CurrencyType::HardCurrency, {200, 300}, 1);
    world.Step();
    ASSERT_FALSE(particles->Particles().empty());
    CurvedAnimation* first = particles->Particles().front().Get();
    EXPECT_EQ(first->transform()->parent(), particles->CanvasRect.Get());
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(first->mRenderer()->sprite(), Resources::Load<Sprite>("Icons/HardCurrency"));
    EXPECT_NE(RewardsManager::Instance()->DefaultPosition(), Vector2()) << "the scene places the default origin";
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 0) << "nothing is paid before a particle arrives";
    world.StepSeconds(5);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 3);
    // Particles that had not been returned would make the two sizes differ.
    EXPECT_EQ(particles->Particles().size(), particles->currencyPool.size()) << "every particle is back in the pool";
}
