/*
 * Starts the addressable loader coroutines in a fake world and checks what they pass to their
 * callbacks, which lines they log and which loads stay counted. The fixture registers a few assets
 * and a catalog, and creates the component on which the tests start the loaders. Nothing moves by
 * itself: world.Step advances the routines, so the number of steps before a check is part of what
 * is being tested. Callback results land in locals of the test, which are captured by reference
 * and read after the steps.
 */
#include "core/util/VuvodAddressables.h"

#include <gtest/gtest.h>

#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using VuvodFramework::VuvodAddressables::AddressableSprite;
using VuvodFramework::VuvodAddressables::VuvodAddressables;

namespace {

class Runner : public Behaviour {};

// Counts a loader's callbacks and keeps the last result.
template <typename T>
struct Received {
    // Tells a null delivery from no delivery: calls 1 with a null last means the loader called
    // back with nothing, while calls 0 means it never called back.
    int calls = 0;
    T* last = nullptr;
    std::function<void(T*)> Callback() {
        // The lambda holds this, so the Received has to stay at its address for as long as the
        // loader can still call back.
        return [this](T* v) {
            ++calls;
            last = v;
        };
    }
};

class VuvodAddressablesTest : public ::testing::Test {
protected:
    testkit::World world;
    // Set in SetUp and not deleted by the fixture. The coroutines run on it, so destroying its
    // game object ends them.
    Runner* runner = nullptr;

    void SetUp() override {
        world.AddAsset("Audio/Clips/MENU_OPEN", R"({"type": "AudioClip", "length": 0.5})");
        world.AddAsset("Audio/Clips/MENU_CLOSE", R"({"type": "AudioClip", "length": 0.25})");
        // The atlas holds one sprite, "coin". Asking it for "star" is therefore a valid atlas key
        // with a missing sprite.
        world.AddAsset("Atlas/Icons", R"({"type": "SpriteAtlas", "sprites": [{"name": "coin", "rect": [0, 0, 32, 32]}]})");
        world.AddAsset("Sprites/Star", R"({"type": "Sprite", "rect": [0, 0, 16, 16]})");
        world.AddAsset("Prefabs/Guest", R"({"type": "Template", "root": {"name": "Guest"}})");
        // The first clip can be reached as "Click" or as "click-guid", the second by its path.
        // Both carry "ui-sounds", so a load by that label yields two clips in this order.
        world.AddAsset("Addressables/Catalog", R"({"entries": [
            {"key": "Click", "path": "Audio/Clips/MENU_OPEN", "guid": "click-guid", "labels": ["ui-sounds"]},
            {"path": "Audio/Clips/MENU_CLOSE", "labels": ["ui-sounds"]},
            {"path": "Sprites/Star", "guid": "star-guid"}]})");
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
    }
};

}  // namespace

TEST_F(VuvodAddressablesTest, ValidatedLoadersDeliverTheAssetOnceAfterTheLoadCompletes) {
    testkit::LogCapture logs;
    Received<GameObjectTemplate> guest;
    Received<AddressableSprite> star, coin;
    runner->StartCoroutine(VuvodAddressables::LoadAddressableSceneObject("Prefabs/Guest", guest.Callback()));
    runner->StartCoroutine(VuvodAddressables::LoadAddressableSprite("star-guid", star.Callback()));
    runner->StartCoroutine(VuvodAddressables::LoadAddressableSpriteObject("Atlas/Icons", "coin", coin.Callback()));
    // Checked before the first Step, so each loader has to log its location while StartCoroutine
    // runs, not when the asset arrives.
    EXPECT_EQ(logs.Lines(LogLevel::Info),
              (std::vector<std::string>{"LoadAddressableSceneObject, location: Prefabs/Guest", "LoadAddressableSprite, location: star-guid",
                                        "LoadAddressableSpriteObject, atlas: Atlas/Icons, sprite: coin"}));
    world.Step();  // the location queries
    // The sum is 0 only if none of the three has called back: validation takes this step, and the
    // assets arrive in later ones.
    EXPECT_EQ(guest.calls + star.calls + coin.calls, 0);
    world.Step(3);
    EXPECT_EQ(guest.calls, 1);
    // ASSERT ends the test here on null; an EXPECT would go on to the dereference in the next
    // check.
    ASSERT_NE(guest.last, nullptr);
    EXPECT_EQ(guest.last->RootName(), "Guest");
    EXPECT_EQ(star.calls, 1);
    ASSERT_NE(star.last, nullptr);
    EXPECT_EQ(star.last->ResourcePath(), "Sprites/Star");
    EXPECT_EQ(coin.calls, 1);
    ASSERT_NE(coin.last, nullptr);
    EXPECT_EQ(coin.last->Name(), "coin");
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
    // The loaders never release: the loads stay counted in the loader.
    EXPECT_EQ(Addressables::ReferenceCount("Prefabs/Guest"), 1);
    EXPECT_EQ(Addressables::ReferenceCount("Atlas/Icons"), 1);
}

TEST_F(VuvodAddressablesTest, RefusedKeysCallBackWithNothingAndTheirErrorLineWithoutALoad) {
    // start takes a callback without arguments, so one loop can drive loaders whose own callbacks
    // take different pointer types.
    struct Case {
        std::string name;
        std::function<Routine(std::function<void()>)> start;
        std::vector<std::string> errors;
    };
    // Adapts the plain callback to whichever asset pointer a loader passes. The pointer is
    // dropped, so the cases check how often the call comes. done is copied into the inner lambda
    // because the loader calls it after this function has returned.
    auto counted = [](std::function<void()> done) { return [done](auto*) { done(); }; };
    // A key without a location logs an "invalid key" line in all four loaders. On a failed query
    // they differ: the scene object and atlas loaders log "can't validate key", while the sprite
    // and typed loaders call back without any error line.
    std::vector<Case> cases = {
        {"scene object, no location", [&](auto d) { return VuvodAddressables::LoadAddressableSceneObject("Nope", counted(d)); },
         {"LoadAddressableSceneObject, invalid key: Nope"}},
        {"scene object, failed query", [&](auto d) { return VuvodAddressables::LoadAddressableSceneObject("", counted(d)); },
         {"LoadAddressableSceneObject, can't validate key: "}},
        {"sprite, no location", [&](auto d) { return VuvodAddressables::LoadAddressableSprite("Nope", counted(d)); },
         {"LoadAddressableSprite, invalid key: Nope"}},
        {"sprite, failed query", [&](auto d) { return VuvodAddressables::LoadAddressableSprite("", counted(d)); }, {}},
        {"atlas, no location", [&](auto d) { return VuvodAddressables::LoadAddressableSpriteObject("Nope", "coin", counted(d)); },
         {"LoadAddressableSpriteObject, invalid key: Nope"}},
        {"atlas, failed query", [&](auto d) { return VuvodAddressables::LoadAddressableSpriteObject("", "coin", counted(d)); },
         {"LoadAddressableSpriteObject, can't validate key: "}},
        {"typed, no location", [&](auto d) { return VuvodAddressables::LoadAddressableType<AudioClip>("Nope", counted(d)); },
         {"LoadAddressableType, invalid key: Nope"}},
        {"typed, failed query", [&](auto d) { return VuvodAddressables::LoadAddressableType<AudioClip>("", counted(d)); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the error lines of one case don't count in the next.
        testkit::LogCapture logs;
        int calls = 0;
        runner->StartCoroutine(c.start([&calls] { ++calls; }));
        world.Step();
        EXPECT_EQ(Addressables::PendingCount(), 0);  // no load was started
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(logs.Lines(LogLevel::Error), c.errors);
        // Two further steps would bring out a second, late callback.
        world.Step(2);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(VuvodAddressablesTest, AtlasWithoutTheSpriteAndTypedLoadsOfTheWrongTypeDeliverNothingSilently) {
    testkit::LogCapture logs;
    Received<AddressableSprite> missing;
    Received<AudioClip> clip, wrongType;
    // The atlas key is valid, so the load itself succeeds and only the lookup of "star" inside it
    // comes up empty.
    runner->StartCoroutine(VuvodAddressables::LoadAddressableSpriteObject("Atlas/Icons", "star", missing.Callback()));
    runner->StartCoroutine(VuvodAddressables::LoadAddressableType<AudioClip>("Click", clip.Callback()));
    // An asset exists under this key, but it is registered as a Template, so the request for an
    // AudioClip ends in a null result without an error line.
    runner->StartCoroutine(VuvodAddressables::LoadAddressableType<AudioClip>("Prefabs/Guest", wrongType.Callback()));
    world.Step(3);
    EXPECT_EQ(missing.calls, 1);
    EXPECT_EQ(missing.last, nullptr);
    EXPECT_EQ(clip.calls, 1);
    ASSERT_NE(clip.last, nullptr);
    EXPECT_FLOAT_EQ(clip.last->length(), 0.5f);
    EXPECT_EQ(wrongType.calls, 1);
    EXPECT_EQ(wrongType.last, nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(logs.Contains("LoadAddressableType, location: Click"));
}

TEST_F(VuvodAddressablesTest, AudioClipLoadersHandOnTheClipAndTheirHandle) {
    testkit::LogCapture logs;
    Received<AudioClip> plain;
    AudioClip* withHandle = nullptr;
    AsyncOperationHandle<AudioClip> handle;
    AudioClip* byReference = nullptr;
    int referenceCalls = 0;
    // The type of the first argument picks the loader: a std::string loads by key, an
    // AssetReferenceT through the reference.
    runner->StartCoroutine(VuvodAddressables::LoadAddressableAudioClip(std::string("Click"), plain.Callback()));
    // Wrapping the lambda in HandleCallback selects the form that passes the operation handle
    // along with the clip.
    runner->StartCoroutine(VuvodAddressables::LoadAddressableAudioClip(
        std::string("Audio/Clips/MENU_CLOSE"), VuvodAddressables::HandleCallback<AudioClip>([&](AudioClip* c, AsyncOperationHandle<AudioClip> h) {
            withHandle = c;
            // Kept beyond the callback because the release further down needs this handle.
            handle = h;
        })));
    runner->StartCoroutine(VuvodAddressables::LoadAddressableAudioClip(AssetReferenceT<AudioClip>("click-guid"),
                                                                       [&](AudioClip* c, AsyncOperationHandle<AudioClip>) {
                                                                           ++referenceCalls;
                                                                           byReference = c;
                                                                       }));
    // The lists must match exactly, so the reference load, although already started, has added no
    // Info line by now. Its own line is looked for after the steps.
    EXPECT_EQ(logs.Lines(LogLevel::Info), (std::vector<std::string>{"LoadAddressableAudioClip, location: Click",
                                                                    "LoadAddressableAudioClip, location: Audio/Clips/MENU_CLOSE"}));
    world.Step(2);
    EXPECT_EQ(plain.calls, 1);
    EXPECT_NE(plain.last, nullptr);
    ASSERT_NE(withHandle, nullptr);
    EXPECT_FLOAT_EQ(withHandle->length(), 0.25f);
    EXPECT_EQ(referenceCalls, 1);
    // "click-guid" and "Click" belong to the same catalog entry, so both loads give the same clip
    // object.
    EXPECT_EQ(byReference, plain.last);
    EXPECT_TRUE(logs.Contains("LoadAddressableAudioClipReference, location: [click-guid]"));
    // The caller releases through the handle it was given.
    EXPECT_EQ(Addressables::ReferenceCount("Audio/Clips/MENU_CLOSE"), 1);
    // One load was counted for this path, so one release takes the count from 1 to 0.
    EXPECT_TRUE(Addressables::Release(handle));
    EXPECT_EQ(Addressables::ReferenceCount("Audio/Clips/MENU_CLOSE"), 0);

    // Unvalidated: a key that does not exist is loaded, fails, and hands on nothing.
    Received<AudioClip> missing;
    runner->StartCoroutine(VuvodAddressables::LoadAddressableAudioClip(std::string("Nope"), missing.Callback()));
    world.Step();
    EXPECT_EQ(missing.calls, 1);
    EXPECT_EQ(missing.last, nullptr);
}

TEST_F(VuvodAddressablesTest, SpriteReferenceLoadsThroughItsOwnHandle) {
    AssetReferenceSprite reference("star-guid");
    Received<AddressableSprite> star;
    runner->StartCoroutine(VuvodAddressables::LoadAssetReferenceSprite(reference, star.Callback()));
    // Valid before any Step: the loader starts the load through the reference as soon as the
    // coroutine starts.
    EXPECT_TRUE(reference.IsValid());
    world.Step();
    EXPECT_EQ(star.calls, 1);
    ASSERT_NE(star.last, nullptr);
    EXPECT_EQ(reference.Asset(), star.last);
    // The loader leaves the asset loaded, and releasing through the reference ends the one counted
    // load.
    reference.ReleaseAsset();
    EXPECT_EQ(Addressables::ReferenceCount("star-guid"), 0);
}

TEST_F(VuvodAddressablesTest, LabelLoadsDeliverTheListOrNothingWithTheirErrors) {
    // An empty optional means that the load failed, which an empty list could not express.
    std::optional<std::vector<AudioClip*>> received;
    int calls = 0;
    runner->StartCoroutine(VuvodAddressables::LoadAddressablesByLabelAsync<AudioClip>("ui-sounds", [&](auto list) {
        ++calls;
        received = list;
    }));
    world.Step();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(received.has_value());
    ASSERT_EQ(received->size(), 2u);
    // Index 1 is the second catalog entry with the label, so the list keeps catalog order.
    EXPECT_EQ((*received)[1]->Name(), "MENU_CLOSE");

    // The synchronous form returns its list directly, with no Step in between.
    auto sync = VuvodAddressables::LoadAddressablesByLabel<AudioClip>("ui-sounds");
    ASSERT_TRUE(sync.has_value());
    EXPECT_EQ(sync->size(), 2u);

    testkit::LogCapture logs;
    runner->StartCoroutine(VuvodAddressables::LoadAddressablesByLabelAsync<AudioClip>("nothing", [&](auto list) {
        ++calls;
        received = list;
    }));
    // A null callback is accepted: the failure is still logged, and nothing is called.
    runner->StartCoroutine(VuvodAddressables::LoadAddressablesByLabelAsync<AudioClip>("nothing", nullptr));
    world.Step();
    // One call from the successful load and one from the failed load with a callback; the load
    // with the null callback adds none.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(received.has_value());
    EXPECT_FALSE(VuvodAddressables::LoadAddressablesByLabel<AudioClip>("nothing").has_value());
    const std::vector<std::string> oneFailure = {"Error loading Addressable with label: nothing",
                                                 "The label or key \"nothing\" has no location."};
    std::vector<std::string> expected;
    // Three loads fail: two asynchronous and one synchronous. Each logs the same two lines in the
    // same order, six in all.
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), oneFailure.begin(), oneFailure.end());
    EXPECT_EQ(logs.Lines(LogLevel::Error), expected);
}

TEST_F(VuvodAddressablesTest, ARoutineStoppedEarlyNeverCallsBack) {
    Received<GameObjectTemplate> guest;
    runner->StartCoroutine(VuvodAddressables::LoadAddressableSceneObject("Prefabs/Guest", guest.Callback()));
    Object::Destroy(runner->gameObject());
    // Four steps are as many as the first test needs to receive this same asset, so the missing
    // callback is due to the destroyed runner and not to too few steps.
    world.Step(4);
    EXPECT_EQ(guest.calls, 0);
}
