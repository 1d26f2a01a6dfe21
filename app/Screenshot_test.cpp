// `nookhaven --screenshot FILE` writes the last frame: a PNG of the screen's size whose drawn pixels are
// where the inn's renderers and the HUD's images and texts were (the run's log names each one drawn, its
// rectangle, its sprite and where it stands in the world).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/render2d/FrameBuffer.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/Texture2D.h"
#include "platform/testing/World.h"

namespace {
using namespace platform;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Drawn {
    std::string name, sprite;
    int x, y, w, h;
    float worldX, worldY;
    float cx() const { return x + w / 2.0f; }
    float cy() const { return y + h / 2.0f; }
};

// The colour the content's sprite at `path` is drawn in.
Color32 NameColour(const std::string& path) { return FrameBuffer::SpriteColour(Sprite::Find(path)); }

// Whether the sprite is one of the guests' looks.
bool IsGuestLook(const std::string& sprite) { return !sprite.empty() && Resources::Exists("Hotel/Figures/Looks/" + sprite); }

TEST(AppScreenshot, TheLastFrameIsWrittenAsAPngWithTheInnsSpritesWhereTheirRenderersAre) {
    testkit::World world;
    testkit::TempDir dir;
    const std::string png = dir.File("inn.png"), log = dir.File("run.log");
    const std::regex drawn(R"re(\[Screenshot\] drew "([^"]*)" at (\d+) (\d+) size (\d+) (\d+) \(sprite "([^"]*)", world (\S+) (\S+)\))re");
    // Guests come and go (in a tent, at the river, none between two waves) and popups come up over the inn: the run's
    // length is the first of these whose last frame shows a guest and no popup's shade.
    std::string text;
    bool guestShown = false;
    for (const int seconds : {100, 240, 300, 420, 180}) {
        const std::string command = std::string("'") + NH_APP_EXECUTABLE + "' --seconds " + std::to_string(seconds) +
                                    " --fresh --utc-offset 0 --seed 1 --screenshot '" + png + "' --log '" + log + "' > '" + dir.File("out.txt") +
                                    "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir.File("out.txt"));
        EXPECT_NE(ReadFile(dir.File("out.txt")).find("screenshot: the last frame, 1080 x 1920, written to"), std::string::npos);
        text = ReadFile(log);
        for (std::sregex_iterator it(text.begin(), text.end(), drawn), end; it != end && !guestShown; ++it) guestShown = IsGuestLook((*it)[6]);
        if (text.find("[Screenshot] drew \"Shade\"") != std::string::npos) guestShown = false;
        if (guestShown) break;
    }
    ASSERT_TRUE(guestShown) << "no last frame shows a guest with no popup over the inn:\n" << text;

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
    int renderers = 0;
    std::vector<Drawn> all;
    for (std::sregex_iterator it(text.begin(), text.end(), drawn), end; it != end; ++it) {
        const int x = std::stoi((*it)[2]), y = std::stoi((*it)[3]), w = std::stoi((*it)[4]), h = std::stoi((*it)[5]);
        all.push_back({(*it)[1], (*it)[6], x, y, w, h, std::stof((*it)[7]), std::stof((*it)[8])});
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

    const auto pixel = [&](float x, float y) { return pixels[static_cast<size_t>(y) * 1080 + static_cast<size_t>(x)]; };
    const auto find = [&](const std::string& name) -> const Drawn* {
        for (const Drawn& d : all)
            if (d.name == name) return &d;
        return nullptr;
    };
    // The eating zone the tutorial buys stands at the table, (2, 0) in the world, 1.4 units wide, in its
    // sprite's colour where nothing drawn after it (a guest at the table) is over it: it gives the camera's scale
    // and place.
    const Drawn* table = find("Zone00_EatingZone(Clone)");
    ASSERT_NE(table, nullptr) << text;
    int tableShown = 0, tableWrong = 0;
    for (int py = table->y; py < table->y + table->h; ++py)
        for (int px = table->x; px < table->x + table->w; ++px) {
            bool over = false;
            for (const Drawn* d = table + 1; d != all.data() + all.size() && !over; ++d)
                over = px >= d->x && px < d->x + d->w && py >= d->y && py < d->y + d->h;
            if (over) continue;
            ++tableShown;
            if (pixel(px, py) != NameColour("Icons/Furniture/Zone00_EatingZone")) ++tableWrong;
        }
    EXPECT_GT(tableShown, 0) << "the table shows";
    EXPECT_EQ(tableWrong, 0) << "pixels of the table in another colour";
    const float unit = table->w / 1.4f;
    EXPECT_NEAR(table->h, table->w, 1);
    // Every guest is drawn where it stands, 0.8 units across, in its look's colour where nothing is over it.
    int guests = 0, shown = 0;
    for (const Drawn& d : all) {
        if (!IsGuestLook(d.sprite)) continue;
        ++guests;
        EXPECT_NEAR(d.cx(), table->cx() + (d.worldX - 2) * unit, 1.5) << d.worldX << "," << d.worldY;
        EXPECT_NEAR(d.cy(), table->cy() + d.worldY * unit, 1.5) << d.worldX << "," << d.worldY;
        EXPECT_NEAR(d.w, 0.8f * unit, 1.5);
        if (pixel(d.cx(), d.cy()) == NameColour("Hotel/Figures/Looks/" + d.sprite)) ++shown;
    }
    EXPECT_GT(guests, 0) << text;
    EXPECT_GT(shown, 0) << "a guest in its look's colour";
    // The HUD's furniture button: at the screen's lower left, 220 x 120, in its colour around its label.
    const Drawn* button = find("FurnitureButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x, 40);
    EXPECT_EQ(button->y, 20);
    EXPECT_EQ(button->w, 220);
    EXPECT_EQ(button->h, 120);
    EXPECT_EQ(pixel(45, 25), Color32::From(Color(0.78f, 0.52f, 0.3f, 1)));
    EXPECT_NE(pixel(150, 80), pixel(45, 25)) << "the label shows over it";
}

}  // namespace
