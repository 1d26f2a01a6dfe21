/*
 * Drives the engine through small worlds, stepping frames by hand and comparing the outcome with
 * exact expected sequences. Recording behaviours append lines to one shared log, so a test reads
 * the log between steps and clears it before its next part. Scenes and templates are handed to the
 * world as JSON assets; loading them fills the behaviours through Deserialize, which needs their
 * types and bindable methods registered at file scope beforehand. Searches and cached state are
 * checked against a plain walk of the tree or a table of expected states. The fixed-step test
 * stands apart from the fixture, because it needs a new world for each pair of step and frame
 * lengths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {
// Lines of all recorders and tickers in call order. Being global, it shows the order between
// different objects and keeps the lines of behaviours that have since been destroyed.
std::vector<std::string> gLog;

// Writes "label.Callback" with the label held at the moment of the call. One read from data has
// its label before Awake; one added by code to an active object gets it only after Awake and
// OnEnable.
class Recorder : public Behaviour {
public:
    std::string label = "r";
    bool throwInUpdate = false;
    std::function<void()> onUpdate;
    int updates = 0;
    void Awake() override { gLog.push_back(label + ".Awake"); }
    void OnEnable() override { gLog.push_back(label + ".OnEnable"); }
    void Start() override { gLog.push_back(label + ".Start"); }
    void Update() override {
        ++updates;
        // Only the first Update leaves a line, so later frames show in the counter alone.
        if (updates == 1) gLog.push_back(label + ".Update");
        if (onUpdate) onUpdate();
        // Thrown after the counting and the callback, so an update that fails still adds one to
        // updates.
        if (throwInUpdate) throw std::runtime_error("update failed");
    }
    void OnDisable() override { gLog.push_back(label + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(label + ".OnDestroy"); }
    void Deserialize(SceneReader& r) override {
        r.Read("label", label);
        r.ReadRef("target", target);
        r.ReadRef("buddy", buddy);
    }
    Ref<GameObject> target;
    // Written in the data as an object path, like target, but resolved to the Recorder on that
    // object; it stays null when the object has none.
    Ref<Recorder> buddy;
};
// Lets JSON create the class through "type": "Recorder". The behaviours that are added only from
// code need no such line.
NH_REGISTER_COMPONENT(Recorder);

class FixedCounter : public Behaviour {
public:
    // A frame that ran two fixed steps would be listed twice and one that ran none is absent, so
    // the list shows both how many steps ran and where they fell.
    std::vector<int64_t> frames;  // the frame of each fixed step
    void FixedUpdate() override { frames.push_back(Time::frameCount()); }
};

// Notes each Start and every Update.
class Ticker : public Behaviour {
public:
    std::string label;
    std::function<void()> onUpdate;
    void Start() override { gLog.push_back(label + ".Start"); }
    void Update() override {
        // The bare label goes in before the callback runs, so this turn stands in the log ahead of
        // whatever the callback sets off.
        gLog.push_back(label);
        if (onUpdate) onUpdate();
    }
};

// The world member is built before the constructor body runs, so clearing here also drops lines
// logged by earlier tests or during the world's setup.
struct EngineTest : ::testing::Test {
    testkit::World world;
    EngineTest() { gLog.clear(); }
};
}  // namespace

TEST_F(EngineTest, CallbackOrderForActiveAndInactiveObjects) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>()->label = "x";  // Awake ran before the label was set
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    gLog.clear();

    GameObject* b = GameObject::Create("B");
    // Switched off before the component is added: Awake is held back until the object first
    // becomes active, which is why the log stays empty below.
    b->SetActive(false);
    auto* rb = b->AddComponent<Recorder>();
    rb->label = "b";
    EXPECT_TRUE(gLog.empty());
    world.Step();
    EXPECT_EQ(gLog, (std::vector<std::string>{"x.Start", "x.Update"}));
    gLog.clear();
    // Awake and OnEnable run inside SetActive itself, while Start waits for the next Step.
    b->SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    gLog.clear();
    world.Step();
    EXPECT_EQ(gLog, (std::vector<std::string>{"b.Start", "b.Update"}));
    gLog.clear();
    rb->SetEnabled(false);
    b->SetActive(false);  // already disabled: no second OnDisable
    EXPECT_EQ(gLog, (std::vector<std::string>{"b.OnDisable"}));
}

TEST_F(EngineTest, ObjectsCreatedDuringAFrameStartNextFrame) {
    auto* r = GameObject::Create("Spawner")->AddComponent<Recorder>();
    r->label = "s";
    Recorder* spawned = nullptr;
    r->onUpdate = [&] {
        // The spawner updates in both frames; without this check the second one would replace the
        // child that the last lines examine.
        if (spawned) return;
        spawned = GameObject::Create("Child")->AddComponent<Recorder>();
        spawned->label = "c";
    };
    world.Step();
    // The child was made while the update pass was running, so it gets neither Start nor Update in
    // that frame.
    EXPECT_EQ(spawned->updates, 0);
    EXPECT_FALSE(spawned->StartCalled());
    world.Step();
    EXPECT_TRUE(spawned->StartCalled());
    EXPECT_EQ(spawned->updates, 1);
}

// Starts and frame callbacks keep creation order whatever was switched off and on meanwhile, and within
// a pass one switched off and on again runs where its place is still ahead.
TEST_F(EngineTest, StartsAndUpdatesKeepCreationOrderThroughSwitching) {
    using Lines = std::vector<std::string>;
    std::vector<Ticker*> t;
    for (const char* name : {"a", "b", "c", "d"}) {
        auto* k = GameObject::Create(name)->AddComponent<Ticker>();
        k->label = name;
        t.push_back(k);
    }
    t[1]->gameObject()->SetActive(false);  // b and c wait to start
    t[2]->SetEnabled(false);
    world.Step();
    // Both Start lines come before either update: the starts of a frame are finished before its
    // update pass begins.
    EXPECT_EQ(gLog, (Lines{"a.Start", "d.Start", "a", "d"}));
    gLog.clear();
    t[2]->SetEnabled(true);
    t[1]->gameObject()->SetActive(true);  // on after c, started before it
    world.Step();
    // The lines for a and d hold no second Start, and the late starters take their places by
    // creation between them rather than at the end.
    EXPECT_EQ(gLog, (Lines{"b.Start", "c.Start", "a", "b", "c", "d"}));
    gLog.clear();
    // b turns c off and on (still ahead: it runs) and d off; c turns a off and on (passed: it waits).
    t[1]->onUpdate = [&] {
        t[2]->SetEnabled(false);
        t[2]->SetEnabled(true);
        t[3]->SetEnabled(false);
    };
    t[2]->onUpdate = [&] {
        t[0]->SetEnabled(false);
        t[0]->SetEnabled(true);
    };
    world.Step();
    EXPECT_EQ(gLog, (Lines{"a", "b", "c"}));
    gLog.clear();
    t[1]->onUpdate = nullptr;
    t[2]->onUpdate = nullptr;
    t[3]->SetEnabled(true);
    t[0]->gameObject()->SetActive(false);
    world.Step();
    // Switching d back on brings its updates back but no new Start, since it started in the first
    // frame.
    EXPECT_EQ(gLog, (Lines{"b", "c", "d"}));
}

// A pass over the behaviours runs over the list in place: one destroyed by an earlier Update is not
// called, one created is called from the next frame, and a pass run from inside an Update (a pause sent)
// leaves the outer pass's list whole.
TEST_F(EngineTest, AnUpdateThatDestroysCreatesOrSendsAPauseLeavesThePassWhole) {
    auto* first = GameObject::Create("First")->AddComponent<Recorder>();
    auto* doomed = GameObject::Create("Doomed")->AddComponent<Recorder>();
    auto* last = GameObject::Create("Last")->AddComponent<Recorder>();
    world.Step();
    Recorder* made = nullptr;
    first->onUpdate = [&] {
        // The body may run only once: in the next frame doomed points to a destroyed component and
        // must not be touched.
        if (made) return;
        // The pass stands on first while the entry after it goes away; last must still get exactly
        // one turn, neither skipped nor called twice.
        Object::DestroyImmediate(doomed->gameObject());
        made = GameObject::Create("Made")->AddComponent<Recorder>();
        Engine::Get().SendApplicationPause(true);
    };
    world.Step();
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(last->updates, 2);
    EXPECT_EQ(made->updates, 0);
    world.Step();
    EXPECT_EQ(first->updates, 3);
    EXPECT_EQ(last->updates, 3);
    EXPECT_EQ(made->updates, 1);
}

TEST_F(EngineTest, RefsAndDeferredAndDelayedDestroy) {
    GameObject* g = GameObject::Create("G");
    GameObject* child = GameObject::Create("Child", g->transform());
    auto* rc = child->AddComponent<Recorder>();
    // After the Step below the raw pointers no longer point to live objects, so only the
    // references may be asked about them.
    Ref<GameObject> ref(g);
    Ref<Recorder> childRef(rc);
    Object::Destroy(g);
    EXPECT_TRUE(ref);  // alive until the end of the frame
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(ref.WasDestroyed());
    // Destroying the parent takes the child along, and its recorder's OnDestroy is the last
    // callback to be logged.
    EXPECT_EQ(gLog.back(), "r.OnDestroy");

    GameObject* later = GameObject::Create("Later");
    Ref<GameObject> laterRef(later);
    Object::Destroy(later, 0.5f);
    // After 0.4 s the 0.5 s delay has not run out; the next 0.2 s bring the total to 0.6 s and the
    // object goes.
    world.StepSeconds(0.4);
    EXPECT_TRUE(laterRef);
    world.StepSeconds(0.2);
    EXPECT_FALSE(laterRef);

    GameObject* now = GameObject::Create("Now");
    Ref<GameObject> nowRef(now);
    // Takes effect within the call, with no Step in between: the reference is empty and the name
    // is no longer found.
    Object::DestroyImmediate(now);
    EXPECT_FALSE(nowRef);
    EXPECT_EQ(GameObject::Find("Now"), nullptr);
}

TEST_F(EngineTest, AnExceptionInOneUpdateDoesNotStopTheOthers) {
    testkit::LogCapture logs;
    auto* bad = GameObject::Create("Bad")->AddComponent<Recorder>();
    bad->throwInUpdate = true;
    auto* good = GameObject::Create("Good")->AddComponent<Recorder>();
    world.Step(3);
    EXPECT_EQ(good->updates, 3);
    EXPECT_EQ(bad->updates, 3);
    // One error for each of the three frames: the exception is caught around the single call, and
    // the behaviour stays enabled and is called again next frame.
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);
}

TEST_F(EngineTest, FindsObjectsInStableOrder) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C");
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    c->AddComponent<Recorder>();
    c->SetActive(false);
    // The recorder on C is left out because its object is inactive; asking with true brings it in.
    EXPECT_EQ(Engine::Get().FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(Engine::Get().FindObjectsOfType<Recorder>(true).size(), 3u);
    EXPECT_EQ(Engine::Get().FindObjectOfType<Recorder>(), a->GetComponent<Recorder>());
    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_EQ(GameObject::Find("A/B"), b);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    // The first in the walk's order; nothing under an inactive object, by name or by path.
    GameObject::Create("Twin", c->transform());
    GameObject* nearer = GameObject::Create("Twin", b->transform());
    GameObject::Create("Twin");
    // The walk goes A, B and then the Twin under B. The Twin under C is passed over because C is
    // off, and the root Twin comes after both.
    EXPECT_EQ(GameObject::Find("Twin"), nearer);
    EXPECT_EQ(GameObject::Find("/A/B/Twin"), nearer);
    EXPECT_EQ(GameObject::Find("C/Twin"), nullptr);
    // Both searches begin with the object itself, so A's own recorder comes before the one on B,
    // and B's own transform before that of A.
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), a->GetComponent<Recorder>());
    EXPECT_EQ(b->GetComponentInParent<Transform>(), b->transform());
    b->transform()->SetSiblingIndex(0);
    GameObject* d = GameObject::Create("D", a->transform());
    // D was added behind B, so moving it to the front pushes B from index 0 to 1.
    d->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), d->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
}

namespace {
// A second kind, on objects of its own and beside recorders.
class Marker : public Behaviour {};
// On a few objects only: found from the paths of its objects rather than a numbering of the whole walk.
class Rare : public Behaviour {};

// What the walk over every object finds of a kind, in its order.
template <typename T>
std::vector<T*> WalkFinds(bool includeInactive) {
    std::vector<T*> out;
    Engine::Get().ForEachGameObject([&](GameObject* g) {
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    }, includeInactive);
    return out;
}
}  // namespace

// The index answers as the walk would, through parents, sibling indexes, roots, scenes, active flags,
// components added and destroyed and objects destroyed, asked between any two changes.
TEST_F(EngineTest, FoundObjectsFollowEveryChangeOfTheTreeInTheWalksOrder) {
    // The fixed seed brings a failing step back on the next run, though only with the same
    // standard library, as another may turn the same random numbers into other picks.
    std::mt19937 rng(5512);
    // Gives 0 to n - 1. n must not be 0, because n - 1 would wrap round to the largest size_t; the
    // loops check for an empty list before they pick from it.
    auto pick = [&rng](size_t n) { return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
    std::vector<Ref<GameObject>> objects;
    Scene other = SceneManager::CreateScene("Other");
    for (int i = 0; i < 30; ++i) {
        // About a quarter of the objects become roots, the rest hang under any earlier one, so the
        // tree gets uneven depths.
        Transform* parent = objects.empty() || pick(4) == 0 ? nullptr : objects[pick(objects.size())]->transform();
        GameObject* g = GameObject::Create("O" + std::to_string(i), parent);
        if (pick(2)) g->AddComponent<Recorder>();
        if (pick(3) == 0) g->AddComponent<Marker>();
        // Only i = 3, 13 and 23 get one, and no later step adds more, so the kind stays on at most
        // three objects among the 70 built here and those made later.
        if (i % 10 == 3) g->AddComponent<Rare>();
        objects.emplace_back(g);
    }
    for (int i = 0; i < 40; ++i) objects.emplace_back(GameObject::Create("F" + std::to_string(i), pick(2) ? objects[pick(objects.size())]->transform() : nullptr));
    // An ASSERT leaves only the function it stands in, here the lambda, so a mismatch is reported
    // but the steps go on.
    auto check = [](int step) {
        // The rare kind first, while the tree has changed since the last numbering.
        ASSERT_EQ(Engine::Get().FindObjectsOfType<Rare>(true), WalkFinds<Rare>(true)) << "step " << step;
        ASSERT_EQ(Engine::Get().FindObjectsOfType<Rare>(), WalkFinds<Rare>(false)) << "step " << step;
        ASSERT_EQ(Engine::Get().FindObjectsOfType<Recorder>(), WalkFinds<Recorder>(false)) << "step " << step;
        ASSERT_EQ(Engine::Get().FindObjectsOfType<Recorder>(true), WalkFinds<Recorder>(true)) << "step " << step;
        ASSERT_EQ(Engine::Get().FindObjectsOfType<Marker>(), WalkFinds<Marker>(false)) << "step " << step;
        // Behaviour is the base of the other kinds, so this also compares the order of different
        // components on one object.
        ASSERT_EQ(Engine::Get().FindObjectsOfType<Behaviour>(true), WalkFinds<Behaviour>(true)) << "step " << step;
    };
    // A name or path found once is found again as a walk now would find it.
    auto checkFind = [&objects](int step) {
        for (size_t i = 0; i < objects.size(); i += 7) {
            GameObject* g = objects[i].Get();
            // The step just taken may have destroyed this object, or a parent of it, after the
            // list was last cleared of empty references.
            if (!g) continue;
            // The result is compared with a search made now, not with g, since an inactive g is
            // rightly not found and another object may come first. "Nobody" is never given as a
            // name, so a search that finds nothing is compared too.
            for (const std::string& key : {g->Name(), g->transform()->Path(), std::string("Nobody")})
                ASSERT_EQ(GameObject::Find(key), GameObject::FindNow(key)) << "step " << step << " " << key;
        }
    };
    // The number only labels the failure messages; -1 stands for the tree as it was built, before
    // any step.
    check(-1);
    for (int step = 0; step < 400; ++step) {
        // One destroyed object takes everything below it along, so several references can be empty
        // at once. Clearing them here lets the steps below use what they pick without a null
        // check.
        std::erase_if(objects, [](const Ref<GameObject>& g) { return !g; });
        if (objects.empty()) break;
        GameObject* g = objects[pick(objects.size())].Get();
        switch (pick(10)) {
            case 0: {
                GameObject* to = objects[pick(objects.size())].Get();
                // An object cannot hang under itself or under one of its own descendants, as that
                // would close a loop; in those cases it becomes a root instead.
                g->transform()->SetParent(to == g || to->transform()->IsChildOf(g->transform()) ? nullptr : to->transform());
                break;
            }
            case 1: g->transform()->SetSiblingIndex(static_cast<int>(pick(4))); break;
            case 2: g->SetActive(!g->activeSelf()); break;
            case 3: g->AddComponent<Recorder>(); break;
            case 4:
                if (auto* r = g->GetComponent<Recorder>()) Object::DestroyImmediate(r);
                break;
            case 5:
                // Together with the switch this happens in about one step of 40, some ten times in
                // 400 steps; as each takes a whole subtree, a higher rate would soon empty the
                // list.
                if (pick(4) == 0) Object::DestroyImmediate(g);
                break;
            case 6: objects.emplace_back(GameObject::Create("New" + std::to_string(step), pick(2) ? g->transform() : nullptr)); break;
            case 7:
                // Only roots are moved between scenes; when a child was picked, the step changes
                // nothing.
                if (!g->transform()->parent()) SceneManager::MoveGameObjectToScene(g, pick(2) ? other : SceneManager::GetActiveScene());
                break;
            case 8:
                if (pick(8) == 0) Object::DontDestroyOnLoad(g);
                break;
            default: g->AddComponent<Marker>(); break;
        }
        // Searches by type are compared every third step, so the changes of three steps lie
        // between two of them, while names and paths are compared after every step.
        if (step % 3 == 0) check(step);
        checkFind(step);
        // Comes after this step's searches, at steps 7, 57 and so on up to 357, so a new name is
        // first met by the searches of the next step. The last reference is tested because its
        // object may have been destroyed in this step.
        if (step % 50 == 7 && objects.back()) objects.back()->SetName("Renamed" + std::to_string(step));
    }
    SceneManager::UnloadSceneAsync(other);
    // The unload is carried out in this frame, so the last comparison sees the walk with a whole
    // scene gone.
    world.Step();
    check(1000);
}

// The active state is remembered between changes: every change above an object shows at once, each
// read right before the next change.
TEST_F(EngineTest, ActiveInHierarchyFollowsEveryChangeAboveIt) {
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", top->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    auto* recorder = leaf->AddComponent<Recorder>();
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool active, enabled;  // the leaf's, and its recorder's
    };
    // The rows build on one another and must keep their order: each expects the state that the
    // rows above it left. "recorder off" is the one row where the two answers differ, since
    // disabling a component leaves its object active.
    const std::vector<Step> steps = {
        {"top off", [&] { top->SetActive(false); }, false, false},
        {"top on", [&] { top->SetActive(true); }, true, true},
        {"recorder off", [&] { recorder->SetEnabled(false); }, true, false},
        {"recorder on", [&] { recorder->SetEnabled(true); }, true, true},
        {"under the inactive shelf", [&] { mid->transform()->SetParent(shelf->transform()); }, false, false},
        {"shelf on", [&] { shelf->SetActive(true); }, true, true},
        {"shelf off", [&] { shelf->SetActive(false); }, false, false},
        {"a root again", [&] { mid->transform()->SetParent(nullptr); }, true, true},
        {"mid off", [&] { mid->SetActive(false); }, false, false},
    };
    for (const Step& step : steps) {
        step.change();
        // Both answers are read straight after each change, so a remembered state that one change
        // failed to drop shows up in that change's own row.
        EXPECT_EQ(leaf->activeInHierarchy(), step.active) << step.what;
        EXPECT_EQ(recorder->isActiveAndEnabled(), step.enabled) << step.what;
    }

    // A scene's object built inactive, and what is under it.
    world.AddAsset("Scenes/Hall", R"({"objects": [{"name": "Wing", "active": false, "children": [{"name": "Room"}]}]})");
    SceneManager::LoadSceneNow("Hall");
    std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    GameObject* room = roots[0]->transform()->GetChild(0)->gameObject();
    // Room is not switched off itself; it is inactive only through Wing, so turning Wing on is
    // enough to make it active.
    EXPECT_FALSE(room->activeInHierarchy());
    roots[0]->SetActive(true);
    EXPECT_TRUE(room->activeInHierarchy());
}

TEST_F(EngineTest, TransformsKeepWorldOrLocalPlacement) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 5, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("C");
    c->transform()->SetPosition({12, 5, 0});
    c->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(c->transform()->position(), Vector3(12, 5, 0));
    // With the world position kept, the local one is the offset divided by the parent's scale: (12
    // - 10) / 2 = 1 and (5 - 5) / 2 = 0.
    EXPECT_EQ(c->transform()->localPosition(), Vector3(1, 0, 0));
    GameObject* d = GameObject::Create("D");
    d->transform()->SetLocalPosition({1, 1, 0});
    d->transform()->SetParent(parent->transform(), false);
    // Here the local position (1, 1) is kept, so the world one becomes 10 + 1 * 2 = 12 and 5 + 1 *
    // 2 = 7.
    EXPECT_EQ(d->transform()->position(), Vector3(12, 7, 0));
    parent->transform()->SetEulerAngles({0, 0, 90});
    // C lies 2 units along the parent's x axis in world terms; a quarter turn about z points that
    // up, from (12, 5) to (10, 7). The sine and cosine are not exact, hence the tolerance.
    EXPECT_NEAR(c->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(c->transform()->position().y, 7, 1e-4);
    EXPECT_NEAR(parent->transform()->eulerAngles().z, 90, 1e-3);
}

// A reference may climb from its object with "../" (and ".." names the parent), also inside a template nested in a scene.
TEST_F(EngineTest, ReferencesClimbToParentsWithDotDot) {
    // From B, "../../C" climbs to A, then to the template's root, and goes down to C; "../A/B"
    // leads back from C through the same root.
    world.AddAsset("Templates/Nest", R"({"type": "Template", "root": {"name": "Nest", "children": [
        {"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "target": "../../C", "buddy": ".."}]}]},
        {"name": "C", "components": [{"type": "Recorder", "target": "../A/B", "buddy": "../../Nowhere/X"}]}]}})");
    world.AddAsset("Scenes/Nested", R"({"type": "Scene", "objects": [{"name": "Holder", "children": [{"template": "Templates/Nest", "name": "N"}]}]})");
    SceneManager::LoadSceneNow("Nested");
    // The scene entry names the instance N, not Nest, so the paths from outside use N while the
    // climbing references inside work without the root's name.
    auto* b = GameObject::Find("Holder/N/A/B")->GetComponent<Recorder>();
    auto* c = GameObject::Find("Holder/N/C")->GetComponent<Recorder>();
    EXPECT_EQ(b->target.Get(), c->gameObject());
    EXPECT_EQ(c->target.Get(), b->gameObject());
    EXPECT_EQ(b->buddy.Get(), nullptr) << "the parent A has no recorder";
    EXPECT_EQ(c->buddy.Get(), nullptr) << "a climb past the top names nothing";
}

TEST_F(EngineTest, TemplatesInstantiateWithResolvedReferences) {
    // Three ways to write a path: "Pair/Right" goes down from the root's name, "./Right" starts at
    // the object itself, and "Pair" alone names the root.
    world.AddAsset("Templates/Pair", R"({"type": "Template", "root": {
        "name": "Pair",
        "components": [{"type": "Recorder", "label": "root", "target": "Pair/Right", "buddy": "./Right"}],
        "children": [{"name": "Right", "transform": {"position": [1, 0, 0]},
                      "components": [{"type": "Recorder", "label": "right", "buddy": "Pair"}]}]}})");
    auto* tpl = Resources::Load<GameObjectTemplate>("Templates/Pair");
    ASSERT_NE(tpl, nullptr);
    GameObject* parent = GameObject::Create("Holder");
    parent->transform()->SetPosition({5, 0, 0});
    GameObject* copy = Instantiate(tpl, parent->transform());
    ASSERT_NE(copy, nullptr);
    // The copy's name differs from the "Pair" that its references are written against, and they
    // still resolve, as the checks below show.
    EXPECT_EQ(copy->Name(), "Pair(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    auto* root = copy->GetComponent<Recorder>();
    auto* right = copy->transform()->Find("Right")->gameObject()->GetComponent<Recorder>();
    EXPECT_EQ(root->target.Get(), right->gameObject());
    EXPECT_EQ(root->buddy.Get(), right);
    EXPECT_EQ(right->buddy.Get(), root);
    // The holder's x of 5 plus the child's local 1 gives 6, so the copy kept its local placement
    // under the new parent.
    EXPECT_EQ(right->transform()->position(), Vector3(6, 0, 0));
    // Awake ran after the fields and references were read.
    EXPECT_EQ(gLog, (std::vector<std::string>{"root.Awake", "root.OnEnable", "right.Awake", "right.OnEnable"}));
    // Copying a live object rather than a template adds the suffix once more and carries the
    // component's field values over.
    GameObject* second = Instantiate(copy);
    EXPECT_EQ(second->Name(), "Pair(Clone)(Clone)");
    EXPECT_EQ(second->GetComponent<Recorder>()->label, "root");
}

TEST_F(EngineTest, AdditiveLoadHeldAtNinetyPercentThenMerged) {
    // A scene's place in this list is its build index: Boot is 0 and Game is 1, the number used
    // for the load below.
    world.AddAsset("BuildSettings", R"({"scenes": ["Scenes/Boot", "Scenes/Game"]})");
    world.AddAsset("Scenes/Boot", R"({"type": "Scene", "objects": [{"name": "Splash", "components": [{"type": "Recorder", "label": "splash"}]}]})");
    world.AddAsset("Scenes/Game", R"({"type": "Scene", "objects": [{"name": "World", "components": [{"type": "Recorder", "label": "world"}]}]})");
    Scene boot = SceneManager::LoadSceneNow("Boot");
    ASSERT_TRUE(boot.IsValid());
    EXPECT_EQ(boot.buildIndex(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), boot);
    std::vector<std::string> loaded;
    // Subscribed after Boot has loaded, so Game is the one name expected below.
    SceneManager::sceneLoaded.Subscribe([&](Scene s, LoadSceneMode m) { loaded.push_back(s.name()); });

    auto op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Holds the load before its last part: however many frames pass, progress stops at 0.9 and
    // none of the scene's objects can be found.
    op->SetAllowSceneActivation(false);
    world.Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("World"), nullptr);
    op->SetAllowSceneActivation(true);
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loaded, std::vector<std::string>{"Game"});
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    Scene game = SceneManager::GetSceneByBuildIndex(1);
    // The root of boot moves over to game and boot itself goes, so one scene remains with 1 + 1 =
    // 2 roots.
    SceneManager::MergeScenes(boot, game);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(game.rootCount(), 2);
    EXPECT_EQ(GameObject::Find("Splash")->scene(), game);

    // A single load replaces both (the object that survives loads stays).
    Object::DontDestroyOnLoad(GameObject::Find("World"));
    SceneManager::LoadScene("Boot");
    world.Step(3);
    EXPECT_NE(GameObject::Find("World"), nullptr);
    // The scene that holds the surviving object is not counted, only the newly loaded Boot.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // One is on the surviving World and one on the Splash of the newly loaded Boot; the earlier
    // Splash went with the merged scene.
    EXPECT_EQ(Engine::Get().FindObjectsOfType<Recorder>().size(), 2u);
}

TEST_F(EngineTest, MissingSceneIsReportedNotThrown) {
    testkit::LogCapture logs;
    // The error comes at the call itself, without a Step, and the caller gets a null operation to
    // check for.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
}

namespace {
class Clicker : public Behaviour {
public:
    SceneEvent<> onClick;
    SceneEvent<int> onValue;
    int clicks = 0;
    int lastValue = 0;
    void Click() { ++clicks; }
    void SetValue(int v) { lastValue = v; }
    void Deserialize(SceneReader& r) override {
        r.ReadEvent("onClick", onClick);
        r.ReadEvent("onValue", onValue);
    }
};
NH_REGISTER_COMPONENT(Clicker);
// These strings are what "component" and "method" in the scene data are matched against, so
// renaming one means changing the data with it.
NH_STATIC_INIT([] {
    ComponentRegistry::RegisterMethod("Clicker", "Click", &Clicker::Click);
    ComponentRegistry::RegisterMethod("Clicker", "SetValue", &Clicker::SetValue);
});
}  // namespace

TEST_F(EngineTest, SceneEventsCallMethodsBoundByName) {
    // Button names Panel although Panel comes later in the list, and the second binding leaves out
    // the component. "arg" gives SetValue its value for an event that carries none.
    world.AddAsset("Scenes/Ui", R"({"objects": [
        {"name": "Button", "components": [{"type": "Clicker",
            "onClick": [{"target": "Panel", "component": "Clicker", "method": "Click"},
                        {"target": "Panel", "method": "SetValue", "arg": 7}],
            "onValue": [{"target": "Panel", "method": "SetValue"}]}]},
        {"name": "Panel", "components": [{"type": "Clicker"}]}]})");
    SceneManager::LoadSceneNow("Ui");
    auto* button = GameObject::Find("Button")->GetComponent<Clicker>();
    auto* panel = GameObject::Find("Panel")->GetComponent<Clicker>();
    int runtime = 0;
    button->onClick.AddListener([&] { ++runtime; });
    button->onClick.Invoke();
    EXPECT_EQ(panel->clicks, 1);
    EXPECT_EQ(panel->lastValue, 7);
    EXPECT_EQ(runtime, 1);
    button->onValue.Invoke(42);
    // This binding has no "arg", so the value given to Invoke is passed on: 42 replaces the 7 from
    // the click.
    EXPECT_EQ(panel->lastValue, 42);
}

TEST_F(EngineTest, SceneEventListenersAreRemovedByTargetAndMethod) {
    auto* button = GameObject::Create("Button")->AddComponent<Clicker>();
    auto* panel = GameObject::Create("Panel")->AddComponent<Clicker>();
    auto* other = GameObject::Create("Other")->AddComponent<Clicker>();
    // Removed before it is added, as listeners that must be held once are.
    button->onClick.RemoveListener(panel, &Clicker::Click);
    button->onClick.AddListener(panel, &Clicker::Click);
    button->onClick.AddListener(other, &Clicker::Click);
    button->onValue.AddListener(panel, &Clicker::SetValue);
    button->onClick.Invoke();
    button->onValue.Invoke(5);
    EXPECT_EQ(panel->clicks, 1);
    EXPECT_EQ(panel->lastValue, 5);

    button->onClick.RemoveListener(panel, &Clicker::Click);
    button->onClick.Invoke();
    EXPECT_EQ(panel->clicks, 1) << "removed";
    EXPECT_EQ(other->clicks, 2) << "another target with the same method stays";
    button->onClick.RemoveListener(panel, &Clicker::Click);
    // The button was never added as a target, so the same method with a different target matches
    // nothing.
    button->onClick.RemoveListener(button, &Clicker::Click);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u) << "removing an absent listener changes nothing";

    // Added twice, it runs twice; removing it removes both.
    button->onClick.AddListener(panel, &Clicker::Click);
    button->onClick.AddListener(panel, &Clicker::Click);
    button->onClick.Invoke();
    // One click from the first Invoke and two from the doubled listener make 3.
    EXPECT_EQ(panel->clicks, 3);
    button->onClick.RemoveListener(panel, &Clicker::Click);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    // By its handle too.
    EventHandle h = button->onValue.AddListener(other, &Clicker::SetValue);
    button->onValue.RemoveListener(h);
    // The handle took away only the listener it was returned for; panel's listener for the same
    // method still receives the 9.
    button->onValue.Invoke(9);
    EXPECT_EQ(other->lastValue, 0);
    EXPECT_EQ(panel->lastValue, 9);
    // A destroyed target is not called.
    Object::DestroyImmediate(other->gameObject());
    // The one listener left belongs to the destroyed object, whose counter can no longer be read.
    // What counts is that the call gets through, with panel still at 3.
    button->onClick.Invoke();
    EXPECT_EQ(panel->clicks, 3);
}

TEST_F(EngineTest, HooksRunOnceAfterTheFirstSceneLoad) {
    // Registered statically elsewhere in real code; here directly.
    static int runs = 0;
    // The registration outlasts a single world, so repeating the test in one process would
    // otherwise add a second hook and raise runs by 2 instead of 1.
    static bool registered = false;
    if (!registered) {
        Engine::RegisterAfterFirstSceneLoad([] { ++runs; });
        registered = true;
    }
    world.AddAsset("Scenes/One", R"({"objects": []})");
    // Taken as a starting point because the counter is static and keeps its value when the test is
    // repeated.
    int before = runs;
    SceneManager::LoadSceneNow("One");
    // The second load is in the same world, so it must leave the counter alone.
    SceneManager::LoadSceneNow("One");
    EXPECT_EQ(runs, before + 1);
}

namespace {
int gSetups = 0;
NH_STATIC_INIT([] {
    // Registered once for the process but run for each new world, whichever test starts it.
    Engine::RegisterWorldSetup([](Engine& e) {
        ++gSetups;
        // A phase hook belongs to the world it was added to and goes with it, which is why it is
        // added anew in each setup.
        e.AddPhaseHook(FramePhase::Input, [] {});
    });
});
}  // namespace

TEST_F(EngineTest, EveryNewWorldGetsThePlatformServices) {
    // Worlds started earlier in the process have raised the counter too, so only the increase by
    // one is compared.
    int before = gSetups;
    Engine::Reset();
    EXPECT_EQ(gSetups, before + 1);
}

TEST(FixedStepTest, FixedStepsFallOnTheFramesTheStepMeans) {
    // A float step is kept as the decimal the caller wrote, so a frame as long as the step runs one.
    const std::pair<float, double> cases[] = {{0.1f, 0.1}, {0.02f, 0.02}, {0.05f, 0.025}, {0.1f, 1.0 / 30}};
    for (auto [step, frame] : cases) {
        SCOPED_TRACE(testing::Message() << step << " s steps, " << frame << " s frames");
        // A new world for each case, so no time left over from the previous step length can shift
        // the first fixed step.
        testkit::World w;
        // As a float, 0.1 is about 0.1000000015, slightly more than a 0.1 s frame; taken at that
        // value, the first step would fall due a frame late.
        Time::SetFixedDeltaTime(step);
        EXPECT_EQ(Time::fixedDeltaTime(), step);
        auto* counter = GameObject::Create("Physics")->AddComponent<FixedCounter>();
        // A frame of zero length starts the behaviour without making a fixed step due, so frames
        // are counted from a known point.
        w.Step(1, 0);  // started, no time passed
        int64_t start = Time::frameCount();
        w.Step(60, frame);
        // Gives 1, 1, 2 and 3 for the four cases. Rounding removes the small excess of the float:
        // 0.1f * 30 is about 3.00000004.
        int perStep = static_cast<int>(std::lround(step / frame));  // frames per fixed step
        std::vector<int64_t> expected;
        // With 3 frames per step the expected frames are start + 3, start + 6 and so on to start +
        // 60, which makes 20 steps; one too early, too late or doubled breaks the comparison.
        for (int f = perStep; f <= 60; f += perStep) expected.push_back(start + f);
        EXPECT_EQ(counter->frames, expected);
    }
}
