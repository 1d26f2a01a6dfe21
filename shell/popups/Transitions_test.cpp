/*
 * Tests two screen covers through what they leave behind: material values, canvas alpha, the
 * active state of the input object, log lines and callback counts. The first group starts fades on
 * a TransitionController and steps frames by hand, so its limits follow from 60 frames a second.
 * The second loads small scenes made in SetUp, which set the Fader off, and follows it through
 * darkening, waiting and clearing. Each test builds its own world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patterns/AddressablesPool.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Material.h"
#include "platform/render2d/Texture2D.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "shell/popups/Fader.h"
#include "shell/popups/TransitionController.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using Brackenfold::CentrilizedManager::TransitionController;

namespace {

// Counts both end events from the start, so a test can show that a fade raised its own event once
// and the other not at all.
struct TransitionTest : ::testing::Test {
    testkit::World world;
    GameObject* input = nullptr;
    TransitionController* controller = nullptr;
    int endIn = 0, endOut = 0;

    void SetUp() override {
        input = GameObject::Create("EventSystem");
        input->AddComponent<EventSystem>();
        controller = GameObject::Create("Transitions")->AddComponent<TransitionController>();
        controller->EndFadeIn.Subscribe([this] { ++endIn; });
        controller->EndFadeOut.Subscribe([this] { ++endOut; });
    }
    // Reads the material and not the controller's field, so it shows what the shader is given.
    float Threshold() const { return controller->FadeMaterial()->GetFloat("_Threshold"); }
    // Steps until the condition holds; the frames it took, or -1.
    int StepUntil(const std::function<bool()>& done, int limit = 300) {
        // Each check follows a step, so a condition that already holds still costs one frame and
        // returns 1; callers take a result above 0 as success.
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step();
            if (done()) return frame;
        }
        return -1;
    }
};

TEST_F(TransitionTest, CreationPreparesTheDefaultMaterialForTheScreenShape) {
    Material* material = controller->FadeMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->ResourcePath(), TransitionController::DefaultMaterialPath);
    EXPECT_EQ(material->GetFloat("_Threshold"), 0);
    EXPECT_EQ(material->GetTexture("_TranTex"), nullptr) << "no start texture set";
    // The cast keeps the fraction of the division: a 1920 by 1080 screen gives about 1.78 and not
    // 1.
    const float aspect = static_cast<float>(Screen::width()) / Screen::height();
    EXPECT_FLOAT_EQ(material->GetTextureScale("_TranTex").x, aspect);
    EXPECT_FLOAT_EQ(material->GetTextureScale("_PatternTex").y, 1);
    EXPECT_FLOAT_EQ(material->GetTextureScale("_PatternTex").x, aspect);
}

TEST_F(TransitionTest, FadeInCoversTheScreenWithInputOffAndReleasesItAFrameLater) {
    int finished = 0;
    controller->FadeIn(0.75f, [&] {
        ++finished;
        EXPECT_FALSE(input->activeSelf()) << "input is still off when the callback runs";
    });
    EXPECT_TRUE(input->activeSelf()) << "the fade starts at the end of the frame";
    world.Step();
    EXPECT_FALSE(input->activeSelf());
    // One frame of 1/60 s in a fade of 0.75 s raises the threshold by about 0.02, so it has left 0
    // but is well under 0.1.
    EXPECT_GT(Threshold(), 0);
    EXPECT_LT(Threshold(), 0.1f);
    EXPECT_EQ(controller->FadeMaterial()->GetFloat("_Negative"), 1);

    // One of about 45 frames has already been stepped, so some 44 remain; the bounds leave a
    // little room on both sides.
    const int frames = StepUntil([&] { return endIn > 0; });
    // 0.75 s of 60 Hz frames.
    EXPECT_GE(frames, 43);
    EXPECT_LE(frames, 46);
    EXPECT_EQ(Threshold(), 1);
    EXPECT_EQ(controller->FadeValue(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(endOut, 0);
    EXPECT_FALSE(input->activeSelf());
    world.Step();
    EXPECT_TRUE(input->activeSelf());
    world.Step(5);
    EXPECT_EQ(endIn, 1);
    EXPECT_EQ(finished, 1);
}

// A new controller's threshold is 0, already the end value of a fade-out, so the given second is
// not waited for. The event, the callback and the input block still happen.
TEST_F(TransitionTest, FadeOutOfAnUncoveredScreenEndsOnItsFirstPass) {
    int finished = 0;
    controller->FadeOut(1.0f, [&] { ++finished; });
    world.Step();
    EXPECT_EQ(endOut, 1);
    EXPECT_EQ(endIn, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(controller->FadeMaterial()->GetFloat("_Negative"), 0);
    EXPECT_FALSE(input->activeSelf());
    world.Step();
    EXPECT_TRUE(input->activeSelf());
}

TEST_F(TransitionTest, AFadeStartedDuringAnotherReplacesItSilently) {
    controller->ForceTransition();
    EXPECT_EQ(Threshold(), 1);
    int outFinished = 0, inFinished = 0;
    controller->FadeOut(1.0f, [&] { ++outFinished; });
    // Thirty frames are half of the one-second fade, so the threshold has dropped from 1 to about
    // 0.5 when the next fade replaces it.
    world.Step(30);
    EXPECT_NEAR(Threshold(), 0.5f, 0.05f);
    controller->FadeIn(1.0f, [&] { ++inFinished; });
    world.Step();
    EXPECT_LT(Threshold(), 0.1f) << "a fade-in restarts from 0";
    EXPECT_FALSE(input->activeSelf());
    ASSERT_GT(StepUntil([&] { return endIn > 0; }), 0);
    // Seventy frames outlast the whole second of the replaced fade-out, so anything left of it
    // would by now have moved the threshold or raised its event.
    world.Step(70);
    EXPECT_EQ(Threshold(), 1);
    EXPECT_EQ(inFinished, 1);
    EXPECT_EQ(outFinished, 0);
    EXPECT_EQ(endOut, 0);
    EXPECT_TRUE(input->activeSelf());
}

// An ordinary fade-out writes 0 to _Negative; with pingPong on, the value must stay. The setter
// runs on the fixture's controller and the check reads through the scene's, so the test relies on
// both using the same default material.
TEST_F(TransitionTest, PingPongKeepsTheInversionAndAZeroDurationFinishesAtOnce) {
    controller->SetNegative(true);
    world.AddAsset("Scenes/PingPong", R"({"type": "Scene", "objects": [
        {"name": "Wipe", "components": [{"type": "TransitionController", "pingPong": true}]}]})");
    SceneManager::LoadSceneNow("PingPong", LoadSceneMode::Additive);
    auto* wipe = GameObject::Find("Wipe")->GetComponent<TransitionController>();
    wipe->FadeOut(0);
    world.Step();
    EXPECT_EQ(wipe->FadeMaterial()->GetFloat("_Negative"), 1) << "left as the setter wrote it";
    controller->FadeIn(0);
    world.Step(2);
    EXPECT_EQ(Threshold(), 1);
    EXPECT_EQ(endIn, 1);
}

// The bare material declares only _PatternTex. The transition texture, color and use-color setters
// must skip their undeclared properties, while threshold, border and inversion are expected to be
// written although undeclared too.
TEST_F(TransitionTest, SettersWriteTheMaterialOnlyWhereItHasTheProperty) {
    auto* bare = Material::Create(std::string("Bare"));
    bare->DeclareProperty("_PatternTex");
    controller->ForceTransition();
    controller->SetFadeMaterial(bare);
    EXPECT_EQ(bare->GetFloat("_Threshold"), 1) << "the new material shows the current threshold";
    Texture2D* wipe = Texture2D::Create(64, 64, "Wipe");
    controller->SetTransitionTexture(wipe);
    controller->SetTransitionColor(Color::white());
    controller->SetUseColor(true);
    controller->SetPatternTexture(wipe);
    controller->SetFadeBorder(0.25f);
    controller->SetNegative(true);
    EXPECT_FALSE(bare->HasValue("_TranTex"));
    EXPECT_FALSE(bare->HasValue("_Color"));
    EXPECT_FALSE(bare->HasValue("_UseColor"));
    EXPECT_EQ(bare->GetTexture("_PatternTex"), wipe);
    EXPECT_EQ(bare->GetFloat("_FadeBorder"), 0.25f);
    EXPECT_EQ(bare->GetFloat("_Negative"), 1);
    EXPECT_EQ(controller->TransitionTexture(), wipe) << "the field is kept all the same";

    for (const char* name : {"_TranTex", "_Color", "_UseColor"}) bare->DeclareProperty(name);
    controller->SetTransitionTexture(wipe);
    controller->SetTransitionColor(Color::white());
    controller->SetUseColor(true);
    EXPECT_EQ(bare->GetTexture("_TranTex"), wipe);
    EXPECT_EQ(bare->GetColor("_Color"), Color::white());
    EXPECT_EQ(bare->GetFloat("_UseColor"), 1);
}

TEST_F(TransitionTest, TheEndOfAFadeKeepsOnlyTheDispatcherItTurnedOff) {
    controller->FadeIn(0.1f);
    world.Step();
    // A scene that came with its own dispatcher while the first was off.
    Ref<GameObject> second = GameObject::Create("SceneEventSystem");
    second->AddComponent<EventSystem>();
    ASSERT_GT(StepUntil([&] { return endIn > 0; }), 0);
    world.Step(2);
    EXPECT_TRUE(input->IsAlive());
    EXPECT_TRUE(input->activeSelf());
    // A Ref compares equal to null once its object is destroyed, which a plain pointer would not
    // do.
    EXPECT_EQ(second, nullptr) << "destroyed";
}

TEST_F(TransitionTest, AFadeCutShortByDeactivationGivesInputBack) {
    controller->FadeIn(1.0f);
    world.Step(3);
    ASSERT_FALSE(input->activeSelf());
    // No frame is stepped after this, so input has to come back within the deactivation itself and
    // not from a later pass of the fade.
    controller->gameObject()->SetActive(false);
    EXPECT_TRUE(input->activeSelf());
}

// Runs without the fixture, since the controller and its start texture must come from the scene
// itself.
TEST(GameSceneTransitionsTest, TheLocatorOfTheGameSceneHoldsTheTransitions) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step();
    TransitionController* transitions = Vuvod::Transitions();
    ASSERT_NE(transitions, nullptr);
    ASSERT_NE(transitions->FadeMaterial(), nullptr);
    EXPECT_EQ(transitions->FadeMaterial()->ResourcePath(), TransitionController::DefaultMaterialPath);
    EXPECT_NE(transitions->FadeMaterial()->GetTexture("_TranTex"), nullptr) << "the start texture of the scene";
    int ended = 0;
    transitions->FadeIn(0.5f, [&] { ++ended; });
    world.StepSeconds(0.6);
    EXPECT_EQ(ended, 1);
}

// ---- the scene fader ----

struct FaderTest : ::testing::Test {
    testkit::World world;
    void SetUp() override {
        // The catalog entry lets a test request the guest template by its guid. The three scenes
        // are empty, so loading them asks for no templates.
        world.AddAsset("Prefabs/Guest", R"({"type": "Template", "root": {"name": "Guest"}})");
        world.AddAsset("Addressables/Catalog", R"({"entries": [{"path": "Prefabs/Guest", "guid": "guest-guid"}]})");
        for (const char* name : {"Game", "SplashScreen", "MainSPLASH"})
            world.AddAsset(std::string("Scenes/") + name, std::string(R"({"type": "Scene", "name": ")") + name + R"(", "objects": []})");
    }
    GameObject* Child(const char* name) { return Fader::Instance()->transform()->Find(name)->gameObject(); }
    GameObject* Cover() { return Child("Cover"); }
};

TEST_F(FaderTest, TheTemplateStartsHiddenAndSurvivesLoads) {
    Fader* fader = Fader::Instance();
    ASSERT_NE(fader, nullptr);
    ASSERT_NE(Cover(), nullptr);
    EXPECT_FALSE(Cover()->activeSelf());
    EXPECT_FALSE(Child("Splash")->activeSelf());
    SceneManager::LoadSceneNow("SplashScreen");
    EXPECT_TRUE(fader->IsAlive()) << "kept across loads";
}

TEST_F(FaderTest, SplashScenesCauseNoFade) {
    Fader::Instance();
    testkit::LogCapture log;
    for (const char* name : {"SplashScreen", "MainSPLASH"}) {
        SceneManager::LoadSceneNow(name);
        world.Step(5);
        EXPECT_FALSE(Fader::IsFading) << name;
        EXPECT_FALSE(Cover()->activeSelf()) << name;
    }
    EXPECT_FALSE(log.Contains("Fading out"));
}

// The cover darkens for about one second, waits for the pool, then clears for about one second.
// "Fading out" is logged for the darkening and "Fading in" for the clearing.
TEST_F(FaderTest, ANewSceneStaysCoveredUntilItsTemplatesAreMade) {
    Fader::Instance();
    auto* cover = Cover()->GetComponent<CanvasGroup>();
    testkit::LogCapture log;
    SceneManager::LoadSceneNow("Game");
    EXPECT_TRUE(Fader::IsFading);
    EXPECT_TRUE(log.Contains("Fading out"));
    EXPECT_TRUE(Cover()->activeSelf());
    EXPECT_TRUE(Child("Splash")->activeSelf());
    EXPECT_EQ(cover->alpha(), 0);
    // The new scene asks for an object that takes a while to make.
    Addressables::SetLoadFrames(200);
    AssetReferenceGameObject guest("guest-guid");
    GameObject* made = nullptr;
    // The request goes out while the cover is still darkening. Its 200 frames, about 3.3 s,
    // outlast the 1.55 s stepped before the check that clearing has not begun.
    Fennmoor::AddressableTools::AddressablesPool::RequestTemplate(guest, nullptr, false, [&](GameObject* g) { made = g; });

    world.StepSeconds(0.5);
    EXPECT_GT(cover->alpha(), 0.2f) << "the tween package's default easing";
    EXPECT_LT(cover->alpha(), 1);
    world.StepSeconds(0.55);
    EXPECT_EQ(cover->alpha(), 1);
    EXPECT_FALSE(Child("Splash")->activeSelf());
    world.StepSeconds(0.5);
    EXPECT_FALSE(log.Contains("Fading in")) << "an object template is still being made";
    while (!made) world.Step();
    EXPECT_EQ(Fennmoor::AddressableTools::AddressablesPool::TemplateLoadingCount(), 0);
    world.Step(2);
    EXPECT_TRUE(log.Contains("Fading in"));
    EXPECT_TRUE(Fader::IsFading);
    world.StepSeconds(1.05);
    EXPECT_TRUE(log.Contains("Fade finished"));
    EXPECT_FALSE(Fader::IsFading);
    EXPECT_FALSE(Cover()->activeSelf());
    EXPECT_EQ(cover->alpha(), 0);
}

TEST_F(FaderTest, WithNothingToMakeTheClearingFollowsAfterAShortPause) {
    Fader::Instance();
    testkit::LogCapture log;
    SceneManager::LoadSceneNow("Game");
    // Darkening takes 1 s and the pause at least 0.3 s, so 1.2 s is too early for the clearing and
    // 1.35 s is late enough.
    world.StepSeconds(1.2);
    EXPECT_FALSE(log.Contains("Fading in")) << "at least 0.3 s after the darkening";
    world.StepSeconds(0.15);
    EXPECT_TRUE(log.Contains("Fading in"));
    // The two lines are those for darkening and clearing; the clearing needs another second, so
    // its final line is not among them.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "the fade's progress lines are error-level";
}

}  // namespace
