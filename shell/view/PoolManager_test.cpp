/*
 * Exercises the pool in a simulated world: copying, reuse order, repeated returns, idle objects
 * that were destroyed, timed objects and a missing pool. The fixture prepares an inactive
 * template, a parent and the pool, and the tests then follow objects out and back by comparing
 * pointers, parents and idle counts. The test without a pool stands outside the fixture, because
 * the fixture itself asks for the instance.
 */
#include "shell/view/PoolManager.h"

#include <gtest/gtest.h>

#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {

struct PoolManagerTest : ::testing::Test {
    // Declared first because members are initialised in order and destroyed in reverse: the
    // objects and the pool below are created in this world, and it goes last.
    testkit::World world;
    GameObject* guest = GameObject::Create("Guest");
    GameObject* parent = GameObject::Create("Lobby");
    PoolManager* pool = PoolManager::Instance();

    PoolManagerTest() {
        // A scale other than 1 lets a test tell that the template's own placement reached the
        // copy.
        guest->transform()->SetLocalScale({2, 2, 2});
        guest->SetActive(false);  // a template kept in the scene
    }
};

}  // namespace

TEST_F(PoolManagerTest, TheFirstRequestCopiesTheTemplateUnderTheParent) {
    GameObject* g = pool->GetRecycledObject("Guest", guest, parent->transform());
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g, guest);
    EXPECT_EQ(g->Name(), "Guest");
    ASSERT_NE(g->GetComponent<RecycledObject>(), nullptr);
    EXPECT_EQ(g->GetComponent<RecycledObject>()->Type, "Guest");
    EXPECT_EQ(g->transform()->parent(), parent->transform());
    EXPECT_EQ(g->transform()->localScale(), Vector3(2, 2, 2));  // the template's placement
    // The pool outlives scene loads.
    EXPECT_EQ(pool->gameObject()->SceneHandle(), world.engine().DontDestroyOnLoadHandle());

    // A suffixed key is a key of its own; the copy is named after it.
    GameObject* pay = pool->GetRecycledObject("Guestpay", guest, nullptr);
    EXPECT_EQ(pay->Name(), "Guestpay");
    EXPECT_EQ(pay->transform()->parent(), nullptr);
}

TEST_F(PoolManagerTest, ReturnedObjectsComeBackFirstInFirstOutAndActive) {
    GameObject* a = pool->GetRecycledObject("Guest", guest, parent->transform());
    GameObject* b = pool->GetRecycledObject("Guest", guest, parent->transform());
    int actions = 0;
    // The two ways back are compared here: `a` goes through the pool directly, `b` through its own
    // mark. This order also makes `a` the older entry.
    pool->RecycleObject(a->GetComponent<RecycledObject>(), [&] { ++actions; });
    b->GetComponent<RecycledObject>()->Recycle();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), parent->transform());  // RecycleObject keeps the parent
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform()->parent(), nullptr);  // Recycle detaches
    EXPECT_EQ(pool->IdleCount("Guest"), 2);

    GameObject* other = GameObject::Create("Other");
    // Moved while idle and without a parent, so the position check after its reuse has a value
    // that differs from the origin.
    b->transform()->SetPosition({5, 6, 0});
    EXPECT_EQ(pool->GetRecycledObject("Guest", guest, other->transform()), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), other->transform());
    EXPECT_EQ(pool->GetRecycledObject("Guest", guest, other->transform()), b);
    EXPECT_EQ(b->transform()->position(), Vector3(5, 6, 0));  // reattached keeping its world position
    EXPECT_EQ(pool->IdleCount("Guest"), 0);
    // Both idle objects are out again, so the queue is empty and a third copy has to be made.
    GameObject* c = pool->GetRecycledObject("Guest", guest, nullptr);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(PoolManagerTest, AnObjectRecycledTwiceIsHandedOutOnce) {
    GameObject* a = pool->GetRecycledObject("Guest", guest, nullptr);
    auto* mark = a->GetComponent<RecycledObject>();
    testkit::LogCapture log;
    int actions = 0;
    // Three returns of one object: the first queues it and runs the action, the second only logs
    // the warning, and the third, through the mark, meets the same refusal.
    pool->RecycleObject(mark, [&] { ++actions; });
    pool->RecycleObject(mark, [&] { ++actions; });
    mark->Recycle();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(pool->IdleCount("Guest"), 1);
    EXPECT_TRUE(log.Contains("[PoolManager] The object \"Guest\" is already in the pool; it is not queued again."));

    EXPECT_EQ(pool->GetRecycledObject("Guest", guest, nullptr), a);
    // With a second queue entry, this request would give `a` to two owners at once.
    EXPECT_NE(pool->GetRecycledObject("Guest", guest, nullptr), a);
}

TEST_F(PoolManagerTest, IdleObjectsDestroyedWithTheirSceneAreSkipped) {
    GameObject* a = pool->GetRecycledObject("Guest", guest, nullptr);
    GameObject* b = pool->GetRecycledObject("Guest", guest, nullptr);
    pool->RecycleObject(a->GetComponent<RecycledObject>());
    pool->RecycleObject(b->GetComponent<RecycledObject>());
    // Destroys the front entry while it is queued. The count drops to 1 though the queue still
    // holds two entries, and the next request has to pass over the dead one to reach `b`.
    Object::DestroyImmediate(a);
    EXPECT_EQ(pool->IdleCount("Guest"), 1);
    EXPECT_EQ(pool->GetRecycledObject("Guest", guest, nullptr), b);
}

// The mark is added by hand, since an object obtained from the pool would need the pool to exist.
TEST(PoolManagerLifetimeTest, RecycleWithoutAPoolLeavesTheObjectAlone) {
    testkit::World world;
    GameObject* holder = GameObject::Create("Holder");
    GameObject* g = GameObject::Create("Drop", holder->transform());
    auto* mark = g->AddComponent<RecycledObject>();
    mark->Type = "Drop";
    ASSERT_FALSE(PoolManager::IsInstanceAvailable());
    mark->Recycle();
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(g->transform()->parent(), holder->transform());
    EXPECT_FALSE(PoolManager::IsInstanceAvailable());  // and no pool was made
}

TEST_F(PoolManagerTest, TemporaryObjectsReturnAfterTheirTime) {
    GameObject* seen = nullptr;
    bool activeInCallback = false;
    // The callback moves the object under a parent, which later shows that the timed return leaves
    // the parent as it is.
    pool->SpawnTemporalObject({3, 4}, "Puff", guest, 0.6f, [&](GameObject* g) {
        seen = g;
        activeInCallback = g->activeSelf();
        g->transform()->SetParent(parent->transform(), true);
    });
    ASSERT_NE(seen, nullptr);  // handed over before the wait begins
    EXPECT_TRUE(activeInCallback);
    EXPECT_EQ(seen->transform()->position(), Vector3(3, 4, 0));
    EXPECT_EQ(seen->Name(), "Puff");
    // 0.5 s is short of the 0.6 s duration; the next 0.2 s bring it to 0.7 s and past the end.
    world.StepSeconds(0.5);
    EXPECT_TRUE(seen->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(seen->activeSelf());
    EXPECT_EQ(pool->IdleCount("Puff"), 1);
    EXPECT_EQ(seen->transform()->parent(), parent->transform());  // deactivated, not detached

    // A timed object that came back early and went out again is not taken from its new owner.
    GameObject* timed = nullptr;
    pool->SpawnTemporalObject({0, 0}, "Puff", guest, 1.0f, [&](GameObject* g) { timed = g; });
    EXPECT_EQ(timed, seen);
    // This spawn was the object's second hand-out; the early return and the new request make it
    // the third, so the routine still waiting with 2 must leave it alone.
    timed->GetComponent<RecycledObject>()->Recycle();
    GameObject* again = pool->GetRecycledObject("Puff", guest, nullptr);
    EXPECT_EQ(again, timed);
    // Runs past the 1 s wait, so the routine has resumed and made its decision before the checks.
    world.StepSeconds(1.2);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(pool->IdleCount("Puff"), 0);
}
