/*
 * Checks the sprite and template pool against a small in-memory catalogue, with loads that
 * complete when the world is stepped. Tests therefore look at state twice, before a step for what
 * was started and after it for what was delivered. The sprite tests compare two separate counts:
 * the pool's count of requests and the loader's count of references, which stays at 1 however many
 * requests share the asset. The template tests follow one instance through release, waiting and
 * reuse, and the last of them covers instantiations that fail.
 */
#include "core/patterns/AddressablesPool.h"

#include <gtest/gtest.h>

#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::AddressableTools::AddressablesPool;

namespace {

// Gives each test a world with a sprite, an audio clip and a template, plus a catalogue that maps
// GUIDs to their paths. The entry for Sprites/Missing has no asset behind it, so its GUID is known
// but its load fails.
class AddressablesPoolTest : public ::testing::Test {
protected:
    testkit::World world;
    void SetUp() override {
        world.AddAsset("Sprites/Star", R"({"type": "Sprite", "rect": [0, 0, 16, 16]})");
        world.AddAsset("Audio/Click", R"({"type": "AudioClip", "length": 0.5})");
        world.AddAsset("Prefabs/Guest", R"({"type": "Template", "root": {"name": "Guest"}})");
        world.AddAsset("Addressables/Catalog", R"({"entries": [
            {"path": "Sprites/Star", "guid": "star-guid"},
            {"path": "Audio/Click", "guid": "click-guid"},
            {"path": "Sprites/Missing", "guid": "missing-guid"},
            {"path": "Prefabs/Guest", "guid": "guest-guid"}]})");
    }
};

// Counts the callbacks of sprite requests.
struct SpriteCalls {
    int calls = 0;
    AddressablesPool::Sprite* last = nullptr;
    // The returned function keeps a pointer to this object, so the object has to outlive the loads
    // it is passed to.
    std::function<void(AddressablesPool::Sprite*)> Callback() {
        return [this](AddressablesPool::Sprite* s) {
            ++calls;
            last = s;
        };
    }
};

}  // namespace

// Follows one reference from two requests made during a load, through a third served from the
// pool, to the release that unloads and a fresh load afterwards.
TEST_F(AddressablesPoolTest, RequestsBeforeTheLoadCompletesShareOneLoadAndTheLastReleaseUnloads) {
    AssetReferenceSprite star("star-guid");
    SpriteCalls first, second;
    AddressablesPool::RequestSpriteAsset(star, first.Callback());
    AddressablesPool::RequestSpriteAsset(star, second.Callback());
    // The second request finds the reference's operation handle valid and joins that load, hence
    // one pending load for two requests.
    EXPECT_EQ(Addressables::PendingCount(), 1);
    EXPECT_EQ(first.calls + second.calls, 0);
    world.Step();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    ASSERT_NE(first.last, nullptr);
    EXPECT_EQ(first.last, second.last);
    // The loader counts the one load that the pool holds, while the pool counts the two requests.
    EXPECT_EQ(Addressables::ReferenceCount("star-guid"), 1);
    EXPECT_EQ(AddressablesPool::SpriteRequestCount("star-guid"), 2);

    // Pooled now: a third request is served at once, without a load.
    SpriteCalls third;
    AddressablesPool::RequestSpriteAsset(star, third.Callback());
    EXPECT_EQ(third.calls, 1);
    EXPECT_EQ(third.last, first.last);
    EXPECT_EQ(Addressables::PendingCount(), 0);

    // Three requests are outstanding, so these two releases lower the count to 1 and leave the
    // load alone.
    AddressablesPool::ReleaseSpriteAsset(star);
    AddressablesPool::ReleaseSpriteAsset(star);
    EXPECT_EQ(Addressables::ReferenceCount("star-guid"), 1);
    AddressablesPool::ReleaseSpriteAsset(star);
    EXPECT_EQ(Addressables::ReferenceCount("star-guid"), 0);
    EXPECT_FALSE(star.IsValid());

    testkit::LogCapture logs;
    // The count entry went with the last release, so one more release finds nothing, logs the
    // error and changes nothing.
    AddressablesPool::ReleaseSpriteAsset(star);
    EXPECT_EQ(logs.Lines(LogLevel::Error), std::vector<std::string>{"No references loaded"});

    // Requested again after the last release: a fresh load.
    SpriteCalls again;
    AddressablesPool::RequestSpriteAsset(star, again.Callback());
    world.Step();
    EXPECT_EQ(again.calls, 1);
    EXPECT_EQ(Addressables::ReferenceCount("star-guid"), 1);
}

// Runs three rounds on two references to one GUID: a request served from the pool, two loads side
// by side, and releases that overtake the loads. The callback counters are not reset between
// rounds, so they add up.
TEST_F(AddressablesPoolTest, SeparateReferencesToOneAssetNeitherLeakNorKeepALoadNobodyWants) {
    // Two users with their own reference fields for the same sprite; the one that did not load it
    // releases last.
    AssetReferenceSprite loader("star-guid"), other("star-guid");
    SpriteCalls a, b;
    AddressablesPool::RequestSpriteAsset(loader, a.Callback());
    world.Step();
    AddressablesPool::RequestSpriteAsset(other, b.Callback());
    EXPECT_EQ(b.calls, 1);
    AddressablesPool::ReleaseSpriteAsset(loader);
    // This reference was served from the pool and never loaded anything; the load made through the
    // other one is released by the handle stored in the pool.
    AddressablesPool::ReleaseSpriteAsset(other);
    EXPECT_EQ(Addressables::ReferenceCount("star-guid"), 0);

    // Both request before either load completes: two loads, one asset held once.
    AddressablesPool::RequestSpriteAsset(loader, a.Callback());
    // Nothing is pooled yet and this reference has no load of its own, so it starts a second one.
    // Whichever completes later finds the asset pooled under a different handle and releases its
    // own, but still delivers the sprite.
    AddressablesPool::RequestSpriteAsset(other, b.Callback());
    world.Step();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(a.last, b.last);
    EXPECT_EQ(Addressables::ReferenceCount("star-guid"), 1);
    // The releases come in the opposite order to the first round, to show that either reference
    // can be the last.
    AddressablesPool::ReleaseSpriteAsset(other);
    AddressablesPool::ReleaseSpriteAsset(loader);
    EXPECT_EQ(Addressables::ReferenceCount("star-guid"), 0);

    // Both released while the loads run: the load that completes afterwards is released, not pooled.
    AddressablesPool::RequestSpriteAsset(loader, a.Callback());
    AddressablesPool::RequestSpriteAsset(other, b.Callback());
    AddressablesPool::ReleaseSpriteAsset(loader);
    // The count drops from 2 to 1 and then its entry is erased, so the completions find nobody
    // waiting, and both counters stay at 2 below.
    AddressablesPool::ReleaseSpriteAsset(other);
    world.Step(2);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(Addressables::ReferenceCount("star-guid"), 0);
    EXPECT_EQ(AddressablesPool::SpriteRequestCount("star-guid"), 0);
    SpriteCalls later;
    AddressablesPool::RequestSpriteAsset(loader, later.Callback());
    EXPECT_EQ(later.calls, 0);  // not pooled: a new load
    world.Step();
    EXPECT_EQ(later.calls, 1);
}

// A load that fails leaves its callback uncalled, while a load that succeeds with another kind of
// asset calls back with null.
TEST_F(AddressablesPoolTest, FailedLoadsCallNothingAndOtherAssetsDeliverNull) {
    AssetReferenceSprite missing("missing-guid"), click("click-guid");
    SpriteCalls failed, notASprite;
    AddressablesPool::RequestSpriteAsset(missing, failed.Callback());
    AddressablesPool::RequestSpriteAsset(click, notASprite.Callback());
    world.Step();
    EXPECT_EQ(failed.calls, 0);
    EXPECT_EQ(AddressablesPool::SpriteRequestCount("missing-guid"), 1);
    AddressablesPool::RequestSpriteAsset(missing, failed.Callback());  // the failed load is shared, calls nothing
    EXPECT_EQ(failed.calls, 0);
    EXPECT_EQ(notASprite.calls, 1);
    EXPECT_EQ(notASprite.last, nullptr);
    // The audio clip is pooled like a sprite, so this call is answered at once, without a step,
    // and its cast gives null again.
    AddressablesPool::RequestSpriteAsset(click, notASprite.Callback());
    EXPECT_EQ(notASprite.calls, 2);
    EXPECT_EQ(notASprite.last, nullptr);
}

// Takes one instance through two parents. The second parent stands at x = 10, so that a kept world
// position can be told from a kept local one.
TEST_F(AddressablesPoolTest, ReleasedInstancesAreRecycled) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({10, 0, 0});
    AssetReferenceGameObject guest("guest-guid");
    GameObject* first = nullptr;
    int calls = 0;
    AddressablesPool::RequestTemplate(guest, parent->transform(), false, [&](GameObject* g) {
        ++calls;
        first = g;
    });
    EXPECT_EQ(AddressablesPool::TemplateLoadingCount(), 1);
    world.Step();
    EXPECT_EQ(AddressablesPool::TemplateLoadingCount(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first->transform()->parent(), parent->transform());

    first->transform()->SetLocalPosition({1, 2, 0});
    AddressablesPool::ReleaseInstance(first);
    // The first release removed the instance's record, so this one is ignored; otherwise the same
    // object would wait twice and could be handed to two users.
    AddressablesPool::ReleaseInstance(first);
    EXPECT_EQ(AddressablesPool::PooledInstanceCount("guest-guid"), 1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 0));  // local kept at the root

    GameObject* second = nullptr;
    // With the flag set, the world position (1, 2, 0) survives the move under a parent at (10, 0,
    // 0); a kept local position would have given (11, 2, 0).
    AddressablesPool::RequestTemplate(guest, other->transform(), true, [&](GameObject* g) { second = g; });
    EXPECT_EQ(second, first);  // at once, without an instantiation
    EXPECT_EQ(Addressables::PendingCount(), 0);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->transform()->parent(), other->transform());
    EXPECT_EQ(second->transform()->position(), Vector3(1, 2, 0));  // world position kept
    EXPECT_EQ(AddressablesPool::PooledInstanceCount("guest-guid"), 0);

    // Objects the pool did not hand out are ignored.
    AddressablesPool::ReleaseInstance(parent);
    AddressablesPool::ReleaseInstance(nullptr);
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_EQ(AddressablesPool::PooledInstanceCount("guest-guid"), 0);
}

// A waiting instance that is destroyed leaves a dead reference in the queue, which the next
// request has to pass over.
TEST_F(AddressablesPoolTest, DestroyedWaitingInstancesAreSkipped) {
    AssetReferenceGameObject guest("guest-guid");
    GameObject* made = nullptr;
    AddressablesPool::RequestTemplate(guest, nullptr, false, [&](GameObject* g) { made = g; });
    world.Step();
    ASSERT_NE(made, nullptr);
    AddressablesPool::ReleaseInstance(made);
    Object::DestroyImmediate(made);
    GameObject* next = nullptr;
    // The request drops the dead entry, finds the queue empty and starts an instantiation, so
    // nothing is delivered before the next step.
    AddressablesPool::RequestTemplate(guest, nullptr, false, [&](GameObject* g) { next = g; });
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(AddressablesPool::TemplateLoadingCount(), 1);
    world.Step();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsAlive());
}

// Covers two ways to fail, a parent destroyed before the instance is made and a GUID absent from
// the catalogue. Both have to bring the loading count back down, from 2 to 0, without a callback.
TEST_F(AddressablesPoolTest, AFailedInstantiationLowersTheLoadingCountAndLogs) {
    testkit::LogCapture logs;
    AssetReferenceGameObject guest("guest-guid"), unknown("no-such-guid");
    GameObject* parent = GameObject::Create("Parent");
    int calls = 0;
    AddressablesPool::RequestTemplate(guest, parent->transform(), false, [&](GameObject*) { ++calls; });
    AddressablesPool::RequestTemplate(unknown, nullptr, false, [&](GameObject*) { ++calls; });
    EXPECT_EQ(AddressablesPool::TemplateLoadingCount(), 2);
    // Destroyed after the request but before the step that completes it, so the first
    // instantiation loses its parent while under way.
    Object::DestroyImmediate(parent);
    world.Step();
    EXPECT_EQ(AddressablesPool::TemplateLoadingCount(), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logs.Lines(LogLevel::Error),
              (std::vector<std::string>{"[AddressablesPool] The template [guest-guid] could not be instantiated: The parent of the "
                                        "instance of \"guest-guid\" was destroyed before the instance was made.",
                                        "[AddressablesPool] The template [no-such-guid] could not be instantiated: The key "
                                        "\"no-such-guid\" has no location."}));
}
