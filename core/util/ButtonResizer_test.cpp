/*
 * Checks the touch area that ButtonResizer builds on activation, from its place in the hierarchy
 * to its size, colour and raycast flag, and then the outline it draws.
 */
#include "core/util/ButtonResizer.h"

#include <gtest/gtest.h>

#include "core/util/GizmoPass.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"

using namespace platform;
using ZQV_Framework::ButtonResizer;

TEST(ButtonResizer, AddsATransparentStretchedTouchArea) {
    testkit::World world;
    GameObject* button = GameObject::Create("Button");
    auto* rt = button->AddComponent<RectTransform>();
    // Create measures this size during Awake, so it has to be set before the button is activated
    // again.
    rt->SetSizeDelta({200, 100});
    // Inactive while configured, so the creation callback sees the multiplier.
    button->SetActive(false);
    auto* resizer = button->AddComponent<ButtonResizer>();
    resizer->scaleMutiplier = 1.5f;
    button->SetActive(true);

    ASSERT_TRUE(resizer->resizedButton);
    GameObject* area = resizer->resizedButton.Get();
    EXPECT_EQ(area->Name(), "ResizedButton");
    EXPECT_EQ(area->transform()->parent(), button->transform());
    auto* art = area->GetComponent<RectTransform>();
    // 200 * 1.5 * 0.5 = 150 and 100 * 1.5 * 0.5 = 75.
    EXPECT_EQ(art->sizeDelta(), Vector2(150, 75));
    EXPECT_EQ(art->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(art->anchorMax(), Vector2(1, 1));
    // The stretched anchors contribute the button's own 200, and the size delta of 150 comes on
    // top.
    EXPECT_EQ(art->rect().width, 350);
    auto* image = area->GetComponent<Image>();
    EXPECT_EQ(image->color(), Color(0, 0, 0, 0));
    EXPECT_TRUE(image->raycastTarget());

    ZQV_Framework::GizmoPass::Begin();
    resizer->OnDrawGizmosSelected();
    ASSERT_EQ(ZQV_Framework::GizmoPass::Lines().size(), 4u);
    EXPECT_EQ(ZQV_Framework::GizmoPass::Lines()[0].color, Color::green());
}
