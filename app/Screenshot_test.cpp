// `nookhaven --screenshot FILE` writes the last frame: a PNG of the screen's size whose drawn pixels are
// where the inn's renderers were (the run's log names each renderer drawn and its rectangle).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "platform/render2d/Texture2D.h"
#include "platform/testing/World.h"

namespace {
using namespace platform;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AppScreenshot, TheLastFrameIsWrittenAsAPngWithTheInnsSpritesWhereTheirRenderersAre) {
    testkit::World world;
    testkit::TempDir dir;
    const std::string png = dir.File("inn.png"), log = dir.File("run.log");
    const std::string command = std::string("'") + NH_APP_EXECUTABLE + "' --seconds 60 --fresh --utc-offset 0 --seed 1 --screenshot '" + png +
                                "' --log '" + log + "' > '" + dir.File("out.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir.File("out.txt"));
    EXPECT_NE(ReadFile(dir.File("out.txt")).find("screenshot: the last frame, 1080 x 1920, written to"), std::string::npos);

    const std::string bytes = ReadFile(png);
    Texture2D* shot = Texture2D::Create(2, 2);
    ASSERT_TRUE(shot->LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(shot->width, 1080);
    EXPECT_EQ(shot->height, 1920);
    EXPECT_EQ(shot->format(), TextureFormat::RGB24);

    // Every pixel is the camera's background (the corner: no renderer reaches it) unless a renderer the
    // log names covers it, and each renderer's rectangle shows something else at its centre.
    const std::vector<Color32>& pixels = shot->Pixels32();
    const Color32 background = pixels.front();
    std::vector<bool> covered(pixels.size(), false);
    const std::regex drawn(R"re(\[Screenshot\] drew "([^"]*)" at (\d+) (\d+) size (\d+) (\d+))re");
    const std::string text = ReadFile(log);
    int renderers = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), drawn), end; it != end; ++it) {
        const int x = std::stoi((*it)[2]), y = std::stoi((*it)[3]), w = std::stoi((*it)[4]), h = std::stoi((*it)[5]);
        ++renderers;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) covered[static_cast<size_t>(py) * 1080 + px] = true;
        EXPECT_NE(pixels[static_cast<size_t>(y + h / 2) * 1080 + x + w / 2], background) << (*it)[1] << " at " << x << "," << y;
    }
    EXPECT_GT(renderers, 0) << "the inn's guests are drawn";
    size_t stray = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
        if (!covered[i] && pixels[i] != background) ++stray;
    EXPECT_EQ(stray, 0u) << "drawn pixels outside every renderer";
}

}  // namespace
