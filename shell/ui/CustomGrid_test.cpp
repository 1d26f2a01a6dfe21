/*
 * Runs both grids on the same small scene with three columns, built from templates held in memory.
 * The tests fill, clear and refill a grid and compare row sizes, sibling positions and idle
 * counts, and they compare object pointers to prove reuse. The message tests depend on whether the
 * message is set before or after the first world step, because Start hides a message that nobody
 * has touched.
 */
#include "shell/ui/CustomGrid.h"

#include <gtest/gtest.h>

#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/LayoutGroup.h"

using namespace platform;
using Fennmoor::Framework::UI::CustomGrid;
using Fennmoor::Nookhaven::GridSystem::View::SimpleCustomGrid;

namespace {

// The content object is a sibling of the grid's object, not its child, so whatever is put away
// really leaves the content. No scroll view is set, so scrolling to the top does nothing here.
template <typename Grid>
struct GridFixture {
    testkit::World world;
    GameObject* root = GameObject::Create("Catalog");
    GameObject* content = GameObject::Create("Content", root->transform());
    Grid* grid = nullptr;

    GridFixture() {
        // The row template needs the horizontal layout group, by which the grid recognizes its
        // rows.
        world.AddAsset("Grid/Row", R"({"type": "Template", "root": {"name": "Row",
            "components": [{"type": "RectTransform"}, {"type": "HorizontalLayoutGroup"}]}})");
        world.AddAsset("Grid/Item", R"({"type": "Template", "root": {"name": "Tile", "components": [{"type": "RectTransform"}]}})");
        content->AddComponent<RectTransform>();
        GameObject* holder = GameObject::Create("Grid", root->transform());
        // Inactive until a test switches it on, so the fields are set before OnEnable and Start
        // run.
        holder->SetActive(false);
        grid = holder->AddComponent<Grid>();
        grid->_columns = 3;
        grid->_rowsParent = content->transform();
        grid->_rowTemplate = Resources::Load<GameObjectTemplate>("Grid/Row");
        grid->_itemTemplate = Resources::Load<GameObjectTemplate>("Grid/Item");
    }
    // The message becomes the last child of the content at the time of the call; called before any
    // item is added, it is the first.
    GameObject* Message() {
        GameObject* m = GameObject::Create("Message", content->transform());
        grid->_messageRow = m->transform();
        return m;
    }
    std::vector<int> RowSizes() const {
        std::vector<int> sizes;
        for (const auto& r : grid->CurrentRows()) sizes.push_back(r->childCount());
        return sizes;
    }
};

struct CustomGridTest : ::testing::Test, GridFixture<CustomGrid> {};
struct SimpleCustomGridTest : ::testing::Test, GridFixture<SimpleCustomGrid> {};

}  // namespace

TEST_F(CustomGridTest, FillsRowsAndReusesThemFirstInFirstOut) {
    grid->gameObject()->SetActive(true);
    std::vector<GameObject*> items;
    for (int i = 0; i < 7; ++i) items.push_back(grid->AddItemToGrid());
    // Seven items in three columns make two full rows and one row with a single item; item 4 falls
    // in row 4 / 3 = 1.
    EXPECT_EQ(RowSizes(), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(content->transform()->childCount(), 3);
    EXPECT_EQ(items[4]->transform()->parent(), grid->CurrentRows()[1].Get());
    EXPECT_TRUE(items[6]->activeSelf());
    // The pointer stays good across the clearing because rows are put away and not destroyed.
    const Transform* firstRow = grid->CurrentRows()[0].Get();

    grid->ClearGrid();
    EXPECT_TRUE(grid->CurrentRows().empty());
    EXPECT_EQ(grid->IdleRowCount(), 3u);
    EXPECT_EQ(grid->IdleItemCount(), 7u);
    EXPECT_EQ(content->transform()->childCount(), 0);
    EXPECT_EQ(items[0]->transform()->parent(), grid->transform());
    EXPECT_FALSE(items[0]->activeSelf());
    EXPECT_FALSE(firstRow->gameObject()->activeSelf());

    // Items come back in the order they were first added. These two take one row and two items
    // from the queues, leaving 3 - 1 = 2 rows and 7 - 2 = 5 items.
    EXPECT_EQ(grid->AddItemToGrid(), items[0]);
    EXPECT_EQ(grid->AddItemToGrid(), items[1]);
    EXPECT_EQ(grid->CurrentRows()[0].Get(), firstRow);
    EXPECT_TRUE(firstRow->gameObject()->activeSelf());
    EXPECT_TRUE(items[1]->activeInHierarchy());
    EXPECT_EQ(RowSizes(), (std::vector<int>{2}));
    EXPECT_EQ(grid->IdleRowCount(), 2u);
    EXPECT_EQ(grid->IdleItemCount(), 5u);
}

TEST_F(CustomGridTest, MessageRowPlacementAndVisibility) {
    GameObject* message = Message();
    grid->gameObject()->SetActive(true);
    // The step lets Start run.
    world.Step();
    EXPECT_FALSE(message->activeSelf());  // hidden on start unless set before

    // At the first item the message is the only child of the content, so the search finds no row
    // and opens one.
    for (int i = 0; i < 7; ++i) grid->AddItemToGrid();
    grid->SetMessageAfterColumn(6);
    EXPECT_TRUE(message->activeSelf());
    // 6 / 3 = 2 puts the message between the second and third rows; below, 4 / 3 = 1 puts it after
    // the first.
    EXPECT_EQ(message->transform()->GetSiblingIndex(), 2);
    grid->SetMessageAfterColumn(4);
    EXPECT_EQ(message->transform()->GetSiblingIndex(), 1);

    // Message last: items fill the last row with room, and a new row comes after the message.
    message->transform()->SetAsLastSibling();
    // The rows hold 3, 3 and 1, so these two items fill the third row although the message comes
    // after it. The next item finds no room and opens a row at index 4, behind the message at 3.
    grid->AddItemToGrid();
    grid->AddItemToGrid();
    EXPECT_EQ(RowSizes(), (std::vector<int>{3, 3, 3}));
    grid->AddItemToGrid();
    EXPECT_EQ(RowSizes(), (std::vector<int>{3, 3, 3, 1}));
    EXPECT_EQ(grid->CurrentRows()[3]->GetSiblingIndex(), 4);
    EXPECT_EQ(message->transform()->GetSiblingIndex(), 3);

    // Without columns nothing divides by zero.
    grid->_columns = 0;
    grid->SetMessageAfterColumn(5);
    EXPECT_EQ(message->transform()->GetSiblingIndex(), 0);
    grid->ShowMessage(false);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(CustomGridTest, AMessageShownBeforeStartStaysAndTextsFollow) {
    GameObject* message = Message();
    auto* text = message->AddComponent<Lexmere::LocalizedUIText>();
    auto* icon = message->AddComponent<Image>();
    grid->_txtMessage = text;
    grid->_messageIcon = icon;
    grid->gameObject()->SetActive(true);
    // Called before the first step, so the message already counts as changed when Start runs and
    // is not hidden.
    grid->SetMessageAfterColumn(0);
    world.Step();
    EXPECT_TRUE(message->activeSelf());
    grid->SetMessageText("CATALOG_EMPTY");
    EXPECT_EQ(text->Key(), "CATALOG_EMPTY");
    Sprite* s = Sprite::Create(nullptr, {0, 0, 4, 4}, {0.5f, 0.5f});
    grid->SetMessageIcon(s);
    EXPECT_EQ(icon->sprite(), s);

    testkit::LogCapture log;
    // The content holds only the message and no row is idle, so the next item cannot do without
    // the template.
    grid->_rowTemplate = nullptr;
    EXPECT_EQ(grid->AddItemToGrid(), nullptr);
    EXPECT_TRUE(log.Contains("[CustomGrid] \"Grid\" has no row template; no row is made."));
}

TEST_F(SimpleCustomGridTest, ItemsGoUnderTheParentAndClearingTakesEveryChild) {
    GameObject* message = Message();
    grid->gameObject()->SetActive(true);
    GameObject* a = grid->AddItemToGrid();
    GameObject* b = grid->AddItemToGrid();
    EXPECT_EQ(a->transform()->parent(), content->transform());
    EXPECT_TRUE(grid->CurrentRows().empty());
    // The message and the two items.
    EXPECT_EQ(content->transform()->childCount(), 3);
    grid->ClearGrid();
    EXPECT_EQ(content->transform()->childCount(), 0);
    // The message was created first, so it is queued ahead of both items and is the first object
    // handed out again.
    EXPECT_EQ(grid->IdleItemCount(), 3u);
    EXPECT_EQ(message->transform()->parent(), grid->transform());  // put away as if it were an item
    EXPECT_EQ(grid->AddItemToGrid(), message);
    EXPECT_EQ(grid->AddItemToGrid(), a);
    EXPECT_EQ(grid->AddItemToGrid(), b);
}
