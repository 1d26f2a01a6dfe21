#include "platform/physics2d/Physics2DRaycaster.h"

#include <gtest/gtest.h>

#include "platform/input/Screen.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/testing/World.h"

using namespace platform;

TEST(Physics2DRaycasterTest, ScreenPointHitsCollidersWithTheirSorting) {
    testkit::World world;
    DeviceProfile p;
    p.width = 1000;
    p.height = 500;
    Screen::SetProfile(p);
    SortingLayer::SetLayers({"Default", "Water", "World"});
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;  // 10 units across 500 pixels: 50 pixels a unit
    auto* raycaster = camObj->AddComponent<Physics2DRaycaster>();

    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetPosition({1, 1, 0});
    coin->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* sr = coin->AddComponent<SpriteRenderer>();
    sr->SetSortingLayerName("World");
    sr->SetSortingOrder(4);
    GameObject* guest = GameObject::Create("Guest");
    guest->SetLayer(8);
    guest->AddComponent<SortingGroup>()->SetSortingLayerName("Water");
    GameObject* body = GameObject::Create("Body", guest->transform());
    body->SetLayer(8);
    body->transform()->SetPosition({1, 1, -1});
    body->AddComponent<BoxCollider2D>()->SetSize({2, 2});

    std::vector<RaycastResult> results;
    raycaster->Raycast({550, 300}, results);  // world (1, 1)
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject, body);  // nearer the camera
    EXPECT_NEAR(results[0].distance, 8.7f, 1e-5);  // from the near plane (0.3 in front of the camera)
    EXPECT_EQ(results[0].sortingLayer, 1);
    EXPECT_EQ(results[1].gameObject, coin);
    EXPECT_EQ(results[1].sortingLayer, 2);
    EXPECT_EQ(results[1].sortingOrder, 4);
    EXPECT_EQ(results[1].index, 1);
    EXPECT_EQ(results[1].module, raycaster);
    EXPECT_EQ(results[1].worldPosition, Vector3(1, 1, 0));
    EXPECT_EQ(raycaster->eventCamera(), cam);

    results.clear();
    raycaster->eventMask = ~(1 << 8);
    raycaster->Raycast({550, 300}, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject, coin);
    results.clear();
    raycaster->Raycast({1200, 300}, results);  // off the screen
    raycaster->Raycast({10, 10}, results);     // nothing there
    EXPECT_TRUE(results.empty());
    Screen::ResetProfile();
}
