/*
 * Loads a scene holding one popup controller and plays it frame by frame, checking which state
 * runs, which parameters hold and which behaviour calls were made. The fixture builds the
 * controller from JSON, so the state graph, timings and thresholds the tests count on are all in
 * its text. LinkProbe writes its enter and exit calls to a shared list, which the fixture empties
 * before each test. Requests such as Play or SetTrigger are followed by a world step, since states
 * move during the update.
 */
#include "platform/render2d/Animator.h"

#include <gtest/gtest.h>

#include "platform/engine/AssetReader.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {
// The animator creates the behaviours from the controller's data, so the tests have no handle on
// them and read their calls here, as "label.event" in call order.
std::vector<std::string> gCalls;

class LinkProbe : public StateMachineBehaviour {
public:
    std::string label = "probe";
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { gCalls.push_back(label + ".enter"); }
    void OnStateExit(Animator& a, const AnimatorStateInfo& s, int) override {
        gCalls.push_back(label + ".exit");
        // Calls back into the animator while it is still leaving a state. Only "close" does so,
        // which lets "open" use the same class without being redirected.
        if (s.IsName("close")) a.Play("hidden");  // a behaviour may start another state
    }
    // Takes the label from the entry's own JSON, so one class serves two states and its records
    // still tell them apart.
    void Read(const AssetReader& r) override { r.Read("label", label); }
};
NH_REGISTER_STATE_BEHAVIOUR(LinkProbe);
}  // namespace


namespace {
struct AnimatorTest : ::testing::Test {
    testkit::World world;
    Animator* animator = nullptr;
    AnimatorTest() {
        // The list is global and outlives a fixture, so calls left by an earlier test would break
        // the exact comparisons below.
        gCalls.clear();
        // "hidden" leads to "open" on Go, "open" to "idle" at its end, and "idle" to "close" once
        // Count exceeds 2. "close" has no transition, so only a Play gets out of it.
        world.AddAsset("Anim/Popup", R"({"type": "AnimatorController",
          "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Left", "type": "Bool", "default": true},
                         {"name": "Count", "type": "Int"}],
          "layers": [{"name": "Base Layer", "defaultState": "hidden", "states": [
              {"name": "hidden", "length": 1, "loop": true,
               "transitions": [{"to": "open", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
              {"name": "open", "length": 0.5, "behaviours": [{"type": "LinkProbe", "label": "open"}],
               "transitions": [{"to": "idle", "exitTime": 1}]},
              {"name": "idle", "length": 1, "loop": true,
               "transitions": [{"to": "close", "conditions": [{"parameter": "Count", "mode": "Greater", "threshold": 2}]}]},
              {"name": "close", "length": 0.25, "behaviours": [{"type": "LinkProbe", "label": "close"}]}]},
            {"name": "Face", "weight": 0.5, "states": [{"name": "smile"}]}]})");
        world.AddAsset("Scenes/Anim", R"({"objects": [{"name": "Popup",
            "components": [{"type": "Animator", "controller": "Anim/Popup"}]}]})");
        SceneManager::LoadSceneNow("Anim");
        animator = GameObject::Find("Popup")->GetComponent<Animator>();
    }
    // Looks at layer 0 only; the "Face" layer is there for the layer count and weight.
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
};
}  // namespace

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextUpdateAndExitTimeMovesOn) {
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    EXPECT_TRUE(In("hidden"));
    animator->Play("open");
    // Play has only been requested so far: the old state is reported until the step below.
    EXPECT_TRUE(In("hidden"));
    world.Step();
    EXPECT_TRUE(In("open"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.open"));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"open.enter"}));
    // 0.3 s of a 0.5 s state is about 0.6 in normalised time: past one half, yet short of the exit
    // time of 1.
    world.StepSeconds(0.3);
    EXPECT_TRUE(In("open"));
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Together about 0.6 s, beyond the 0.5 s length, so the exit transition has fired.
    world.StepSeconds(0.3);
    EXPECT_TRUE(In("idle"));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"open.enter", "open.exit"}));
    animator->Play("idle");  // already playing: goes on
    world.Step();
    EXPECT_EQ(gCalls.size(), 2u);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreConsumed) {
    world.Step();
    animator->SetTrigger("Go");
    world.Step();
    EXPECT_TRUE(In("open"));
    EXPECT_TRUE(animator->GetBool("Left"));
    EXPECT_TRUE(animator->EndState());  // test hook: "open" ends, its exit transition runs
    EXPECT_TRUE(In("idle"));
    // Greater is strict: with a threshold of 2, a Count of 2 stays in "idle" and 3 moves on.
    animator->SetInteger("Count", 2);
    world.Step();
    EXPECT_TRUE(In("idle"));
    animator->SetInteger(Animator::StringToHash("Count"), 3);
    world.Step();
    EXPECT_TRUE(In("close"));
    // Ending "close" tells its behaviour, which plays "hidden"; that applies at the next update.
    EXPECT_FALSE(animator->EndState());
    EXPECT_EQ(gCalls.back(), "close.enter");
    animator->Play("close", 0, 0);
    world.Step();
    animator->EndState();
    world.Step();
    EXPECT_EQ(gCalls.back(), "close.exit");
    // "close" has no transition and the test never plays "hidden", so this state comes from the
    // Play in LinkProbe's exit handler.
    EXPECT_TRUE(In("hidden"));
    EXPECT_FALSE(In("open"));  // the trigger was used up
}

TEST_F(AnimatorTest, DisablingResetsUnlessAskedToKeepAndUnknownNamesAreLogged) {
    animator->Play("idle");
    animator->SetBool("Left", false);
    world.Step();
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // Both the state and the parameter are back at the controller's defaults, "hidden" and true.
    EXPECT_TRUE(In("hidden"));
    EXPECT_TRUE(animator->GetBool("Left"));

    animator->keepAnimatorStateOnDisable = true;
    animator->Play("idle");
    world.Step();
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_TRUE(In("idle"));

    // Capturing starts only now, so the count covers these three calls: an unknown state, an
    // unknown parameter and a bool written to an Int.
    testkit::LogCapture log;
    animator->Play("nowhere");
    animator->SetFloat("Missing", 1);
    animator->SetBool("Count", true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_EQ(animator->GetInteger("Count"), 0);
    EXPECT_TRUE(In("idle"));
}
