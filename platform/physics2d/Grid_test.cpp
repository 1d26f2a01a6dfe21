/*
 * Checks the cell conversions on a moved object with half-unit cells, then again with a gap in x.
 */
#include "platform/physics2d/Grid.h"

#include <gtest/gtest.h>

#include "platform/testing/World.h"

using namespace platform;

TEST(GridTest, CellMathFollowsCellSizeAndTheGridTransform) {
    testkit::World world;
    GameObject* g = GameObject::Create("Grid");
    g->transform()->SetPosition({10, -4, 0});
    auto* grid = g->AddComponent<Grid>();
    grid->SetCellSize({0.5f, 0.5f, 0});

    struct Case { Vector3 world; Vector3Int cell; };
    // For example, (8.75, -2) is (-1.25, 2) from the grid's origin; divided by 0.5 that is (-2.5,
    // 4), and rounding down gives cell (-3, 4).
    for (Case c : {Case{{10, -4}, {0, 0}}, Case{{10.49f, -3.51f}, {0, 0}}, Case{{10.5f, -3.5f}, {1, 1}},
                   Case{{9.99f, -4.01f}, {-1, -1}}, Case{{8.75f, -2}, {-3, 4}}, Case{{11.5f, -4}, {3, 0}}})
        EXPECT_EQ(grid->WorldToCell(c.world), c.cell) << c.world.ToString();

    EXPECT_EQ(grid->CellToWorld({2, -1}), Vector3(11, -4.5f, 0));
    EXPECT_EQ(grid->GetCellCenterWorld({2, -1}), Vector3(11.25f, -4.25f, 0));
    EXPECT_EQ(grid->WorldToCell(grid->GetCellCenterWorld({-7, 5})), Vector3Int(-7, 5, 0));
    EXPECT_EQ(grid->GetBoundsLocal({1, 0}).min(), Vector3(0.5f, 0, 0));

    grid->SetCellGap({0.5f, 0, 0});  // cells 1 apart in x
    EXPECT_EQ(grid->CellToWorld({3, 0}), Vector3(13, -4, 0));
    // 2.9 from the origin lies past cell 2, which ends at 2.5: a point in the gap counts to the
    // cell before it.
    EXPECT_EQ(grid->WorldToCell({12.9f, -4}), Vector3Int(2, 0, 0));
}
