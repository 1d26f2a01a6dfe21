/*
 * Runs decorative scene effects in a simulated world: parallax layers, taps, drifting clouds and
 * falling drops. The fixture supplies the main camera and two particle templates, and its Tap
 * helper feeds world points through the same camera the sensor uses. Several tests build their
 * object inactive, set the component's fields and only then activate it, so that enabling finds a
 * complete setup. After that they step time and check positions, sizes or visibility.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Random.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"
#include "shell/view/Clouds.h"
#include "shell/view/DropGravity.h"
#include "shell/view/ParallaxEffect.h"
#include "shell/view/PoolManager.h"
#include "shell/view/RandomTapSensor.h"
#include "shell/view/TouchCanvas.h"

using namespace platform;

namespace {

struct SceneEffectsTest : ::testing::Test {
    testkit::World world;
    Camera* camera = nullptr;

    SceneEffectsTest() {
        GameObject* c = GameObject::Create("Main Camera");
        // The sensor works with Camera::main(), which finds its camera by this tag.
        c->SetTag("MainCamera");
        c->transform()->SetPosition({0, 0, -10});
        camera = c->AddComponent<Camera>();
        world.AddAsset("Effects/Puff", R"({"type": "Template", "root": {"name": "Puff"}})");
        world.AddAsset("Effects/Leaves", R"({"type": "Template", "root": {"name": "Leaves"}})");
    }
    static const GameObjectTemplate* Template(const char* path) { return Resources::Load<GameObjectTemplate>(path); }
    // The reverse of the sensor's screen-to-world conversion, so tests can state taps in world
    // units.
    Vector2 ScreenOf(Vector2 world) const {
        Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // A press at one world point and a release at another, one frame each.
    void Tap(Vector2 down, Vector2 up) {
        // The step between the two events lets the sensor store the press point in one Update and
        // compare it in a later one.
        Input::QueueMouseButton(0, true, ScreenOf(down));
        world.Step();
        Input::QueueMouseButton(0, false, ScreenOf(up));
        world.Step();
    }
    // Find returns active objects only, so a pooled object that is idle counts as not shown.
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
};

}  // namespace

TEST_F(SceneEffectsTest, ParallaxFollowsTheCameraByItsFractionAndKeepsTheShadow) {
    GameObject* layer = GameObject::Create("Hills");
    layer->SetActive(false);
    GameObject* shadow = GameObject::Create("Shadow", layer->transform());
    shadow->transform()->SetPosition({1, 2, 3});
    auto* parallax = layer->AddComponent<ParallaxEffect>();
    parallax->_shadow = shadow->transform();
    parallax->_height = 0.5f;
    parallax->_horizontalInfluence = 2;
    parallax->_verticalInfluence = 0.5f;
    layer->SetActive(true);
    world.Step();

    // The camera goes from (0, 0, -10) to (4, 8, -6), a move of (4, 8, 4); these are the amounts
    // multiplied in the check below.
    camera->transform()->SetPosition({4, 8, -6});
    world.Step();
    EXPECT_EQ(layer->transform()->position(), Vector3(4, 2, 2));  // (4 x 0.5 x 2, 8 x 0.5 x 0.5, 4 x 0.5)
    // As a child, the shadow would have been carried along to (5, 4, 5). It must keep its x and y
    // instead, with z at 0.
    EXPECT_EQ(shadow->transform()->position(), Vector3(1, 2, 0));
    world.Step();  // a still camera moves nothing
    EXPECT_EQ(layer->transform()->position(), Vector3(4, 2, 2));
}

TEST_F(SceneEffectsTest, TapsPuffFromThePoolOnlyWhenTheyAreTaps) {
    GameObject* sensorObject = GameObject::Create("Sensor");
    auto* sensor = sensorObject->AddComponent<RandomTapSensor>();
    sensor->_defaultParticles = Template("Effects/Puff");
    // The mask holds layer 8 alone, the layer given to the tree further down.
    sensor->_collisionMask = LayerMask(1 << 8);

    // The release is 0.3 away from the press, beyond the tolerance of 0.2.
    Tap({1, 1}, {1.3f, 1});  // a drag
    EXPECT_FALSE(Shown("Puff"));

    Tap({1, 1}, {1.1f, 0.9f});
    ASSERT_TRUE(Shown("Puff"));
    // The particles appear at the release point, x 1.1, and not at the press point, x 1.
    EXPECT_NEAR(GameObject::Find("Puff")->transform()->position().x, 1.1f, 1e-3f);
    // 0.55 s is still within the duration; another 0.1 s makes 0.65 s and ends it.
    world.StepSeconds(0.55);
    EXPECT_TRUE(Shown("Puff"));
    world.StepSeconds(0.1);  // 0.6 s by default
    EXPECT_FALSE(Shown("Puff"));
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Puff"), 1);

    // A receiver of the mask reacts instead; colliders of other layers are not looked at.
    GameObject* tree = GameObject::Create("Tree");
    tree->SetLayer(8);
    tree->transform()->SetPosition({-2, 0, 0});
    tree->AddComponent<CircleCollider2D>();
    auto* receiver = tree->AddComponent<RandomTapReceiver>();
    receiver->_tapParticles = Template("Effects/Leaves");
    int taps = 0;
    receiver->TapReceived.AddListener([&] { ++taps; });
    GameObject* rock = GameObject::Create("Rock");
    rock->transform()->SetPosition({3, 0, 0});
    rock->AddComponent<CircleCollider2D>();
    // Slightly off the tree's centre but inside its circle. The earlier Puff is idle by now, so
    // finding it active would mean the default particles were played as well.
    Tap({-2.1f, 0.1f}, {-2.1f, 0.1f});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Shown("Leaves"));
    EXPECT_FALSE(Shown("Puff"));
    // The rock has a collider but stays off layer 8, so the sensor treats the spot as empty and
    // plays the default particles.
    Tap({3, 0}, {3, 0});
    EXPECT_TRUE(Shown("Puff"));
}

TEST_F(SceneEffectsTest, ATapOverTheUiPuffsNothing) {
    GameObject* canvas = Fennmoor::View::Testing::MakeTouchCanvas();
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    panel->AddComponent<RectTransform>()->Stretch();
    // The image gives the stretched panel something for the pointer to hit, which makes the whole
    // canvas count as UI.
    panel->AddComponent<Image>();
    GameObject* sensorObject = GameObject::Create("Sensor");
    sensorObject->AddComponent<RandomTapSensor>()->_defaultParticles = Template("Effects/Puff");
    world.Step();
    Tap({0, 0}, {0, 0});
    EXPECT_FALSE(Shown("Puff"));
    panel->SetActive(false);
    // The same tap with the panel gone puffs, which shows that the panel alone held back the first
    // one.
    Tap({0, 0}, {0, 0});
    EXPECT_TRUE(Shown("Puff"));
}

TEST_F(SceneEffectsTest, CloudsDriftInRandomCycles) {
    // A fixed seed makes the random sizes and directions the same on each run.
    Random::InitState(11);
    GameObject* sky = GameObject::Create("Sky");
    sky->SetActive(false);
    GameObject* start = GameObject::Create("Start", sky->transform());
    GameObject* end = GameObject::Create("End", sky->transform());
    end->transform()->SetPosition({10, 0, 0});
    GameObject* group = GameObject::Create("Group", sky->transform());
    GameObject* left = GameObject::Create("Left", group->transform());
    GameObject* right = GameObject::Create("Right", group->transform());
    auto* clouds = sky->AddComponent<Clouds>();
    clouds->_start = start->transform();
    clouds->_end = end->transform();
    clouds->_clouds = group->transform();
    clouds->_cloudLeft = left->transform();
    clouds->_cloudRight = right->transform();
    // Equal limits leave the random duration no room: each cycle takes 1 s, so the group's
    // position can be predicted from the time.
    clouds->_minDuration = 1;
    clouds->_maxDuration = 1;
    sky->SetActive(true);

    auto checkSizes = [&] {
        for (GameObject* c : {left, right}) {
            const Vector3 s = c->transform()->localScale();
            EXPECT_EQ(s.x, s.y);
            // The absolute value is taken because a cloud may be mirrored by a negative scale; its
            // size must lie between 5 and 8 either way.
            EXPECT_GE(std::fabs(s.x), 5);
            EXPECT_LE(std::fabs(s.x), 8);
        }
    };
    EXPECT_EQ(group->transform()->position().x, 0);
    checkSizes();
    world.StepSeconds(0.5);
    // Half of a 1 s cycle covers half the way from x 0 to x 10.
    EXPECT_NEAR(group->transform()->position().x, 5, 0.2f);
    world.StepSeconds(0.49);
    EXPECT_NEAR(group->transform()->position().x, 10, 0.2f);
    world.StepSeconds(0.05);  // the next cycle starts over
    // 1.04 s have passed in all, so the second cycle is 0.04 s old and the group is near x 0.4.
    EXPECT_LT(group->transform()->position().x, 0.6f);
    checkSizes();
    // The group may be mirrored as well, but it keeps its size.
    EXPECT_EQ(std::fabs(group->transform()->localScale().x), 1);

    // Durations of 0 still wait a frame per cycle.
    clouds->_minDuration = clouds->_maxDuration = 0;
    // Disabling and enabling restarts the drift with the new durations. A cycle without length
    // puts the group straight at the end, so it is found at x 10 after the frames.
    sky->SetActive(false);
    sky->SetActive(true);
    world.Step(3);
    EXPECT_EQ(group->transform()->position().x, 10);
}

TEST_F(SceneEffectsTest, DropsPopFallAndLandAlsoAfterReuse) {
    GameObject* drop = GameObject::Create("Coin");
    drop->SetActive(false);
    auto* body = drop->AddComponent<Rigidbody2D>();
    body->SetGravityScale(3);
    auto* gravity = drop->AddComponent<DropGravity>();
    gravity->_rigidBody2D = body;

    bool leftward = false, straight = false;
    // The sideways speed is random, so the drop is reused for several rounds and the two flags
    // record which speeds occurred.
    for (int round = 0; round < 12; ++round) {
        drop->transform()->SetPosition({0, 0, 0});
        drop->SetActive(true);
        EXPECT_FALSE(gravity->Landed());
        // Landing sets the gravity scale to 0, so from the second round on this passes only if
        // enabling restores the original 3.
        EXPECT_FLOAT_EQ(body->gravityScale(), 3) << round;  // given back on reuse
        EXPECT_TRUE(body->freezeRotation());
        const Vector2 v = body->velocity();
        EXPECT_FLOAT_EQ(v.y, 2);
        EXPECT_TRUE(v.x == -2 || v.x == 0) << v.x;
        leftward |= v.x == -2;
        straight |= v.x == 0;
        world.StepSeconds(0.05);
        EXPECT_FALSE(gravity->Landed());
        // 0.05 s after activation the drop is still falling; at 0.25 s it must have landed.
        world.StepSeconds(0.2);
        EXPECT_TRUE(gravity->Landed()) << round;
        EXPECT_FLOAT_EQ(body->gravityScale(), 0);
        EXPECT_EQ(body->velocity(), Vector2(0, 0));
        const float landedAt = drop->transform()->position().y;
        world.StepSeconds(0.5);
        // Another half second without movement shows that neither gravity nor leftover speed acts
        // on a landed drop.
        EXPECT_FLOAT_EQ(drop->transform()->position().y, landedAt);
        drop->SetActive(false);  // back to the pool
    }
    EXPECT_TRUE(leftward);
    EXPECT_TRUE(straight);

    // Once landed, a push fades out by the damping per physics step.
    drop->SetActive(true);
    // The same 0.25 s as in the rounds above, so the push below meets a drop that has already
    // landed.
    world.StepSeconds(0.25);
    body->SetVelocity({1, -0.5f});
    world.StepSeconds(0.05);
    EXPECT_LT(body->velocity().x, 1);
    world.StepSeconds(0.2);
    // The speed must reach exactly 0 within 0.25 s of the push, not just become small.
    EXPECT_EQ(body->velocity(), Vector2(0, 0));
}
