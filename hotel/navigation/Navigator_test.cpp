/*
 * Walks a guest over a small grid in fixed time steps and checks where it stands, what its agent
 * was asked and which callbacks came in which order. Load has to come first in a test, since it
 * builds the scene and fills in the navigator and agent that the rest uses. Arrival makes
 * callbacks that append a name to `arrivals`, so the order of that list is the order in which
 * walks ended. Starting a walk already runs it up to its first frame wait, which is why some
 * checks come before any world step.
 */
#include "hotel/navigation/Navigator.h"

#include <gtest/gtest.h>

#include "hotel/navigation/AstarGrid.h"
#include "hotel/navigation/NavigationTestScene.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using Wadewell::Navigator;

namespace {
// Records what the navigator asks of its agent: "right", "left", "start", "stop".
class RecordingAgent : public Behaviour, public Wadewell::INavigationAgent {
public:
    std::vector<std::string> calls;
    void LookRight(bool isRight) override { calls.push_back(isRight ? "right" : "left"); }
    void StartWalking() override { calls.push_back("start"); }
    void StopWalking() override { calls.push_back("stop"); }
    int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};
NH_REGISTER_COMPONENT(RecordingAgent);

// An agent that is no engine object: it never counts as gone.
struct PlainAgent : Wadewell::INavigationAgent {
    std::vector<std::string> calls;
    void LookRight(bool isRight) override { calls.push_back(isRight ? "right" : "left"); }
    void StartWalking() override { calls.push_back("start"); }
    void StopWalking() override { calls.push_back("stop"); }
};

struct NavigatorTest : ::testing::Test {
    testkit::World world;
    Navigator* navigator = nullptr;
    RecordingAgent* agent = nullptr;
    std::vector<std::string> arrivals;

    // An 8 x 4 grid with a wall at x = 4 from y = 0 to 2 and a closed pocket of (7,0) and (7,1), and a
    // guest built from scene data at `at`.
    void Load(Vector3 at) {
        // The rows run from y = 3 at the top down to y = 0, so only the first string, all open,
        // offers a way past the wall.
        auto blocks = Bogstead::testscene::BlocksFromMap({"........", "....#.##", "....#.#.", "....#.#."});
        nlohmann::json guest = {{"name", "Guest"},
                                {"transform", {{"position", {at.x, at.y, at.z}}}},
                                {"components", {{{"type", "Wadewell.Navigator"}}, {{"type", "RecordingAgent"}}}}};
        world.AddAsset("Scenes/Walk", Bogstead::testscene::GridScene(8, 4, blocks, nlohmann::json::array({guest})));
        SceneManager::LoadSceneNow("Walk");
        GameObject* g = GameObject::Find("Guest");
        navigator = g->GetComponent<Navigator>();
        agent = g->GetComponent<RecordingAgent>();
        ASSERT_NE(navigator, nullptr);
        navigator->Initialize(agent);
    }
    Navigator::Callback Arrival(std::string name) {
        return [this, name](Navigator* n) {
            // The callback must be handed the navigator that walked.
            EXPECT_EQ(n, navigator);
            arrivals.push_back(name);
        };
    }
    Vector3 Position() const { return navigator->transform()->position(); }
};
}  // namespace

// Follows one walk frame by frame, then checks the facing for a walk to the left and a vertical
// one.
TEST_F(NavigatorTest, WalksAtThreeUnitsASecondToTheTargetCellsCentre) {
    Load({0.5f, 0.5f, 0});
    EXPECT_FLOAT_EQ(navigator->Speed(), 3);
    int finished = 0;
    navigator->PathFinished.AddListener([&] { ++finished; });

    navigator->GoToPoint({3.9f, 0.1f, 0}, Arrival("shop"), false);
    EXPECT_EQ(navigator->CurrentPath(), (std::vector<Vector3Int>{{0, 0}, {3, 0}}));  // straight: nothing between
    EXPECT_EQ(agent->calls, (std::vector<std::string>{"start"}));
    // The first waypoint is the own cell's centre: reached at once, then one frame's wait.
    EXPECT_EQ(Position(), Vector3(0.5f, 0.5f, 0));
    world.Step(1, 0.1);
    EXPECT_NEAR(Position().x, 0.8f, 1e-5f);  // 3 units/s for 0.1 s
    // Nine more steps of 0.3 add 2.7 to 0.8, which lands on 3.5. The walk is not over yet: the
    // routine notices the arrival only when it next resumes.
    world.Step(9, 0.1);
    EXPECT_NEAR(Position().x, 3.5f, 1e-5f);  // never past the waypoint
    EXPECT_TRUE(arrivals.empty());
    world.Step(2, 0.1);  // placed on it, one frame's wait, done
    EXPECT_EQ(Position(), Vector3(3.5f, 0.5f, 0));
    EXPECT_EQ(arrivals, (std::vector<std::string>{"shop"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(agent->calls.back(), "stop");
    EXPECT_EQ(agent->Count("left"), 0);
    EXPECT_FALSE(navigator->IsFollowingPath());

    // Walking left faces left; straight down faces right.
    agent->calls.clear();
    navigator->GoToPoint({1.5f, 0.5f, 0}, Arrival("back"), false);
    // Two units at 0.3 a step take seven steps, then come the snap and the end, so 20 steps leave
    // room to spare.
    world.Step(20, 0.1);
    EXPECT_EQ(agent->calls.front(), "start");
    EXPECT_EQ(agent->calls.back(), "stop");
    EXPECT_GT(agent->Count("left"), 0);
    EXPECT_EQ(agent->Count("right"), 0);
    agent->calls.clear();
    // x stays at 1.5 on this walk, so the difference between steps is 0 and the agent is told to
    // look right.
    navigator->GoToPoint({1.5f, 3.5f, 0}, Arrival("up"), false);
    world.Step(20, 0.1);
    EXPECT_EQ(Position(), Vector3(1.5f, 3.5f, 0));
    EXPECT_GT(agent->Count("right"), 0);
    EXPECT_EQ(agent->Count("left"), 0);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"shop", "back", "up"}));
}

// Covers both answers of Agent(): null once an engine object is destroyed, and the plain pointer
// for an agent of another kind.
TEST_F(NavigatorTest, AnAgentObjectDestroyedMidWalkIsAskedNothingMoreWhileAPlainAgentAlwaysIs) {
    Load({0.5f, 0.5f, 0});
    // The second agent sits on an object of its own, so that destroying it leaves the guest and
    // its navigator alive.
    GameObject* holder = GameObject::Create("Agent");
    auto* other = holder->AddComponent<RecordingAgent>();
    navigator->Initialize(other);
    navigator->GoToPoint({3.9f, 0.1f, 0}, Arrival("shop"), false);
    world.Step(2, 0.1);
    EXPECT_EQ(other->calls.front(), "start");
    EXPECT_GT(other->Count("right"), 0);
    Object::DestroyImmediate(holder);
    // Two steps brought the guest to x = 1.1; the remaining 2.4 units take eight more, so the walk
    // ends well within these 20.
    world.Step(20, 0.1);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"shop"})) << "the walk ends without its agent";
    EXPECT_TRUE(agent->calls.empty()) << "the guest's own agent was not the one walking";

    // This agent lives on the test's stack, and the walk of two units is over before it goes out
    // of scope.
    PlainAgent plain;
    navigator->Initialize(&plain);
    navigator->GoToPoint({1.5f, 0.5f, 0}, Arrival("back"), false);
    world.Step(20, 0.1);
    ASSERT_FALSE(plain.calls.empty());
    EXPECT_EQ(plain.calls.front(), "start");
    EXPECT_EQ(plain.calls.back(), "stop");
    EXPECT_GT(std::count(plain.calls.begin(), plain.calls.end(), "left"), 0);
}

// Checks both sides of the arrival distance of 0.05: 0.04 short is snapped, 0.06 short is still
// walked.
TEST_F(NavigatorTest, SnapsOntoAWaypointOnceWithinFiveHundredths) {
    Load({0.5f, 0.5f, 0});
    navigator->FollowPath({{0, 0}, {1, 0}}, Arrival("next"), true);
    world.Step(1, 0.32);  // 0.96 of the 1 unit: 0.04 short
    EXPECT_NEAR(Position().x, 1.46f, 1e-5f);
    // On resuming, the distance of 0.04 ends the loop, so this frame places the guest on the
    // centre without a further step. The callback waits for the frame after it.
    world.Step(1, 0.32);
    EXPECT_EQ(Position(), Vector3(1.5f, 0.5f, 0));
    EXPECT_TRUE(arrivals.empty());
    world.Step(1, 0.32);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"next"}));

    // 0.06 short is walked: one more step, then the snap frame, then the end.
    navigator->FollowPath({{1, 0}, {2, 0}}, Arrival("again"), true);
    // 3 units/s for 0.3133333 s is 0.94, which leaves 0.06 to go.
    world.Step(1, 0.3133333f);
    EXPECT_NEAR(Position().x, 2.44f, 1e-4f);
    world.Step(2, 0.3133333f);
    EXPECT_EQ(Position(), Vector3(2.5f, 0.5f, 0));
    EXPECT_EQ(arrivals.size(), 1u);
    world.Step(1, 0.3133333f);
    EXPECT_EQ(arrivals.back(), "again");

    // Depth is flattened by every step.
    navigator->transform()->SetPosition({2.5f, 0.5f, 4});
    // The only cell is a unit away, so the first step is taken inside FollowPath itself and the
    // depth is already 0 without a world step.
    navigator->FollowPath({{3, 0}}, {}, true);
    EXPECT_EQ(Position().z, 0);
}

// Checks that a replaced walk ends silently, and that a callback may itself start the next walk.
TEST_F(NavigatorTest, ANewWalkReplacesTheOneUnderWayWithoutItsCallback) {
    Load({0.5f, 0.5f, 0});
    navigator->GoToPoint({3.5f, 0.5f, 0}, Arrival("first"), false);
    world.Step(4, 0.1);
    // Four steps have brought the guest to x = 1.7, so the second walk starts from cell (1, 0),
    // not from where the first one began.
    navigator->GoToPoint({0.5f, 3.5f, 0}, Arrival("second"), false);
    world.Step(40, 0.1);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"second"}));
    // Both walks announce their start, but the first is stopped at a frame wait and never gets as
    // far as StopWalking.
    EXPECT_EQ(agent->Count("start"), 2);
    EXPECT_EQ(agent->Count("stop"), 1);
    EXPECT_EQ(Position(), Vector3(0.5f, 3.5f, 0));

    // A walk started from an arrival callback runs on.
    navigator->GoToPoint({1.5f, 3.5f, 0}, [this](Navigator* n) {
        arrivals.push_back("chained");
        // moveRoutine is already cleared when this runs, so the nested call finds nothing to stop
        // and the new walk is kept.
        n->GoToPoint({2.5f, 3.5f, 0}, Arrival("last"), false);
    }, false);
    world.Step(40, 0.1);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"second", "chained", "last"}));
    EXPECT_EQ(Position(), Vector3(2.5f, 3.5f, 0));
}

// Goes through the ways GoToPoint picks its cells: an A* path, a straight pair on request, and a
// straight pair when no path is found.
TEST_F(NavigatorTest, PathsAroundAndThroughObstaclesAndTheNoPathFallback) {
    Load({0.2f, 0.2f, 0});
    // Around the wall: the simplified path keeps the cells where the line of sight breaks.
    navigator->GoToPoint({5.5f, 0.5f, 0}, Arrival("around"), false);
    const std::vector<Vector3Int> around = navigator->CurrentPath();
    // The wall blocks the direct line along y = 0, so the start and goal cells alone cannot be the
    // path; at least one cell between them must remain.
    ASSERT_GE(around.size(), 3u);
    EXPECT_EQ(around.front(), Vector3Int(0, 0));
    EXPECT_EQ(around.back(), Vector3Int(5, 0));
    for (Vector3Int c : around) EXPECT_TRUE(Bogstead::AstarGrid::Instance()->GetNode(c)->walkable()) << c.ToString();
    world.Step(200, 0.1);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"around"}));
    EXPECT_EQ(Position(), Vector3(5.5f, 0.5f, 0));

    // Ignoring obstacles: the own cell's centre first, then straight through the wall.
    navigator->transform()->SetPosition({5.2f, 0.9f, 0});
    world.Step(1, 0.1);
    navigator->GoToPoint({2.5f, 0.5f, 0}, Arrival("through"), true);
    EXPECT_EQ(navigator->CurrentPath(), (std::vector<Vector3Int>{{5, 0}, {2, 0}}));
    // The offset to the centre is (0.3, -0.4), a distance of 0.5. A step of 0.3 covers 0.3 / 0.5
    // of it, so x grows by 0.18 to 5.38.
    EXPECT_NEAR(Position().x, 5.2f + 0.3f * 0.3f / 0.5f, 1e-5f);  // a first step toward (5.5, 0.5)
    world.Step(100, 0.1);
    EXPECT_EQ(arrivals.back(), "through");
    EXPECT_EQ(Position(), Vector3(2.5f, 0.5f, 0));

    // The pocket at the top right cannot be reached: a warning, a straight walk, and the callback.
    testkit::LogCapture log;
    navigator->GoToPoint({7.5f, 1.5f, 0}, Arrival("pocket"), false);
    EXPECT_TRUE(log.Contains("[Navigator] No path from (2, 0, 0) to (7, 1, 0); walking straight there."));
    EXPECT_EQ(navigator->CurrentPath(), (std::vector<Vector3Int>{{2, 0}, {7, 1}}));
    world.Step(100, 0.1);
    EXPECT_EQ(arrivals.back(), "pocket");
    EXPECT_EQ(Position(), Vector3(7.5f, 1.5f, 0));

    // So is a target off the grid.
    navigator->GoToPoint({20, 1.5f, 0}, Arrival("off"), false);
    // Cell (20, 1) lies beyond the grid's eight columns and is used as it is, not moved to the
    // nearest edge.
    EXPECT_EQ(navigator->CurrentPath(), (std::vector<Vector3Int>{{7, 1}, {20, 1}}));
    // 13 units at 0.3 a step need 44 steps.
    world.Step(200, 0.1);
    EXPECT_EQ(arrivals.back(), "off");
}

// Covers the two cases without a walk over cells: an empty path and a hop.
TEST_F(NavigatorTest, EmptyPathsEndAtOnceAndJumpsHopWithoutTouchingTheWalk) {
    Load({0.5f, 0.5f, 0});
    navigator->FollowPath({}, Arrival("nowhere"), true);
    // An empty path never reaches a frame wait, so start, stop and callback all happen within the
    // call.
    EXPECT_EQ(agent->calls, (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(arrivals, (std::vector<std::string>{"nowhere"}));

    agent->calls.clear();
    navigator->JumpTo({1.5f, 2.5f, 0}, Arrival("landed"));
    world.Step(1, 0.1);
    // Halfway through the hop the guest has left the ground position but not landed.
    EXPECT_GT(Position().y, 0.5f);
    world.Step(2, 0.1);  // 0.2 s
    EXPECT_EQ(Position(), Vector3(1.5f, 2.5f, 0));
    EXPECT_EQ(arrivals.back(), "landed");
    // The hop runs on a tween and asks the agent nothing, neither to walk nor to turn.
    EXPECT_TRUE(agent->calls.empty());
}
