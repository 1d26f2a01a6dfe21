/*
 * Checks AnimationCurve through hand-computed numbers: how segments are evaluated, what happens
 * outside the key range, how keys keep their order, and how curves travel through JSON. Most
 * evaluation cases reuse the two-key curve, whose value 1.96875 at time 0.5 serves as a
 * fingerprint: a wrapped or parsed curve that reproduces it has mapped the time and tangents
 * correctly.
 */
#include "platform/render2d/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {
// Keys (0, 1, out 2) and (2, 3, in -1): at t = 0.5, s = 0.25, the Hermite bases are
// h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875, and with d = 2 the value is
// 0.84375 + 0.140625*2*2 + 0.15625*3 - 0.046875*2*(-1) = 1.96875.
AnimationCurve TwoKeys() { return AnimationCurve({Keyframe(0, 1, 0, 2), Keyframe(2, 3, -1, 0)}); }
}  // namespace

TEST(AnimationCurveTest, HermiteSegmentsMatchHandComputedValues) {
    AnimationCurve c = TwoKeys();
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.96875f);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 3);
    // Midpoint of a unit segment with out tangent 1 and in tangent 0: 0.125 + 0.5 = 0.625.
    AnimationCurve u({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 0, 0)});
    EXPECT_FLOAT_EQ(u.Evaluate(0.5f), 0.625f);
    // Flat tangents give the smooth step 3s^2 - 2s^3: at s = 0.25, 0.15625.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // The line rises 20 over 4 units, so at time 1 it is 10 + 5 = 15.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 10, 4, 30).Evaluate(1), 15);
}

TEST(AnimationCurveTest, WrapModesAndSteps) {
    AnimationCurve c = TwoKeys();
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 1);  // clamped by default
    EXPECT_FLOAT_EQ(c.Evaluate(9), 3);
    c.SetPostWrapMode(WrapMode::Loop);
    // The keys span 2 units, so looping maps 4.5 to 4.5 - 2*2 = 0.5.
    EXPECT_FLOAT_EQ(c.Evaluate(4.5f), 1.96875f);
    c.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_FLOAT_EQ(c.Evaluate(3.5f), 1.96875f);  // 3.5 mirrors to 0.5
    c.SetPreWrapMode(WrapMode::Loop);
    // Before the first key the loop runs the other way: -1.5 + 2 = 0.5.
    EXPECT_FLOAT_EQ(c.Evaluate(-1.5f), 1.96875f);

    // An infinite out tangent holds the left value until the next key's time is reached, with no
    // blending at 0.99.
    AnimationCurve step({Keyframe(0, 5, 0, INFINITY), Keyframe(1, 9)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 5);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 9);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(4, 7)}).Evaluate(-3), 7);
}

TEST(AnimationCurveTest, KeysStaySortedAndReadableAsTimes) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(10, 1), 0);
    // The result is the index in time order, so 0 lands in front of the existing key at 10.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(30, 2), 2);
    EXPECT_EQ(c.AddKey(10, 5), -1);  // a key already sits there
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[0].time, 0);
    EXPECT_EQ(c[1].time, 10);
    EXPECT_EQ(c[2].time, 30);
    EXPECT_EQ(c.AddKey(20, 1.5f), 2);
    EXPECT_FLOAT_EQ(c[2].inTangent, (2 - 1) / 20.0f);  // smooth: slope between its neighbours
    // Moving a key re-sorts it: time 0 becomes 40, the last of four keys, which leaves 10 at the
    // front.
    EXPECT_EQ(c.MoveKey(0, Keyframe(40, 0)), 3);
    EXPECT_EQ(c.keys().front().time, 10);
}

TEST(AnimationCurveTest, ReadsAndWritesJson) {
    testkit::World world;
    AnimationCurve c;
    // The keys are deliberately out of time order and mix the record form with the array form,
    // which is time, value, in tangent, out tangent.
    ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys": [{"time": 2, "value": 3, "inTangent": -1},
        [0, 1, 0, 2]], "postWrapMode": "Loop"})"), c));
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.96875f);
    EXPECT_EQ(c.postWrapMode(), WrapMode::Loop);
    AnimationCurve back;
    ASSERT_TRUE(AnimationCurve::FromJson(c.ToJson(), back));
    EXPECT_EQ(back, c);
    // A bare array of keys is accepted too, and infinity is spelled as a string because JSON has
    // no number for it.
    ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse(R"([[0, 0], [1, 4, "Infinity", 0]])"), back));
    EXPECT_TRUE(std::isinf(back[1].inTangent));

    testkit::LogCapture log;
    AnimationCurve kept = c;
    // A failed read must leave the target curve as it was and log one error, hence two in total
    // below.
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys": [{"time": "x", "value": 1}]})"), kept));
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys": [], "preWrapMode": "Sideways"})"), kept));
    EXPECT_EQ(kept, c);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}
