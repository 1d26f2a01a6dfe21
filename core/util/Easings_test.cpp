/*
 * Checks the numbered and the flag-keyed ease tables against one set of reference values, so that
 * a formula wired to the wrong entry in either one shows up. The first test walks the rows through
 * both tables. The second pins enum values and the answers to invalid keys. The third calls
 * formulas directly, mostly with input outside 0..1.
 */
#include "core/util/Easings.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/util/EasingCurves.h"

using namespace ZQV_Framework;

namespace {

using A = Easings::All;
using L = EasingCurves::List;

// The expected values in each row line up with these times, so changing a time means working out
// that column again for all rows. 0.2 and 0.7 fall in different halves of the InOut curves, and
// 0.5 is where the halves meet.
constexpr float Ts[5] = {0.0f, 0.2f, 0.5f, 0.7f, 1.0f};

// Reference values of the formula table, worked out in double precision.
struct Row {
    // Streamed into the failure messages; all curves share the same assertions, so this tells
    // which one failed.
    const char* name;
    std::optional<A> flagged;  // the Easings::All member, when the table has one
    L numbered;
    float expected[5];
};

const Row Rows[] = {
    {"Linear", A::Linear, L::Linear, {0, 0.2f, 0.5f, 0.7f, 1}},
    {"Quadratic", A::Quadratic, L::Quadratic, {0, 0.64f, 1, 0.84f, 0}},
    {"Clerp", std::nullopt, L::Clerp, {0, 0.2f, 0.5f, 0.7f, 1}},
    {"Spring", A::Spring, L::Spring, {0, 0.5572999f, 1.051016f, 1.02208f, 1}},
    {"EaseInQuad", A::EaseInQuad, L::EaseInQuad, {0, 0.04f, 0.25f, 0.49f, 1}},
    {"EaseOutQuad", A::EaseOutQuad, L::EaseOutQuad, {0, 0.36f, 0.75f, 0.91f, 1}},
    {"EaseInOutQuad", A::EaseInOutQuad, L::EaseInOutQuad, {0, 0.08f, 0.5f, 0.82f, 1}},
    {"EaseInCubic", A::EaseInCubic, L::EaseInCubic, {0, 0.008f, 0.125f, 0.343f, 1}},
    {"EaseOutCubic", A::EaseOutCubic, L::EaseOutCubic, {0, 0.488f, 0.875f, 0.973f, 1}},
    {"EaseInOutCubic", A::EaseInOutCubic, L::EaseInOutCubic, {0, 0.032f, 0.5f, 0.892f, 1}},
    {"EaseInQuart", A::EaseInQuart, L::EaseInQuart, {0, 0.0016f, 0.0625f, 0.2401f, 1}},
    {"EaseOutQuart", A::EaseOutQuart, L::EaseOutQuart, {0, 0.5904f, 0.9375f, 0.9919f, 1}},
    {"EaseInOutQuart", A::EaseInOutQuart, L::EaseInOutQuart, {0, 0.0128f, 0.5f, 0.9352f, 1}},
    {"EaseInQuint", A::EaseInQuint, L::EaseInQuint, {0, 0.00032f, 0.03125f, 0.16807f, 1}},
    {"EaseOutQuint", A::EaseOutQuint, L::EaseOutQuint, {0, 0.67232f, 0.96875f, 0.99757f, 1}},
    {"EaseInOutQuint", A::EaseInOutQuint, L::EaseInOutQuint, {0, 0.00512f, 0.5f, 0.96112f, 1}},
    {"EaseInSine", A::EaseInSine, L::EaseInSine, {0, 0.04894348f, 0.2928932f, 0.5460095f, 1}},
    {"EaseOutSine", A::EaseOutSine, L::EaseOutSine, {0, 0.309017f, 0.7071068f, 0.8910065f, 1}},
    {"EaseInOutSine", A::EaseInOutSine, L::EaseInOutSine, {0, 0.0954915f, 0.5f, 0.7938926f, 1}},
    // Expo has no end-point cases.
    {"EaseInExpo", A::EaseInExpo, L::EaseInExpo, {0.0009765625f, 0.00390625f, 0.03125f, 0.125f, 1}},
    {"EaseOutExpo", A::EaseOutExpo, L::EaseOutExpo, {0, 0.75f, 0.96875f, 0.9921875f, 0.9990234f}},
    {"EaseInOutExpo", A::EaseInOutExpo, L::EaseInOutExpo, {0.00048828125f, 0.0078125f, 0.5f, 0.96875f, 0.99951172f}},
    {"EaseInCirc", A::EaseInCirc, L::EaseInCirc, {0, 0.0202041f, 0.1339746f, 0.2858572f, 1}},
    {"EaseOutCirc", A::EaseOutCirc, L::EaseOutCirc, {0, 0.6f, 0.8660254f, 0.9539392f, 1}},
    {"EaseInOutCirc", A::EaseInOutCirc, L::EaseInOutCirc, {0, 0.04174243f, 0.5f, 0.9f, 1}},
    {"EaseInBounce", A::EaseInBounce, L::EaseInBounce, {0, 0.06f, 0.234375f, 0.319375f, 1}},
    {"EaseOutBounce", A::EaseOutBounce, L::EaseOutBounce, {0, 0.3025f, 0.765625f, 0.930625f, 1}},
    {"EaseInOutBounce", A::EaseInOutBounce, L::EaseInOutBounce, {0, 0.11375f, 0.5f, 0.955f, 1}},
    // Back overshoots below 0 (in) and above 1 (out).
    {"EaseInBack", A::EaseInBack, L::EaseInBack, {0, -0.04645056f, -0.0876975f, 0.09286774f, 1}},
    {"EaseOutBack", A::EaseOutBack, L::EaseOutBack, {0, 0.7058022f, 1.087697f, 1.0802f, 1}},
    {"EaseInOutBack", A::EaseInOutBack, L::EaseInOutBack, {0, -0.09255565f, 0.5f, 1.078833f, 1}},
    {"EaseInElastic", A::EaseInElastic, L::EaseInElastic, {0, -0.001953125f, -0.015625f, 0.125f, 1}},
    {"EaseOutElastic", A::EaseOutElastic, L::EaseOutElastic, {0, 1.125f, 1.015625f, 1.003906f, 1}},
    {"EaseInOutElastic", A::EaseInOutElastic, L::EaseInOutElastic, {0, 0.0078125f, 0.5f, 1.015625f, 1}},
};

}  // namespace

TEST(EasingsTest, EveryMemberOfBothTablesFollowsTheFormulaTable) {
    // Fails when a curve is added to the numbered list without a reference row.
    ASSERT_EQ(std::size(Rows), static_cast<size_t>(EasingCurves::Count));
    size_t flagged = 0;
    for (const Row& row : Rows) {
        EaseFunction byNumber = EasingCurves::GetEaseFunc(row.numbered);
        // Stops the test on an empty function, because the loop below calls it.
        ASSERT_TRUE(byNumber) << row.name;
        for (int i = 0; i < 5; ++i) {
            float t = Ts[i];
            // The tolerance absorbs single-precision rounding and the rounding of the reference
            // values.
            EXPECT_NEAR(EasingCurves::GetEaseValue(row.numbered, t), row.expected[i], 2e-6f) << row.name << " at " << t;
            // Exact equality is right here: both routes run the same function on the same input.
            EXPECT_EQ(byNumber(t), EasingCurves::GetEaseValue(row.numbered, t)) << row.name;
            if (row.flagged) {
                // The numbered result has just been tied to the reference, so equality with it
                // ties the flag-keyed entry to the reference as well.
                EXPECT_EQ(Easings::GetValue(*row.flagged, t), EasingCurves::GetEaseValue(row.numbered, t)) << row.name;
            }
        }
        if (row.flagged) ++flagged;
    }
    // With Clerp as the one row without a flag member, 34 rows must leave 33. A row that lost its
    // flag member by mistake would otherwise just skip its checks.
    EXPECT_EQ(flagged, Easings::Members().size());
    EXPECT_EQ(Easings::Functions().size(), 33u);
    // Finds a listed member that the map lacks, which comparing sizes alone would miss.
    for (A member : Easings::Members()) EXPECT_TRUE(Easings::Functions().count(member));
}

TEST(EasingsTest, FlagValuesAndCombinations) {
    // A type flag and a mode flag share no bits, so OR acts as addition: 16384 + 4 = 16388, and
    // 8388608 + 16 = 8388624.
    EXPECT_EQ(static_cast<uint32_t>(A::Linear), 1026u);
    EXPECT_EQ(static_cast<uint32_t>(A::EaseInQuad), 16388u);
    EXPECT_EQ(static_cast<uint32_t>(A::EaseOutQuad), 16392u);
    EXPECT_EQ(static_cast<uint32_t>(A::EaseInOutElastic), 8388624u);
    // Pins the numbers that stored data relies on.
    EXPECT_EQ(static_cast<int>(L::EaseInCubic), 7);
    EXPECT_EQ(static_cast<int>(L::EaseInOutElastic), 33);

    using M = Easings::Mode;
    using T = Easings::Type;
    EXPECT_FLOAT_EQ(Easings::GetValue(M::In, T::Quad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easings::GetValue(M::Basic, T::Spring, 1.0f), 1.0f);
    // Each flag is valid by itself, but Basic pairs only with Linear, Quadratic and Spring, and
    // those three pair with no other mode.
    EXPECT_EQ(Easings::GetValue(M::Basic, T::Quad, 0.5f), -1.0f);
    EXPECT_EQ(Easings::GetValue(M::In, T::Linear, 0.5f), -1.0f);
    // The Everything masks are not wildcards: 30 | 16384 is 16414, which matches no member.
    EXPECT_EQ(Easings::GetValue(M::Everything, T::Quad, 0.5f), -1.0f);
    EXPECT_EQ(Easings::GetValue(M::In, T::Everything, 0.5f), -1.0f);
    EXPECT_EQ(Easings::GetValue(M::Nothing, T::Nothing, 0.5f), -1.0f);
    // The cast selects the overload that takes a complete key, which throws where the mode and
    // type overload returns -1.
    EXPECT_THROW(Easings::GetValue(static_cast<A>(12345), 0.5f), std::out_of_range);

    // 34 is the first number past the end and -1 lies just below the start.
    EXPECT_EQ(EasingCurves::GetEaseValue(static_cast<L>(34), 0.5f), 0.0f);
    EXPECT_EQ(EasingCurves::GetEaseValue(static_cast<L>(-1), 0.5f), 0.0f);
    EXPECT_FALSE(EasingCurves::GetEaseFunc(static_cast<L>(34)));
    // EaseInOutBack is the static function object here, not the list member, so this checks its
    // wiring.
    EXPECT_EQ(EasingCurves::EaseInOutBack(0.2f), EaseFunctions::ComputeEaseInOutBack(0.2f));
}

TEST(EasingsTest, ClampingAndCurvesOfTheirOwn) {
    EXPECT_EQ(Easings::ComputeLinear(1.5f), 1.0f);
    EXPECT_EQ(Easings::ComputeLinear(-0.5f), 0.0f);
    // The reference rows can't tell Clerp from Linear, since both return their input within 0..1.
    // Outside it they part: 1.5 stays 1.5 here but became 1 above.
    EXPECT_EQ(EasingCurves::ComputeClerp(1.5f), 1.5f);
    EXPECT_EQ(Easings::ComputeClerp(-3.0f), -3.0f);
    // Both calls evaluate the curve at 1 once the input is clamped, so the results are identical.
    EXPECT_EQ(Easings::ComputeSpring(2.0f), Easings::ComputeSpring(1.0f));
    EXPECT_FLOAT_EQ(Easings::ComputeSpring(1.0f), 1.0f);
    EXPECT_NEAR(Easings::ComputeSpring(0.5f), 1.051f, 1e-3f);
    // Only Linear and Spring clamp: the others extrapolate.
    EXPECT_FLOAT_EQ(Easings::ComputeEaseInQuad(2.0f), 4.0f);

    // Compared exactly, so even a tiny remainder of the sine or the decay at either end would
    // fail.
    EXPECT_EQ(Easings::ComputePunch(2.0f, 0.0f), 0.0f);
    EXPECT_EQ(EasingCurves::ComputePunch(2.0f, 1.0f), 0.0f);
    EXPECT_NEAR(Easings::ComputePunch(2.0f, 0.1f), 0.8660254f, 1e-5f);  // 2 * 2^-1 * sin(2pi/3)
    // The last bounce threshold compares the float input against 2.5/2.75 in double precision.
    EXPECT_NEAR(Easings::ComputeEaseOutBounce(0.95f), 7.5625f * (0.95f - 2.625f / 2.75f) * (0.95f - 2.625f / 2.75f) + 0.984375f, 1e-6f);
}
