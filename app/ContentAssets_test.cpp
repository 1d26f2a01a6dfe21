// The game's own content: every data asset under content/ reads without an error, so a field of the wrong
// type (which would silently keep its default) is caught here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

namespace {

TEST(ContentAssets, EveryAssetReadsWithoutAnError) {
    platform::testkit::World world;
    platform::testkit::LogCapture log;
    const std::vector<std::string> paths = platform::Resources::ListPaths("");
    ASSERT_GT(paths.size(), 100u);
    for (const std::string& path : paths) EXPECT_NE(platform::Resources::Load(path), nullptr) << path;
    EXPECT_EQ(log.Lines(platform::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
