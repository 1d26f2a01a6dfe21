// Transform.h is reached through GameObject.h, which completes the types it uses.
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/testing/World.h"

using namespace platform;

// The chain Root, Mid, Leaf mixes turns with uneven scales, so a matrix built in the wrong order,
// or one that left out a level, would put the sample points elsewhere than TransformPoint does.
// Each point is also taken back through worldToLocalMatrix and must return to where it began.
TEST(TransformTest, MatricesAgreeWithTransformPointUnderARotatedScaledNestedParent) {
    testkit::World world;
    Transform* root = GameObject::Create("Root")->transform();
    root->SetLocalPosition({1, -2, 3});
    root->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    root->SetLocalScale({2, 3, 1});
    Transform* mid = GameObject::Create("Mid")->transform();
    mid->SetParent(root, false);
    mid->SetLocalPosition({0.5f, 4, -1});
    mid->SetLocalRotation(Quaternion::Euler(30, 45, 10));
    mid->SetLocalScale({1, 0.5f, 2});
    Transform* leaf = GameObject::Create("Leaf")->transform();
    leaf->SetParent(mid, false);
    leaf->SetLocalPosition({-3, 1, 2});
    leaf->SetLocalScale({1.5f, 1.5f, 1.5f});

    const Matrix4x4 toWorld = leaf->localToWorldMatrix();
    const Matrix4x4 toLocal = leaf->worldToLocalMatrix();
    // The origin shows the translation alone, while the other two points bring in rotation and
    // scale on each axis. The tolerance of 1e-4 leaves room for the two routes to round
    // differently.
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-4, 0.25f, 7)}) {
        Vector3 world = leaf->TransformPoint(p);
        Vector3 viaMatrix = toWorld.MultiplyPoint(p);
        EXPECT_NEAR(viaMatrix.x, world.x, 1e-4) << p.ToString();
        EXPECT_NEAR(viaMatrix.y, world.y, 1e-4) << p.ToString();
        EXPECT_NEAR(viaMatrix.z, world.z, 1e-4) << p.ToString();
        Vector3 back = toLocal.MultiplyPoint(world);
        EXPECT_NEAR(back.x, p.x, 1e-4) << p.ToString();
        EXPECT_NEAR(back.y, p.y, 1e-4) << p.ToString();
        EXPECT_NEAR(back.z, p.z, 1e-4) << p.ToString();
    }
    EXPECT_EQ(toWorld.MultiplyPoint(Vector3::zero()), leaf->position());
    EXPECT_TRUE(GameObject::Create("Alone")->transform()->localToWorldMatrix().isIdentity());
    // A flattened parent has no way back.
    root->SetLocalScale({2, 0, 1});
    // The zero y scale sits on Root, two levels above Leaf, so it has to reach Leaf through Mid.
    // The matrix read earlier in the test was invertible, so an inverse left over from then would
    // fail here.
    EXPECT_EQ(leaf->worldToLocalMatrix(), Matrix4x4::zero());
}

namespace {
// A transform kind of its own, to replace an object's plain one.
class OwnTransform : public Transform {};

// The placements worked out afresh from the local ones, with the operations the transform uses.
struct Placement {
    Vector3 position, scale;
    Quaternion rotation;
    Matrix4x4 matrix;
};
// Recurses up to the root, whose local placement is its world placement, and composes on the way
// down with the parent on the left. Scales multiply by component: (2, 3, 1) above (1, 0.5, 2)
// gives (2, 1.5, 2). The position goes through the parent's TransformPoint, so above.position is
// not used.
Placement Afresh(const Transform* t) {
    if (!t->parent()) return {t->localPosition(), t->localScale(), t->localRotation(), Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale())};
    const Placement above = Afresh(t->parent());
    return {t->parent()->TransformPoint(t->localPosition()), Vector3::Scale(above.scale, t->localScale()), above.rotation * t->localRotation(),
            above.matrix * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale())};
}
// Compares the floats with == and no tolerance, because the kept value must come from the same
// operations in the same order as the fresh one. A NaN on either side fails.
void ExpectSame(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << what << ": " << a.ToString() << " and " << b.ToString();
}
}  // namespace

// The world placement read after each change of the transform or of any above it (a move, a turn, a
// scale, a new parent, a replaced transform, one placed anew under its parent) is the one worked out
// afresh, to the bit.
TEST(TransformTest, KeptWorldPlacementFollowsEveryChangeAbove) {
    testkit::World world;
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", top->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetLocalPosition({-7, 2, 1});
    other->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 33));
    leaf->transform()->SetLocalPosition({1, 2, 0});
    leaf->transform()->SetLocalScale({2, 1, 1});
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps add up: each one starts from the state the earlier ones left, so moving or
    // removing one changes what the later ones test. The lambdas ask for transform() when they
    // run, because the replacement step gives mid another transform and a pointer taken before it
    // would be the old one.
    const std::vector<Step> steps = {
        {"nothing yet", [] {}},
        {"top moves", [&] { top->transform()->SetLocalPosition({3, -1, 0.5f}); }},
        {"top turns", [&] { top->transform()->SetLocalRotation(Quaternion::Euler(10, 20, 30)); }},
        {"mid scales", [&] { mid->transform()->SetLocalScale({0.5f, 3, 1}); }},
        {"leaf moves in the world", [&] { leaf->transform()->SetPosition({4, 4, 4}); }},
        {"mid under another", [&] { mid->transform()->SetParent(other->transform(), true); }},
        {"another turns", [&] { other->transform()->SetLocalRotation(Quaternion::Euler(0, 0, -70)); }},
        {"mid's transform replaced", [&] { mid->AddComponent<OwnTransform>(); }},
        {"the replaced one moves", [&] { mid->transform()->SetLocalPosition({0.25f, 9, 0}); }},
        {"mid a root, keeping its local placement", [&] { mid->transform()->SetParent(nullptr, false); }},
        {"leaf back under top", [&] { leaf->transform()->SetParent(top->transform(), false); }},
        {"top scales", [&] { top->transform()->SetLocalScale({1.5f, 1.5f, 2}); }},
    };
    for (const Step& step : steps) {
        step.change();
        // Every object is read after every step, also those the change should not touch, so a
        // placement that is wrongly altered shows up as well as one that is wrongly kept.
        for (GameObject* g : {top, mid, leaf, other}) {
            const Transform* t = g->transform();
            const std::string what = std::string(step.what) + ", " + g->Name();
            // Twice: the second read is the kept one.
            for (int read = 0; read < 2; ++read) {
                const Placement fresh = Afresh(t);
                ExpectSame(t->position(), fresh.position, what + " position");
                ExpectSame(t->lossyScale(), fresh.scale, what + " scale");
                const Quaternion q = t->rotation();
                // Compared by component, since q and -q describe the same turn and a comparison of
                // the turns alone would let a flipped sign pass.
                EXPECT_TRUE(q.x == fresh.rotation.x && q.y == fresh.rotation.y && q.z == fresh.rotation.z && q.w == fresh.rotation.w) << what;
                const Matrix4x4 m = t->localToWorldMatrix();
                // The sixteen cells are gathered into one flag, so a wrong matrix reports one
                // failure for the step and object and not up to sixteen.
                bool same = true;
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c) same = same && m.m[r][c] == fresh.matrix.m[r][c];
                EXPECT_TRUE(same) << what << " matrix";
            }
        }
    }
}
