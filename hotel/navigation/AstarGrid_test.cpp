#include "hotel/navigation/AstarGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "hotel/navigation/NavigationTestScene.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Bogstead;
using testscene::Block;

namespace {
struct AstarGridTest : ::testing::Test {
    testkit::World world;

    AstarGrid& Load(int width, int height, const std::vector<Block>& blocks) {
        world.AddAsset("Scenes/Walk", testscene::GridScene(width, height, blocks));
        SceneManager::LoadSceneNow("Walk");
        AstarGrid* grid = AstarGrid::Instance();
        EXPECT_NE(grid, nullptr);
        return *grid;
    }
    AstarGrid& LoadMap(const std::vector<std::string>& rows) {
        return Load(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), testscene::BlocksFromMap(rows));
    }
};

std::string Show(const std::optional<CellPath>& path) {
    if (!path) return "none";
    std::string s;
    for (const Cell& c : *path) s += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return s;
}
}  // namespace

TEST_F(AstarGridTest, CellsAreClassifiedByTheCollidersOverThemInEnableOrder) {
    // The grid object comes first in the scene, so the colliders are only enabled after it: the scan
    // still sees them all.
    std::vector<Block> blocks = {
        {0, 0, 1, 1, "Ground"},                                          // (0,0) Ground
        {1, 0, 1, 1, "Ground"},         {1, 0, 1, 1, "Ground", "Dock"},  // (1,0) the later dock decides
        {2, 0, 1, 1, "Ground", "Dock"}, {2, 0, 1, 1, "Ground"},          // (2,0) the later ground decides
        {3, 0, 1, 1, "Obstacle"},       {3, 0, 1, 1, "Ground", "Dock"},  // (3,0) an obstacle wins at once
        {0, 1, 1, 1, "Default"},                                         // (0,1) None
        {1, 1, 1, 1, "Default"},        {1, 1, 1, 1, "Ground"},          // (1,1) Ground beside another layer
        {0, 3, 2, 1, "Obstacle"},                                        // (0,3) and (1,3): one wide wall
    };
    AstarGrid& grid = Load(4, 4, blocks);

    struct Case { Cell cell; NodeType type; };
    for (Case c : {Case{{0, 0}, NodeType::Ground}, Case{{1, 0}, NodeType::Dock}, Case{{2, 0}, NodeType::Ground},
                   Case{{3, 0}, NodeType::Obstacle}, Case{{0, 1}, NodeType::None}, Case{{1, 1}, NodeType::Ground},
                   Case{{2, 1}, NodeType::Water},  // touches its neighbours' colliders only along edges
                   Case{{0, 3}, NodeType::Obstacle}, Case{{1, 3}, NodeType::Obstacle}, Case{{2, 3}, NodeType::Water}}) {
        GridNode* node = grid.GetNode(c.cell);
        ASSERT_NE(node, nullptr) << c.cell.ToString();
        EXPECT_EQ(node->type, c.type) << c.cell.ToString();
    }
    EXPECT_TRUE(grid.GetNode({0, 0})->walkable());
    EXPECT_TRUE(grid.GetNode({2, 1})->walkable());   // water
    EXPECT_FALSE(grid.GetNode({0, 1})->walkable());  // None
    EXPECT_FALSE(grid.GetNode({3, 0})->walkable());

    // Cells from the bottom-left limit up to, not including, the right and top limits.
    EXPECT_EQ(grid.Nodes().size(), 16u);
    EXPECT_EQ(grid.GetNode({4, 0}), nullptr);
    EXPECT_EQ(grid.GetNode({0, 4}), nullptr);
    EXPECT_EQ(grid.GetNode({-1, 0}), nullptr);
    EXPECT_EQ(grid.GetNode({0, 0, 1}), nullptr);
    EXPECT_EQ(grid.TopLeftCell, Cell(0, 4, 0));

    // Neighbours in their fixed order; blocked ones only when obstacles are ignored; diagonals between
    // two blocked sides are still offered.
    auto cells = [](const std::vector<GridNode*>& nodes) {
        std::vector<Cell> out;
        for (GridNode* n : nodes) out.push_back(n->cellPos);
        return out;
    };
    EXPECT_EQ(cells(grid.GetNeighbors({0, 0}, false)), (std::vector<Cell>{{1, 0}, {1, 1}}));
    EXPECT_EQ(cells(grid.GetNeighbors({0, 0}, true)), (std::vector<Cell>{{1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(cells(grid.GetNeighbors({2, 2}, false)),
              (std::vector<Cell>{{3, 2}, {1, 2}, {2, 3}, {2, 1}, {3, 3}, {3, 1}, {1, 1}}));
}

TEST_F(AstarGridTest, SearchesReturnThePinnedPaths) {
    // Open water 6 x 4, except where a case puts its obstacles.
    struct Case {
        const char* what;
        std::vector<std::string> map;
        Cell start, target;
        std::string path, simplified;
    };
    const std::vector<std::string> open = {"......", "......", "......", "......"};
    const std::vector<Case> cases = {
        {"the same cell", open, {2, 1}, {2, 1}, "(2,1)", "(2,1)"},
        {"adjacent cells", open, {2, 1}, {3, 1}, "(2,1)(3,1)", "(2,1)(3,1)"},
        {"open ground goes diagonal first", open, {0, 0}, {3, 2}, "(0,0)(1,1)(2,2)(3,2)", "(0,0)(3,2)"},
        // (1,0) and (0,1) tie fully: the one added first wins. Then (2,0) (h 3) beats (0,1) (h 4) at f 5.
        {"tie-breaks", {"......", "......", ".##...", "......"}, {0, 0}, {3, 2}, "(0,0)(1,0)(2,0)(3,1)(3,2)",
         "(0,0)(2,0)(3,1)(3,2)"},
        // The nearest walkable cell around the target, nearest to the start, then the obstacle itself.
        {"obstacle target", {"......", "...#..", "......", "......"}, {0, 0}, {3, 2}, "(0,0)(1,1)(2,1)(3,2)",
         "(0,0)(2,1)(3,2)"},
        {"obstacle start", {"......", "...#..", "......", "......"}, {3, 2}, {0, 0}, "(3,2)(2,1)(1,0)(0,0)",
         "(3,2)(2,1)(0,0)"},
        {"a wall around the target", {"......", "...###", "...#..", "...#.."}, {0, 0}, {5, 0}, "none", "none"},
        {"start outside", open, {-1, 0}, {3, 2}, "none", "none"},
        {"target outside", open, {0, 0}, {6, 0}, "none", "none"},
        {"nothing walkable anywhere", {"###", "###"}, {0, 0}, {2, 1}, "none", "none"},
    };
    for (const Case& c : cases) {
        AstarGrid& grid = LoadMap(c.map);
        std::optional<CellPath> path = grid.FindPathAStar(c.start, c.target, false);
        EXPECT_EQ(Show(path), c.path) << c.what;
        EXPECT_EQ(Show(grid.SimplifyPath(path)), c.simplified) << c.what;
    }

    // Ignoring obstacles walks through them; the breadth-first search stops at blocked cells.
    AstarGrid& grid = LoadMap({"......", "......", "..#...", "..#..."});
    EXPECT_EQ(Show(grid.FindPathAStar({0, 0}, {4, 0}, true)), "(0,0)(1,0)(2,0)(3,0)(4,0)");
    EXPECT_EQ(Show(grid.FindPathAStar({0, 0}, {4, 0}, false)), "(0,0)(1,1)(2,2)(3,1)(4,0)");
    EXPECT_EQ(Show(grid.FindPathBFS({0, 0}, {4, 0}, false)), "(0,0)(1,1)(2,2)(3,1)(4,0)");
    EXPECT_EQ(Show(grid.FindPathBFS({0, 0}, {2, 0}, false)), "none");
}

TEST_F(AstarGridTest, RingsAndTheNearestWalkableCell) {
    EXPECT_EQ(AstarGrid::GetRing({5, 5, 0}, 1),
              (std::vector<Cell>{{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}));
    std::vector<Cell> ring2 = AstarGrid::GetRing({0, 0, 0}, 2);
    ASSERT_EQ(ring2.size(), 16u);
    EXPECT_EQ(ring2.front(), Cell(-2, -2));
    EXPECT_EQ(ring2[5], Cell(-1, -2));
    EXPECT_EQ(ring2.back(), Cell(2, 2));
    for (Cell c : ring2) EXPECT_EQ(std::max(std::abs(c.x), std::abs(c.y)), 2) << c.ToString();

    testkit::LogCapture log;
    AstarGrid& grid = LoadMap({".....", ".###.", ".###.", ".###."});
    // Ring 1 around (2,1) is all blocked. In ring 2, (0,1), (2,3) and (4,1) lie 2 from the target:
    // of equal distances the first in ring order stays.
    EXPECT_EQ(grid.GetNearestWalkableNode({2, 1}, {2, 1})->cellPos, Cell(0, 1));
    EXPECT_EQ(grid.GetNearestWalkableNode({2, 1}, {4, 0})->cellPos, Cell(4, 0));
    EXPECT_EQ(grid.nearestWalkable(), Cell(4, 0));
    // The centre itself never counts, even when walkable.
    EXPECT_EQ(grid.GetNearestWalkableNode({0, 0}, {0, 0})->cellPos, Cell(0, 1));
    EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>(3, "Getting nearest walkable")));

    // With nothing walkable the rings stop once they leave the grid.
    AstarGrid& blocked = LoadMap({"###", "###"});
    EXPECT_EQ(blocked.GetNearestWalkableNode({0, 0}, {2, 1}), nullptr);
    EXPECT_EQ(blocked.GetNearestWalkableNode({40, 40}, {0, 0}), nullptr);
}

TEST_F(AstarGridTest, LineOfSightIsBlockedOnlyByObstacleColliders) {
    AstarGrid& grid = LoadMap({"..n..", "..g..", "..#..", "....."});
    EXPECT_TRUE(grid.HasObstacleBetween({0, 1}, {4, 1}));
    EXPECT_FALSE(grid.HasObstacleBetween({0, 2}, {4, 2}));  // ground
    EXPECT_FALSE(grid.HasObstacleBetween({0, 3}, {4, 3}));  // another layer
    EXPECT_FALSE(grid.HasObstacleBetween({0, 0}, {4, 0}));
    EXPECT_TRUE(grid.HasObstacleBetween({2, 1}, {2, 1}));   // no length: the cell itself
    EXPECT_FALSE(grid.HasObstacleBetween({1, 1}, {1, 1}));
    EXPECT_EQ(grid.SimplifyPath(CellPath{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), (CellPath{{0, 0}, {4, 0}}));
    // Each cell after which the line from the last kept cell would cross the obstacle stays.
    EXPECT_EQ(grid.SimplifyPath(CellPath{{1, 0}, {2, 0}, {3, 1}, {3, 2}}), (CellPath{{1, 0}, {2, 0}, {3, 1}, {3, 2}}));
    EXPECT_EQ(grid.SimplifyPath(CellPath{{0, 0}, {4, 0}}), (CellPath{{0, 0}, {4, 0}}));
    EXPECT_EQ(grid.SimplifyPath(std::optional<CellPath>()), std::nullopt);
}

namespace {
// The search as a plain open list scanned in full for every pick, with every node reset first: the
// grid's heap must pick exactly the same nodes.
std::optional<CellPath> ListSearch(AstarGrid& grid, Cell start, Cell target) {
    GridNode* startNode = grid.GetNode(start);
    GridNode* goalNode = grid.GetNode(target);
    if (!startNode || !goalNode) return std::nullopt;
    GridNode* blockedStart = nullptr;
    GridNode* blockedTarget = nullptr;
    if (!startNode->walkable()) {
        blockedStart = startNode;
        startNode = grid.GetNearestWalkableNode(start, target);
    }
    if (!goalNode->walkable()) {
        blockedTarget = goalNode;
        goalNode = grid.GetNearestWalkableNode(target, start);
    }
    if (!startNode || !goalNode) return std::nullopt;
    std::map<GridNode*, float> g, h;
    std::map<GridNode*, GridNode*> parent;
    for (const GridNode& n : grid.Nodes()) g[grid.GetNode(n.cellPos)] = 2147483648.0f;
    g[startNode] = 0;
    h[startNode] = static_cast<float>(AstarGrid::Heuristic(startNode->cellPos, goalNode->cellPos));
    std::vector<GridNode*> open{startNode};
    std::set<GridNode*> closed;
    while (!open.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < open.size(); ++i) {
            float fi = g[open[i]] + h[open[i]], fb = g[open[best]] + h[open[best]];
            if (fi < fb || (fi == fb && h[open[i]] < h[open[best]])) best = i;
        }
        GridNode* current = open[best];
        if (current == goalNode) {
            CellPath path;
            for (GridNode* n = current; n; n = parent.count(n) ? parent[n] : nullptr) path.insert(path.begin(), n->cellPos);
            if (blockedStart) path.insert(path.begin(), blockedStart->cellPos);
            if (blockedTarget) path.push_back(blockedTarget->cellPos);
            return path;
        }
        open.erase(open.begin() + static_cast<long>(best));
        closed.insert(current);
        for (GridNode* n : grid.GetNeighbors(current->cellPos, false)) {
            if (closed.count(n)) continue;
            float tentative = g[current] + Vector3Int::Distance(current->cellPos, n->cellPos);
            if (!(tentative < g[n])) continue;
            parent[n] = current;
            g[n] = tentative;
            h[n] = static_cast<float>(AstarGrid::Heuristic(n->cellPos, target));
            if (std::find(open.begin(), open.end(), n) == open.end()) open.push_back(n);
        }
    }
    return std::nullopt;
}
}  // namespace

TEST_F(AstarGridTest, TheHeapPicksTheNodesAPlainOpenListWould) {
    // A 24 x 16 grid with a fixed scatter of obstacles: 1 cell in 4.
    std::vector<std::string> rows(16, std::string(24, '.'));
    uint32_t seed = 7;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (auto& row : rows)
        for (char& c : row)
            if (next() % 4 == 0) c = '#';
    AstarGrid& grid = LoadMap(rows);
    testkit::LogCapture quiet;  // each blocked end logs its nearest-walkable search
    int found = 0;
    for (int i = 0; i < 150; ++i) {
        Cell a{static_cast<int>(next() % 24), static_cast<int>(next() % 16), 0};
        Cell b{static_cast<int>(next() % 24), static_cast<int>(next() % 16), 0};
        std::optional<CellPath> expected = ListSearch(grid, a, b);
        EXPECT_EQ(Show(grid.FindPathAStar(a, b, false)), Show(expected)) << a.ToString() << " to " << b.ToString();
        found += expected.has_value();
    }
    EXPECT_GT(found, 50);  // the sample holds plenty of paths as well as unreachable targets
    EXPECT_LT(found, 150);
}
