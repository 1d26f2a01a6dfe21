/*
 * Draws wire shapes and reads the recorded lines back, checking count, end points, colour,
 * duration and depth flag. AdvancedDebug calls land in DebugLineOverlay and AdvancedGizmos calls
 * in GizmoPass, two separate lists that both keep growing, so a test clears the overlay before a
 * second shape or counts from a remembered size. Checks address lines by index, which makes the
 * drawing order inside a shape part of what is tested: a cylinder's circles come before its sides,
 * a cone's edges before its circles. ExpectCircle and Slice serve the shapes that contain full
 * circles.
 */
#include "core/util/AdvancedDebug.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/util/AdvancedGizmos.h"
#include "core/util/DebugLineOverlay.h"
#include "core/util/GizmoPass.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace ZQV_Framework;

namespace {

constexpr float Eps = 1e-4f;

bool Near(Vector3 a, Vector3 b, float eps = Eps) { return (a - b).magnitude() < eps; }

struct ShapeTest : ::testing::Test {
    testkit::World world;
    ShapeTest() { GizmoPass::Begin(); }
    const std::vector<DebugLine>& Lines() { return DebugLineOverlay::Lines(); }
    std::vector<DebugLine> Slice(size_t from, size_t count) {
        return {Lines().begin() + static_cast<long>(from), Lines().begin() + static_cast<long>(from + count)};
    }
};

// Whether the lines form one closed chain of 90 chords on the circle (centre, radius, normal).
void ExpectCircle(const std::vector<DebugLine>& lines, Vector3 centre, float radius, Vector3 normal) {
    // A failed ASSERT leaves just this helper and the calling test goes on; leaving here also
    // keeps lines[0] below from being read on an empty list.
    ASSERT_EQ(lines.size(), 90u);
    Vector3 n = normal.normalized();
    for (size_t i = 0; i < lines.size(); ++i) {
        for (Vector3 p : {lines[i].start, lines[i].end}) {
            EXPECT_NEAR((p - centre).magnitude(), radius, Eps);
            // A zero dot product with the unit normal puts the point in the circle's plane; the
            // distance check alone would accept any point of the sphere.
            EXPECT_NEAR(Vector3::Dot(p - centre, n), 0.0f, Eps);
        }
        EXPECT_TRUE(Near(lines[i].end, lines[(i + 1) % lines.size()].start)) << i;
    }
    if (radius > 0) {
        // 90 chords span 4 degrees each, and a chord is 2r sin(half its angle): for radius 2 that
        // is 4 sin(2 degrees), about 0.14.
        EXPECT_NEAR((lines[0].end - lines[0].start).magnitude(), 2 * radius * std::sin(2.0f * 3.1415927f / 180), Eps);
    }
}

struct Matrix {  // a scale by 2 then a move by (10, 0, 0)
    Vector3 MultiplyPoint3x4(Vector3 p) const { return p * 2.0f + Vector3(10, 0, 0); }
};

}  // namespace

TEST_F(ShapeTest, PointDrawsThreeAxisStrokesAndWhitensAZeroColour) {
    AdvancedDebug::Point({1, 2, 3}, Color::clear(), 2, 1.5f, false);
    ASSERT_EQ(Lines().size(), 3u);
    // Strokes come in the order Y, X, Z and `scale` is their full length, so scale 2 reaches 1 to
    // each side of the position.
    EXPECT_TRUE(Near(Lines()[0].start, {1, 3, 3}) && Near(Lines()[0].end, {1, 1, 3}));
    EXPECT_TRUE(Near(Lines()[1].start, {2, 2, 3}) && Near(Lines()[1].end, {0, 2, 3}));
    EXPECT_TRUE(Near(Lines()[2].start, {1, 2, 4}) && Near(Lines()[2].end, {1, 2, 2}));
    for (const DebugLine& l : Lines()) {
        EXPECT_EQ(l.color, Color::white());
        EXPECT_EQ(l.duration, 1.5f);
        EXPECT_FALSE(l.depthTest);
    }
    DebugLineOverlay::Clear();
    AdvancedDebug::Point({0, 0, 0});
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_TRUE(Lines()[0].depthTest);
    EXPECT_EQ(Lines()[0].duration, 0.0f);
}

TEST_F(ShapeTest, BoxesDrawTheirTwelveEdges) {
    auto expectBox = [](const std::vector<DebugLine>& lines, Vector3 low, Vector3 high) {
        ASSERT_EQ(lines.size(), 12u);
        int alongX = 0, alongY = 0, alongZ = 0;
        for (const DebugLine& l : lines) {
            Vector3 d = l.end - l.start;
            // An edge counts for an axis when it has the box's full size there and no extent along
            // the other two, so a diagonal counts for none.
            if (std::fabs(std::fabs(d.x) - (high.x - low.x)) < Eps && std::fabs(d.y) < Eps && std::fabs(d.z) < Eps) ++alongX;
            if (std::fabs(std::fabs(d.y) - (high.y - low.y)) < Eps && std::fabs(d.x) < Eps && std::fabs(d.z) < Eps) ++alongY;
            if (std::fabs(std::fabs(d.z) - (high.z - low.z)) < Eps && std::fabs(d.x) < Eps && std::fabs(d.y) < Eps) ++alongZ;
            for (Vector3 p : {l.start, l.end}) {
                EXPECT_TRUE(std::fabs(p.x - low.x) < Eps || std::fabs(p.x - high.x) < Eps);
                EXPECT_TRUE(std::fabs(p.y - low.y) < Eps || std::fabs(p.y - high.y) < Eps);
                EXPECT_TRUE(std::fabs(p.z - low.z) < Eps || std::fabs(p.z - high.z) < Eps);
            }
        }
        EXPECT_EQ(alongX, 4);
        EXPECT_EQ(alongY, 4);
        EXPECT_EQ(alongZ, 4);
    };

    // The second vector holds half sizes: centre 1 with 1, 2 and 3 gives x 0 to 2, y -1 to 3 and z
    // -2 to 4.
    AdvancedDebug::Bounds(BoxBounds{{1, 1, 1}, {1, 2, 3}}, Color::clear());
    expectBox(Lines(), {0, -1, -2}, {2, 3, 4});
    EXPECT_EQ(Lines()[0].color, Color::clear());  // bounds keep a zero colour
    EXPECT_NEAR(Lines()[0].start.y, 3.0f, Eps);   // the top face first

    DebugLineOverlay::Clear();
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition({0, 5, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    // The centre offset is local and is scaled too: z runs from 0.5 to 1.5 locally and from 1 to 3
    // in the world, while y is 5 +- 1.
    AdvancedDebug::LocalCube(go->transform(), {1, 1, 1}, Color::clear(), {0, 0, 1});
    expectBox(Lines(), {-1, 4, 1}, {1, 6, 3});
    EXPECT_EQ(Lines()[0].color, Color::clear());

    DebugLineOverlay::Clear();
    // Local corners at +-1 are doubled and then moved, so x runs from 10 - 2 to 10 + 2.
    AdvancedDebug::LocalCube(Matrix{}, {2, 2, 2}, Color::clear());
    expectBox(Lines(), {8, -2, -2}, {12, 2, 2});
    EXPECT_EQ(Lines()[0].color, Color::white());  // a zero colour in matrix space is drawn white
}

TEST_F(ShapeTest, CirclesAndTheirDegenerateForms) {
    // An `up` of length 5 must not stretch the circle; its direction alone counts.
    AdvancedDebug::Circle({1, 2, 3}, {0, 0, 5}, Color::red(), 2);
    ExpectCircle(Lines(), {1, 2, 3}, 2, {0, 0, 1});
    EXPECT_EQ(Lines()[0].color, Color::red());

    DebugLineOverlay::Clear();
    AdvancedDebug::Circle({0, 0, 0}, Vector3(1, 1, 0), 1.5f);
    ExpectCircle(Lines(), {0, 0, 0}, 1.5f, {1, 1, 0});

    DebugLineOverlay::Clear();
    AdvancedDebug::Circle({4, 0, 0}, 0.0f);  // radius 0: chords of length 0
    ASSERT_EQ(Lines().size(), 90u);
    for (const DebugLine& l : Lines()) EXPECT_TRUE(Near(l.start, {4, 0, 0}) && Near(l.end, {4, 0, 0}));

    DebugLineOverlay::Clear();
    AdvancedDebug::Circle({4, 0, 0}, Vector3::zero(), Color::clear(), 3);  // a zero up collapses the circle
    for (const DebugLine& l : Lines()) EXPECT_TRUE(Near(l.start, {4, 0, 0}));
    EXPECT_EQ(Lines()[0].color, Color::white());

    // The marker pass draws a zero up in the horizontal plane.
    AdvancedGizmos::Circle({4, 1, 0}, Vector3::zero(), Color::clear(), 3);
    ASSERT_EQ(GizmoPass::Lines().size(), 90u);
    for (const GizmoLine& l : GizmoPass::Lines()) {
        EXPECT_NEAR(l.from.y, 1.0f, Eps);
        EXPECT_NEAR((l.from - Vector3(4, 1, 0)).magnitude(), 3.0f, Eps);
        EXPECT_EQ(l.color, Color::white());
    }
}

TEST_F(ShapeTest, WireSphereDrawsThreeAxisCircles) {
    AdvancedDebug::WireSphere({1, 1, 1}, Color::clear(), 2);
    ASSERT_EQ(Lines().size(), 108u);
    for (const DebugLine& l : Lines()) EXPECT_NEAR((l.end - Vector3(1, 1, 1)).magnitude(), 2.0f, Eps);
    EXPECT_TRUE(Near(Lines()[0].start, {1, 1, 3}));  // YZ circle at 0 degrees
    EXPECT_TRUE(Near(Lines()[1].start, {3, 1, 1}));  // XZ
    EXPECT_TRUE(Near(Lines()[2].start, {3, 1, 1}));  // XY
    EXPECT_EQ(Lines()[0].color, Color::clear());
}

TEST_F(ShapeTest, CylinderHasThreeCirclesSidesAndDiameters) {
    AdvancedDebug::Cylinder({0, 0, 0}, {0, 4, 0}, Color::clear(), 1);
    ASSERT_EQ(Lines().size(), 3 * 90u + 8u);
    ExpectCircle(Slice(0, 90), {0, 0, 0}, 1, {0, 1, 0});
    ExpectCircle(Slice(90, 90), {0, 4, 0}, 1, {0, 1, 0});
    ExpectCircle(Slice(180, 90), {0, 2, 0}, 1, {0, 1, 0});
    EXPECT_EQ(Lines()[0].color, Color::white());  // circles whiten, lines keep the colour
    // After 270 circle chords come four sides as long as the axis, each starting 1 away from it,
    // then four diameters of length 2r.
    for (size_t i = 270; i < 274; ++i) {
        EXPECT_NEAR((Lines()[i].end - Lines()[i].start).magnitude(), 4.0f, Eps);
        EXPECT_NEAR(Vector2(Lines()[i].start.x, Lines()[i].start.z).magnitude(), 1.0f, Eps);
        EXPECT_EQ(Lines()[i].color, Color::clear());
    }
    for (size_t i = 274; i < 278; ++i) EXPECT_NEAR((Lines()[i].end - Lines()[i].start).magnitude(), 2.0f, Eps);
}

TEST_F(ShapeTest, ConeEdgesReachTheBasePlane) {
    AdvancedDebug::Cone({0, 0, 0}, {0, 0, 2}, Color::red(), 45, 2, false);
    ASSERT_EQ(Lines().size(), 4u + 180u);
    // At 45 degrees the edges leave the axis by length * tan(45) = 2, so they end on the rim at z
    // = 2 and are longer than the axis itself.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(Lines()[i].start, {0, 0, 0}));
        EXPECT_NEAR(Lines()[i].end.z, 2.0f, Eps);
        EXPECT_NEAR(Vector2(Lines()[i].end.x, Lines()[i].end.y).magnitude(), 2.0f, Eps);
    }
    ExpectCircle(Slice(4, 90), {0, 0, 2}, 2, {0, 0, 1});
    ExpectCircle(Slice(94, 90), {0, 0, 1}, 1, {0, 0, 1});
    for (const DebugLine& l : Lines()) {
        EXPECT_EQ(l.duration, 2.0f);
        EXPECT_FALSE(l.depthTest);
    }

    DebugLineOverlay::Clear();
    AdvancedDebug::Cone({1, 0, 0}, 0.0f);  // up the world axis, no opening
    // A zero angle folds the four edges onto the axis and shrinks both circles to points.
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Near(Lines()[i].end, {1, 1, 0}));
    for (size_t i = 4; i < Lines().size(); ++i) EXPECT_TRUE(Near(Lines()[i].start, Lines()[i].end));
}

TEST_F(ShapeTest, ArrowIsARayWithAConeHead) {
    AdvancedDebug::Arrow({0, 0, 0}, {4, 0, 0}, Color::green(), 1.0f);
    ASSERT_EQ(Lines().size(), 1u + 4u + 180u);
    EXPECT_TRUE(Near(Lines()[0].end, {4, 0, 0}));
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_TRUE(Near(Lines()[i].start, {4, 0, 0}));
        EXPECT_NEAR(Lines()[i].end.x, 3.0f, Eps);  // a quarter of the shaft back
        // The head is a cone from the tip backwards, 4 / 4 = 1 long with a half-angle of 15
        // degrees, so its rim lies tan(15), about 0.27, off the shaft.
        EXPECT_NEAR(Vector2(Lines()[i].end.y, Lines()[i].end.z).magnitude(), std::tan(15 * 3.1415927f / 180), Eps);
        EXPECT_EQ(Lines()[i].duration, 1.0f);
    }
    AdvancedGizmos::Arrow({0, 0, 0}, {3, 0, 0});
    ASSERT_EQ(GizmoPass::Lines().size(), 185u);
    EXPECT_NEAR(GizmoPass::Lines()[1].to.x, 3.0f - 0.999f, Eps);  // a third back in the marker pass
}

TEST_F(ShapeTest, CapsulesRoundTheirEndsAtStartAndEnd) {
    const float r = 1;
    AdvancedDebug::Capsule({0, 0, 0}, {0, 6, 0}, Color::clear(), r);
    ASSERT_EQ(Lines().size(), 2 * 90u + 4u + 8 * 25u);
    // The circle centres lie one radius inside the given ends, at y 1 and 5, which leaves sides of
    // length 4.
    ExpectCircle(Slice(0, 90), {0, 1, 0}, r, {0, 1, 0});
    ExpectCircle(Slice(90, 90), {0, 5, 0}, r, {0, 1, 0});
    for (size_t i = 180; i < 184; ++i) EXPECT_NEAR((Lines()[i].end - Lines()[i].start).magnitude(), 4.0f, Eps);
    for (size_t i = 184; i < 384; ++i) {
        Vector3 centre = i < 284 ? Vector3(0, 1, 0) : Vector3(0, 5, 0);
        EXPECT_NEAR((Lines()[i].end - centre).magnitude(), r, Eps) << i;
        EXPECT_EQ(Lines()[i].color, Color::clear());
    }
    EXPECT_TRUE(Near(Lines()[184 + 24].end, {0, 0, 0}));  // the first arc ends on the start point
    EXPECT_TRUE(Near(Lines()[284 + 24].end, {0, 6, 0}));

    // No longer than twice the radius: both circles at the centre and the arcs on one sphere.
    DebugLineOverlay::Clear();
    AdvancedDebug::Capsule({0, 0, 0}, {0, 1, 0}, 1.0f);
    ExpectCircle(Slice(0, 90), {0, 0.5f, 0}, 1, {0, 1, 0});
    ExpectCircle(Slice(90, 90), {0, 0.5f, 0}, 1, {0, 1, 0});
    for (size_t i = 184; i < 384; ++i) EXPECT_NEAR((Lines()[i].end - Vector3(0, 0.5f, 0)).magnitude(), 1.0f, Eps);

    DebugLineOverlay::Clear();
    AdvancedDebug::DebugCapsule2D({0, 0, 0}, {4, 0, 0}, Color::blue(), 0.5f);
    ASSERT_EQ(Lines().size(), 2u + 4 * 25u);
    // Two sides come first, then 50 arc lines around each centre, which puts the switch at 2 + 50
    // = 52.
    for (size_t i = 2; i < Lines().size(); ++i) {
        Vector3 centre = i < 52 ? Vector3(0.5f, 0, 0) : Vector3(3.5f, 0, 0);
        EXPECT_NEAR((Lines()[i].end - centre).magnitude(), 0.5f, Eps);
    }
}

TEST_F(ShapeTest, MarkerPassLinesCarryTheirColourAndTheColourIsGivenBack) {
    GizmoPass::SetColor(Color::blue());
    AdvancedGizmos::Point({0, 0, 0}, Color::red(), 2);
    AdvancedGizmos::Bounds(BoxBounds{{0, 0, 0}, {1, 1, 1}});
    AdvancedGizmos::Cylinder({0, 0, 0}, {0, 1, 0}, Color::clear());
    EXPECT_EQ(GizmoPass::color(), Color::blue());
    ASSERT_EQ(GizmoPass::Lines().size(), 3u + 12u + 278u);
    // The list holds the point in 0 to 2, the box in 3 to 14 and the cylinder from 15 on.
    EXPECT_EQ(GizmoPass::Lines()[0].color, Color::red());
    EXPECT_EQ(GizmoPass::Lines()[3].color, Color::white());
    EXPECT_EQ(GizmoPass::Lines()[15].color, Color::white());             // a cylinder's circle
    EXPECT_EQ(GizmoPass::Lines().back().color, Color::clear());          // and its lines
    EXPECT_TRUE(Near(GizmoPass::Lines()[0].from, {0, 1, 0}));

    size_t before = GizmoPass::Lines().size();
    AdvancedGizmos::TextPoint({0, 0, 0}, "label");
    AdvancedGizmos::BracketIndicator({0, 0, 0}, {1, 0, 0}, "span", Color::red());
    EXPECT_EQ(GizmoPass::Lines().size(), before);
    AdvancedGizmos::Capsule({0, 0, 0}, {0, 4, 0});
    AdvancedGizmos::Cone({0, 0, 0});
    AdvancedGizmos::LocalCube(Matrix{}, {1, 1, 1});
    EXPECT_EQ(GizmoPass::Lines().size(), before + 384u + 184u + 12u);
}

TEST_F(ShapeTest, OverlayLinesExpireAfterTheirDuration) {
    AdvancedDebug::Point({0, 0, 0}, 1, 0);  // one frame
    DebugLineOverlay::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red(), 1.0f);
    EXPECT_EQ(Lines().size(), 4u);
    world.Step(1, 0.25);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].color, Color::red());
    // 0.25 has an exact binary form, so the steps add up to 1.0 without rounding: the line is
    // still there at 0.75 and gone once its full duration has passed.
    world.Step(2, 0.25);
    EXPECT_EQ(Lines().size(), 1u);
    world.Step(1, 0.25);
    EXPECT_TRUE(Lines().empty());
}
