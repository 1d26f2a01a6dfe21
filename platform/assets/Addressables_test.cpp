/*
 * Runs the asset loader against a small made-up world and checks what callers can observe. The
 * fixture registers clips, an atlas, a sprite, a template and a catalog; a test then makes
 * requests, steps the world so the pending ones complete, and reads results, statuses and
 * reference counts. Blocking waits are the exception, since they finish without a step. The counts
 * come from the loader's static state, so a test has to account for its own requests. Later tests
 * cover coroutines, engine reset, the lifetime of abandoned requests and malformed catalog
 * entries.
 */
#include "platform/assets/Addressables.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/render2d/SpriteAtlas.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {

// GoogleTest builds a new fixture for each test, so SetUp registers this content again before each
// body runs.
class AddressablesTest : public ::testing::Test {
protected:
    testkit::World world;
    void SetUp() override {
        world.AddAsset("Audio/Clips/MENU_OPEN", R"({"type": "AudioClip", "length": 0.5})");
        world.AddAsset("Audio/Clips/MENU_CLOSE", R"({"type": "AudioClip", "length": 0.25})");
        // Only "gem" gives a pivot, so the atlas test can tell a pivot that was read from the
        // default one.
        world.AddAsset("Atlas/Icons", R"({"type": "SpriteAtlas", "sprites": [
            {"name": "coin", "rect": [0, 0, 32, 32]}, {"name": "gem", "rect": [32, 0, 32, 32], "pivot": [0, 0]}]})");
        world.AddAsset("Sprites/Star", R"({"type": "Sprite", "rect": [0, 0, 50, 100], "pixelsPerUnit": 50})");
        world.AddAsset("Prefabs/Guest", R"({"type": "Template", "root": {"name": "Guest", "children": [{"name": "Body"}]}})");
        // MENU_OPEN can be reached by key, path and GUID, which the shared-count checks rely on.
        // The other entries have no key, so their path serves as the key.
        world.AddAsset("Addressables/Catalog", R"({"entries": [
            {"key": "Click", "path": "Audio/Clips/MENU_OPEN", "guid": "a1b2", "labels": ["ui-sounds"]},
            {"path": "Audio/Clips/MENU_CLOSE", "labels": ["ui-sounds"]},
            {"path": "Atlas/Icons", "guid": "atlas-guid"},
            {"path": "Prefabs/Guest", "guid": "guest-guid"}]})");
    }
};

TEST_F(AddressablesTest, ALoadCompletesOnALaterFrameAndIsCountedUntilReleased) {
    auto handle = Addressables::LoadAssetAsync<AudioClip>("Click");
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(handle.Result(), nullptr);
    // A pending request is not counted; the count rises only when the load succeeds.
    EXPECT_EQ(Addressables::ReferenceCount("Click"), 0);
    int completions = 0;
    handle.OnCompleted([&](AsyncOperationHandle<AudioClip> h) {
        ++completions;
        EXPECT_EQ(h.Result()->Name(), "MENU_OPEN");
    });
    world.Step();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FLOAT_EQ(handle.Result()->length(), 0.5f);
    EXPECT_EQ(completions, 1);

    // The same asset by path and by GUID shares the count.
    auto byPath = Addressables::LoadAssetAsync<AudioClip>("Audio/Clips/MENU_OPEN");
    auto byGuid = Addressables::LoadAssetAsync<AudioClip>("a1b2");
    world.Step();
    EXPECT_EQ(byPath.Result(), handle.Result());
    EXPECT_EQ(byGuid.Result(), handle.Result());
    // Three requests through three different names give one asset with a count of 3, not three
    // assets with a count of 1.
    EXPECT_EQ(Addressables::ReferenceCount("Click"), 3);
    EXPECT_TRUE(Addressables::Release(handle));
    EXPECT_TRUE(Addressables::Release(byPath));
    EXPECT_EQ(Addressables::ReferenceCount("Click"), 1);
    EXPECT_FALSE(handle.IsValid());
    // The clip is still loaded for byGuid, yet this handle reads null: a handle answers for its
    // own request, not for the asset.
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_TRUE(Addressables::Release(byGuid));
    EXPECT_FALSE(Addressables::IsLoaded("Click"));

    testkit::LogCapture logs;
    // A second release of the same request must be refused, or it could take away a count that
    // belongs to another holder.
    EXPECT_FALSE(Addressables::Release(byGuid));
    EXPECT_TRUE(logs.Contains("[Addressables] Release was called on a handle that is not valid."));
    EXPECT_EQ(Addressables::ReferenceCount("Click"), 0);
}

TEST_F(AddressablesTest, KeysAreValidatedByTheirLocations) {
    EXPECT_TRUE(Addressables::KeyExists("Click"));
    EXPECT_TRUE(Addressables::KeyExists("Prefabs/Guest"));  // every resource path is a key
    EXPECT_FALSE(Addressables::KeyExists("Nope"));
    EXPECT_FALSE(Addressables::KeyExists(""));

    auto known = Addressables::LoadResourceLocationsAsync("Click");
    auto unknown = Addressables::LoadResourceLocationsAsync("Nope");
    auto empty = Addressables::LoadResourceLocationsAsync("");
    world.Step();
    ASSERT_EQ(known.Result().size(), 1u);
    EXPECT_EQ(known.Result()[0].path, "Audio/Clips/MENU_OPEN");
    // Asking for locations is a query, so an unknown key succeeds with an empty list, while
    // loading the same key below fails. Only the empty key makes the query itself fail.
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(unknown.Result().empty());
    EXPECT_EQ(empty.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(empty.OperationException(), "The key is empty.");

    auto missing = Addressables::LoadAssetAsync<AudioClip>("Nope");
    // The key has a location, but the asset there is an atlas, so the type check made from
    // AudioClip rejects it. The failed request must leave no count behind.
    auto wrongType = Addressables::LoadAssetAsync<AudioClip>("Atlas/Icons");
    world.Step();
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(missing.OperationException(), "The key \"Nope\" has no location.");
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_EQ(wrongType.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(Addressables::ReferenceCount("Atlas/Icons"), 0);
}

TEST_F(AddressablesTest, SpritesComeOutOfAtlases) {
    auto coin = Addressables::LoadAssetAsync<Sprite>("Atlas/Icons[coin]");
    auto gem = Addressables::LoadAssetAsync<Sprite>("atlas-guid[gem]");
    // The atlas has no "star". The separate asset Sprites/Star must not be picked up instead, and
    // this failure must not add to the atlas's count.
    auto none = Addressables::LoadAssetAsync<Sprite>("Atlas/Icons[star]");
    auto atlas = Addressables::LoadAssetAsync<SpriteAtlas>("Atlas/Icons");
    auto star = Addressables::LoadAssetAsync<Sprite>("Sprites/Star");
    world.Step();
    ASSERT_NE(coin.Result(), nullptr);
    EXPECT_EQ(coin.Result()->Name(), "coin");
    EXPECT_EQ(gem.Result()->rect(), Rect(32, 0, 32, 32));
    EXPECT_EQ(gem.Result()->pivot(), Vector2(0, 0));
    // Both requests must yield the same atlas object, so a sprite's back pointer can be compared
    // with a loaded atlas.
    EXPECT_EQ(gem.Result()->atlas(), atlas.Result());
    // The loader hands out the very sprites the renderers' lookups find.
    EXPECT_EQ(gem.Result(), Sprite::Find("Atlas/Icons[gem]"));
    ASSERT_NE(star.Result(), nullptr);
    EXPECT_EQ(star.Result()->atlas(), nullptr);
    // Size is the rectangle divided by pixels per unit: 50 / 50 = 1 wide and 100 / 50 = 2 high,
    // with no depth.
    EXPECT_EQ(star.Result()->bounds().size(), Vector3(1, 2, 0));
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(atlas.Result()->GetSprite("star"), nullptr);
    EXPECT_EQ(Addressables::ReferenceCount("Atlas/Icons"), 3);  // the two sprites hold their atlas
}

TEST_F(AddressablesTest, LabelsLoadEveryAssetOfTheType) {
    auto all = Addressables::LoadAssetsAsync<AudioClip>("ui-sounds");
    auto none = Addressables::LoadAssetsAsync<AudioClip>("no-such-label");
    // Blocking: done at once.
    auto clips = all.WaitForCompletion();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->Name(), "MENU_OPEN");
    EXPECT_EQ(clips[1]->Name(), "MENU_CLOSE");
    EXPECT_EQ(Addressables::ReferenceCount("Audio/Clips/MENU_CLOSE"), 1);
    world.Step();
    // Unlike a location query, a list load with no location counts as a failure.
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(none.OperationException(), "The label or key \"no-such-label\" has no location.");
    // One release of the list handle gives up the hold on the clips it loaded, so callers do not
    // release them one by one.
    Addressables::Release(all);
    EXPECT_EQ(Addressables::ReferenceCount("Audio/Clips/MENU_CLOSE"), 0);
}

TEST_F(AddressablesTest, AssetReferencesKeepTheirOwnHandle) {
    testkit::LogCapture logs;
    AssetReferenceT<AudioClip> ref("a1b2");
    // Validity of the key needs only the catalog, which is why it holds before anything is loaded.
    EXPECT_TRUE(ref.RuntimeKeyIsValid());
    EXPECT_FALSE(ref.IsValid());
    auto h = ref.LoadAssetAsync();
    EXPECT_TRUE(ref.IsValid());
    EXPECT_FALSE(ref.IsDone());
    auto again = ref.LoadAssetAsync();
    // Handles compare by the request they share, so this shows that no second request was made;
    // the count of 1 below confirms it.
    EXPECT_TRUE(again == h);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    world.Step();
    EXPECT_TRUE(ref.IsDone());
    EXPECT_EQ(ref.Asset()->Name(), "MENU_OPEN");
    EXPECT_EQ(Addressables::ReferenceCount("Click"), 1);
    ref.ReleaseAsset();
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(Addressables::ReferenceCount("Click"), 0);
    EXPECT_FALSE(AssetReference("").RuntimeKeyIsValid());
}

TEST_F(AddressablesTest, InstancesArriveLaterAndAreReleasedByTheLoader) {
    GameObject* parent = GameObject::Create("Parent");
    AssetReferenceGameObject ref("guest-guid");
    auto handle = ref.InstantiateAsync(parent->transform());
    EXPECT_EQ(Addressables::PendingCount(), 1);
    world.Step();
    GameObject* guest = handle.Result();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->transform()->parent(), parent->transform());
    EXPECT_EQ(guest->transform()->childCount(), 1);
    // The instance keeps its template counted for as long as it lives.
    EXPECT_EQ(Addressables::ReferenceCount("guest-guid"), 1);
    EXPECT_EQ(Addressables::PendingCount(), 0);

    GameObject* stranger = GameObject::Create("Stranger");
    EXPECT_FALSE(Addressables::ReleaseInstance(stranger));
    EXPECT_TRUE(ref.ReleaseInstance(guest));
    // The first release already removed the instance from the loader's care, so repeating it
    // reports false and does not lower the count again.
    EXPECT_FALSE(Addressables::ReleaseInstance(guest));
    EXPECT_EQ(Addressables::ReferenceCount("guest-guid"), 0);
    // Releasing the instance also ends the request that made it, even though the handle itself was
    // never passed to Release.
    EXPECT_FALSE(handle.IsValid());
    world.Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);

    // A parent destroyed before the instance arrives: nothing is made.
    GameObject* gone = GameObject::Create("Gone");
    auto orphan = Addressables::InstantiateAsync("Prefabs/Guest", gone->transform());
    // The parent has to be gone before the step that would complete the request, hence the
    // immediate destruction.
    Object::DestroyImmediate(gone);
    world.Step();
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
    // Guards against the clone being created anyway without its parent.
    EXPECT_EQ(GameObject::Find("Guest(Clone)"), nullptr);
}

TEST_F(AddressablesTest, ReleasingBeforeCompletionCancels) {
    int completions = 0;
    auto handle = Addressables::LoadAssetAsync<AudioClip>("Click");
    handle.OnCompleted([&](auto) { ++completions; });
    Addressables::Release(handle);
    // Two steps are one more than a load needs here, so a callback that arrived late would still
    // be noticed.
    world.Step(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Addressables::ReferenceCount("Click"), 0);
    EXPECT_EQ(Addressables::PendingCount(), 0);
}

TEST_F(AddressablesTest, LoadFramesDelayCompletion) {
    // With 3 load frames the first two steps leave the request pending and the third completes it.
    Addressables::SetLoadFrames(3);
    auto handle = Addressables::LoadAssetAsync<AudioClip>("Click");
    world.Step(2);
    EXPECT_FALSE(handle.IsDone());
    world.Step();
    EXPECT_TRUE(handle.IsDone());
}

// Waits for a clip inside a coroutine and records the frame on which it resumed. The handle lives
// in the coroutine's own frame, so it survives the wait, and the result is read only after the
// wait because it is null until then.
class Loader : public Behaviour {
public:
    AudioClip* clip = nullptr;
    int64_t frame = 0;
    Routine Load() {
        auto handle = Addressables::LoadAssetAsync<AudioClip>("Click");
        co_await handle.Operation();
        clip = handle.Result();
        frame = Time::frameCount();
    }
};

TEST_F(AddressablesTest, RoutinesWaitForTheirRequests) {
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    loader->StartCoroutine(loader->Load());
    EXPECT_EQ(loader->clip, nullptr);
    world.Step();
    ASSERT_NE(loader->clip, nullptr);
    // Frame 1 means the routine resumed in the very step that completed the load, not one frame
    // later.
    EXPECT_EQ(loader->frame, 1);
}

TEST_F(AddressablesTest, EveryWorldStartsWithNothingLoaded) {
    auto handle = Addressables::LoadAssetAsync<AudioClip>("Click");
    world.Step();
    // The handle is still held and was never released, so the zero counts below come from the
    // reset alone.
    Engine::Reset();
    EXPECT_EQ(Addressables::ReferenceCount("Click"), 0);
    EXPECT_EQ(Addressables::PendingCount(), 0);
}

}  // namespace

TEST_F(AddressablesTest, AHandleWaitingWithAListenerIsFreedOnceNobodyHoldsIt) {
    // Weak pointers watch the requests without keeping them alive; expired() then tells whether
    // the last owner has let go.
    std::weak_ptr<detail::AddressableOperation> done, selfHeld, cancelled;
    {
        auto handle = Addressables::LoadAssetAsync<AudioClip>("Click");
        handle.OnCompleted([](auto) {});
        done = handle.Op();
        // Listeners that hold their own handle: one completes, one is released before it does.
        auto self = Addressables::LoadAssetAsync<AudioClip>("Click");
        // The listener is stored in the request and captures a handle to that same request, which
        // forms an ownership cycle. Completion has to drop the listener, or the request would
        // never be freed.
        self.OnCompleted([self](auto) {});
        selfHeld = self.Op();
        auto other = Addressables::LoadAssetAsync<AudioClip>("Click");
        other.OnCompleted([other](auto) {});
        cancelled = other.Op();
        Addressables::Release(other);
    }
    // Checked before any step: releasing must break the cycle at once, since a cancelled request
    // will not complete later.
    EXPECT_TRUE(cancelled.expired());
    world.Step();
    EXPECT_TRUE(done.expired());
    EXPECT_TRUE(selfHeld.expired());
}

// Uses a plain TEST with its own world because it needs a different catalog from the fixture's.
TEST(AddressablesCatalog, EntriesOfTheWrongShapeAreSkippedAndTheRestLoads) {
    testkit::World world;
    world.AddAsset("Audio/Clips/MENU_OPEN", R"({"type": "AudioClip", "length": 0.5})");
    // The first five elements are unusable: a numeric path, a list as key, an entry without key or
    // path, a bare number and a bare string. "Click" and "Tap" stay usable despite their faulty
    // labels.
    world.AddAsset("Addressables/Catalog", R"({"entries": [{"path": 5}, {"key": [], "path": "x"}, {"guid": null},
        5, "Audio/Clips/MENU_OPEN", {"key": "Click", "path": "Audio/Clips/MENU_OPEN", "labels": "not a list"},
        {"key": "Tap", "path": "Audio/Clips/MENU_OPEN", "labels": [1, "ui"]}]})");
    testkit::LogCapture logs;
    EXPECT_NE(Addressables::LoadAssetAsync<AudioClip>("Click").WaitForCompletion(), nullptr);
    // "Tap" keeps its label "ui" although a number stands beside it in the list.
    EXPECT_EQ(Addressables::LoadAssetsAsync<AudioClip>("ui").WaitForCompletion().size(), 1u);
    // Five warnings match the five unusable elements, so the bad labels add none.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 5u);
}
