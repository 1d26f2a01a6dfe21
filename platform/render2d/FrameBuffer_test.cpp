#include "platform/render2d/FrameBuffer.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/RenderTexture.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/render2d/Texture2D.h"
#include "platform/testing/World.h"

namespace platform {
namespace {

constexpr float kPixelsPerUnit = 192;  // 1920 pixels over an orthographic size of 5
const Color32 kBlue(0, 0, 255, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kWhite(255, 255, 255, 255);

// A 1080 x 1920 screen, a camera at the origin showing 192 pixels a world unit over a blue background,
// and helpers that put sprites at screen pixels.
struct FrameTest : ::testing::Test {
    testkit::World world;
    Camera* camera = nullptr;
    FrameTest() {
        Screen::SetProfile(DeviceProfile::PhonePortrait());
        camera = MakeCamera("Main Camera", Color::blue());
        camera->gameObject()->SetTag("MainCamera");
    }
    ~FrameTest() override { Screen::ResetProfile(); }

    static Camera* MakeCamera(const std::string& name, Color background) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition({0, 0, -10});
        Camera* c = g->AddComponent<Camera>();
        c->orthographicSize = 5;
        c->backgroundColor = background;
        return c;
    }
    // A renderer whose bottom-left corner is at screen pixel (x, y) for the camera above, `w` x `h` pixels
    // of a sprite with no pixels (drawn in its colour) or of `texture` (stretched over it).
    SpriteRenderer* Put(const std::string& name, float x, float y, float w, float h, Color color, Texture2D* texture = nullptr, int order = 0) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition({(x - 540) / kPixelsPerUnit, (y - 960) / kPixelsPerUnit, 0});
        const float texW = texture ? static_cast<float>(texture->width) : w, texH = texture ? static_cast<float>(texture->height) : h;
        g->transform()->SetLocalScale({w / texW, h / texH, 1});
        auto* r = g->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(texture, Rect(0, 0, texW, texH), {0, 0}, kPixelsPerUnit));
        r->SetColor(color);
        r->SetSortingOrder(order);
        return r;
    }
    // ReadPixels at the end of the next frame, as a capture routine does.
    Texture2D* CaptureAtEndOfFrame(Rect area, Texture2D* into = nullptr) {
        Texture2D* shot = into ? into : Texture2D::Create(static_cast<int>(area.width), static_cast<int>(area.height), TextureFormat::RGB24, false);
        auto capture = [](Texture2D* t, Rect a) -> Routine {
            co_await WaitForEndOfFrame{};
            t->ReadPixels(a, 0, 0);
            t->Apply();
        };
        camera->StartCoroutine(capture(shot, area));
        world.Step();
        return shot;
    }
    static Color32 At(const Texture2D* t, int x, int y) { return t->Pixels32()[static_cast<size_t>(y) * t->width + x]; }
};

TEST_F(FrameTest, ReadPixelsOfAnAreaGivesThePixelsDrawnThere) {
    // A red bar drawn over a white one of lower order although made first; a 2 x 2 picture at (260, 200).
    Put("Red", 150, 220, 100, 20, Color::red(), nullptr, 5);
    Put("White", 120, 210, 60, 40, Color::white(), nullptr, 1);
    Texture2D* picture = Texture2D::Create(2, 2, TextureFormat::RGB24, false);
    picture->SetPixels32({kRed, kGreen, kBlue, kWhite});  // bottom row red, green; top row blue, white
    picture->Apply();
    Put("Picture", 260, 200, 40, 40, Color::white(), picture);

    Texture2D* shot = CaptureAtEndOfFrame(Rect(100, 200, 200, 60));
    EXPECT_EQ(shot->width, 200);
    EXPECT_EQ(shot->height, 60);
    // In the picture, screen pixel (x, y) is (x - 100, y - 200).
    EXPECT_EQ(At(shot, 0, 0), kBlue) << "the background";
    EXPECT_EQ(At(shot, 25, 15), kWhite) << "white bar, outside the red one";
    EXPECT_EQ(At(shot, 50, 20), kRed) << "red bar's first pixel, drawn over the white bar";
    EXPECT_EQ(At(shot, 149, 39), kRed) << "its last pixel";
    EXPECT_EQ(At(shot, 150, 39), kBlue) << "past it";
    EXPECT_EQ(At(shot, 50, 40), kWhite) << "above it, the white bar again";
    EXPECT_EQ(At(shot, 165, 5), kRed) << "the picture's bottom left texel";
    EXPECT_EQ(At(shot, 185, 5), kGreen);
    EXPECT_EQ(At(shot, 165, 25), kBlue);
    EXPECT_EQ(At(shot, 199, 39), kWhite);
    EXPECT_EQ(At(shot, 170, 45), kBlue) << "above the picture";
}

TEST_F(FrameTest, AContentSpriteWithoutPixelsIsDrawnInItsNamesColourTimesTheRenderersColour) {
    world.AddAsset("Looks/Fox", R"({"type": "Sprite", "pixelsPerUnit": 192})");
    world.AddAsset("Looks/Tent", R"({"type": "Sprite", "pixelsPerUnit": 192})");
    Sprite* fox = Sprite::Find("Looks/Fox");
    ASSERT_NE(fox, nullptr);
    // 100 x 100 pixels of the sprite at 192 a unit: 100 screen pixels square, centred on the object.
    Put("Guest", 100, 100, 20, 20, Color::white())->SetSprite(fox);
    Put("Tinted", 300, 100, 20, 20, Color(0.5f, 1, 1, 1))->SetSprite(fox);
    Put("Tent", 500, 100, 20, 20, Color::white())->SetSprite(Sprite::Find("Looks/Tent"));
    Texture2D* shot = CaptureAtEndOfFrame(Rect(0, 0, 600, 200));
    const Color32 colour = FrameBuffer::SpriteColour(fox);
    EXPECT_EQ(At(shot, 100, 100), colour);
    EXPECT_NE(colour, kWhite);
    EXPECT_NE(colour, At(shot, 500, 100)) << "another name, another colour";
    EXPECT_EQ(At(shot, 300, 100), Color32(static_cast<uint8_t>((colour.r * 128 + 127) / 255), colour.g, colour.b, 255))
        << "times the renderer's colour";
    EXPECT_EQ(FrameBuffer::SpriteColour(Sprite::Create(nullptr, Rect(0, 0, 10, 10), {0, 0})), kWhite) << "a sprite made while running";
}

TEST_F(FrameTest, ARectanglePartlyOutsideTheScreenIsClipped) {
    Texture2D* shot = Texture2D::Create(200, 60, TextureFormat::RGB24, false);
    const Color32 magenta(255, 0, 255, 255);
    shot->SetPixels32(std::vector<Color32>(200 * 60, magenta));
    CaptureAtEndOfFrame(Rect(1000, 1900, 200, 60), shot);
    EXPECT_EQ(At(shot, 0, 0), kBlue);
    EXPECT_EQ(At(shot, 79, 19), kBlue) << "the screen's top right pixel";
    EXPECT_EQ(At(shot, 80, 0), magenta) << "right of the screen: kept";
    EXPECT_EQ(At(shot, 0, 20), magenta) << "above the screen: kept";

    // Reading below and left of the screen into an offset destination: only what both hold is copied.
    shot->SetPixels32(std::vector<Color32>(200 * 60, magenta));
    CaptureAtEndOfFrame(Rect(-10, -10, 30, 30), shot);
    EXPECT_EQ(At(shot, 10, 10), kBlue);
    EXPECT_EQ(At(shot, 9, 10), magenta);
    EXPECT_EQ(At(shot, 29, 29), kBlue);
    EXPECT_EQ(At(shot, 30, 29), magenta);
}

TEST_F(FrameTest, ACameraWithARenderTextureDrawsIntoItNotIntoTheScreen) {
    Camera* second = MakeCamera("Second Camera", Color::green());
    second->depth = 10;  // would draw over the main camera on the screen
    RenderTexture* target = RenderTexture::Create(64, 32, 100);
    second->SetTargetTexture(target);
    EXPECT_EQ(second->pixelWidth(), 64);
    EXPECT_EQ(second->pixelHeight(), 32);
    second->orthographicSize = 16 / kPixelsPerUnit;  // 32 pixels tall, 192 a unit, as on the screen
    Put("Red", 540, 960, 10, 10, Color::red());        // at the screen's centre: the second camera's too

    EXPECT_EQ(At(CaptureAtEndOfFrame(Rect(0, 0, 4, 4)), 0, 0), kBlue) << "the screen shows the main camera";
    RenderTexture::SetActive(target);
    Texture2D* drawn = CaptureAtEndOfFrame(Rect(0, 0, 64, 32));
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(At(drawn, 0, 0), kGreen);
    EXPECT_EQ(At(drawn, 63, 31), kGreen);
    EXPECT_EQ(At(drawn, 32, 16), kRed) << "the renderer, at the render texture's centre";
    EXPECT_EQ(At(drawn, 42, 16), kGreen);

    second->SetTargetTexture(nullptr);
    EXPECT_EQ(At(CaptureAtEndOfFrame(Rect(0, 0, 4, 4)), 0, 0), kGreen) << "without its target it draws on the screen, over the main one";
}

TEST_F(FrameTest, AFrameIsComposedOnlyWhenRead) {
    Put("Red", 0, 0, 10, 10, Color::red());
    world.Step(30);
    EXPECT_EQ(FrameBuffer::Compositions(), 0);
    Texture2D* shot = Texture2D::Create(4, 4);
    shot->ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    shot->ReadPixels(Rect(4, 4, 4, 4), 0, 0);
    EXPECT_EQ(FrameBuffer::Compositions(), 1) << "once a frame";
    world.Step();
    shot->ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    EXPECT_EQ(FrameBuffer::Compositions(), 2);
}

}  // namespace
}  // namespace platform
