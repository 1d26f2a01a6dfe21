/*
 * Makes activity controllers from templates and drives them with taps, sort calls, fades, visual
 * configurations and repeated spawns. A template becomes a copy under a holder, the copy's
 * controller finds its data in the activity database, and its interaction controller passes taps
 * to the analytics sink and to the flowchart. The block timer, the dialogue state and the sink are
 * static, so the fixture sets them up before each test and takes its recorder out afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/inventory/InventoryDatabase.h"
#include "core/inventory/InventoryItemData.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/activities/NInteractionController.h"
#include "narrative/actors/CharacterVisualConfigurationData.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/dialogue/DialogueInstall.h"
#include "narrative/dialogue/VuvodFlowchart.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/Character.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2DRaycaster.h"
#include "platform/render2d/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/render2d/Animator.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/popups/AnalyticsSink.h"

using namespace Brackenfold::NarrativeEngine;
using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::VuvodFramework::Inventory::InventoryDatabase;
using Data::CharacterVisualConfigurationData;
using platform::DateTime;
using platform::TimeSpan;
using Mask = BodyConfigMask;

namespace {

constexpr const char* kLantern = "81ed4ae7-a20b-43e3-866c-92ffd308f307";  // the cellar's consumable, top 3

// One map per reported tap, from parameter name to text. The recording callback captures nothing
// and so writes to this variable; the fixture's constructor empties it, which lets each test count
// from zero.
std::vector<std::map<std::string, std::string>> gInteractions;

// The fixture's activity database, its controllers made from their templates under a holder, and the
// analytics sink's backend events recorded.
struct ControllersTest : ::testing::Test {
    // Members are built in this order and torn down in reverse: the world exists before the
    // constructor body adds assets to it and outlives the destructor body.
    platform::testkit::World world;
    platform::Transform* holder = nullptr;
    const DateTime start{2024, 3, 5, 12, 0, 0};

    ControllersTest() {
        world.clock().SetLocalOffset(TimeSpan(0));
        world.clock().SetUtc(start);
        Brackenfold::Skein::ResetNarrativeDialogueState();
        // The time of the last block run is kept across tests; left over from an earlier one, it
        // could make the first tap look too soon.
        platform::dialogue::Block::ResetLastExecutionTime();
        nlohmann::json database;
        EXPECT_TRUE(platform::Resources::ReadJson("Narrative/TestFixture/ActivityDatabase", database));
        world.AddAsset(std::string(NActivityDatabase::DataPathInResourcesFolder), database.dump());
        holder = platform::GameObject::Create("Activities")->transform();
        gInteractions.clear();
        AnalyticsSink::Install({nullptr, nullptr, nullptr, [](const std::string& name, const AnalyticsSink::Parameters& parameters) {
                                    if (name != "ActivityInteraction") return;
                                    std::map<std::string, std::string> sent;
                                    for (const auto& p : parameters) sent[p.name] = p.ValueText();
                                    gInteractions.push_back(sent);
                                }, nullptr});
    }
    ~ControllersTest() override {
        AnalyticsSink::Install({});
        Brackenfold::Skein::ResetNarrativeDialogueState();
    }
    // Null comes back when the template's controller is not a T as well as when no controller was
    // made. The copy carries the template's name plus (Clone).
    template <typename T = NActivityController>
    T* Make(const std::string& templateName) {
        auto* t = platform::Resources::Load<platform::GameObjectTemplate>("Narrative/TestFixture/Templates/" + templateName);
        return dynamic_cast<T*>(NActivityController::GenerateInstance(t, holder));
    }
    // The campfire's flowchart: "Warmup" stands for any block run by any flowchart, "Init" is what a tap runs.
    void CampfireFlowchart() {
        // Has to be in place before Make: the interaction controller binds its flowchart while the
        // activity is being made.
        world.AddAsset("SkeinFlowcharts/Campfire", R"({"type": "Template", "root": {"name": "Campfire", "components": [{"type": "VuvodFlowchart",
            "blocks": [{"blockName": "Init", "commands": [{"type": "DebugLog", "logMessage": "Pip talks by the fire"}]},
                       {"blockName": "Warmup", "commands": [{"type": "DebugLog", "logMessage": "warming up"}]}]}]}})");
    }
    static platform::PointerEventData Press(platform::GameObject* on) {
        platform::PointerEventData e;
        e.rawPointerPress = on;
        return e;
    }
    static platform::SpriteRenderer* Child(NActivityController* c, const std::string& path) {
        platform::Transform* t = c->transform()->Find(path);
        return t ? t->GetComponent<platform::SpriteRenderer>() : nullptr;
    }
    // Counts direct children by the exact name the added renderers carry, which tells extras from
    // the actor's own parts.
    static int Extras(platform::SpriteRenderer* r) {
        int n = 0;
        for (platform::Transform* child : r->transform()->Children()) n += child->gameObject()->Name() == "Extra_NewRenderer" ? 1 : 0;
        return n;
    }
    // Offset, scale and tint are fixed values that differ from the usual defaults, so a test can
    // tell that they were applied. Green is the one channel changed, which makes the expected
    // colour (1, 0.5, 1, 1). Extras sort at 40, 41 and so on.
    static VisualConfigurationChunkData Chunk(const std::string& target, platform::Sprite* sprite, int order, int extras = 0) {
        VisualConfigurationChunkData chunk;
        chunk.targetSceneObjectName = target;
        chunk.sprite = sprite;
        chunk.sortingOrder = order;
        chunk.positionOffSet = {0.5f, 0.25f, 0};
        chunk.localScale = {2, 2, 1};
        chunk.color.G = 0.5f;
        for (int i = 0; i < extras; ++i) {
            VisualConfigurationExtraObject extra;
            extra.sortingOrder = 40 + i;
            extra.positionOffSet = {3, 4, 0};
            chunk.extraObjects.push_back(extra);
        }
        return chunk;
    }
};

}  // namespace

TEST_F(ControllersTest, ATapReportsItselfAndStartsInitOnlyOutsideTheGuardAndOnItsOwnPress) {
    CampfireFlowchart();
    auto* campfire = Make("Campfire");
    ASSERT_NE(campfire, nullptr);
    auto* tap = dynamic_cast<NInteractionController*>(campfire->InteractionController());
    ASSERT_NE(tap, nullptr);
    Brackenfold::Skein::VuvodFlowchart* flowchart = tap->Flowchart();
    ASSERT_NE(flowchart, nullptr) << "bound to the campfire's flowchart when the activity was made";
    EXPECT_EQ(flowchart->OwnerController(), tap);
    platform::dialogue::Block* init = flowchart->FindBlock("Init");

    // The guard looks at the last block run by any flowchart, so Warmup arms it without touching
    // Init's count.
    ASSERT_TRUE(flowchart->ExecuteBlock("Warmup"));
    world.clock().SetUtc(start + TimeSpan::FromSeconds(0.3));
    auto here = Press(campfire->gameObject());
    tap->OnPointerClick(here);
    tap->OnPointerClick(here);
    EXPECT_EQ(init->GetExecutionCount(), 0) << "0.3 s after a block started";
    ASSERT_EQ(gInteractions.size(), 2u);
    EXPECT_EQ(gInteractions[0], (std::map<std::string, std::string>{{"Name", "Campfire(Clone)"}, {"ActivityID", "1001"}, {"Scene", "1"}}));

    // At 0.5 s the guard is open, so only the place of the press can hold Init back.
    world.clock().SetUtc(start + TimeSpan::FromSeconds(0.5));
    auto elsewhere = Press(holder->gameObject());
    tap->OnPointerClick(elsewhere);
    EXPECT_EQ(init->GetExecutionCount(), 0) << "the press began on another object";
    tap->OnPointerClick(here);
    EXPECT_EQ(init->GetExecutionCount(), 1);
    EXPECT_EQ(gInteractions.size(), 4u) << "every tap is reported";

    // Init last ran at 0.5 s, so the elapsed time is now -0.5 s. A plain check for less than the
    // limit would block taps until the clock caught up.
    world.clock().SetUtc(start);  // the clock went back: the guard lets it through
    tap->OnPointerClick(here);
    EXPECT_EQ(init->GetExecutionCount(), 2);
}

TEST_F(ControllersTest, AFingerOnTheActivitysColliderTalksThroughTheEventSystem) {
    CampfireFlowchart();
    platform::GameObject* events = platform::GameObject::Create("EventSystem");
    // A queued tap passes from the input module through the raycaster on the camera to the
    // collider; without one of these no click would arrive.
    events->AddComponent<platform::EventSystem>();
    events->AddComponent<platform::StandaloneInputModule>();
    platform::GameObject* eye = platform::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    // The size is half the view's height: 2 x 9.6 x 100 = 1920 pixels. The tap at (540, 960) is
    // then the centre, where the camera looks at the origin.
    eye->AddComponent<platform::Camera>()->orthographicSize = 9.6f;  // 100 pixels a unit on the default phone screen
    eye->AddComponent<platform::Physics2DRaycaster>();
    auto* campfire = Make("Campfire");
    platform::dialogue::Block* init = dynamic_cast<NInteractionController*>(campfire->InteractionController())->Flowchart()->FindBlock("Init");

    platform::Input::QueueTap({540, 960});  // the campfire at the world's origin
    world.Step(3);
    EXPECT_EQ(gInteractions.size(), 1u);
    EXPECT_EQ(init->GetExecutionCount(), 1);
    platform::Input::QueueTap({40, 60});  // nothing there
    world.Step(3);
    EXPECT_EQ(gInteractions.size(), 1u);
}

TEST_F(ControllersTest, AnActorWithoutFlowchartReportsItsBlockAsTheScene) {
    auto* cellar = Make<NActorActivityController>("Cellar");
    ASSERT_NE(cellar, nullptr);
    auto* tap = dynamic_cast<NInteractionController*>(cellar->InteractionController());
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->Flowchart(), nullptr);
    auto here = Press(cellar->gameObject());
    platform::testkit::LogCapture log;
    tap->OnPointerClick(here);
    ASSERT_EQ(gInteractions.size(), 1u);
    EXPECT_EQ(gInteractions[0].at("ActivityID"), "3012");
    EXPECT_EQ(gInteractions[0].at("Scene"), "3");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u) << "no flowchart: nothing more happens";
    // A direct request for a block does report the missing flowchart, unlike the tap.
    tap->CallFlowChartWithStartingBlockName("Init(Clone)");
    EXPECT_TRUE(log.Contains("Cellar(Clone) Activity -> Character Flowchart NULL"));
}

TEST_F(ControllersTest, LayersSortByTheirDepthThroughTheObjectsPlacementWithin16Bits) {
    auto* campfire = Make("Campfire");
    auto order = [](NActivityController* c, const std::string& path) { return c->transform()->Find(path)->GetComponent<platform::SortingGroup>()->sortingOrder(); };
    EXPECT_EQ(order(campfire, "Back"), -5);
    EXPECT_EQ(order(campfire, "Front"), 15);
    auto* cellar = Make("Cellar");  // placed at z 1 under the holder
    EXPECT_EQ(order(cellar, "Body"), -10);
    EXPECT_EQ(order(cellar, "Shadow"), -40);

    struct Case {
        float fakeOffset;
        bool tutorial, autoSorting;
        int back;
    };
    // One unit of fakeOffset is worth ten orders. With Back at -5, an offset of 0.25 gives -2.5,
    // kept as -2. The tutorial and manual cases change nothing: Sort leaves the -2 of the case
    // before, where an offset of 9 would have given 85. 5000 gives 49995 and -5000 gives -50005,
    // which are held to the 16-bit limits instead of wrapping. The cases therefore depend on their
    // order.
    for (const Case& c : {Case{0.25f, false, true, -2}, Case{9, true, true, -2}, Case{9, false, false, -2}, Case{5000, false, true, 32767},
                          Case{-5000, false, true, -32768}}) {
        campfire->fakeOffset = c.fakeOffset;
        campfire->isTutorial = c.tutorial;
        campfire->useAutoSorting = c.autoSorting;
        campfire->Sort();
        EXPECT_EQ(order(campfire, "Back"), c.back) << c.fakeOffset << " " << c.tutorial << " " << c.autoSorting;
    }
    campfire->isTutorial = false;
    campfire->useAutoSorting = true;
    // Front still holds the -32768 of the last case. Sort skips it while it is inactive, though an
    // offset of 1 would make it 25.
    campfire->transform()->Find("Front")->gameObject()->SetActive(false);
    campfire->fakeOffset = 1;
    campfire->Sort();
    EXPECT_EQ(order(campfire, "Back"), 5);
    EXPECT_EQ(order(campfire, "Front"), -32768) << "an inactive group keeps its order";
}

TEST_F(ControllersTest, WithoutAnAnimatorMoveOutHidesAndMoveInShowsTheActor) {
    auto* cellar = Make<NActorActivityController>("Cellar");
    cellar->DoFadeAnimation("Move_Out", "");
    EXPECT_FALSE(cellar->gameObject()->activeSelf());
    cellar->DoFadeAnimation("Move_In", "");
    EXPECT_TRUE(cellar->gameObject()->activeSelf());
    EXPECT_EQ(cellar->transitionAnimator.Get(), nullptr);

    auto* animated = Make<NActorActivityController>("AnimatedActor");
    ASSERT_NE(animated->characterAnimator.Get(), nullptr);
    EXPECT_TRUE(animated->characterAnimator->keepAnimatorStateOnDisable);
    EXPECT_EQ(animated->transitionAnimator.Get(), animated->characterAnimator.Get()) << "the animator on its own object";
    animated->DoFadeAnimation("Move_Out", "");
    // The requested state shows once the animator has updated, so a step comes before the check.
    world.Step();
    EXPECT_TRUE(animated->gameObject()->activeSelf()) << "its animator plays the state instead";
    EXPECT_TRUE(animated->characterAnimator->GetCurrentAnimatorStateInfo(0).IsName("Move_Out"));
}

TEST_F(ControllersTest, ConfigurationsDressTheActorByTheirInfluenceAndAddExtras) {
    auto* cellar = Make<NActorActivityController>("Cellar");
    platform::Sprite* ribbon = platform::Sprite::Create(nullptr, {0, 0, 4, 4}, {0.5f, 0.5f});
    platform::Sprite* cap = platform::Sprite::Create(nullptr, {0, 0, 4, 4}, {0.5f, 0.5f});
    platform::Transform* body = cellar->transform()->Find("Body");
    // Two children answer to the name Hair_Sprite_Bow, and a search by path gives just one, so
    // they are taken by position.
    platform::SpriteRenderer* bowHair = body->GetChild(4)->GetComponent<platform::SpriteRenderer>();
    platform::SpriteRenderer* bowSprite = body->GetChild(5)->GetComponent<platform::SpriteRenderer>();

    // Influence picks the map in which targets are looked up. With Sprite alone even the bow chunk
    // goes to the sprite map, although its name also says Hair.
    CharacterVisualConfigurationData shadow(1, "Shadow", {Chunk("Sprite_Shadow", ribbon, 7, 1), Chunk("Hair_Sprite_Bow", ribbon, 8)});
    shadow.influence = Mask::Sprite;
    cellar->LoadVisualConfig(&shadow);
    platform::SpriteRenderer* shadowRenderer = Child(cellar, "Body/Sprite_Shadow");
    EXPECT_EQ(shadowRenderer->sprite(), ribbon);
    EXPECT_EQ(shadowRenderer->sortingOrder(), 7);
    EXPECT_EQ(shadowRenderer->color(), platform::Color(1, 0.5f, 1, 1));
    EXPECT_EQ(shadowRenderer->transform()->localPosition(), platform::Vector3(0.5f, 0.25f, 0));
    ASSERT_EQ(Extras(shadowRenderer), 1);
    // The extra's offset is a world position: it sits at (3, 4, 0) although its parent was moved
    // by (0.5, 0.25, 0).
    platform::Transform* extra = shadowRenderer->transform()->GetChild(0);
    EXPECT_EQ(extra->GetComponent<platform::SpriteRenderer>()->sortingOrder(), 40);
    EXPECT_EQ(extra->position(), platform::Vector3(3, 4, 0)) << "placed in the world";
    EXPECT_EQ(bowSprite->sprite(), ribbon) << "the second bow is the sprite map's";
    EXPECT_EQ(bowHair->sprite(), nullptr);
    EXPECT_EQ(cellar->GetEquipedConfigByLayer(Mask::Hair), nullptr) << "a sprite configuration equips no layer";

    CharacterVisualConfigurationData bow(2, "Bow", {Chunk("Hair_Sprite_Bow", cap, 9, 2)});
    // Sprite and Hair together: Hair decides, the second bow keeps its ribbon, and the Hair layer
    // is recorded as equipped.
    bow.influence = Mask::Sprite | Mask::Hair;
    cellar->LoadVisualConfig(&bow);
    EXPECT_EQ(bowHair->sprite(), cap) << "with Hair it goes through the hair rules";
    EXPECT_EQ(bowHair->sortingOrder(), 9);
    EXPECT_EQ(bowSprite->sprite(), ribbon);
    EXPECT_EQ(Extras(bowHair), 2) << "the extras go under the first map's renderer";
    // The actor returns the very object it was given, so a configuration has to live as long as
    // the actor may be asked for it.
    EXPECT_EQ(cellar->GetEquipedConfigByLayer(Mask::Hair), &bow);

    CharacterVisualConfigurationData hat(3, "Hat", {Chunk("Cloth_Scarf", cap, 11, 1), Chunk("Cloth_hat_Top", cap, 12)});
    // ClothHat filters which sprites are set, but not the extras, and the Cloth layer is still
    // recorded.
    hat.influence = Mask::Cloth | Mask::ClothHat;
    cellar->LoadVisualConfig(&hat);
    platform::SpriteRenderer* scarf = Child(cellar, "Body/Cloth_Scarf");
    EXPECT_EQ(scarf->sprite(), nullptr) << "no \"_hat_\" in its name: only the extras";
    EXPECT_EQ(scarf->sortingOrder(), 0);
    EXPECT_EQ(Extras(scarf), 1);
    platform::SpriteRenderer* top = Child(cellar, "Body/Cloth_hat_Top");
    EXPECT_TRUE(top->gameObject()->activeSelf());
    EXPECT_EQ(top->sprite(), cap);
    EXPECT_EQ(top->transform()->localScale(), platform::Vector3(2, 2, 1));
    EXPECT_EQ(cellar->GetEquipedConfigByLayer(Mask::Cloth), &hat);

    CharacterVisualConfigurationData naked(4, "Naked", {Chunk("Cloth_hat_Top", cap, 0), Chunk("Nowhere", cap, 0, 3)});
    // Naked undresses: the chunk names a cap, and still the sprite of its target is cleared.
    naked.influence = Mask::Cloth | Mask::Naked;
    cellar->LoadVisualConfig(&naked);
    EXPECT_EQ(top->sprite(), nullptr);
    EXPECT_EQ(cellar->GetParentSpriteRenderer("Nowhere"), nullptr) << "a target in no map: skipped, extras too";

    cellar->CleanRenderersChilds();
    // The step lets the removal take effect; the three renderers were given 1 + 2 + 1 extras
    // above.
    world.Step();
    EXPECT_EQ(Extras(shadowRenderer) + Extras(bowHair) + Extras(scarf), 0);
}

TEST_F(ControllersTest, AConfigurationIsLoadedByNameThroughTheActorsCharacter) {
    auto* cellar = Make<NActorActivityController>("Cellar");
    world.AddAsset("ActorConfigurations/Brannel", R"({"type": "ActorVisualConfiguration", "characterName": "Brannel", "character": "Brannel",
        "configurationsData": [{"configName": "Apron", "configId": 5}]})");
    world.AddAsset("ActorConfigurationsData/Brannel/Apron", R"({"type": "CharacterVisualConfigurationData", "id": 5, "influence": 4,
        "configurationName": "Apron", "configurationChunks": [{"targetSceneObjectName": "Cloth_Coat", "sortingOrder": 6}]})");
    // Finding a configuration takes three links: the actor's character name, a live Character with
    // that nameText, and the asset filed under character and configuration name. With the middle
    // one missing the call changes nothing, and the failure is not remembered, so the same call
    // works later.
    cellar->LoadConfigurationByName("Apron");
    EXPECT_EQ(Child(cellar, "Body/Cloth_Coat")->sortingOrder(), 0) << "no live character Brannel yet";
    EXPECT_EQ(cellar->GetConfigById(5), nullptr);

    platform::GameObject::Create("Brannel")->AddComponent<platform::dialogue::Character>()->nameText = "Brannel";
    cellar->LoadConfigurationByName("Apron");
    EXPECT_EQ(Child(cellar, "Body/Cloth_Coat")->sortingOrder(), 6);
    ASSERT_NE(cellar->GetConfigById(5), nullptr);
    EXPECT_EQ(cellar->GetEquipedConfigByLayer(Mask::Cloth)->configurationName, "Apron");
}

TEST_F(ControllersTest, AConsumableIsTakenOncePerSceneBetweenSeedResetsWhateverItsQuantity) {
    auto* lantern = InventoryDatabase::GetItemByUniqueID(kLantern);
    ASSERT_NE(lantern, nullptr);
    lantern->SetAmount(3);
    NSceneRuntimeData& attic = NActivityDatabase::GetSceneById(3)->RuntimeData();
    Make("Cellar");
    // The second copy finds the item already in the scene's used list and takes nothing: 3 becomes
    // 2, not 1.
    Make("Cellar");
    EXPECT_EQ(lantern->GetAmount(), 2) << "its entry's quantity of 2 is not read";
    EXPECT_EQ(attic.UsedItems(), std::vector<int32_t>{lantern->ID()});

    // Empties the used list, so the next copy takes the item again. With no stock the amount stays
    // at 0 instead of going negative, but the item is still marked.
    attic.ResetData(false);
    lantern->SetAmount(0);
    Make("Cellar");
    EXPECT_EQ(lantern->GetAmount(), 0);
    EXPECT_EQ(attic.UsedItems(), std::vector<int32_t>{lantern->ID()}) << "taken even from an empty stock";

    platform::testkit::LogCapture log;
    EXPECT_EQ(NActivityController::GenerateInstance(platform::Resources::Load<platform::GameObjectTemplate>("Narrative/TestFixture/Templates/Door"), holder),
              nullptr);
    EXPECT_TRUE(log.ContainsSubstring("carries no activity controller; its copy is dropped"));
}

TEST_F(ControllersTest, ATapClearsThePriorityMarkOnlyWhenItsRulesEndItAtAnInteraction) {
    CampfireFlowchart();
    auto* campfire = Make("Campfire");
    NActivityData* data = campfire->Data();
    // Adding the date sets the recently-changed mark that the taps below may clear.
    NActivitiesAppearDates::AddDate(1001, NDateRange::Default(), true);
    auto here = Press(campfire->gameObject());
    // The qualified call skips the virtual override, so just the base tap handling runs.
    campfire->InteractionController()->NInteractionControllerBase::OnPointerClick(here);
    EXPECT_TRUE(data->ExclusionDependencies().AppearDateRecentlyChanged()) << "it ends when the activity appears";

    int invoked = 0;
    campfire->InteractionController()->onPointerDown.AddListener([&invoked] { ++invoked; });
    // The mark has to survive the first tap, or its absence after the next one would prove nothing
    // about the trigger.
    data->ExclusionDependencies().priorityRemoveTrigger = NNarrativeActivityExclusions::ActivityPriorityRemoveTrigger::Interaction;
    campfire->InteractionController()->NInteractionControllerBase::OnPointerClick(here);
    EXPECT_FALSE(data->ExclusionDependencies().AppearDateRecentlyChanged());
    EXPECT_EQ(invoked, 1);
    campfire->InteractionController()->OnPointerClick(here);
    EXPECT_EQ(invoked, 1) << "the conversation's tap does not invoke the scene event";

    // Switching interaction off works through the collider: once disabled it is no target for the
    // raycaster, so taps stop arriving.
    campfire->InteractionController()->SetInteractionState(false);
    EXPECT_FALSE(campfire->InteractionController()->InteractionCollider()->enabled());
}
