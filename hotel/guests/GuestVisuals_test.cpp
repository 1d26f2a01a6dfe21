/*
 * Checks the poses, sway, facing, tint and food of a guest figure built from the shared template.
 * The fixture makes one figure per test and offers short lookups that read the state of a part by
 * its path. Tests call the visuals directly and step the world where tweens or the food sprite
 * need time to pass. The last part of the food test uses a bare object instead, to show that the
 * calls get by without any parts.
 */
#include "hotel/guests/GuestVisuals.h"

#include <gtest/gtest.h>

#include "hotel/guests/GuestTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/ParticleSystem.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/tween/Tweens.h"
#include "shell/view/SequenceRunner.h"

using namespace platform;
using Wadewell::GuestVisuals;

namespace {
struct GuestVisualsTest : ::testing::Test {
    testkit::World world;
    // Declared after the world because it is built from it: members are initialised in the order
    // they are declared.
    guesttest::GuestWorld content{world};
    GameObject* figure = nullptr;
    GuestVisuals* visuals = nullptr;

    void SetUp() override { Make(); }
    // Replaces figure and visuals with a fresh pair. The extra text is spliced into the
    // component's JSON behind its last field, so it has to begin with a comma.
    void Make(const std::string& visualsExtra = "") {
        world.AddAsset("Figures/Test", guesttest::FigureTemplate("Test", visualsExtra));
        figure = Instantiate(Resources::Load<GameObjectTemplate>("Figures/Test"));
        visuals = figure->GetComponent<GuestVisuals>();
        // A fatal failure here leaves only Make; when it was called from SetUp, the test framework
        // also skips the test body.
        ASSERT_NE(visuals, nullptr);
    }
    // Gives null for an unknown path, which the helpers below do not check, so a path has to match
    // the template exactly, as in "Body/Ground/Sprite".
    GameObject* Part(const std::string& path) const {
        Transform* t = figure->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Reads the object's own switch rather than its state in the hierarchy, so a part counts as on
    // even below a hidden parent.
    bool On(const std::string& path) const { return Part(path)->activeSelf(); }
    SpriteRenderer* Renderer(const std::string& path) const { return Part(path)->GetComponent<SpriteRenderer>(); }
    bool Playing(const std::string& path) const { return Part(path)->GetComponent<ParticleSystem>()->isPlaying(); }
    bool Running(const std::string& path) const {
        return Part(path)->GetComponent<SequenceRunner>()->State() == SequenceRunner::PlayState::Playing;
    }
    // The template's idle and eating tweens scale the object they sit on, so its transform is the
    // target to ask about.
    bool Tweening(const std::string& path) const { return Tweens::IsTweening(Part(path)->transform()); }
    std::string GroundSprite() const {
        Sprite* s = Renderer("Body/Ground/Sprite")->sprite();
        return s ? s->Name() : "none";
    }
};
}  // namespace

TEST_F(GuestVisualsTest, PosesSetTheirParts) {
    struct Case {
        const char* pose;
        void (GuestVisuals::*apply)();
        std::string sprite;  // the ground sprite after it ("-" where the pose keeps it)
        bool ground, water, food, face, marshmallow, zzz, idle, holdCheer;
    };
    // Each pose starts from a messy state: eating, surprised, burning marshmallow, both sequences and
    // the sleeping particles running.
    const std::vector<Case> cases = {
        {"SetIdle", &GuestVisuals::SetIdle, "Idle", true, false, false, false, false, false, true, false},
        {"SetSleeping", &GuestVisuals::SetSleeping, "-", true, false, true, false, true, true, false, true},
        {"SetSeating", &GuestVisuals::SetSeating, "LazyA", true, false, false, false, false, true, true, false},
        {"SetResting", &GuestVisuals::SetResting, "LazyB", true, false, false, false, false, true, true, true},
        {"SetSwimming", &GuestVisuals::SetSwimming, "-", false, true, true, false, true, true, false, true},
        {"SetFishing", &GuestVisuals::SetFishing, "Fishing", true, false, false, false, false, false, true, true},
        {"Cheer", &GuestVisuals::Cheer, "-", true, false, true, false, true, true, false, false},
        {"HoldCheer", &GuestVisuals::HoldCheer, "-", true, false, true, true, true, true, false, true},
        {"SetScared", &GuestVisuals::SetScared, "-", true, false, false, true, false, false, false, true},
        {"SetAtCampfire", &GuestVisuals::SetAtCampfire, "Campfire", true, false, false, false, false, false, true, true},
    };
    auto* stew = guesttest::GuestWorld::Load<Fennmoor::Nookhaven::RecipeData>("Food/Stew");
    for (const Case& c : cases) {
        // Eating comes first because it hides the marshmallow and the face and stops the sleeping
        // particles; the lines after it switch these on again. It also kills the idle tween, so an
        // idle tween found after the pose was started by that pose.
        visuals->SetEating(stew);
        visuals->SetMarshmallowBurning();
        Part("Body/Face")->SetActive(true);
        Part("Zzz")->GetComponent<ParticleSystem>()->Play();
        Part("Cheer")->GetComponent<SequenceRunner>()->RunSequence();
        Part("HoldCheer")->GetComponent<SequenceRunner>()->RunSequence();
        // Confirms the messy start, so that a pose which clears something is known to have had
        // something to clear.
        ASSERT_EQ(GroundSprite(), "Munching");
        ASSERT_TRUE(Tweening("Eating"));
        (visuals->*c.apply)();
        // A dash means that the pose sets no ground sprite, so the one from eating must still be
        // there.
        EXPECT_EQ(GroundSprite(), c.sprite == "-" ? "Munching" : c.sprite) << c.pose;
        EXPECT_EQ(On("Body/Ground"), c.ground) << c.pose;
        EXPECT_EQ(On("Body/Water"), c.water) << c.pose;
        EXPECT_EQ(On("Body/Food"), c.food) << c.pose;
        EXPECT_EQ(On("Body/Face"), c.face) << c.pose;
        EXPECT_EQ(On("Body/Marshmallow"), c.marshmallow) << c.pose;
        EXPECT_EQ(Playing("Zzz"), c.zzz) << c.pose;
        EXPECT_EQ(Tweening("Idle"), c.idle) << c.pose;
        EXPECT_EQ(Running("HoldCheer"), c.holdCheer) << c.pose;
        // Only eating poses keep the eating tween; only the cheers touch the cheer sequence.
        EXPECT_EQ(Tweening("Eating"), c.food) << c.pose;
        // Eating does not restore ground and water, so without this the swimming case would leave
        // the ground hidden for the fishing case after it.
        Part("Body/Ground")->SetActive(true);
        Part("Body/Water")->SetActive(false);
        Tweens::Kill(Part("Idle")->transform());
    }
    // Idle also puts the figure on the "World" layer; swimming shows its sprite and splashes.
    visuals->SetIdle();
    // The template puts the group on "Default", so this name can only come from the idle pose.
    EXPECT_EQ(visuals->SortingGroup()->sortingLayerName(), "World");
    visuals->SetSwimming();
    EXPECT_EQ(Renderer("Body/Water/Sprite")->sprite()->Name(), "Swimming");
    EXPECT_TRUE(Playing("Splash"));
    EXPECT_EQ(visuals->CurrentRenderer(), Renderer("Body/Water/Sprite"));
    visuals->SetIdle();
    EXPECT_EQ(visuals->CurrentRenderer(), Renderer("Body/Ground/Sprite"));
}

TEST_F(GuestVisualsTest, TheSwayIsOneTweenAndSwimmingLevelsIt) {
    Transform* pivot = Part("Body/Pivot")->transform();
    // Counted relative to the start, so tweens that run for other reasons do not matter.
    int before = Tweens::ActiveCount();
    visuals->StopWalking();  // no sway: nothing changes
    visuals->SetWalking();
    visuals->SetWalking();
    EXPECT_EQ(Tweens::ActiveCount(), before + 1);
    // The template gives easing number 3 and leaves _useRandomEase at its default of true, so
    // Awake makes no draw.
    EXPECT_EQ(visuals->WalkingSwingType(), Ease::OutSine);  // as configured
    // Three steps of 0.05 make up one whole swing of 0.15 seconds, which brings the pivot close to
    // 3 degrees. A single step would not do: a third of the way in time, the out-sine easing is
    // half way, which is level.
    world.Step(3, 0.05);
    EXPECT_NE(pivot->localEulerAngles().z, 0);
    visuals->SetSwimming();
    EXPECT_FALSE(visuals->IsWalking());
    EXPECT_EQ(pivot->localRotation(), Quaternion::identity());
    // The count falls back to its start, so the sway was really killed and swimming began no tween
    // of its own.
    EXPECT_EQ(Tweens::ActiveCount(), before);

    visuals->LookRight(false);
    EXPECT_FALSE(visuals->IsLookingRight());
    EXPECT_EQ(Part("Body")->transform()->localScale(), Vector3(-1, 1, 1));
    visuals->LookRight(true);
    EXPECT_TRUE(visuals->IsLookingRight());
}

TEST_F(GuestVisualsTest, ATintRestartsFromWhite) {
    SpriteRenderer* ground = Renderer("Body/Ground/Sprite");
    SpriteRenderer* water = Renderer("Body/Water/Sprite");
    visuals->ApplyTint(Color::red(), 1);
    // Half way through the first leg, so the second tint interrupts a renderer that is part red.
    world.Step(1, 0.5);
    EXPECT_NE(ground->color(), Color::white());
    visuals->ApplyTint(Color::blue(), 1);
    // Checked without a step in between, because the reset to white happens inside the call
    // itself.
    EXPECT_EQ(ground->color(), Color::white());
    EXPECT_EQ(water->color(), Color::white());
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    };
    world.Step(10, 0.1);  // at the blue end of the first loop
    EXPECT_TRUE(near(ground->color(), Color::blue()));
    // Ten steps would end at 2 seconds exactly; the eleventh makes sure that rounding in the
    // summed steps cannot leave the tween just short of its end.
    world.Step(11, 0.1);  // back to white, done
    EXPECT_TRUE(near(ground->color(), Color::white()));
    EXPECT_FALSE(Tweens::IsTweening(ground));
}

TEST_F(GuestVisualsTest, FoodArrivesLateAndGuardsHoldWithoutParts) {
    auto* stew = guesttest::GuestWorld::Load<Fennmoor::Nookhaven::RecipeData>("Food/Stew");
    SpriteRenderer* food = Renderer("Body/Food");
    visuals->SetEating(stew);
    EXPECT_TRUE(On("Body/Food"));
    EXPECT_EQ(food->sprite(), nullptr);  // emptied while the sprite loads
    visuals->SetIdle();                  // moved on meanwhile
    // One step is enough for the sprite to arrive, though the idle pose has hidden the food object
    // by then.
    world.Step();
    ASSERT_NE(food->sprite(), nullptr);  // shown all the same
    EXPECT_EQ(food->sprite()->Name(), "Stew");

    // Starts capturing only now, so the single error counted below is the one about the missing
    // recipe.
    testkit::LogCapture log;
    visuals->SetEating(nullptr);
    EXPECT_EQ(GroundSprite(), "Idle");
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);

    // A figure gone before its food arrives is skipped; so is a figure without parts or sorting group.
    auto* soup = guesttest::GuestWorld::Load<Fennmoor::Nookhaven::RecipeData>("Food/Soup");
    visuals->SetEating(soup);
    // Destroyed between the request and the step that would deliver the sprite, so the callback
    // finds its reference empty. The fixture's figure and visuals must not be used after this.
    Object::DestroyImmediate(figure);
    world.Step();
    GameObject* bare = GameObject::Create("Bare");
    // Added in code and not read from a template, so no part is set and each call below has to
    // pass through its guards.
    auto* plain = bare->AddComponent<GuestVisuals>();
    plain->SetIdle();
    plain->SetSwimming();
    plain->SetWalking();
    plain->ApplyTint(Color::red(), 1);
    // There is no pivot to turn, so SetWalking returned before creating a tween.
    EXPECT_FALSE(plain->IsWalking());
    EXPECT_TRUE(log.Contains("[GuestVisuals] Bare has no sorting group above it; its layer stays as it is."));
}

TEST_F(GuestVisualsTest, WithoutTheRandomEaseFlagTheSwingEaseIsDrawn) {
    // A fixed seed makes the twenty draws the same in each run.
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        Make(R"(,"_useRandomEase":false)");
        int ease = static_cast<int>(visuals->WalkingSwingType());
        // The bounds follow the draw in Awake, whose upper limit is exclusive: 0 and 1 are unset
        // and linear, and 35 is the last easing before the package's own two.
        EXPECT_GE(ease, 2);
        EXPECT_LE(ease, 35);
    }
}
