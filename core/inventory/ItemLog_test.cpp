/*
 * Exercises paged item logs through small concrete slot, page and window types that record the
 * calls they receive. A fixture builds a window over two linked pages by hand while it is
 * inactive, activates it and steps the world once, so that page listeners and arrow clicks are
 * connected before a test body runs. The tests then set the item count, turn pages directly, with
 * the arrows or by moving the carousel, and compare page numbers, slot records and the token. The
 * last test gets the same wiring from scene data instead.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/inventory/ItemLogGridWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::Inventory::UI;

namespace {

// Records calls instead of showing anything, so a test can tell which items a draw put into which
// slot.
struct Slot : ItemLogCore {
    std::vector<std::pair<int, int>> configured;  // (i, startIndex)
    int disabled = 0;
    void Configure(int i, int startIndex) override { configured.emplace_back(i, startIndex); }
    void DisableSlot() override { ++disabled; }
};

// Page and Window each name the other as a template argument of their base, so one has to be
// declared ahead. TotalItems reads a field of Window and is therefore defined after it.
struct Window;

struct Page : ItemLogPageCore<Slot, Window> {
    std::vector<int> told;  // OnPageHasChenged
    int PageLimit() override;
    int TotalSlots() override { return static_cast<int>(slots().size()); }
    int TotalItems() override;
    void OnPageHasChenged(int i) override { told.push_back(i); }
};

struct Window : ItemLogGridWindow<Page, Slot, Window> {
    int items = 10;
    int TotalOrderedItems() override { return items; }
};

// Rounds up to whole pages, then takes one off because pages count from 0: 10 items in 4 slots
// give (10 + 3) / 4 - 1 = 2. No items give 3 / 4 - 1 = -1. A page without slots answers 0, which
// avoids a division by zero.
int Page::PageLimit() {
    const int n = TotalSlots();
    return n == 0 ? 0 : (TotalItems() + n - 1) / n - 1;
}
int Page::TotalItems() { return ParentWindow() ? ParentWindow()->items : 0; }

// The scene test's JSON refers to the components by these strings, so a rename has to be made in
// both places.
NH_REGISTER_COMPONENT_AS(Slot, "ItemLogTestSlot");
NH_REGISTER_COMPONENT_AS(Page, "ItemLogTestPage");
NH_REGISTER_COMPONENT_AS(Window, "ItemLogTestWindow");

// centre > content > two linked pages of four slots (plus an inactive fifth), five page circles with a
// token, and two arrows. Built inactive and then activated, as a scene is.
struct ItemLogFixture : ::testing::Test {
    testkit::World world;
    GameObject* root;
    Transform* content;
    Window* window;
    Page* a;
    Page* b;
    Button* left;
    Button* right;
    std::vector<Transform*> circles;
    Transform* token;

    Page* MakePage(const char* name, float x) {
        GameObject* g = GameObject::Create(name, content);
        g->transform()->SetLocalPosition({x, 0, 0});
        Page* p = g->AddComponent<Page>();
        GameObject* holder = GameObject::Create("Slots", g->transform());
        for (int i = 0; i < 5; ++i) {
            GameObject* s = GameObject::Create("Slot", holder->transform());
            s->AddComponent<Slot>();
            // Has to happen before the first call of slots(), which keeps the list it finds; a
            // slot switched off later would stay in it.
            if (i == 4) s->SetActive(false);
        }
        p->SlotsParent = holder;
        return p;
    }

    ItemLogFixture() {
        root = GameObject::Create("Log");
        // The window's Configure runs once, from Awake, over the pages it finds at that moment.
        // Pages, circles and arrows are therefore filled in before the activation; pages added
        // afterwards would get neither a listener nor a parent window.
        root->SetActive(false);
        content = GameObject::Create("Content", root->transform())->transform();
        a = MakePage("A", 0);
        b = MakePage("B", 1000);
        a->LinkedPage = b;
        b->LinkedPage = a;
        for (int i = 0; i < 5; ++i) circles.push_back(GameObject::Create("Circle", root->transform())->transform());
        token = GameObject::Create("Token", root->transform())->transform();
        left = GameObject::Create("Left", root->transform())->AddComponent<Button>();
        right = GameObject::Create("Right", root->transform())->AddComponent<Button>();
        window = root->AddComponent<Window>();
        window->pages = {a, b};
        for (Transform* c : circles) window->PageCircles.push_back(c);
        window->PageIndexToken = token;
        window->leftArrow = left;
        window->rightArrow = right;
        root->SetActive(true);
        world.Step();
    }

    // Joins the records slot by slot, not in the order of the calls, and includes earlier draws
    // until Clear drops them.
    static std::vector<std::pair<int, int>> Configured(Page* p) {
        std::vector<std::pair<int, int>> out;
        for (const auto& s : p->slots()) out.insert(out.end(), s->configured.begin(), s->configured.end());
        return out;
    }
    static void Clear(Page* p) {
        for (const auto& s : p->slots()) {
            s->configured.clear();
            s->disabled = 0;
        }
    }
};

TEST_F(ItemLogFixture, PagesWrapAroundInBothDirections) {
    window->items = 20;  // 4 slots: pages 0 to 4
    ASSERT_EQ(a->PageLimit(), 4);
    a->SetCurrentPage(4);
    // 4 + 1 = 5 is above the limit and stores 0; the step back gives 0 - 1 = -1, which stores the
    // limit, 4.
    a->ForceToPage(1);
    EXPECT_EQ(a->CurrentPage(), 0);
    a->ForceToPage(-1);
    EXPECT_EQ(a->CurrentPage(), 4);
    EXPECT_EQ(a->told, (std::vector<int>{-1, -1}));  // told the window's main page: none yet

    // Through the linked page: the page next to it.
    b->SetCurrentPage(4);
    // MoveToPage counts from the linked page's number, not from a's own: 4 + 1 wraps to 0 here,
    // and 0 - 1 wraps to 4 below.
    a->MoveToPage(1);
    EXPECT_EQ(a->CurrentPage(), 0);
    b->SetCurrentPage(0);
    a->MoveToPage(-1);
    EXPECT_EQ(a->CurrentPage(), 4);
}

TEST_F(ItemLogFixture, DrawItemsFillsTheSlotsOfThePageAndEmptiesTheRest) {
    ASSERT_EQ(a->slots().size(), 4u);  // the inactive slot is not one of them
    // With the default 10 items, page 2 starts at item 2 × 4 = 8, so items 8 and 9 fill two slots
    // and the other two are emptied.
    a->SetCurrentPage(2);
    a->DrawItems();
    EXPECT_EQ(Configured(a), (std::vector<std::pair<int, int>>{{0, 8}, {1, 8}}));
    EXPECT_EQ(a->slots()[2]->disabled, 1);
    EXPECT_EQ(a->slots()[3]->disabled, 1);

    // A log with no items has no page to show, whichever way it turns.
    window->items = 0;
    Clear(a);
    // The limit is now -1, so the step to 2 - 1 = 1 is above it and stores 0. Page 0 then finds no
    // item below a total of 0 and disables every slot once.
    a->ForceToPage(-1);
    a->DrawItems();
    EXPECT_TRUE(Configured(a).empty());
    for (const auto& s : a->slots()) EXPECT_EQ(s->disabled, 1);
}

TEST_F(ItemLogFixture, PageCounterMovesTheTokenOrHidesIt) {
    window->UpdatePageCounter(3);
    EXPECT_EQ(token->parent(), circles[3]);
    EXPECT_EQ(token->localPosition(), Vector3::zero());
    EXPECT_TRUE(token->gameObject()->activeSelf());
    // With five circles, 5 is the first number past the end, and -1 is what mainPage holds before
    // any page is main.
    for (int page : {5, 9, -1}) {
        window->UpdatePageCounter(page);
        EXPECT_FALSE(token->gameObject()->activeSelf()) << page;
    }
    window->UpdatePageCounter(0);
    EXPECT_EQ(token->parent(), circles[0]);
    EXPECT_TRUE(token->gameObject()->activeSelf());
}

TEST_F(ItemLogFixture, ArrowsTurnEveryPageAndRedraw) {
    EXPECT_EQ(a->ParentWindow(), window);
    EXPECT_EQ(b->ParentWindow(), window);
    window->items = 12;  // pages 0 to 2
    // The pages start on different numbers, 0 and 1, to show that an arrow steps each page from
    // its own number.
    b->SetCurrentPage(1);
    right->Press();
    EXPECT_EQ(a->CurrentPage(), 1);
    EXPECT_EQ(b->CurrentPage(), 2);
    EXPECT_EQ(Configured(b), (std::vector<std::pair<int, int>>{{0, 8}, {1, 8}, {2, 8}, {3, 8}}));
    // Page a goes from 1 to 0 and then wraps to 2, while b goes from 2 to 1 to 0.
    left->Press();
    left->Press();
    EXPECT_EQ(a->CurrentPage(), 2);
    EXPECT_EQ(b->CurrentPage(), 0);
}

TEST_F(ItemLogFixture, CarouselSwapsPagesAndMakesTheCentredOneMain) {
    window->items = 20;  // pages 0 to 4
    // The order matters: B takes its new place and number from A, x = 0 - 1000 and page 0 - 1,
    // which wraps to 4.
    a->FixedUpdate();
    b->FixedUpdate();
    // A sits at the centre and becomes the main page; B, to the right, jumps to A's left and shows page 4.
    EXPECT_EQ(window->mainPage, 0);
    EXPECT_EQ(window->currentPage.Get(), a);
    EXPECT_EQ(token->parent(), circles[0]);
    EXPECT_EQ(a->told, std::vector<int>{0});
    EXPECT_EQ(b->transform()->localPosition().x, -1000);
    EXPECT_EQ(b->CurrentPage(), 4);

    // Dragged one page to the right: B is centred and A jumps to B's left, showing page 3.
    content->SetLocalPosition({1000, 0, 0});
    // A is now 1000 past the centre, so it moves to B's x less 1000, which is -2000, and to page 4
    // - 1 = 3. B stands at -1000 + 1000 = 0 in the world and becomes main with page 4.
    a->FixedUpdate();
    b->FixedUpdate();
    EXPECT_EQ(a->transform()->localPosition().x, -2000);
    EXPECT_EQ(a->CurrentPage(), 3);
    EXPECT_EQ(window->mainPage, 4);
    EXPECT_EQ(token->parent(), circles[4]);
    EXPECT_EQ(b->told, std::vector<int>{4});
}

TEST(ItemLogSceneTest, ScenesWireTheWindowPagesAndSlots) {
    testkit::World world;
    // The left arrow and B's SlotsParent are left out: the window skips an arrow that is not set,
    // and a page without a slots parent has an empty slot list.
    world.AddAsset("Scenes/Log", R"({"objects": [
        {"name": "Log", "components": [{"type": "ItemLogTestWindow", "pages": ["Log/Content/A", "Log/Content/B"],
            "PageCircles": ["Log/C0", "Log/C1"], "PageIndexToken": "Log/Token", "rightArrow": "Log/Right"}],
         "children": [
            {"name": "Content", "children": [
                {"name": "A", "components": [{"type": "ItemLogTestPage", "LinkedPage": "Log/Content/B", "SlotsParent": "./Slots",
                    "horizontalOffset": 5, "positionXOffset": 800}],
                 "children": [{"name": "Slots", "children": [{"name": "S", "components": [{"type": "ItemLogTestSlot"}]}]}]},
                {"name": "B", "components": [{"type": "ItemLogTestPage", "LinkedPage": "Log/Content/A"}]}]},
            {"name": "C0"}, {"name": "C1"}, {"name": "Token"},
            {"name": "Right", "components": [{"type": "Button"}]}]}]})");
    SceneManager::LoadSceneNow("Log");
    world.Step();
    auto* window = GameObject::Find("Log")->GetComponent<Window>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->pages.size(), 2u);
    Page* a = window->pages[0].Get();
    EXPECT_EQ(a->ParentWindow(), window);
    EXPECT_EQ(a->LinkedPage.Get(), window->pages[1].Get());
    EXPECT_EQ(a->horizontalOffset, 5);
    EXPECT_EQ(a->positionXOffset, 800);
    EXPECT_EQ(a->slots().size(), 1u);
    EXPECT_EQ(window->PageCircles.size(), 2u);
    window->items = 3;  // one slot: pages 0 to 2
    // A goes from page 0 to 1, which starts at item 1 × 1 = 1. B has no slots, so its limit is 0
    // and it wraps back to page 0.
    window->rightArrow->Press();
    EXPECT_EQ(a->CurrentPage(), 1);
    EXPECT_EQ(a->slots()[0]->configured, (std::vector<std::pair<int, int>>{{0, 1}}));
}

}  // namespace
