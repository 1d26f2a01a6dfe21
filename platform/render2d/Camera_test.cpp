/*
 * Checks the camera's point mappings, the virtual camera that drives it, and the matrix type. The
 * fixture fixes the screen and camera position so that the expected points can be worked out by
 * hand.
 */
#include "platform/render2d/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Matrix4x4.h"
#include "platform/render2d/VirtualCamera.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {
struct CameraTest : ::testing::Test {
    testkit::World world;
    Camera* cam = nullptr;
    CameraTest() {
        DeviceProfile p;
        // 1000 x 500 makes the aspect 2, so a half height of 5 shows 20 x 10 world units.
        p.width = 1000;
        p.height = 500;
        Screen::SetProfile(p);
        GameObject* g = GameObject::Create("Main Camera");
        g->SetTag("MainCamera");
        // Ten units back, so a screen z of 10 lands on the world plane z = 0.
        g->transform()->SetPosition({0, 0, -10});
        cam = g->AddComponent<Camera>();
    }
    // The screen profile is shared state; without the reset it would carry over into other tests.
    ~CameraTest() override { Screen::ResetProfile(); }
};
}  // namespace

TEST_F(CameraTest, OrthographicAndPerspectiveMappingsRoundTrip) {
    cam->orthographicSize = 5;
    EXPECT_EQ(cam->ScreenToWorldPoint({1000, 500, 10}), Vector3(10, 5, 0));
    EXPECT_EQ(cam->WorldToScreenPoint({-10, 0, 0}), Vector3(0, 250, 10));
    Ray ray = cam->ScreenPointToRay({500, 0, 0});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_NEAR(ray.origin.y, -5, 1e-4);

    cam->orthographic = false;
    cam->fieldOfView = 90;  // half height = distance
    Vector3 w = cam->ScreenToWorldPoint({1000, 500, 10});
    // At distance 10 the half height is 10 and, with aspect 2, the half width 20.
    EXPECT_EQ(w, Vector3(20, 10, 0));
    EXPECT_EQ(cam->WorldToScreenPoint(w), Vector3(1000, 500, 10));
    ray = cam->ScreenPointToRay({1000, 500, 0});
    // Holds only if the ray's direction has unit length, since GetPoint is given a true distance.
    EXPECT_EQ(ray.GetPoint(Vector3::Distance(cam->transform()->position(), w)), w);
}

TEST_F(CameraTest, LiveVirtualCameraDrivesTheMainCameraAfterLateUpdate) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({3, 4, 0});
    auto* low = GameObject::Create("Low")->AddComponent<VirtualCamera>();
    // The camera left at its default priority must win over this one.
    low->priority = 1;
    auto* vcam = GameObject::Create("Follow")->AddComponent<VirtualCamera>();
    vcam->SetFollow(target->transform());
    vcam->Lens().OrthographicSize = 7.5f;
    EXPECT_EQ(VirtualCamera::Live(), vcam);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);  // not before the frame's end
    world.Step();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7.5f);
    // x and y follow the target while z stays at -10, in front of the scene.
    EXPECT_EQ(cam->transform()->position(), Vector3(3, 4, -10));
    vcam->SetEnabled(false);
    low->transform()->SetPosition({1, 1, -10});
    world.Step();
    EXPECT_EQ(cam->transform()->position(), Vector3(1, 1, -10));
    // The size falls back from 7.5 to 5 with the change of live camera, as "Low" has its own lens.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
}

TEST(Matrix4x4Test, TrsMapsPointsAndInverts) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    // Scale, rotate, move: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (1, 4, 3).
    EXPECT_EQ(m.MultiplyPoint3x4({1, 0, 0}), Vector3(1, 4, 3));
    // A direction is scaled and turned but not moved.
    EXPECT_EQ(m.MultiplyVector({1, 0, 0}), Vector3(0, 2, 0));
    EXPECT_TRUE((m * m.inverse()).isIdentity());
    EXPECT_NEAR(m.determinant(), 8, 1e-4);
    // A matrix flattened on one axis has no inverse; zero is the agreed answer.
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4::zero());
}
