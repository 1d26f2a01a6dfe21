#include "shell/view/ParticleController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/view/Extensions.h"

using namespace platform;
using Brackenfold::Particles::ParticleController;
using Target = ParticleController::eParticleTarget;

namespace {

GameObject* MakeRect(const std::string& name, Transform* parent, Vector2 position = {}) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->SetAnchoredPosition(position);
    return g;
}

// A UI canvas holding the particle layer (inside a panel that may be hidden), four counters and a
// particle template kept inactive in the scene. One frame is one physics step.
struct ParticleTest : ::testing::Test {
    testkit::World world;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    RectTransform* layer = nullptr;
    CurvedAnimation* particleTemplate = nullptr;
    ParticleController* controller = nullptr;
    double credited = 0;
    int arrivals = 0;

    ParticleTest() {
        Random::InitState(7);
        canvas = MakeRect("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        panel = MakeRect("Panel", canvas->transform());
        layer = MakeRect("Particles", panel->transform())->GetComponent<RectTransform>();
        GameObject* templ = MakeRect("Particle", canvas->transform());
        templ->AddComponent<Image>();
        templ->transform()->SetLocalScale({2, 2, 2});
        particleTemplate = templ->AddComponent<CurvedAnimation>();
        templ->SetActive(false);

        controller = GameObject::Create("Controller")->AddComponent<ParticleController>();
        controller->template_ = particleTemplate;
        controller->CanvasRect = layer;
        const Vector2 counters[] = {{-300, 400}, {300, 400}, {0, 400}, {0, -400}};
        for (Vector2 at : counters)
            controller->ParticleTargets.emplace_back(MakeRect("Counter", canvas->transform(), at)->transform());
    }

    // Runs physics steps, one per frame.
    void Steps(int count) { world.Step(count, world.engine().TimeData().fixedDeltaTime); }
    std::function<void()> Credit(double amount) {
        return [this, amount] {
            credited += amount;
            ++arrivals;
        };
    }
    int Made() const { return static_cast<int>(controller->Particles().size()); }
    CurvedAnimation* Particle(int index) const { return controller->Particles().at(index).Get(); }
    // Whether every particle made is idle: inactive and queued once.
    bool AllIdle() const {
        if (controller->currencyPool.size() != controller->Particles().size()) return false;
        for (auto& p : controller->currencyPool)
            if (!p || p->gameObject()->activeSelf() || p->Flying()) return false;
        return true;
    }
};

}  // namespace

TEST_F(ParticleTest, AParticleLandsAfterTwentyFivePhysicsStepsAndReturnsOneStepLater) {
    const Vector3 origin{100, -200, 0};
    const Vector3 target = controller->ParticleTargets[1]->position();
    Sprite* gem = Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0.5f});
    controller->SpawnParticle(origin, gem, Target::gems, Credit(5));
    ASSERT_EQ(Made(), 1);
    CurvedAnimation* p = Particle(0);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->transform()->parent(), layer);
    EXPECT_EQ(p->transform()->localScale(), Vector3::one());  // the template's scale is reset
    EXPECT_EQ(p->mRenderer()->sprite(), gem);
    EXPECT_TRUE(Extensions::IsApproximatedTo(p->transform()->position(), origin, 0.01f));
    EXPECT_TRUE(controller->currencyPool.empty());

    Steps(24);
    EXPECT_EQ(arrivals, 0);  // credited on arrival, not at the spawn
    EXPECT_FALSE(Extensions::IsApproximatedTo(p->transform()->position(), origin, 1));
    Steps(1);
    EXPECT_EQ(credited, 5);
    EXPECT_TRUE(p->gameObject()->activeSelf());  // one step before it is taken back
    const Vector3 last = p->transform()->position();
    // The last point drawn is the curve at t = 0.96, just short of the counter; height does not depend on
    // the random bow: (1 - t^2) S + t^2 T.
    EXPECT_NEAR(last.y, origin.y + 0.9216f * (target.y - origin.y), 0.5f);
    Steps(1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(AllIdle());
    EXPECT_FALSE(p->endCall);

    // Reused without a sprite: it keeps its last image; a spawn without a callback carries none.
    controller->SpawnParticle(origin, nullptr, Target::coins, nullptr);
    EXPECT_EQ(Made(), 1);
    EXPECT_EQ(p->mRenderer()->sprite(), gem);
    Steps(30);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(AllIdle());
}

TEST_F(ParticleTest, ABunchOfSevenCreditsThroughItsCallbacksAndReturnsToTheQueue) {
    // A payment of 100 in seven shares: six of 14 and a last of 16.
    std::vector<double> spawnedAt;
    bool ended = false;
    const double start = Time::timeAsDouble();
    controller->SpawnBunch(7, {0, -300, 0}, nullptr, Target::gems, 0.1f, [&] { Credit(16)(); ended = true; },
                           Credit(14), [&] { spawnedAt.push_back(Time::timeAsDouble() - start); });
    ASSERT_EQ(spawnedAt.size(), 1u);  // the first one at once
    EXPECT_EQ(arrivals, 0);

    world.StepSeconds(0.75);  // all spawned, the first ones landed
    ASSERT_EQ(spawnedAt.size(), 7u);
    for (int i = 1; i < 7; ++i) {  // one every 0.1 s, to frame accuracy
        EXPECT_GE(spawnedAt[i] - spawnedAt[i - 1], 0.1 - 1e-9) << i;
        EXPECT_LE(spawnedAt[i] - spawnedAt[i - 1], 0.1 + 1.0 / 60 + 1e-9) << i;
    }
    EXPECT_GT(arrivals, 0);
    EXPECT_LT(arrivals, 7);
    EXPECT_FALSE(ended);

    world.StepSeconds(0.75);
    EXPECT_EQ(arrivals, 7);
    EXPECT_TRUE(ended);
    EXPECT_DOUBLE_EQ(credited, 100);
    EXPECT_LE(Made(), 7);  // the first to land flies again
    EXPECT_TRUE(AllIdle());
}

TEST_F(ParticleTest, ASpawnWithAnEmptyQueueCreatesExactlyOne) {
    controller->SpawnParticle({}, nullptr, Target::coins, Credit(1));
    controller->SpawnParticle({}, nullptr, Target::coins, Credit(1));
    Steps(5);
    controller->SpawnParticle({}, nullptr, Target::storeCoins, Credit(1));
    EXPECT_EQ(Made(), 3);
    Steps(30);
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(Made(), 3);
    EXPECT_TRUE(AllIdle());
}

TEST_F(ParticleTest, ASlowFlightIsCutShortAfterThreeSecondsOfGameTime) {
    CurvedAnimation* p = controller->CreateNewObject(nullptr);
    p->speed = 0.0001f;
    controller->SpawnParticle({}, nullptr, Target::iapStoreCoins, Credit(2));
    EXPECT_EQ(Made(), 1);
    const double start = Time::timeAsDouble();
    double landedAt = -1;
    p->endCall = [&, inner = p->endCall] {
        inner();
        landedAt = Time::timeAsDouble() - start;
    };
    Steps(160);
    EXPECT_EQ(credited, 2);
    EXPECT_GT(landedAt, 3.0);
    EXPECT_LT(landedAt, 3.0 + 0.021);  // the first step after the limit
    EXPECT_FALSE(Extensions::IsApproximatedTo(p->transform()->position(), controller->ParticleTargets[3]->position(), 50));
    EXPECT_TRUE(AllIdle());
}

TEST_F(ParticleTest, ParticlesTheCanvasGuardSkipsAreStillCredited) {
    panel->SetActive(false);
    bool ended = false;
    controller->SpawnBunch(3, {}, nullptr, Target::coins, 0.1f, [&] { Credit(3)(); ended = true; }, Credit(1), nullptr);
    EXPECT_EQ(arrivals, 1);  // the first is credited as it is skipped
    Steps(15);
    EXPECT_EQ(arrivals, 3);
    EXPECT_TRUE(ended);
    EXPECT_DOUBLE_EQ(credited, 5);
    EXPECT_EQ(Made(), 0);  // nothing flew

    controller->SpawnParticleOnLayer({}, nullptr, Target::gems, Credit(10), false, "");
    EXPECT_DOUBLE_EQ(credited, 15);
    EXPECT_EQ(Made(), 0);
}

TEST_F(ParticleTest, AFlightCutShortByAHiddenParentLandsAtOnce) {
    Transform* counter = controller->ParticleTargets[0].Get();
    // By transform there is no canvas guard: under a hidden panel the particle lands at once.
    panel->SetActive(false);
    controller->SpawnParticle({}, nullptr, counter, Credit(1));
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(AllIdle());

    // Hidden mid-flight: the arrival is paid and the particle goes back to the queue.
    panel->SetActive(true);
    controller->SpawnParticle({}, nullptr, counter, Credit(1));
    Steps(10);
    EXPECT_EQ(arrivals, 1);
    panel->SetActive(false);
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(AllIdle());
    panel->SetActive(true);
    EXPECT_FALSE(Particle(0)->gameObject()->activeInHierarchy());  // stays idle when the panel comes back
    Steps(40);
    EXPECT_EQ(arrivals, 2);

    // Destroyed mid-flight with its panel: the arrival is still paid.
    controller->SpawnParticle({}, nullptr, counter, Credit(1));
    Steps(5);
    Object::DestroyImmediate(panel);
    EXPECT_EQ(arrivals, 3);
    controller->SpawnParticle({}, nullptr, Target::gems, Credit(1));  // the layer is gone: a new particle
    Steps(30);
    EXPECT_EQ(arrivals, 4);

    // A missing counter: logged, paid at once.
    GameObject* gone = MakeRect("Gone", canvas->transform());
    Ref<Transform> goneRef(gone->transform());
    Object::DestroyImmediate(gone);
    testkit::LogCapture log;
    controller->SpawnParticle({}, nullptr, goneRef.Get(), Credit(1));
    EXPECT_EQ(arrivals, 5);
    EXPECT_TRUE(log.Contains("[ParticleController] The particle's target is missing; its arrival is paid at once."));
}

TEST_F(ParticleTest, PausingOrQuittingPaysWhatIsStillInFlight) {
    controller->SpawnBunch(7, {}, nullptr, Target::gems, 0.1f, Credit(16), Credit(14), nullptr);
    Steps(13);  // three spawned, none landed
    EXPECT_EQ(arrivals, 0);
    world.engine().SendApplicationPause(true);
    EXPECT_EQ(arrivals, 7);
    EXPECT_DOUBLE_EQ(credited, 100);
    world.engine().SendApplicationPause(false);
    Steps(80);
    EXPECT_EQ(arrivals, 7);  // nothing is paid twice, the bunch spawned no more
    EXPECT_EQ(Made(), 3);
    EXPECT_TRUE(AllIdle());

    controller->SpawnParticle({}, nullptr, Target::coins, Credit(1));
    Steps(3);
    world.engine().Quit();
    EXPECT_EQ(arrivals, 8);
}

TEST_F(ParticleTest, AHiddenControllerPaysItsBunchesAtOnce) {
    controller->SpawnBunch(4, {}, nullptr, Target::coins, 0.1f, Credit(4), Credit(1), nullptr);
    Steps(8);  // two spawned
    controller->gameObject()->SetActive(false);
    Steps(40);
    EXPECT_EQ(arrivals, 4);
    EXPECT_DOUBLE_EQ(credited, 7);

    testkit::LogCapture log;
    controller->SpawnBunch(2, {}, nullptr, Target::coins, 0.1f, Credit(2), Credit(1), nullptr);
    EXPECT_DOUBLE_EQ(credited, 10);
    EXPECT_TRUE(log.Contains("[ParticleController] The controller is inactive; a bunch of 2 particles is paid at once without flying."));
    controller->SpawnBunch(0, {}, nullptr, Target::coins, 0.1f, Credit(100), Credit(100), Credit(100));
    EXPECT_DOUBLE_EQ(credited, 10);  // no steps, no calls
}

TEST_F(ParticleTest, NewParticlesGoUnderTheirParentAndKeepTheTemplateScaleWhenAsked) {
    controller->templateOverridesDefaultScale = true;
    RectTransform* other = MakeRect("Other", canvas->transform())->GetComponent<RectTransform>();
    controller->SpawnBunchOnRect(1, {}, nullptr, controller->ParticleTargets[2].Get(), other, 0.1f, Credit(1), nullptr, nullptr);
    ASSERT_EQ(Made(), 1);
    EXPECT_EQ(Particle(0)->transform()->parent(), other);
    EXPECT_EQ(Particle(0)->transform()->localScale(), Vector3(2, 2, 2));
    Steps(30);
    EXPECT_EQ(arrivals, 1);

    // Own canvas on a custom layer for the on-layer spawns; a plain flight leaves the layer alone.
    auto* own = Particle(0)->gameObject()->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    Particle(0)->canvas = own;
    controller->TrySpawnBunchOnLayer(1, {}, nullptr, Target::coins, 0.1f, Credit(1), nullptr, nullptr, true, "Overlay");
    EXPECT_EQ(own->sortingLayerName(), "Overlay");
    Steps(30);
    controller->SpawnParticle({}, nullptr, Target::coins, Credit(1));
    EXPECT_EQ(own->sortingLayerName(), "Overlay");
    Steps(30);
    EXPECT_EQ(arrivals, 3);
    EXPECT_TRUE(AllIdle());
}

TEST_F(ParticleTest, AnOutOfRangeTargetIsAProgrammingError) {
    controller->ParticleTargets.resize(2);
    EXPECT_THROW(controller->SpawnParticle({}, nullptr, Target::iapStoreCoins, nullptr), std::out_of_range);
}

TEST_F(ParticleTest, InterruptPaysAndKeepsTheParticleFromTheQueue) {
    controller->SpawnParticle({}, nullptr, Target::coins, Credit(1));
    CurvedAnimation* p = Particle(0);
    int resets = 0;
    p->AnimationReset.Subscribe([&](CurvedAnimation*) { ++resets; });
    Steps(5);
    p->Interrupt();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_FALSE(p->Flying());
    Steps(40);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(controller->currencyPool.empty());  // the controller no longer gets it back
}

TEST(ParticleSceneTest, AControllerBuiltFromSceneDataFliesItsTemplate) {
    testkit::World world;
    world.AddAsset("Sprites/Gem", R"({"type": "Sprite"})");
    world.AddAsset("Scenes/Game", R"({"objects": [
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"name": "Layer", "components": [{"type": "RectTransform"}]},
            {"name": "Coins", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 400]}]},
            {"name": "Gems", "components": [{"type": "RectTransform", "anchoredPosition": [300, 400]}]},
            {"name": "Particle", "active": false, "components": [
                {"type": "RectTransform"}, {"type": "Image"}, {"type": "CurvedAnimation", "speed": 0.5}]}]},
        {"name": "Particles", "components": [{"type": "ParticleController", "template": "Canvas/Particle",
            "CanvasRect": "Canvas/Layer", "ParticleTargets": ["Canvas/Coins", "Canvas/Gems"],
            "ParticleSprites": ["", "Sprites/Gem"]}]}]})");
    SceneManager::LoadSceneNow("Game");
    world.Step();
    auto* controller = Engine::Get().FindObjectOfType<ParticleController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->ParticleTargets.size(), 2u);
    ASSERT_EQ(controller->ParticleSprites.size(), 2u);
    EXPECT_EQ(controller->ParticleSprites[0], nullptr);
    ASSERT_NE(controller->ParticleSprites[1], nullptr);

    int arrivals = 0;
    controller->SpawnParticle({}, controller->ParticleSprites[1], Target::gems, [&] { ++arrivals; });
    ASSERT_EQ(controller->Particles().size(), 1u);
    CurvedAnimation* p = controller->Particles()[0].Get();
    EXPECT_FLOAT_EQ(p->speed, 0.5f);  // the template's data
    EXPECT_EQ(p->transform()->parent(), controller->CanvasRect.Get());
    world.Step(4, 0.02);  // t = 0, 0.5, 1 drawn, then past 1: lands on the fourth step
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(Extensions::IsApproximatedTo(p->transform()->position(), controller->ParticleTargets[1]->position(), 0.01f));
}
