/*
 * Checks Quaternion's look rotation, slerp and dot product against values that can be worked out
 * by hand. Whole rotations go through a table and a comparison that ignores sign. The look
 * rotation's axes are also checked by turning unit vectors with the result.
 */
#include "platform/render2d/Quaternion.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

namespace {
// Rotations are equal up to sign (q and -q turn alike).
::testing::AssertionResult SameRotation(const Quaternion& got, const Quaternion& want) {
    // For unit quaternions the absolute dot is the cosine of half the angle between them, so
    // 0.99999 accepts a difference of about half a degree. A NaN in either one compares false and
    // fails.
    if (std::fabs(Quaternion::Dot(got, want)) > 0.99999f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << ", " << got.w << "), want ("
                                         << want.x << ", " << want.y << ", " << want.z << ", " << want.w << ")";
}
}  // namespace

TEST(QuaternionTest, RotationCasesMatchTheirPinnedValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A quarter turn about y has y = w = sin 45 = 0.70710678 and a half turn has y = 1, w = 0,
    // which gives the literals in the rows.
    struct Case {
        const char* what;
        Quaternion got, want;
    } cases[] = {
        {"look along z", Quaternion::LookRotation({0, 0, 1}), Quaternion::identity()},
        {"look along x", Quaternion::LookRotation({1, 0, 0}), {0, 0.70710678f, 0, 0.70710678f}},
        {"look along -z", Quaternion::LookRotation({0, 0, -1}), {0, 1, 0, 0}},
        {"look along x, unnormalized", Quaternion::LookRotation({5, 0, 0}), {0, 0.70710678f, 0, 0.70710678f}},
        {"look along z with x up", Quaternion::LookRotation({0, 0, 1}, {1, 0, 0}), Quaternion::AngleAxis(-90, {0, 0, 1})},
        {"zero forward", Quaternion::LookRotation({0, 0, 0}), Quaternion::identity()},
        {"nan forward", Quaternion::LookRotation({nan, 0, 1}), Quaternion::identity()},
        {"infinite forward", Quaternion::LookRotation({inf, 0, 0}), Quaternion::identity()},
        {"slerp on past the end", Quaternion::SlerpUnclamped(Quaternion::identity(), Quaternion::AngleAxis(90, {0, 1, 0}), 2),
         Quaternion::AngleAxis(180, {0, 1, 0})},
        {"slerp back before the start", Quaternion::SlerpUnclamped(Quaternion::identity(), Quaternion::AngleAxis(90, {0, 1, 0}), -1),
         Quaternion::AngleAxis(-90, {0, 1, 0})},
        {"slerp halfway", Quaternion::SlerpUnclamped(Quaternion::identity(), Quaternion::AngleAxis(90, {0, 1, 0}), 0.5f),
         Quaternion::AngleAxis(45, {0, 1, 0})},
        {"clamped slerp stops at the end", Quaternion::Slerp(Quaternion::identity(), Quaternion::AngleAxis(90, {0, 1, 0}), 2),
         Quaternion::AngleAxis(90, {0, 1, 0})},
    };
    // A failing row prints its label and the loop goes on to the rows after it.
    for (const Case& c : cases) EXPECT_TRUE(SameRotation(c.got, c.want)) << c.what;
    // The look rotation's axes: forward along the look, up as near the asked up as it goes.
    Quaternion q = Quaternion::LookRotation({1, 1, 0}, {0, 1, 0});
    // The look (1, 1, 0) is scaled to unit length, hence 0.7071 in x and y.
    EXPECT_EQ(q * Vector3::forward(), Vector3(0.70710678f, 0.70710678f, 0));
    // Taking the part along the look, (0.5, 0.5, 0), from the asked up (0, 1, 0) leaves (-0.5,
    // 0.5, 0), which has this direction at unit length.
    EXPECT_EQ(q * Vector3::up(), Vector3(-0.70710678f, 0.70710678f, 0));
    // An up along the forward still points the forward axis along the look.
    EXPECT_EQ(Quaternion::LookRotation({0, 1, 0}, {0, 1, 0}) * Vector3::forward(), Vector3(0, 1, 0));
}

TEST(QuaternionTest, DotOfARotationAndItsNegationIsMinusOne) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion neg{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NEAR(Quaternion::Dot(q, neg), -1, 1e-6);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-6);
    // Against the identity only w counts, and for 90 degrees w = cos 45.
    EXPECT_NEAR(Quaternion::Dot(Quaternion::identity(), Quaternion::AngleAxis(90, {0, 1, 0})), 0.70710678f, 1e-6);
}
