/*
 * Checks that splines are evaluated by normalised length: closed ones, straight and smooth, must
 * wrap, while an open one, loaded through a scene, must stop at its end. The container's result
 * must also include its object's position.
 */
#include "platform/render2d/Spline.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"

using namespace platform;

TEST(SplineTest, ClosedPathIsEvaluatedByLengthAndWraps) {
    Spline square({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
    square.SetLinear(true);
    EXPECT_NEAR(square.GetLength(), 4, 1e-4);
    struct Case { float t; Vector3 p; };
    // The outline is 4 long, so t = 0.375 is 1.5 along it: one whole side and half the next, at
    // (1, 0.5). 1.25 wraps to 0.25 and -0.25 to 0.75, the second and fourth knots.
    for (Case c : {Case{0, {0, 0}}, Case{0.125f, {0.5f, 0}}, Case{0.375f, {1, 0.5f}}, Case{0.875f, {0, 0.5f}},
                   Case{1.25f, {1, 0}}, Case{-0.25f, {0, 1}}}) {
        Vector3 p = square.EvaluatePosition(c.t);
        EXPECT_NEAR(p.x, c.p.x, 1e-3) << c.t;
        EXPECT_NEAR(p.y, c.p.y, 1e-3) << c.t;
    }
    // Smooth through the same points: passes the knots, stays symmetric, and t + 1 is t.
    Spline round({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, true);
    EXPECT_NEAR(round.EvaluatePosition(0.25f).x, 0, 1e-3);
    EXPECT_NEAR(round.EvaluatePosition(0.25f).y, 1, 1e-3);
    EXPECT_NEAR((round.EvaluatePosition(0.1f) - round.EvaluatePosition(1.1f)).magnitude(), 0, 1e-5);
    // An eighth of the way round lies midway between the first two knots, so by symmetry x equals
    // y.
    Vector3 mid = round.EvaluatePosition(0.125f);
    EXPECT_NEAR(mid.x, mid.y, 1e-3);
    EXPECT_GT(mid.magnitude(), 0.6f);
}

TEST(SplineTest, OpenPathClampsAndContainerIsInWorldSpace) {
    testkit::World world;
    world.AddAsset("Scenes/River", R"({"objects": [{"name": "River", "transform": {"position": [10, 5, 0]},
        "components": [{"type": "SplineContainer", "spline": {"closed": false, "linear": true,
                        "knots": [[0, 0], {"position": [2, 0, 0]}]}}]}]})");
    SceneManager::LoadSceneNow("River");
    auto* c = GameObject::Find("River")->GetComponent<SplineContainer>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->spline.closed());
    // Past the end of an open path t stays at the last knot.
    EXPECT_EQ(c->spline.EvaluatePosition(2), Vector3(2, 0, 0));
    // Halfway is (1, 0, 0) locally, moved by the object's (10, 5, 0).
    EXPECT_EQ(c->EvaluatePosition(0.5f), Vector3(11, 5, 0));
    EXPECT_EQ(Spline().EvaluatePosition(0.3f), Vector3());
}
