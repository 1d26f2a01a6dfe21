// The touch overlay of a tester's device in the running game scene: a pushed remote cheat runs
// ShowPointers, and the overlay shows the frame-rate line and a marker where each of the headless
// player's next taps lands.
#include <gtest/gtest.h>

#include "app/HeadlessPlayer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/system/Regex.h"
#include "platform/testing/World.h"
#include "platform/ui/LineGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/menu/PointerInput.h"

using namespace platform;

namespace {

TEST(ShowPointersRunTest, ATestersOverlayShowsTheFrameRateAndMarksTheHeadlessPlayersTaps) {
    testkit::World world;
    testkit::TempDir dir;
    device::PersistentData::SetPath(dir.path());
    // A tester's device: the menu key names it, the open-cheats code is counted and it is registered.
    Preferences::SetString("QA_MENU", device::DeviceInfo::UniqueIdentifier());
    Preferences::SetString("CEMS", R"({"ñgrovelamps":1})");
    Preferences::SetInt("dUIToServer", 1);
    nookhaven::HeadlessPlayer::Install({});
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    ASSERT_TRUE(PointerInput::Instance);
    ASSERT_FALSE(PointerInput::Shown());

    // The cheat as the remote-cheats server pushes it: a call record of ShowPointers with its cross.
    VuvodFramework::Cheats::CheatsManager::RedeemJSONCheats(
        R"({"Methods":[{"classGUID":"9D99A232-12D2-4E5C-B411-698E98A24CE7","methodGUID":"4EC3BB66-D2A3-46C4-B4E5-90176608AC5F",)"
        R"("parameters":[{"type":"System.Boolean","value":"False"}]}]})",
        "");
    ASSERT_TRUE(PointerInput::Shown());
    PointerInput* overlay = PointerInput::Instance.Get();
    world.StepSeconds(1);
    EXPECT_TRUE(Regex::IsMatch(overlay->txtFps->text(), R"(^\d+ x \d+ @ [0-9.]+Hz \d+\.\d FPS$)")) << overlay->txtFps->text();

    // Each tap the player makes from now on gets its finger's marker, placed where the tap landed.
    int taps = 0;
    for (int frame = 0; frame < 60 * 300 && taps < 3; ++frame) {
        world.Step();
        for (const Touch& touch : Input::touches()) {
            if (touch.phase != TouchPhase::Began) continue;
            ++taps;
            SCOPED_TRACE(taps);
            TouchPoint* marker = nullptr;
            for (size_t i = 0; i < overlay->fingers.size(); ++i)
                if (overlay->fingers[i] == touch.fingerId) marker = overlay->Lines[i].Get();
            ASSERT_NE(marker, nullptr);
            const Vector2 at = marker->Pointer->GetComponent<RectTransform>()->anchoredPosition();
            EXPECT_FLOAT_EQ(at.x, touch.position.x * overlay->Base - overlay->screenW);
            EXPECT_FLOAT_EQ(at.y, touch.position.y * overlay->Base - overlay->screenH);
            EXPECT_TRUE(marker->Line->gameObject()->activeSelf()) << "with its cross";
        }
    }
    EXPECT_EQ(taps, 3) << "the headless player tapped three times within five minutes";
}

}  // namespace
