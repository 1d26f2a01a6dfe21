// The share feature and the rate-me prompt in the running inn, booted through the splash as a player
// starts it.
#include <gtest/gtest.h>

#include "platform/device/ShareSheet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/Texture2D.h"
#include "platform/testing/World.h"
#include "services/rateme/RateMeManager.h"
#include "services/share/ShareManager.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using platform::device::ShareSheet;

namespace {

struct ShareInnTest : ::testing::Test {
    testkit::World world;
    ShareInnTest() {
        // The sheet's state is static and outlives a single test, so it is reset before the boot;
        // otherwise Requests() could still hold an earlier test's picture.
        ShareSheet::Reset();
        // Both answers are stored before the splash loads, so the boot finds the consent and the
        // age already given.
        Preferences::SetInt("HasShownGDPR", 1);
        Preferences::SetInt("PlayerAge", 30);
        SceneManager::LoadSceneNow("Scenes/Splash");
        // The boot counts as over once the session key exists and the splash object is gone,
        // within at most 60 * 30 = 1800 frames. Running out of frames fails nothing here; the
        // tests' own checks then have to show it.
        for (int frame = 0; frame < 60 * 30 && !(Preferences::HasKey("MySessions") && GameObject::Find("Splash") == nullptr); ++frame) world.Step();
        world.StepSeconds(2);
    }
    // The screen as the app's --screenshot option reads it after a frame.
    static std::vector<Color32> ScreenNow() {
        Texture2D* shot = Texture2D::Create(Screen::width(), Screen::height(), TextureFormat::RGB24, false, "Expected");
        shot->ReadPixels(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), 0, 0);
        shot->Apply();
        Texture2D* decoded = Texture2D::Create(1, 1);
        // The expected picture goes through PNG and back like the shared file, so both sides are
        // compared as decoded pixels. The 1x1 size is only a placeholder, since LoadImage resizes
        // the texture to the picture.
        EXPECT_TRUE(decoded->LoadImage(shot->EncodeToPNG()));
        return decoded->GetPixels32();
    }
};

TEST_F(ShareInnTest, AFreshRunArmsThePromptAndShowsNone) {
    // The fixture never writes this key, so the value has to come from the boot.
    EXPECT_EQ(Preferences::GetInt(RateMeManager::ShowPromptAfterKey), 2);
    EXPECT_FALSE(Vuvod::PopUp()->IsPopupEnabled("RateUsPopup"));
    ASSERT_NE(Vuvod::RateMe(), nullptr);
    EXPECT_NE(Vuvod::RateMe()->RateMeUI(), nullptr) << "the prompt is in the game's popups";
}

TEST_F(ShareInnTest, TheWholeScreenPictureIsTheFrameTheScreenshotOptionWrites) {
    ASSERT_NE(Vuvod::Share(), nullptr);
    Vuvod::Share()->TakeFullScreenshoot();
    world.Step(1);
    // The screen is read right after the one frame that follows the request, before StepUntil
    // plays more frames that could change what is shown.
    const std::vector<Color32> expected = ScreenNow();
    ASSERT_TRUE(world.StepUntil([] { return ShareSheet::IsOpen(); }, 1));
    const device::ShareRequest request = ShareSheet::Requests().back();
    ASSERT_EQ(request.files.size(), 1u);
    EXPECT_EQ(request.files[0].name, "Image.png");
    Texture2D* shared = Texture2D::Create(1, 1);
    ASSERT_TRUE(shared->LoadImage(request.files[0].bytes));
    EXPECT_EQ(shared->width, Screen::width());
    EXPECT_EQ(shared->height, Screen::height());
    const std::vector<Color32> got = shared->GetPixels32();
    // This has to stop the test on a mismatch, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(got.size(), expected.size());
    // Differing pixels are counted so that a mismatch gives one failure with a total, not one per
    // pixel. Alpha is left out because the screen was read as RGB24, which carries none.
    size_t differing = 0;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].r != expected[i].r || got[i].g != expected[i].g || got[i].b != expected[i].b) ++differing;
    EXPECT_EQ(differing, 0u);
    // The sheet is still open here, so it is answered before the test ends.
    ShareSheet::Complete({device::ShareResultKind::Shared, ""});
}

}  // namespace
