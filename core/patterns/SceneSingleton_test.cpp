/*
 * Checks how SceneSingleton finds, builds, initializes and drops its single instance, then tests
 * the simpler Singleton, GetOrAddComponent and ShortTypeName. The small manager classes count runs
 * of InitializeSingleton in static counters, which the fixture sets to zero for each test. The
 * singleton tests put objects, a template or a scene into the world, call Instance(), and compare
 * the object they get with what was placed there. Results of Object::Destroy and of LoadScene are
 * checked only after world.Step().
 */
#include "core/patterns/SceneSingleton.h"

#include <gtest/gtest.h>

#include "core/patterns/SceneObjectUtils.h"
#include "core/patterns/Singleton.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Framework::Utilities::Patterns;

namespace {

// A manager that stays with its scene.
class FrontDesk : public SceneSingleton<FrontDesk> {
public:
    // Static, so it counts set-up runs across all FrontDesk objects and can be read when no
    // instance exists.
    static inline int initializations = 0;
    int guests = 0;
    void Deserialize(SceneReader& r) override {
        // Chains to the base so that inherited fields are still read; this override handles guests
        // alone.
        SceneSingleton::Deserialize(r);
        r.Read("guests", guests);
    }

protected:
    void InitializeSingleton() override { ++initializations; }
};
NH_REGISTER_COMPONENT(FrontDesk);

// A manager that outlives its scene.
class Concierge : public SceneSingleton<Concierge> {
public:
    static inline int initializations = 0;
    int tips = 0;
    void Deserialize(SceneReader& r) override {
        SceneSingleton::Deserialize(r);
        r.Read("tips", tips);
    }

protected:
    void InitializeSingleton() override {
        ++initializations;
        // Persistence is requested during set-up. The Hotel test expects the object to be a root
        // object under the don't-destroy handle once its scene has loaded.
        SetAsPersistentSingleton();
    }
};
NH_REGISTER_COMPONENT(Concierge);

// A manager shipped as a resource template; its set-up reads Instance().
class Housekeeping : public SceneSingleton<Housekeeping> {
public:
    static inline int initializations = 0;
    static inline Housekeeping* seenBySetUp = nullptr;

protected:
    void InitializeSingleton() override {
        ++initializations;
        // Calls back into Instance() while set-up is still running. The tests compare this pointer
        // with the object the outer call returned, which matches only if the instance is
        // registered before InitializeSingleton is called.
        seenBySetUp = Instance();
    }
};
NH_REGISTER_COMPONENT(Housekeeping);

// Counts the Initialized event wired in scene data.
class InitProbe : public Behaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
};
NH_REGISTER_COMPONENT(InitProbe);
// Scene data names the event's receiver as text ("component": "InitProbe", "method": "Hit"), so
// the method has to be registered under exactly those names.
NH_STATIC_INIT([] { ComponentRegistry::RegisterMethod("InitProbe", "Hit", &InitProbe::Hit); });

// Adds nothing of its own. Deriving gives the Singleton template a distinct T, and with it a
// separate static instance reference.
class PushService : public VuvodFramework::VuvodFirebase::Utils::Singleton<PushService> {};

struct SceneSingletonTest : ::testing::Test {
    testkit::World world;
    // GoogleTest builds a new fixture for each test, so world starts fresh, but class statics
    // would carry their counts over. seenBySetUp is cleared too, because it would still point to
    // an object of an earlier world.
    SceneSingletonTest() {
        FrontDesk::initializations = 0;
        Concierge::initializations = 0;
        Housekeeping::initializations = 0;
        Housekeeping::seenBySetUp = nullptr;
    }
};

}  // namespace

TEST_F(SceneSingletonTest, CreatesARuntimeObjectOnceAndNeverWhenOnlyAsked) {
    EXPECT_FALSE(FrontDesk::IsInstanceAvailable());
    EXPECT_EQ(world.engine().GameObjectCount(), 0u);  // asking created nothing

    FrontDesk* desk = FrontDesk::Instance();
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->gameObject()->Name(), "FrontDesk-Runtime");
    EXPECT_EQ(desk->transform()->parent(), nullptr);
    EXPECT_EQ(FrontDesk::initializations, 1);
    EXPECT_EQ(FrontDesk::Instance(), desk);
    EXPECT_TRUE(FrontDesk::IsInstanceAvailable());
    EXPECT_FALSE(Concierge::IsInstanceAvailable());  // registration is per class

    // Destroying the object has to end its registration. The next Instance() call then builds a
    // second object and runs set-up again, which takes the counter from 1 to 2.
    Object::Destroy(desk->gameObject());
    world.Step();
    EXPECT_FALSE(FrontDesk::IsInstanceAvailable());
    FrontDesk* next = FrontDesk::Instance();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(FrontDesk::initializations, 2);
}

TEST_F(SceneSingletonTest, InstantiatesTheTemplateNamedLikeTheClassAndInitializesOnce) {
    // The asset is named exactly like the class, which is how Instance() finds it. The "(Clone)"
    // suffix and the "Cart" child show that the object came from this template and is not a bare
    // runtime object.
    world.AddAsset("Housekeeping", R"({"type": "Template", "root": {"name": "Housekeeping",
        "components": [{"type": "Housekeeping"}], "children": [{"name": "Cart"}]}})");
    Housekeeping* hk = Housekeeping::Instance();
    ASSERT_NE(hk, nullptr);
    EXPECT_EQ(hk->gameObject()->Name(), "Housekeeping(Clone)");
    EXPECT_NE(hk->transform()->Find("Cart"), nullptr);
    EXPECT_EQ(Housekeeping::initializations, 1);
    EXPECT_EQ(Housekeeping::seenBySetUp, hk);
}

TEST_F(SceneSingletonTest, AnInactiveTemplateCopyIsInitializedAtCreationAndNotAgainWhenActivated) {
    // The root is inactive, so no Awake has run when Instance() returns, and the count of 1 must
    // come from the creation itself. Awake arrives later with SetActive(true) and has to leave the
    // count at 1.
    world.AddAsset("Housekeeping", R"({"type": "Template", "root": {"name": "Housekeeping", "active": false,
        "components": [{"type": "Housekeeping"}]}})");
    Housekeeping* hk = Housekeeping::Instance();
    EXPECT_FALSE(hk->gameObject()->activeSelf());
    EXPECT_EQ(Housekeeping::initializations, 1);
    EXPECT_EQ(Housekeeping::seenBySetUp, hk);  // registered before its set-up ran
    hk->gameObject()->SetActive(true);
    EXPECT_TRUE(hk->AwakeCalled());
    EXPECT_EQ(Housekeeping::initializations, 1);
    EXPECT_EQ(Housekeeping::Instance(), hk);
}

TEST_F(SceneSingletonTest, ATemplateWithoutTheComponentGetsOneAndAnError) {
    testkit::LogCapture logs;
    // The template is still used when it lacks the component: the object keeps its "(Clone)" name,
    // and the component is added to it before set-up runs once. The message text is part of the
    // check, so a change of wording fails here.
    world.AddAsset("Housekeeping", R"({"type": "Template", "root": {"name": "Housekeeping"}})");
    Housekeeping* hk = Housekeeping::Instance();
    ASSERT_NE(hk, nullptr);
    EXPECT_EQ(hk->gameObject()->Name(), "Housekeeping(Clone)");
    EXPECT_EQ(Housekeeping::initializations, 1);
    EXPECT_TRUE(logs.Contains("[SceneSingleton] The template \"Housekeeping\" has no Housekeeping component; adding one."));
}

TEST_F(SceneSingletonTest, FindsTheScenesInstanceWhichInitializedItselfAndRaisedInitialized) {
    // Desk's event targets Probe, which comes later in the list, so the hit is counted only if the
    // target can be resolved by the time the event is raised.
    world.AddAsset("Scenes/Lobby", R"({"objects": [
        {"name": "Desk", "components": [{"type": "FrontDesk", "guests": 4,
            "Initialized": [{"target": "Probe", "component": "InitProbe", "method": "Hit"}]}]},
        {"name": "Probe", "components": [{"type": "InitProbe"}]}]})");
    SceneManager::LoadSceneNow("Lobby");
    // Asked before the first Instance() call, so a true result means that the scene's component
    // registered itself during the load.
    EXPECT_TRUE(FrontDesk::IsInstanceAvailable());
    FrontDesk* desk = FrontDesk::Instance();
    EXPECT_EQ(desk->gameObject()->Name(), "Desk");
    EXPECT_EQ(desk->guests, 4);
    EXPECT_EQ(FrontDesk::initializations, 1);
    EXPECT_EQ(GameObject::Find("Probe")->GetComponent<InitProbe>()->hits, 1);
    EXPECT_EQ(GameObject::Find("FrontDesk-Runtime"), nullptr);

    // A non-persistent singleton goes with its scene.
    world.AddAsset("Scenes/Empty", R"({"objects": []})");
    SceneManager::LoadSceneNow("Empty");
    EXPECT_FALSE(FrontDesk::IsInstanceAvailable());
}

TEST_F(SceneSingletonTest, SeveralInstancesFoundAtOnceAreReportedAndTheExtraOneRemovesItself) {
    testkit::LogCapture logs;
    // Holding Awake back leaves both components unregistered, so Instance() has to search and
    // meets two candidates. With activation running, the first would have registered itself before
    // the second was added.
    world.engine().SuspendActivation();  // as while a scene is being built: no Awake yet
    GameObject* first = GameObject::Create("First");
    first->AddComponent<FrontDesk>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<FrontDesk>();
    FrontDesk* found = FrontDesk::Instance();
    world.engine().ResumeActivation();
    EXPECT_EQ(found, first->GetComponent<FrontDesk>());
    EXPECT_TRUE(logs.Contains("There are more than one instances of FrontDesk"));
    EXPECT_EQ(FrontDesk::initializations, 0);  // found, not initialized by Instance

    // The Ref reads as false once its object is destroyed, whereas the raw pointer second could
    // not be tested after that.
    Ref<GameObject> secondRef(second);
    // Activating the first runs its set-up and brings the counter to 1. The second then finds
    // another instance registered and destroys its own object without set-up, so the counter stays
    // at 1.
    world.engine().Activate(first);
    world.engine().Activate(second);
    world.Step();
    EXPECT_EQ(FrontDesk::initializations, 1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(FrontDesk::Instance(), found);
}

TEST_F(SceneSingletonTest, APersistentSingletonSurvivesLoadsAndItsCopiesRemoveThemselves) {
    // Concierge is nested under "Managers" on purpose: it must leave that parent to outlive the
    // scene, while the parent stays an ordinary scene object.
    world.AddAsset("Scenes/Hotel", R"({"objects": [
        {"name": "Managers", "children": [{"name": "Concierge", "components": [{"type": "Concierge", "tips": 1}]}]}]})");
    SceneManager::LoadSceneNow("Hotel");
    Concierge* concierge = Concierge::Instance();
    EXPECT_EQ(concierge->transform()->parent(), nullptr);  // detached from "Managers"
    EXPECT_EQ(concierge->gameObject()->SceneHandle(), world.engine().DontDestroyOnLoadHandle());
    // Differs from the authored 1, so reading 7 after the reload shows that this object survived
    // and was not replaced by the scene's new copy.
    concierge->tips = 7;

    // The second load brings another Concierge with it. That copy must remove itself without
    // running set-up, leaving one object and a count of 1.
    SceneManager::LoadScene("Hotel");
    world.Step(3);
    EXPECT_EQ(Concierge::Instance(), concierge);
    EXPECT_EQ(concierge->tips, 7);
    EXPECT_EQ(Concierge::initializations, 1);
    EXPECT_EQ(world.engine().FindObjectsOfType<Concierge>().size(), 1u);
    EXPECT_NE(GameObject::Find("Managers"), nullptr);  // the reloaded scene's own objects stay
}

TEST_F(SceneSingletonTest, TheSimpleSingletonFindsOrCreatesAController) {
    PushService* created = PushService::Instance();
    EXPECT_EQ(created->gameObject()->Name(), "Controller");
    EXPECT_EQ(PushService::Instance(), created);

    Ref<GameObject> copy(GameObject::Create("Copy"));
    // Awake sees that instance refers to another component and destroys the whole "Copy" object,
    // not just the component on it.
    copy->AddComponent<PushService>();
    world.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(PushService::Instance(), created);

    Object::Destroy(created->gameObject());
    world.Step();
    // With the old controller gone, the placed component takes over, so Instance() returns it and
    // creates no new "Controller".
    GameObject* placed = GameObject::Create("Placed");
    placed->AddComponent<PushService>();
    EXPECT_EQ(PushService::Instance(), placed->GetComponent<PushService>());
}

TEST_F(SceneSingletonTest, GetOrAddComponentAddsOnlyWhenMissing) {
    GameObject* g = GameObject::Create("G");
    InitProbe* added = SceneObjectUtils::GetOrAddComponent<InitProbe>(g);
    ASSERT_NE(added, nullptr);
    // The second call must return the component that the first one added; the size of 1 below
    // rules out a duplicate.
    EXPECT_EQ(SceneObjectUtils::GetOrAddComponent<InitProbe>(g), added);
    EXPECT_EQ(g->GetComponents<InitProbe>().size(), 1u);
}

TEST(ShortTypeNameTest, DropsNamespacesOutsideTemplateArguments) {
    EXPECT_EQ(ShortTypeName<FrontDesk>(), "FrontDesk");
    EXPECT_EQ(ShortTypeName<SceneObjectUtils>(), "SceneObjectUtils");
    // The '<' raises the scan's depth to 1, so the "::" inside the argument is ignored. The last
    // separator that counts is the one before SceneSingleton, and the argument keeps its
    // namespace.
    EXPECT_EQ(ShortTypeName<SceneSingleton<FrontDesk>>(),
              "SceneSingleton<(anonymous namespace)::FrontDesk>");
}
