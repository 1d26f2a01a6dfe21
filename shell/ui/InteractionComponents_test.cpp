/*
 * Drives the interaction components in a simulated world. Drags reach UIDragger by direct calls,
 * while keys, taps and touches are queued as input and take effect when the world steps. The
 * fixture replaces the URL handler, so addresses that would be opened land in a list the tests
 * compare. Stepping by hand lets a test look at a snap part-way and again once it has finished.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/view/TouchCanvas.h"
#include "shell/ui/HideShowSO.h"
#include "shell/ui/LinkOpener.h"
#include "shell/ui/UIDragger.h"
#include "shell/ui/UrlOpener.h"

using namespace platform;
using Fennmoor::Framework::UI::UrlOpener;

namespace {

struct InteractionTest : ::testing::Test {
    testkit::World world;
    std::vector<std::string> opened;
    InteractionTest() {
        UrlOpener::SetHandler([this](const std::string& url) { opened.push_back(url); });
    }
    // The handler captures this fixture, so it is removed before the fixture goes; left in place,
    // a later open would push into a destroyed list.
    ~InteractionTest() override { UrlOpener::ResetHandler(); }

    // A dragger over a content object resting at x = 0.
    UIDragger* Dragger(float deltaLimit) {
        GameObject* g = GameObject::Create("Pages");
        // Inactive during setup, so DragTarget and DeltaLimit are in place before the dragger is
        // activated again.
        g->SetActive(false);
        GameObject* content = GameObject::Create("Content", g->transform());
        auto* d = g->AddComponent<UIDragger>();
        d->DragTarget = content->transform();
        d->DeltaLimit = deltaLimit;
        g->SetActive(true);
        return d;
    }
    // Drags from screen x 500 to 500 + dx, with `lastMove` as the final frame's movement.
    void Drag(UIDragger* d, float dx, float lastMove = 0) {
        PointerEventData e;
        e.position = {500, 300};
        d->OnBeginDrag(e);
        // The whole distance arrives in one OnDrag, before delta is set; lastMove is seen only by
        // OnEndDrag. That lets a case vary the content's position and the final movement
        // separately.
        e.position.x += dx;
        d->OnDrag(e);
        e.delta = {lastMove, 0};
        d->OnEndDrag(e);
    }
    float X(UIDragger* d) { return d->DragTarget->localPosition().x; }
};

}  // namespace

TEST_F(InteractionTest, DraggerSnapsToPages) {
    struct Case {
        const char* name;
        float deltaLimit, drag, lastMove;
        bool looped;
        float minX, maxX, snapsTo;
    };
    for (const Case& c : {
             // The targets fit drag + last movement + 400 in the drag's direction, divided by the
             // page width and rounded, with halves going to the even page. 100 + 400 is 0.5 of a
             // page and gives 0; 101 + 400 gives page 1; 50 + 60 + 400 = 510 gives page 1. No
             // movement counts as -400, which rounds to 0, and -200 - 400 = -600 gives page -1.
             // 700 + 400 would give page 1, but MaxX = 0 holds it at 0.
             Case{"half a page rounds to the even page", 1000, 100, 0, true, -1, -1, 0},
             Case{"just past half a page", 1000, 101, 0, true, -1, -1, 1000},
             Case{"the last frame's movement counts", 1000, 50, 60, true, -1, -1, 1000},
             Case{"no movement counts as leftwards", 1000, 0, 0, true, -1, -1, 0},
             Case{"leftwards", 1000, -200, 0, true, -1, -1, -1000},
             Case{"clamped when not looped", 1000, 700, 0, false, -1000, 0, 0},
             Case{"no page width: rests where let go", 0, 130, 0, true, -1, -1, 130},
         }) {
        UIDragger* d = Dragger(c.deltaLimit);
        d->Looped = c.looped;
        d->MinX = c.minX;
        d->MaxX = c.maxX;
        Drag(d, c.drag, c.lastMove);
        EXPECT_FLOAT_EQ(X(d), c.drag) << c.name;  // the content follows the pointer
        world.StepSeconds(0.1);
        // Where the content is let go exactly on its target (0 to 0, or 130 to 130) there is no
        // movement to catch in between.
        if (c.snapsTo != c.drag) {
            EXPECT_NE(X(d), c.snapsTo) << c.name;  // still on its way
        }
        world.StepSeconds(0.2);
        // 0.3 s after the release the snap has to be finished.
        EXPECT_FLOAT_EQ(X(d), c.snapsTo) << c.name;
        EXPECT_FALSE(d->IsDraging);
    }
}

TEST_F(InteractionTest, FakeSwipesAndReset) {
    UIDragger* d = Dragger(1000);
    world.Step();
    d->FakeSwipeRight();  // (25 + 400 + 25) / 1000 rounds to 0: back to the start
    EXPECT_FLOAT_EQ(X(d), 25);
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(d), 0);

    // The same 25 + 400 + 25 = 450 over a page of 500 is 0.9 and rounds to page 1, so the narrower
    // page turns where the wider one fell back.
    UIDragger* half = Dragger(500);
    world.Step();
    half->FakeSwipeRight();
    world.Step();
    EXPECT_GT(X(half), 25);  // the snap starts 40 % of the way
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(half), 500);
    half->Looped = false;  // the limits are not applied to fake swipes
    half->MinX = half->MaxX = 0;
    // Limits of 0 and 0 would pin the content to the start if they counted. From 500 the swipe
    // gives 950 / 500 = 1.9, hence page 2 at 1000.
    half->FakeSwipeRight();
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(half), 1000);
    // Leftwards the amounts are subtracted: 1000 - 450 = 550, and 550 / 500 = 1.1 gives page 1 at
    // 500.
    half->FakeSwipeLeft();
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(half), 500);

    half->ResetContent();
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(half), 0);

    // With no page width there is nothing to snap to, so the content stays at the 25 units the
    // swipe itself moved it.
    UIDragger* none = Dragger(0);
    none->FakeSwipeLeft();
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(none), -25);
}

TEST_F(InteractionTest, HideShowSOHidesOnBackKeyOnlyWhileActive) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* menu = GameObject::Create("Menu");
    auto* hs = menu->AddComponent<HideShowSO>();
    hs->soToHideOnEscape = panel;
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_FALSE(panel->activeSelf());
    hs->ShowSO();
    EXPECT_TRUE(panel->activeSelf());

    // Panel is not a child of Menu, so switching Menu off does not touch the panel's own flag.
    // What is checked is that the second press goes unanswered.
    menu->SetActive(false);
    Input::QueueKeyPress(KeyCode::Escape);
    world.Step(2);
    EXPECT_TRUE(panel->activeSelf());
    // Direct calls still work while Menu is inactive; only the polling in Update depends on it
    // being active.
    hs->HideSo();
    EXPECT_FALSE(panel->activeSelf());
    hs->ShowSceneObject(panel);
    EXPECT_TRUE(panel->activeSelf());
    // Passes by returning normally: a binding without an object must do nothing.
    hs->HideSceneObject(nullptr);
}

TEST_F(InteractionTest, LinkOpenerOpensWebAndMailLinksTappedStartToEnd) {
    GameObject* canvas = Fennmoor::View::Testing::MakeTouchCanvas();
    GameObject* g = GameObject::Create("Terms", canvas->transform());
    // Wide enough for the four regions, which run from x = -300 to 250 around the label's centre,
    // so a tap on a region is also a tap on the label.
    g->AddComponent<RectTransform>()->SetSizeDelta({600, 100});
    auto* text = g->AddComponent<RichText>();
    text->SetText("<link=\"https://example.org/terms\">Terms</link> <link=mailto:help@example.org>Mail</link> "
                  "<link=file:///etc/passwd>File</link> <link=JavaScript:alert(1)>Script</link>");
    // Four links side by side, each 100 wide, in the label's local space (centre at the screen centre).
    for (int i = 0; i < 4; ++i) text->SetLinkRegions(i, {Rect(-300 + i * 150, -10, 100, 20)});
    auto* opener = g->AddComponent<LinkOpener>();
    // The middle of a link's region in screen pixels. Region 0 runs from -300 to -200, so its
    // middle is -250, or 290 on screen; region 1 is 150 further right, at 440.
    auto at = [](int link) { return Vector2{540 - 250 + link * 150.0f, 960}; };

    testkit::LogCapture log;
    Input::QueueTap(at(0));
    world.Step(3);
    Input::QueueTap(at(1));
    world.Step(3);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms", "mailto:help@example.org"}));
    // Links are marked as used per index when they are opened, so the two good taps leave two
    // entries.
    EXPECT_EQ(opener->UsedLinks().size(), 2u);
    EXPECT_EQ(opener->PressedLinkIndex(), -1);

    // Other schemes are refused, with a warning.
    Input::QueueTap(at(2));
    world.Step(3);
    Input::QueueTap(at(3));
    world.Step(3);
    // Still the two addresses from before: neither the file link nor the script link reached the
    // handler.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(log.ContainsSubstring("[LinkOpener] The link \"file:///etc/passwd\" is not a web or mail address"));

    // A press on one link released on another opens nothing.
    Input::QueueTouchBegin(0, at(0));
    world.Step();
    EXPECT_EQ(opener->PressedLinkIndex(), 0);
    EXPECT_EQ(opener->HoveredLinkIndex(), 0);
    // Hover follows the pointer to the second link while the pressed link stays the first, and
    // that difference makes the release open nothing.
    Input::QueueTouchMove(0, at(1));
    world.Step();
    EXPECT_EQ(opener->HoveredLinkIndex(), 1);
    Input::QueueTouchEnd(0, at(1));
    world.Step();
    EXPECT_EQ(opened.size(), 2u);

    // The scheme is matched without regard to case, and a scheme with nothing after it is refused,
    // as is an empty address.
    for (auto [address, ok] : std::vector<std::pair<std::string, bool>>{
             {"HTTP://Example.org", true}, {"https://", false}, {"mailto:", false}, {"ftp://x", false}, {"", false}}) {
        EXPECT_EQ(LinkOpener::IsOpenableAddress(address), ok) << address;
    }
}
