#include "platform/ui/LineGraphic.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/testing/World.h"

namespace platform {
namespace {

// A touch marker's cross: a line list of four points is two lines, a path of four points three.
TEST(LineGraphicTest, FourPointsDrawACrossAsALineListOrAPath) {
    testkit::World world;
    auto* line = GameObject::Create("Line")->AddComponent<LineGraphic>();
    const int dirty = line->dirtyCount();
    line->SetPoints({{540, -100}, {-540, -100}, {20, 960}, {20, -960}});
    EXPECT_GT(line->dirtyCount(), dirty);
    EXPECT_EQ(line->Segments().size(), 3u);
    line->SetLineList(true);
    const auto cross = line->Segments();
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(cross[0], std::make_pair(Vector2(540, -100), Vector2(-540, -100)));
    EXPECT_EQ(cross[1], std::make_pair(Vector2(20, 960), Vector2(20, -960)));
    line->SetPoint(5, {1, 1});
    EXPECT_EQ(line->points().size(), 6u);
    EXPECT_EQ(line->Segments().size(), 3u);
}

}  // namespace
}  // namespace platform
