// Transform.h is reached through GameObject.h, which completes the types it uses.
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/testing/World.h"

using namespace platform;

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
    EXPECT_EQ(leaf->worldToLocalMatrix(), Matrix4x4::zero());
}
