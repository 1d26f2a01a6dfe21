/*
 * Checks rectangle placement under a 400 by 200 parent centred at (1000, 500), and canvases on
 * objects the tests build themselves. Each test changes anchors, sizes, parents, canvases or the
 * screen and then reads the results back. Most carry the same objects through a run of changes,
 * with reads in between, so that values kept from an earlier read would show up if they went
 * stale. The steps within such a test therefore depend on the ones before them.
 */
#include <gtest/gtest.h>

#include "platform/input/Screen.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
struct RectTest : ::testing::Test {
    testkit::World world;
    RectTransform* parent = nullptr;
    // The world member is built before this body runs, so it exists when the first object is
    // created. The parent keeps its default pivot of 0.5, which makes its position its centre.
    RectTest() {
        GameObject* p = GameObject::Create("Parent");
        parent = p->AddComponent<RectTransform>();
        parent->SetSizeDelta({400, 200});
        parent->SetPosition({1000, 500, 0});
    }
    // Each call adds another child; siblings do not influence one another's placement, so tests
    // can make several.
    RectTransform* Child() { return GameObject::Create("Child", parent)->AddComponent<RectTransform>(); }
};
}  // namespace

TEST_F(RectTest, WorldCornersFollowAnchorsPivotAndParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector3 bottomLeft, topRight;
    };
    // The parent spans x 800..1200 and y 400..600.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {950, 475, 0}, {1050, 525, 0}},
        {"bottom-right corner, pivot at its corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}, {1090, 410, 0}, {1190, 460, 0}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {810, 420, 0}, {1190, 580, 0}},
        {"top strip, pivot at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {800, 565, 0}, {1200, 595, 0}},
    };
    // In the second case the anchor is the parent's corner (1200, 400), so the pivot lands at
    // (1190, 410) and the left edge 100 further left, at 1090. In the last, the pivot is at y 600
    // - 5 = 595 and the height is 0 + 30, which puts the bottom at 565.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Child();
        // The order of these five calls is free: each stores one value and places the element anew
        // from all of them.
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        auto corners = rt->GetWorldCorners();
        EXPECT_EQ(corners[0], c.bottomLeft);
        EXPECT_EQ(corners[1], (Vector3{c.bottomLeft.x, c.topRight.y, 0}));
        EXPECT_EQ(corners[2], c.topRight);
        EXPECT_EQ(corners[3], (Vector3{c.topRight.x, c.bottomLeft.y, 0}));
    }
}

TEST_F(RectTest, OffsetsPlacementAndParentResizes) {
    RectTransform* rt = Child();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // The default size delta of 100 is still in force here. Each offset setter moves its own
    // corner and holds the other, so the two calls together replace it.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
    // The parent's 400 by 200 less 10 + 30 across and 20 + 40 up.
    EXPECT_EQ(rt->rect().size(), (Vector2{360, 140}));
    // A stretched child follows its parent's new size.
    parent->SetSizeDelta({600, 200});
    EXPECT_EQ(rt->rect().width, 560);
    // The wider parent starts at x 1000 - 300 = 700, and the insets of 10 and 20 are added to its
    // corner (700, 400).
    EXPECT_EQ(rt->GetWorldCorners()[0], (Vector3{710, 420, 0}));
    // Moving by local position (as a tween does) moves the anchored position with it.
    RectTransform* free = Child();
    free->SetAnchoredPosition({5, 5});
    free->SetLocalPosition({40, -10, 0});
    // The reference point of a centred child is the parent's pivot, local (0, 0), so both
    // positions have the same numbers; the earlier (5, 5) is replaced, not added to.
    EXPECT_EQ(free->anchoredPosition(), (Vector2{40, -10}));
    // Scale and re-parenting keep the world corners consistent.
    free->SetSizeDelta({10, 10});
    free->SetLocalScale({2, 2, 1});
    // The scale doubles the half size of 5 to 10 around the pivot at (1040, 490).
    EXPECT_EQ(free->GetWorldCorners()[2], (Vector3{1000 + 40 + 10, 500 - 10 + 10, 0}));
    free->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 30);
    // rect() is in local units, so the scale of 2 does not enter.
    EXPECT_EQ(free->rect().width, 30);
}

TEST_F(RectTest, RootCanvasFollowsTheScreenAndItsScaler) {
    GameObject* c = GameObject::Create("Canvas");
    c->AddComponent<RectTransform>();
    auto* canvas = c->AddComponent<Canvas>();
    auto* scaler = c->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{1080, 1920}));

    // A notched phone: the canvas keeps the reference width; the safe area is inset top and bottom.
    int changed = 0;
    auto h = Screen::Changed().Subscribe([&] { ++changed; });
    Screen::SetProfile(DeviceProfile::NotchedPhonePortrait());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 102, 1170, 2532 - 102 - 141}));
    // With a match of 0 the width alone sets the factor, about 1.083; with 1, further down, the
    // height does: 1536 / 1920 = 0.8.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1170.0f / 1080);
    // Dividing 1170 by a rounded float factor need not return exactly 1080, hence the tolerance.
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 1080, 1e-3);
    EXPECT_EQ(canvas->pixelRect(), (Rect{0, 0, 1170, 2532}));
    // World corners are in screen pixels while the rectangle is in canvas units, so 1080 units end
    // at pixel 1170.
    EXPECT_EQ(canvas->rectTransform()->GetWorldCorners()[2], (Vector3{1170, 2532, 0}));

    // A landscape tablet matched by height.
    scaler->SetMatchWidthOrHeight(1);
    Screen::SetProfile(DeviceProfile::TabletLandscape());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1536.0f / 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 2048, 1536}));
    // The callback refers to the local counter, so it must be gone before the test returns.
    Screen::Changed().Unsubscribe(h);
}

// A rectangle's size is kept between reads: a change of its own anchors or size, of its parent's size,
// or of its parent is seen at the next read, however deep.
TEST_F(RectTest, KeptSizesFollowEveryChangeAboveThem) {
    RectTransform* middle = Child();
    middle->Stretch();
    RectTransform* leaf = GameObject::Create("Leaf", middle)->AddComponent<RectTransform>();
    leaf->Stretch();
    leaf->SetSizeDelta({-10, -20});
    // This read also fills the kept sizes of middle and parent, so the changes that follow have
    // something to invalidate.
    EXPECT_EQ(leaf->rect().size(), (Vector2{390, 180}));
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(leaf->rect().size(), (Vector2{590, 280}));
    middle->SetAnchorMax({0.5f, 1});
    // Middle now spans half of 600, which leaves the leaf 300 - 10 = 290 wide; its height is
    // unaffected.
    EXPECT_EQ(leaf->rect().size(), (Vector2{290, 280}));
    leaf->SetSizeDelta({0, 0});
    EXPECT_EQ(leaf->rect().size(), (Vector2{300, 300}));
    RectTransform* other = GameObject::Create("Other")->AddComponent<RectTransform>();
    other->SetSizeDelta({50, 60});
    // The leaf is still stretched with a zero delta, so it takes exactly its parent's size, and
    // zero once it has no parent.
    leaf->SetParent(other, false);
    EXPECT_EQ(leaf->rect().size(), (Vector2{50, 60}));
    leaf->SetParent(nullptr, false);
    EXPECT_EQ(leaf->rect().size(), (Vector2{0, 0}));
}

// Whether a canvas is a root follows the canvases above it as they are enabled, disabled, added,
// destroyed or left.
TEST_F(RectTest, NestedCanvasesFindTheirRootAsTheCanvasesAboveThemChange) {
    GameObject* outerObject = GameObject::Create("Outer");
    outerObject->AddComponent<RectTransform>();
    auto* outer = outerObject->AddComponent<Canvas>();
    GameObject* middle = GameObject::Create("Middle", outerObject->transform());
    middle->AddComponent<RectTransform>();
    GameObject* innerObject = GameObject::Create("Inner", middle->transform());
    innerObject->AddComponent<RectTransform>();
    auto* inner = innerObject->AddComponent<Canvas>();
    // The object in between has no canvas yet, and the search passes over it.
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), outer);
    outer->SetEnabled(false);
    EXPECT_TRUE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), inner);
    outer->SetEnabled(true);
    // A nearer canvas does not become the root while an enabled one stands further out; it takes
    // over when the outer one is destroyed.
    auto* between = middle->AddComponent<Canvas>();
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), outer);
    Object::DestroyImmediate(outer);
    EXPECT_EQ(inner->rootCanvas(), between);
    innerObject->transform()->SetParent(nullptr);
    EXPECT_TRUE(inner->isRootCanvas());
}

// A root canvas that something moved or resized is placed on the screen again at its next refresh,
// as is one whose screen changed.
TEST_F(RectTest, ARootCanvasMovedAwayIsPlacedAgainAtItsNextRefresh) {
    GameObject* c = GameObject::Create("Canvas");
    RectTransform* rt = c->AddComponent<RectTransform>();
    c->AddComponent<Canvas>();
    // The first step places the canvas, so the centre and size read next are the ones to return
    // to.
    world.Step();
    const Vector3 centre = rt->position();
    const Vector2 size = rt->sizeDelta();
    // The second round shows that a canvas already put back once is still corrected when moved
    // again.
    for (int i = 0; i < 2; ++i) {
        rt->SetPosition(centre + Vector3{50, 0, 0});
        rt->SetSizeDelta({10, 10});
        world.Step();
        EXPECT_EQ(rt->position(), centre);
        EXPECT_EQ(rt->sizeDelta(), size);
    }
    // Nothing moves the canvas this time; the screen alone changes. Without a scaler, its size
    // equals the screen's in pixels.
    Screen::SetProfile(DeviceProfile::TabletLandscape());
    world.Step();
    EXPECT_EQ(rt->sizeDelta(), (Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
}
