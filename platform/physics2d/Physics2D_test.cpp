#include "platform/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/TriggerHandler2D.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {
// Records trigger messages as "enter Ground" / "exit Ground".
class ContactLog : public Behaviour, public ITriggerHandler2D {
public:
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D* other) override { events.push_back("enter " + other->gameObject()->Name()); }
    void OnTriggerExit2D(Collider2D* other) override { events.push_back("exit " + other->gameObject()->Name()); }
};

BoxCollider2D* Box(const char* name, Vector2 at, Vector2 size, int layer = 0, const char* tag = "Untagged") {
    GameObject* g = GameObject::Create(name);
    g->SetLayer(layer);
    g->SetTag(tag);
    g->transform()->SetPosition(at);
    auto* c = g->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    return c;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject()->Name());
    return out;
}

// Records, in its Awake, the colliders over the origin.
class AwakeProbe : public Behaviour {
public:
    std::vector<std::string> seen;
    void Awake() override { seen = Names(Physics2D::OverlapPointAll({0, 0})); }
};
NH_REGISTER_COMPONENT(AwakeProbe);

struct Physics2DTest : ::testing::Test {
    testkit::World world;
    Physics2DTest() { Time::SetFixedDeltaTime(0.125f); }  // exact in binary: one step per 0.125 s frame
};
}  // namespace

TEST_F(Physics2DTest, TriggerEnterAndExitAcrossFixedStepsAsCollidersMove) {
    Box("Ground", {0, 0}, {2, 2});
    GameObject* guest = GameObject::Create("Guest");
    guest->transform()->SetPosition({-3, 0});
    auto* circle = guest->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->SetIsTrigger(true);
    auto* log = guest->AddComponent<ContactLog>();
    auto* body = guest->AddComponent<Rigidbody2D>();
    body->SetIsKinematic(true);
    body->SetVelocity({8, 0});  // one unit per fixed step

    // The ground spans x in [-1, 1]; the circle (radius 0.5) overlaps it while its centre is in (-1.5, 1.5).
    world.Step(1, 0.125);
    EXPECT_TRUE(log->events.empty());  // centre at -2
    world.Step(1, 0.125);                 // centre at -1: overlapping
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Ground"}));
    world.Step(2, 0.125);                 // centres at 0 and 1: still inside
    EXPECT_EQ(log->events.size(), 1u);
    world.Step(1, 0.125);                 // centre at 2: gone
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Ground", "exit Ground"}));

    // Moving the transform directly counts at the next fixed step; disabling ends the contact at once.
    body->SetVelocity({});
    guest->transform()->SetPosition({0.5f, 0.5f});
    world.Step(1, 0.125);
    EXPECT_EQ(log->events.back(), "enter Ground");
    GameObject::Find("Ground")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(log->events.back(), "exit Ground");
    EXPECT_EQ(log->events.size(), 4u);
}

namespace {
// Writes every trigger message of its object into one shared list, as "self enter other".
// (It outlives the test's world, whose teardown still ends contacts.)
std::vector<std::string> gContacts;
class SharedContactLog : public Behaviour, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D* other) override { gContacts.push_back(gameObject()->Name() + " enter " + other->gameObject()->Name()); }
    void OnTriggerExit2D(Collider2D* other) override { gContacts.push_back(gameObject()->Name() + " exit " + other->gameObject()->Name()); }
};

using Pair = std::pair<Collider2D*, Collider2D*>;
std::pair<int, int> Key(const Pair& p) { return std::minmax(p.first->GetInstanceID(), p.second->GetInstanceID()); }
// Both sides of a contact told (those that have a handler), the first one first.
void Told(std::vector<std::string>& out, const Pair& p, const char* what) {
    if (!p.first->TriggerHandlers().empty()) out.push_back(p.first->gameObject()->Name() + what + p.second->gameObject()->Name());
    if (!p.second->TriggerHandlers().empty()) out.push_back(p.second->gameObject()->Name() + what + p.first->gameObject()->Name());
}
// Contacts that end, told in the order of the two instance ids.
void ToldEnded(std::vector<std::string>& out, std::vector<Pair> ended) {
    std::sort(ended.begin(), ended.end(), [](const Pair& x, const Pair& y) { return Key(x) < Key(y); });
    for (const Pair& p : ended) Told(out, p, " exit ");
}

// The messages one trigger pass should send, worked out over every pair of colliders: contacts that
// ended, then new ones in enable order.
std::vector<std::string> ExpectedPass(std::vector<Pair>& contacts) {
    std::vector<Collider2D*> live;
    for (Collider2D* c : Physics2D::Colliders())
        if (c->isActiveAndEnabled()) live.push_back(c);
    std::vector<Pair> now;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            Collider2D *a = live[i], *b = live[j];
            if (!a->isTrigger() && !b->isTrigger()) continue;
            if (a->gameObject() == b->gameObject() || (a->attachedRigidbody() && a->attachedRigidbody() == b->attachedRigidbody())) continue;
            if (Physics2D::GetIgnoreLayerCollision(a->layer(), b->layer()) || !a->IsTouching(*b)) continue;
            if (a->TriggerHandlers().empty() && b->TriggerHandlers().empty()) continue;  // nobody hears it
            now.emplace_back(a, b);
        }
    auto has = [](const std::vector<Pair>& list, const Pair& p) {
        return std::any_of(list.begin(), list.end(), [&](const Pair& q) { return Key(q) == Key(p); });
    };
    std::vector<Pair> ended = contacts;
    std::erase_if(ended, [&](const Pair& p) { return has(now, p); });
    std::vector<std::string> out;
    ToldEnded(out, ended);
    for (const Pair& p : now)
        if (!has(contacts, p)) Told(out, p, " enter ");
    contacts = now;
    return out;
}
}  // namespace

// A crowd of boxes and circles, triggers and solid ones, moving, switched off and on, changing kind, layer
// and handlers, among them colliders at rest: every pass sends
// the messages that the walk over all pairs would, in its order. Among them: two colliders on one
// object, two under one body, an ignored pair of layers, touching edges, a collider covering all the
// others, one whose place is not a number and colliders that no handler hears. Both broad phases: the
// grid (from 0 colliders) and the sort and sweep (below any count).
struct Physics2DCrowdTest : Physics2DTest, ::testing::WithParamInterface<size_t> {};
INSTANTIATE_TEST_SUITE_P(BroadPhases, Physics2DCrowdTest, ::testing::Values(size_t{0}, SIZE_MAX),
                         [](const auto& info) { return info.param == 0 ? "Grid" : "Sweep"; });

TEST_P(Physics2DCrowdTest, TriggerContactsOfACrowdMatchTheWalkOverAllPairs) {
    Physics2D::SetGridFrom(GetParam());
    std::mt19937 rng(4811);
    std::uniform_real_distribution<float> place(-6, 6), size(0.2f, 2.5f), coin(0, 1);
    std::vector<std::string>& log = gContacts;
    std::vector<Collider2D*> colliders;
    auto add = [&](const std::string& name, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->SetLayer(static_cast<int>(coin(rng) * 3));
        g->transform()->SetPosition({place(rng), place(rng)});
        if (coin(rng) < 0.8f) g->AddComponent<SharedContactLog>();  // the others hear nothing
        Collider2D* c = nullptr;
        if (coin(rng) < 0.5f) c = g->AddComponent<BoxCollider2D>(), static_cast<BoxCollider2D*>(c)->SetSize({size(rng), size(rng)});
        else c = g->AddComponent<CircleCollider2D>(), static_cast<CircleCollider2D*>(c)->SetRadius(size(rng) / 2);
        c->SetIsTrigger(coin(rng) < 0.4f);
        colliders.push_back(c);
        return c;
    };
    for (int i = 0; i < 60; ++i) add("C" + std::to_string(i));
    Physics2D::IgnoreLayerCollision(1, 2);
    colliders[0]->gameObject()->AddComponent<CircleCollider2D>()->SetIsTrigger(true);  // a second one on the object
    GameObject* owner = GameObject::Create("Owner");
    owner->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    add("U1", owner->transform())->SetIsTrigger(true);
    add("U2", owner->transform());
    auto* all = Box("All", {0, 0}, {100, 100});
    all->SetIsTrigger(true);
    colliders.push_back(all);
    auto* lost = Box("Lost", {std::nanf(""), 0}, {1, 1});
    lost->SetIsTrigger(true);
    colliders.push_back(lost);
    auto* edge = Box("EdgeA", {20, 0}, {2, 2});
    edge->SetIsTrigger(true);
    Box("EdgeB", {22, 0}, {2, 2});  // shares an edge with EdgeA: no contact
    for (const char* name : {"All", "Lost", "EdgeA", "EdgeB"}) GameObject::Find(name)->AddComponent<SharedContactLog>();

    std::vector<Pair> contacts;
    for (int pass = 0; pass < 40; ++pass) {
        for (Collider2D* c : colliders) {
            if (c == lost) continue;
            // Many move at some passes and a few at most: the pass finds again only what changed.
            if (coin(rng) < (pass % 4 == 0 ? 0.3f : 0.03f)) c->transform()->SetPosition({place(rng), place(rng)});
            if (coin(rng) < 0.02f) c->SetIsTrigger(!c->isTrigger());
            if (coin(rng) < 0.02f) c->gameObject()->SetLayer(static_cast<int>(coin(rng) * 3));
            if (coin(rng) < 0.01f && !c->GetComponent<SharedContactLog>()) c->gameObject()->AddComponent<SharedContactLog>();
            if (coin(rng) < 0.05f) {
                // Switching one off ends its contacts at once, in the order of the instance ids.
                std::vector<std::string> expected;
                if (c->enabled()) {
                    std::vector<Pair> mine = contacts;
                    std::erase_if(mine, [c](const Pair& p) { return p.first != c && p.second != c; });
                    std::erase_if(contacts, [c](const Pair& p) { return p.first == c || p.second == c; });
                    ToldEnded(expected, mine);
                }
                log.clear();
                c->SetEnabled(!c->enabled());
                ASSERT_EQ(log, expected) << "pass " << pass;
            }
        }
        if (pass == 20) Physics2D::IgnoreLayerCollision(1, 2, false);
        log.clear();
        const std::vector<std::string> expected = ExpectedPass(contacts);
        Physics2D::UpdateTriggers();
        ASSERT_EQ(log, expected) << "pass " << pass;
    }
    EXPECT_FALSE(contacts.empty());
}

// A collider switched off and on again before the next pass ends its contact at once and starts it anew
// at that pass; a handler added later hears the next messages; a destroyed collider ends its contacts.
TEST_F(Physics2DTest, ContactsEndedBetweenPassesStartAgainAndHandlersFollowTheComponents) {
    auto* ground = Box("Ground", {0, 0}, {2, 2});
    auto* sensor = Box("Sensor", {0, 0}, {1, 1});
    sensor->SetIsTrigger(true);
    auto* log = sensor->gameObject()->AddComponent<ContactLog>();
    Physics2D::UpdateTriggers();
    ASSERT_EQ(log->events, (std::vector<std::string>{"enter Ground"}));

    ground->SetEnabled(false);
    ground->SetEnabled(true);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Ground", "exit Ground"}));
    Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Ground", "exit Ground", "enter Ground"}));
    EXPECT_EQ(Physics2D::TriggerContactCount(), 1u);

    auto* later = ground->gameObject()->AddComponent<ContactLog>();
    ground->SetEnabled(false);
    EXPECT_EQ(later->events, (std::vector<std::string>{"exit Sensor"}));
    ground->SetEnabled(true);
    Physics2D::UpdateTriggers();
    EXPECT_EQ(later->events, (std::vector<std::string>{"exit Sensor", "enter Sensor"}));

    Object::DestroyImmediate(ground->gameObject());
    EXPECT_EQ(log->events.back(), "exit Ground");
    Physics2D::UpdateTriggers();
    EXPECT_EQ(Physics2D::TriggerContactCount(), 0u);
    EXPECT_EQ(log->events.size(), 6u);
}

TEST_F(Physics2DTest, TriggersNeedATriggerAndRespectIgnoredLayersAndRigidBodyOwners) {
    Box("Wall", {0, 0}, {1, 1}, 8);
    Box("Floor", {0, 0}, {1, 1}, 9);                    // two solid colliders: no trigger contact
    auto* sensor = Box("Sensor", {0, 0}, {1, 1}, 10);
    sensor->SetIsTrigger(true);
    Physics2D::IgnoreLayerCollision(10, 8);
    // The sensor's parent holds the rigid body: its behaviours hear the sensor's contacts too.
    GameObject* owner = GameObject::Create("Owner");
    owner->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    auto* ownerLog = owner->AddComponent<ContactLog>();
    sensor->transform()->SetParent(owner->transform());
    auto* sensorLog = sensor->gameObject()->AddComponent<ContactLog>();
    world.Step(1, 0.125);
    EXPECT_EQ(sensorLog->events, (std::vector<std::string>{"enter Floor"}));
    EXPECT_EQ(ownerLog->events, (std::vector<std::string>{"enter Floor"}));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 10));
}

// The content names pairs of layers that never meet: two guests pass through each other unheard while a
// guest still meets a coin; a bad entry is logged and the good ones stand.
TEST_F(Physics2DTest, ContentIgnoresItsPairsOfLayersAndSkipsBadEntries) {
    world.AddAsset("Settings/Layers", R"({"layers": {"8": "Guests", "10": "Drops"},
        "ignoreCollisions": [["Guests", "Guests"], ["Lava", "Guests"], 7, [40, 8]]})");
    LayerMask::Reload();
    testkit::LogCapture logs;
    auto* fox = Box("Fox", {0, 0}, {1, 1}, 8);
    fox->SetIsTrigger(true);
    auto* heard = fox->gameObject()->AddComponent<ContactLog>();
    Box("Otter", {0.2f, 0}, {1, 1}, 8);
    Box("Coin", {-0.2f, 0}, {1, 1}, 10);
    world.Step(1, 0.125);
    EXPECT_EQ(heard->events, (std::vector<std::string>{"enter Coin"}));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 10));
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(logs.ContainsSubstring("Entry 1 of ignoreCollisions in Settings/Layers is not a pair of known layers"));
}

// The attached body is remembered, and found again after each change that could move it.
TEST_F(Physics2DTest, TheAttachedBodyFollowsBodiesAddedDestroyedAndNewParents) {
    auto* sensor = Box("Sensor", {0, 0}, {1, 1});
    GameObject* cart = GameObject::Create("Cart");
    GameObject* boat = GameObject::Create("Boat");
    auto* boatBody = boat->AddComponent<Rigidbody2D>();
    sensor->transform()->SetParent(cart->transform());
    EXPECT_EQ(sensor->attachedRigidbody(), nullptr);
    auto* cartBody = cart->AddComponent<Rigidbody2D>();
    EXPECT_EQ(sensor->attachedRigidbody(), cartBody);
    cart->SetActive(false);  // inactive bodies count
    EXPECT_EQ(sensor->attachedRigidbody(), cartBody);
    Object::DestroyImmediate(cartBody);
    EXPECT_EQ(sensor->attachedRigidbody(), nullptr);
    sensor->transform()->SetParent(boat->transform());
    EXPECT_EQ(sensor->attachedRigidbody(), boatBody);
    auto* own = sensor->gameObject()->AddComponent<Rigidbody2D>();
    EXPECT_EQ(sensor->attachedRigidbody(), own);
}

TEST_F(Physics2DTest, OverlapsReportHitsInEnableOrderWithLayerAndTag) {
    auto* b = Box("B", {0, 0}, {2, 2}, 8, "Dock");
    auto* a = Box("A", {0.5f, 0}, {2, 2}, 9);
    GameObject* cg = GameObject::Create("C");
    cg->transform()->SetPosition({0, 1.2f});
    cg->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    Box("Far", {10, 10}, {1, 1});

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, 0.8f})), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.8f}), b);
    std::vector<Collider2D*> hits = Physics2D::OverlapBoxAll({0, 0}, {1, 1}, 0);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(hits[0]->layer(), 8);
    EXPECT_EQ(hits[0]->gameObject()->tag(), "Dock");
    a->SetEnabled(false);
    a->SetEnabled(true);  // re-enabled: now the newest
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0.5f}, 0.3f)), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0.5f}, 0.3f, 1 << 9)), (std::vector<std::string>{"A"}));
    a->gameObject()->SetLayer(8);  // a query after a change of layer sees it
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0.5f}, 0.3f, 1 << 9)), std::vector<std::string>{});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0.5f}, 0.3f, 1 << 8)), (std::vector<std::string>{"B", "A"}));
    a->gameObject()->SetLayer(9);
    // Boxes that only share an edge do not overlap; a point on the edge is inside.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({11, 10}, {1, 1}, 0)), std::vector<std::string>{});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({10.5f, 10})), (std::vector<std::string>{"Far"}));
    b->SetIsTrigger(true);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, 0.8f})), (std::vector<std::string>{"C", "A"}));
    b->gameObject()->SetActive(false);
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, 0.8f})), (std::vector<std::string>{"C", "A"}));
}

TEST_F(Physics2DTest, CastsHonourMaskDistanceAndOrder) {
    Box("Near", {3, 0}, {1, 1}, 9);
    Box("Other", {5, 0}, {1, 1}, 8);
    GameObject* g = GameObject::Create("Round");
    g->transform()->SetPosition({8, 0});
    g->AddComponent<CircleCollider2D>()->SetRadius(1);

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->Name(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_EQ(hit.point, Vector2(2.5f, 0));
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, 1 << 8).collider->gameObject()->Name(), "Other");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2, 1 << 9));  // too short
    auto all = Physics2D::RaycastAll({0, 0}, {2, 0}, 100);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_FLOAT_EQ(all[2].distance, 7);
    EXPECT_FLOAT_EQ(all[2].fraction, 0.07f);
    EXPECT_FLOAT_EQ(Physics2D::Raycast({3, 0}, {1, 0}).distance, 0);  // starts inside
    EXPECT_FALSE(Physics2D::Raycast({0, 2}, {1, 0}));

    // A cast with no direction is an overlap: what the small circle at the point touches.
    EXPECT_EQ(Physics2D::CircleCastAll({3.6f, 0}, 0.2f, {0, 0}, 100).size(), 1u);
    EXPECT_EQ(Physics2D::BoxCastAll({4, 0}, {1.2f, 0.5f}, 0, {0, 0}, 10).size(), 2u);
    RaycastHit2D swept = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 100, 1 << 0);
    EXPECT_FLOAT_EQ(swept.distance, 6.5f);  // the round collider's edge at 7, less the radius
    EXPECT_EQ(swept.point, Vector2(7, 0));
    EXPECT_FLOAT_EQ(Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 100).distance, 2);
}

TEST_F(Physics2DTest, RigidBodiesStepAtFixedSteps) {
    Physics2D::SetGravity({0, -10});
    GameObject* drop = GameObject::Create("Drop");
    auto* body = drop->AddComponent<Rigidbody2D>();
    body->SetGravityScale(2);
    body->SetVelocity({1, 0});
    body->SetAngularVelocity(90);
    body->SetFreezeRotation(true);
    world.Step(1, 0.25);  // two fixed steps of 0.125
    EXPECT_FLOAT_EQ(body->velocity().y, -5);
    EXPECT_NEAR(drop->transform()->position().x, 0.25f, 1e-5);
    EXPECT_NEAR(drop->transform()->position().y, -0.9375f, 1e-5);  // -2.5 then -5 units a second
    EXPECT_FLOAT_EQ(body->rotation(), 0);

    body->SetIsKinematic(true);
    body->SetVelocity({0, 1});
    body->SetFreezeRotation(false);
    world.Step(1, 0.125);
    EXPECT_FLOAT_EQ(body->velocity().y, 1);  // no gravity on a kinematic body
    EXPECT_NEAR(body->rotation(), 11.25f, 1e-3);
    body->MovePosition({5, 5});
    world.Step(1, 0.125);
    EXPECT_EQ(Vector2(drop->transform()->position()), Vector2(5, 5));
    body->SetBodyType(RigidbodyType2D::Static);
    world.Step(1, 0.125);
    EXPECT_EQ(Vector2(drop->transform()->position()), Vector2(5, 5));
}

TEST_F(Physics2DTest, CollidersAndBodiesReadFromSceneData) {
    world.AddAsset("Settings/Layers", R"({"layers": {"8": "Ground", "9": "Obstacle"}})");
    world.AddAsset("Scenes/Yard", R"({"objects": [
        {"name": "Dock", "layer": 8, "tag": "Dock", "transform": {"position": [2, 0, 0], "scale": [2, 1, 1]},
         "components": [{"type": "BoxCollider2D", "size": [1, 1], "offset": [0.5, 0]}]},
        {"name": "Coin", "components": [{"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true},
                                        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0,
                                         "freezeRotation": true, "velocity": [1, 2]}]}]})");
    SceneManager::LoadSceneNow("Yard");
    auto* dock = GameObject::Find("Dock")->GetComponent<BoxCollider2D>();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->bounds().center, Vector3(3, 0, 0));
    EXPECT_EQ(dock->bounds().size(), Vector3(2, 1, 0));
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}, LayerMask::GetMask({"Ground"})), dock);
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), 9);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::NameToLayer("Lava"), -1);
    auto* coin = GameObject::Find("Coin")->GetComponent<CircleCollider2D>();
    EXPECT_TRUE(coin->isTrigger());
    auto* body = coin->attachedRigidbody();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(body->velocity(), Vector2(1, 2));
}

TEST_F(Physics2DTest, ALoadedSceneEnablesAllItsCollidersBeforeAnyAwake) {
    world.AddAsset("Scenes/Pier", R"({"objects": [
        {"name": "Probe", "components": [{"type": "AwakeProbe"}],
         "children": [{"name": "Child", "components": [{"type": "BoxCollider2D"}]}]},
        {"name": "Later", "components": [{"type": "BoxCollider2D"}]},
        {"name": "Inactive", "active": false, "components": [{"type": "BoxCollider2D"}]},
        {"name": "Disabled", "components": [{"type": "BoxCollider2D", "enabled": false}]}]})");
    SceneManager::LoadSceneNow("Pier");
    auto* probe = GameObject::Find("Probe")->GetComponent<AwakeProbe>();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"Child", "Later"}));  // in scene order
    EXPECT_EQ(Names(Physics2D::Colliders()), (std::vector<std::string>{"Child", "Later"}));

    // Disabling and enabling again still moves a collider to the end.
    auto* child = GameObject::Find("Child")->GetComponent<BoxCollider2D>();
    child->SetEnabled(false);
    child->SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"Later", "Child"}));
}

// Passes over a world where nothing moves keep its contacts as they are; the first change after them
// (a handler added, a collider moved away or switched off, a new one) is heard at the next pass.
TEST_F(Physics2DTest, AStillWorldKeepsItsContactsAndHearsTheFirstChangeAfterIt) {
    auto* ground = Box("Ground", {0, 0}, {2, 2});
    auto* sensor = Box("Sensor", {0, 0}, {1, 1});
    auto* far = Box("Far", {10, 0}, {1, 1});
    sensor->SetIsTrigger(true);
    Physics2D::UpdateTriggers();  // nobody listens yet: no contact is kept
    for (int i = 0; i < 5; ++i) Physics2D::UpdateTriggers();
    EXPECT_EQ(Physics2D::TriggerContactCount(), 0u);
    auto* log = sensor->gameObject()->AddComponent<ContactLog>();
    Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Ground"}));
    for (int i = 0; i < 5; ++i) Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events.size(), 1u);
    EXPECT_EQ(Physics2D::TriggerContactCount(), 1u);
    far->transform()->SetPosition({0.5f, 0, 0});
    Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Ground", "enter Far"}));
    ground->transform()->SetPosition({20, 0, 0});
    Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events.back(), "exit Ground");
    far->SetEnabled(false);
    Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events.back(), "exit Far");
    auto* late = Box("Late", {0, 0}, {1, 1});
    Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events.back(), "enter Late");
    Object::DestroyImmediate(late->gameObject());
    Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events.back(), "exit Late");
    EXPECT_EQ(Physics2D::TriggerContactCount(), 0u);
}

// Passes over the same colliders keep their list and numbers: a collider disabled after its contacts moved
// ends the contacts of the last pass (and only those), and a contact stops being kept as soon as the last
// handler that hears it is destroyed.
TEST_F(Physics2DTest, AKeptColliderListEndsTheLastPassContactsAndFollowsHandlersThatGo) {
    auto* a = Box("A", {0, 0}, {2, 2});
    auto* b = Box("B", {10, 0}, {2, 2});
    auto* sensor = Box("Sensor", {0, 0}, {1, 1});
    sensor->SetIsTrigger(true);
    auto* log = sensor->gameObject()->AddComponent<ContactLog>();
    Physics2D::UpdateTriggers();
    sensor->transform()->SetPosition({10, 0, 0});
    Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
    b->SetEnabled(false);
    EXPECT_EQ(log->events.back(), "exit B");
    EXPECT_EQ(Physics2D::TriggerContactCount(), 0u);
    b->SetEnabled(true);
    Physics2D::UpdateTriggers();
    EXPECT_EQ(log->events.back(), "enter B");

    auto* other = b->gameObject()->AddComponent<ContactLog>();
    Physics2D::UpdateTriggers();
    Physics2D::UpdateTriggers();
    EXPECT_EQ(Physics2D::TriggerContactCount(), 1u);
    Object::DestroyImmediate(other);
    Physics2D::UpdateTriggers();
    EXPECT_EQ(Physics2D::TriggerContactCount(), 1u) << "the sensor still hears it";
    Object::DestroyImmediate(log);
    Physics2D::UpdateTriggers();
    EXPECT_EQ(Physics2D::TriggerContactCount(), 0u) << "nobody hears it any more";
    a->SetEnabled(false);  // a collider with no contacts leaves quietly
    EXPECT_EQ(Physics2D::TriggerContactCount(), 0u);
}
