// Taking pictures and sharing them: the area's pixels, the prepared objects around the flash, the share
// sheet's request and what it hides afterwards, the second camera, and the stored switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/device/ShareSheet.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Transform.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/FrameBuffer.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/Backend.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "services/analytics/FirebaseManager.h"
#include "services/share/ShareManager.h"
#include "shell/localization/Localization.h"

using namespace platform;
using platform::device::ShareResult;
using platform::device::ShareResultKind;
using platform::device::ShareSheet;

namespace {

// Holds one flow for each way of taking a picture. "Share/Area" is a flow while "Canvas/Area" is
// the rectangle it takes, so paths must keep their parent. The flash image and the second camera
// start disabled and the watermark inactive, so a change in any of them shows that a flow has
// acted. No flow sets a share text, which makes each fall back to the default.
const char* kShareScene = R"({"type": "Scene", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5, "backgroundColor": [0.2, 0.4, 0.6, 1]}]},
  {"name": "Second", "components": [{"type": "Camera", "enabled": false, "orthographic": true, "orthographicSize": 5}]},
  {"name": "Block", "components": [{"type": "SpriteRenderer", "color": [1, 0, 0, 1]}], "transform": {"position": [1, 1, 0]}},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Hud", "components": [{"type": "CanvasGroup"}]},
    {"name": "Watermark", "active": false},
    {"name": "Area", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 200], "sizeDelta": [200, 60]}},
    {"name": "Flash", "components": [{"type": "Image", "enabled": false}, {"type": "FlashEffect"}]},
    {"name": "AfterShare", "components": [{"type": "CanvasGroup"}]}]},
  {"name": "Share", "components": [
     {"type": "ShareManager", "rectArea": "./Area", "mainScreenshot": "./Full", "secondCameraOskan": "./Camera", "secondCamera": "Second"},
     {"type": "ScreenTaker"}],
   "children": [
     {"name": "Full", "components": [{"type": "OskanTakeScreenshotAndShare", "goToHide": ["Block"], "goToShow": ["Canvas/Watermark"],
                                      "canvasToHide": ["Canvas/Hud"], "toDisableAtEnd": "Canvas/AfterShare"}]},
     {"name": "Area", "components": [{"type": "OskanTakeScreenshotAndShare", "screeenShotArea": "Canvas/Area"}]},
     {"name": "Camera", "components": [{"type": "OskanTakeScreenshotAndShare", "screenshotCamera": "Second"}]}]}]})";

// Loads the scene anew for each test, so no objects hidden or destroyed by one test reach the
// next.
struct ShareTest : ::testing::Test {
    testkit::World world;
    ShareManager* share = nullptr;
    GameObject* block = nullptr;

    ShareTest() {
        // Set before the scene loads, so that the expected sizes of 720 by 1280 hold from the
        // first frame.
        Screen::SetResolution(720, 1280);
        // The sheet's state is static; without a reset, requests from an earlier test would still
        // be listed.
        ShareSheet::Reset();
        world.AddAsset("Scenes/ShareTest", kShareScene);
        SceneManager::LoadSceneNow("ShareTest");
        share = GameObject::Find("Share")->GetComponent<ShareManager>();
        block = GameObject::Find("Block");
        // One frame lets Start run. The flash publishes its instance there and the flows build
        // their messages, and without the flash Prepare would refuse.
        world.Step(1);
    }
    // Inactive objects too: the flows hide and show them.
    static GameObject* Find(std::string path) {
        // Only the first name is looked up globally and the rest is searched from that root:
        // "Canvas/Watermark" becomes "Canvas" and then "Watermark". A path without a slash returns
        // the root itself.
        const size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    static bool FlashOn() { return Find("Canvas/Flash")->GetComponent<Image>()->enabled(); }
    // Steps frames until the share sheet opens (a picture, then the two frames of the flash).
    bool UntilShared() { return world.StepUntil([] { return ShareSheet::IsOpen(); }, 1); }
    static Texture2D* Decoded(const device::ShareRequest& request) {
        // Starts as a one-pixel texture that LoadImage resizes to the decoded picture. The checks
        // here do not stop the test, so a request without a file still returns a texture, and the
        // caller's size check fails instead of following a null pointer.
        Texture2D* t = Texture2D::Create(1, 1);
        EXPECT_EQ(request.files.size(), 1u);
        if (request.files.empty()) return t;
        EXPECT_EQ(request.files[0].name, "Image.png");
        EXPECT_TRUE(t->LoadImage(request.files[0].bytes));
        return t;
    }
};

TEST_F(ShareTest, TheAreaIsReadFromItsLowerLeftCornerAtItsRoundedSize) {
    // The two halves round in opposite directions, to the even neighbour, which tells this rule
    // apart from always rounding up.
    EXPECT_EQ(ScreenTaker::PixelSize(150.5f), 150);
    EXPECT_EQ(ScreenTaker::PixelSize(151.5f), 152);
    EXPECT_EQ(ScreenTaker::PixelSize(200.0f), 200);

    Texture2D* got = nullptr;
    // The pixels asked for are the same as those covered by the scene's area: 200 wide and 60 high
    // from (100, 200).
    ScreenTaker::instance->CaptureRect(Vector2{100, 200}, Vector2{300, 260}, [&](Texture2D* t) { got = t; }, TextureFormat::RGB24);
    EXPECT_EQ(got, nullptr) << "read at the end of the frame";
    world.Step(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width, 200);
    EXPECT_EQ(got->height, 60);
    const PixelBuffer& screen = FrameBuffer::Screen();
    const auto pixels = got->GetPixels32();
    // Compares corners, edges and the centre. Rows follow each other from the bottom, so picture
    // pixel (x, y) is at y * 200 + x and matches screen pixel (100 + x, 200 + y); a shifted or
    // flipped read would use other screen pixels. Alpha is left out because RGB24 does not store
    // it.
    for (int y : {0, 30, 59})
        for (int x : {0, 99, 199}) {
            const Color32 want = *screen.At(100 + x, 200 + y);
            const Color32 have = pixels[static_cast<size_t>(y) * 200 + x];
            EXPECT_EQ(std::tuple(have.r, have.g, have.b), std::tuple(want.r, want.g, want.b)) << x << "," << y;
        }

    // A rectangle reaching past the screen is clipped to it.
    got = nullptr;
    // The right edge is cut from 800 to 720 and the upper one from 1300 to 1280, which leaves 20
    // by 80 from the unchanged corner.
    ScreenTaker::instance->CaptureRect(Vector2{700, 1200}, Vector2{800, 1300}, [&](Texture2D* t) { got = t; }, TextureFormat::RGB24);
    world.Step(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(std::pair(got->width, got->height), std::pair(20, 80));
}

TEST_F(ShareTest, TheWholeScreenFlowHidesItsObjectsUntilTheFlashEndsAndSharesTheFrame) {
    share->TakeFullScreenshoot();
    // Checked before any frame has run: the objects must change during the call itself, or they
    // could still be in the captured frame.
    EXPECT_FALSE(block->activeSelf());
    EXPECT_TRUE(Find("Canvas/Watermark")->activeSelf());
    EXPECT_EQ(Find("Canvas/Hud")->GetComponent<CanvasGroup>()->alpha(), 0);
    // At the end of this frame the picture is read and the flash begins, yet the scene is not
    // restored.
    world.Step(1);
    EXPECT_TRUE(FlashOn());
    EXPECT_FALSE(block->activeSelf()) << "hidden until the flash has ended";
    // Fails the test at once if the sheet never opens, since the checks that follow need its
    // request.
    ASSERT_TRUE(UntilShared());
    EXPECT_FALSE(FlashOn());
    EXPECT_TRUE(block->activeSelf());
    EXPECT_FALSE(Find("Canvas/Watermark")->activeSelf());
    EXPECT_EQ(Find("Canvas/Hud")->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_TRUE(Find("Canvas/Hud")->GetComponent<CanvasGroup>()->interactable());

    const device::ShareRequest request = ShareSheet::Requests().back();
    // The flow fills in only the text and the file.
    EXPECT_EQ(request.title, "");
    EXPECT_EQ(request.link, "");
    Texture2D* picture = Decoded(request);
    EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(720, 1280));

    // The message: one of the five screen texts, a blank and the default share text.
    auto* flow = Find("Share/Full")->GetComponent<OskanTakeScreenshotAndShare>();
    ASSERT_EQ(flow->messagesScreen.size(), 5u);
    // The first part is picked at random, so the fixed ending is checked and cut off, and the
    // remainder is looked up among the screen messages.
    const std::string tail = " " + flow->toShare;
    ASSERT_GE(request.text.size(), tail.size());
    EXPECT_EQ(request.text.substr(request.text.size() - tail.size()), tail);
    const std::string head = request.text.substr(0, request.text.size() - tail.size());
    EXPECT_NE(std::find(flow->messagesScreen.begin(), flow->messagesScreen.end(), head), flow->messagesScreen.end()) << head;

    // The canvas group of the flow is hidden once the sheet reports.
    EXPECT_EQ(Find("Canvas/AfterShare")->GetComponent<CanvasGroup>()->alpha(), 1);
    // Until the sheet reports, the group stays visible; the check just above proves that opening
    // it alone hides nothing.
    ASSERT_TRUE(ShareSheet::Complete({ShareResultKind::Shared, "mail"}));
    world.Step(1);
    EXPECT_EQ(Find("Canvas/AfterShare")->GetComponent<CanvasGroup>()->alpha(), 0);
    EXPECT_FALSE(Find("Canvas/AfterShare")->GetComponent<CanvasGroup>()->interactable());
}

TEST_F(ShareTest, TheSecondCameraFlowGivesTheCamerasBack) {
    auto* main = Find("Main Camera")->GetComponent<Camera>();
    auto* second = Find("Second")->GetComponent<Camera>();
    // The swap happens within the call, so both cameras can be checked before a frame has run.
    share->TakeSecondCameraScreenshoot();
    EXPECT_TRUE(second->enabled());
    EXPECT_FALSE(main->enabled());
    ASSERT_TRUE(UntilShared());
    EXPECT_FALSE(second->enabled());
    EXPECT_TRUE(main->enabled());
    // The render texture is destroyed at the end of the flow, so the camera must have let go of
    // it.
    EXPECT_EQ(second->targetTexture(), nullptr);
    EXPECT_EQ(RenderTexture::active(), nullptr) << "the screen is read again afterwards";
    Texture2D* picture = Decoded(ShareSheet::Requests().back());
    // The second camera's view is as large as the screen because its size is read before it gets a
    // target texture.
    EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(720, 1280));
}

TEST_F(ShareTest, SharingAPictureSendsTheIntentAndTheLastFlowsGroupIsTheOneHidden) {
    // The backend is made available before the manager exists, and the second of frames after that
    // gives it time to start up before the event is sent.
    sdk::Backend::Get().ScriptDependencyStatus(sdk::DependencyStatus::Available, 0);
    GameObject::Create("Firebase")->AddComponent<Brackenfold::CentrilizedManager::FirebaseManager>();
    world.StepSeconds(1);
    // The ID is larger than 32 bits can hold, so the event parameter shows whether it was narrowed
    // on the way.
    share->ShareMediaCustomMessage("Hello", Texture2D::Create(4, 4), 9000000000LL);
    ASSERT_TRUE(ShareSheet::IsOpen());
    EXPECT_EQ(ShareSheet::Requests().back().text, "Hello");
    bool found = false;
    // Other events may have been recorded too, so the search goes by event name and then by
    // parameter name.
    for (const auto& e : sdk::BackendAnalytics::Get().Events())
        if (e.name == "ShareIntent")
            for (const auto& p : e.parameters)
                if (p.name == "UIToShare") found = p.ValueText() == "9000000000";
    EXPECT_TRUE(found);
    // Ends the first share, so the two calls below are what the next report answers.
    ShareSheet::Complete({ShareResultKind::NotShared, ""});

    auto* first = Find("Canvas/Hud")->GetComponent<CanvasGroup>();
    auto* second = Find("Canvas/AfterShare")->GetComponent<CanvasGroup>();
    // Two shares without a report in between: the second call replaces the group of the first, so
    // one report hides the second group.
    SocialShareState::ShareMedia("a", nullptr, first, nullptr);
    SocialShareState::ShareMedia("b", nullptr, second, nullptr);
    EXPECT_EQ(SocialShareState::canvasToDisable.Get(), second);
    ShareSheet::Complete({ShareResultKind::Shared, ""});
    EXPECT_EQ(second->alpha(), 0);
}

TEST_F(ShareTest, WithoutTheScreenTakerNothingIsPreparedAndItSaysWhy) {
    // Destroying the taker runs its OnDestroy, which empties the static instance that Prepare
    // checks.
    Object::DestroyImmediate(ScreenTaker::instance.Get());
    testkit::LogCapture log;
    share->TakeFullScreenshoot();
    EXPECT_TRUE(block->activeSelf()) << "nothing was hidden";
    EXPECT_TRUE(log.ContainsSubstring("No ScreenTaker in the scene"));
    // More frames than the capture and the flash take, so a flow that had started would have
    // opened the sheet by now.
    world.Step(5);
    EXPECT_FALSE(ShareSheet::IsOpen());
}

// Uses a bare world without the share scene, as the switch needs only the stored preferences.
TEST(SocialShareSwitchTest, AFreshInstallReadsFalseAndStoresZero) {
    testkit::World world;
    EXPECT_FALSE(SocialShareState::socialShareEnabled());
    EXPECT_TRUE(Preferences::HasKey("SOCIAL_SHARE_ENABLED"));
    // The fallback of 7 would come back if the key were missing, so 0 proves that the value was
    // really written.
    EXPECT_EQ(Preferences::GetInt("SOCIAL_SHARE_ENABLED", 7), 0);
    SocialShareState::SetSocialShareEnabled(true);
    EXPECT_EQ(Preferences::GetInt("SOCIAL_SHARE_ENABLED"), 1);
    // The earlier query has already cached false, so this shows that the setter updates the cache
    // as well as the stored value.
    EXPECT_TRUE(SocialShareState::socialShareEnabled());
}

}  // namespace
