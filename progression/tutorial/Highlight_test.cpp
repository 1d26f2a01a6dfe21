/*
 * Runs the highlight system in a small scene and checks that lifting and removing leave objects as
 * they were. The fixture loads one object for each way AddToHighlight can lift, and the tests
 * compare components, sorting and layers before and after. Blocker tests step the world's clock,
 * because showing and hiding finish with a fade. Sorting and layers change at once, so those
 * checks need no stepping.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "progression/tutorial/HighlightSystem.h"

using namespace platform;
using Fennmoor::Highlight::HighlightSystem;
using Type = HighlightSystem::HighlightType;

namespace {

// The blocker, a button without a canvas, a panel with its own canvas, a world object with its own
// sorting group, a bare world object, and one that names its parts.
struct HighlightTest : ::testing::Test {
    testkit::World world;
    HighlightSystem* system = nullptr;
    // The expectation here is an EXPECT because gtest's ASSERT macros return from the function,
    // which a constructor does not allow.
    HighlightTest() {
        // The lift layer 14 differs from the objects' own layers (0, 9 and 12), so a layer that
        // was not changed or not restored shows up. The blocker has no canvas group and the fade
        // duration is left out, which exercises the added group and the default of 0.3 seconds.
        world.AddAsset("Scenes/Highlight", R"({"objects": [
          {"name": "Highlight", "components": [{"type": "HighlightSystem", "PhysicsLayer": 14, "_highlightBlocker": "Blocker"}]},
          {"name": "Blocker", "components": [{"type": "RectTransform"}]},
          {"name": "Button", "components": [{"type": "RectTransform"}]},
          {"name": "Panel", "components": [{"type": "RectTransform"},
              {"type": "Canvas", "overrideSorting": false, "sortingLayerName": "UI", "sortingOrder": 4}]},
          {"name": "Tent", "layer": 9, "components": [{"type": "SortingGroup", "sortingLayer": "World", "sortingOrder": 3}]},
          {"name": "Rock", "layer": 12},
          {"name": "Desk", "layer": 9, "components": [{"type": "Highlightable", "_highlightableGroups": ["Desk/Top"]}],
           "children": [{"name": "Top", "layer": 9, "components": [{"type": "SortingGroup", "sortingLayer": "Floor", "sortingOrder": 2}]}]}]})");
        EXPECT_TRUE(SceneManager::LoadSceneNow("Highlight").IsValid());
        system = HighlightSystem::Instance();
    }
    static GameObject* Get(const char* path) { return GameObject::Find(path); }
    // Half a second outlasts the 0.3 second fade, so its end callback has run as well.
    void Fade() { world.StepSeconds(0.5); }
    GameObject* Blocker() const { return system->Blocker(); }
};

TEST_F(HighlightTest, TheBlockerStartsHiddenAndRemovalWithNothingLiftedStillHidesIt) {
    ASSERT_NE(Blocker(), nullptr);
    EXPECT_FALSE(Blocker()->activeSelf());
    ASSERT_NE(system->BlockerGroup(), nullptr) << "added when the blocker had none";
    EXPECT_EQ(system->BlockerGroup()->alpha(), 0);

    system->ShowBlocker(Type::Dark);
    Fade();
    EXPECT_TRUE(Blocker()->activeSelf());
    EXPECT_FLOAT_EQ(system->BlockerGroup()->alpha(), 1);
    // Nothing was lifted, so this removal has no records to undo and just fades the blocker out.
    system->RemoveHighlight();
    EXPECT_TRUE(Blocker()->activeSelf()) << "until the fade ends";
    Fade();
    EXPECT_FALSE(Blocker()->activeSelf());
    EXPECT_EQ(system->BlockerGroup()->alpha(), 0);
}

TEST_F(HighlightTest, AUIObjectGetsACanvasAndRaycasterWhileLiftedAndLosesBoth) {
    // The button has a RectTransform but no canvas, which leads to the branch that adds both
    // components.
    GameObject* button = Get("Button");
    system->AddToHighlight(button, Type::Dark);
    auto* canvas = button->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(button->GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "Highlight");
    EXPECT_EQ(canvas->sortingOrder(), 1);
    EXPECT_EQ(button->layer(), 0) << "a canvas keeps its physics layer";

    system->RemoveHighlight();
    EXPECT_EQ(button->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(button->GetComponent<GraphicRaycaster>(), nullptr);
    // Lifted again at once (a next step that highlights it too), it gets a canvas of its own again.
    system->AddToHighlight(button, Type::Dark);
    EXPECT_NE(button->GetComponent<Canvas>(), nullptr);
    // The check is repeated after a frame, because a destruction put off by the removal could take
    // the new canvas as late as that.
    world.Step();
    EXPECT_NE(button->GetComponent<Canvas>(), nullptr);
}

TEST_F(HighlightTest, AnObjectsOwnCanvasAndGroupGetTheirSortingAndLayerBack) {
    GameObject* panel = Get("Panel");
    GameObject* tent = Get("Tent");
    // The panel's canvas starts with its override off, layer "UI" and order 4; the three checks
    // after removal look for those values.
    auto* canvas = panel->GetComponent<Canvas>();
    system->AddToHighlight(panel, Type::Dark);
    system->AddToHighlight(tent, Type::Dark);
    system->AddToHighlight(tent, Type::Dark);  // once only: removal restores the true default
    auto* group = tent->GetComponent<SortingGroup>();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(group->sortingLayerName(), "Highlight");
    EXPECT_EQ(tent->layer(), 14);

    system->RemoveHighlight();
    EXPECT_FALSE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_EQ(canvas->sortingOrder(), 4);
    // The same pointer shows that the tent's own group was kept, not destroyed and replaced by a
    // new one.
    EXPECT_EQ(tent->GetComponent<SortingGroup>(), group);
    EXPECT_EQ(group->sortingLayerName(), "World");
    EXPECT_EQ(group->sortingOrder(), 3);
    EXPECT_EQ(tent->layer(), 9);
}

TEST_F(HighlightTest, AWorldObjectGetsAGroupWhileLiftedAndItsPhysicsLayerBack) {
    // The rock has neither a RectTransform nor a group, so it takes the last branch. Its layer
    // goes from 12 to 14 and back to 12, although the added group is destroyed.
    GameObject* rock = Get("Rock");
    system->AddToHighlight(rock, Type::Transparent);
    ASSERT_NE(rock->GetComponent<SortingGroup>(), nullptr);
    EXPECT_EQ(rock->GetComponent<SortingGroup>()->sortingLayerName(), "Highlight");
    EXPECT_EQ(rock->layer(), 14);
    system->RemoveHighlight();
    EXPECT_EQ(rock->GetComponent<SortingGroup>(), nullptr);
    EXPECT_EQ(rock->layer(), 12);
}

TEST_F(HighlightTest, AHighlightableLiftsTheGroupsItNames) {
    // The desk names just its child's group, so the lift has to change the child and leave the
    // desk without a group and on layer 9.
    GameObject* desk = Get("Desk");
    GameObject* top = Get("Desk/Top");
    system->AddToHighlight(desk, Type::Dark);
    EXPECT_EQ(desk->GetComponent<SortingGroup>(), nullptr) << "the object itself is left alone";
    EXPECT_EQ(desk->layer(), 9);
    EXPECT_EQ(top->GetComponent<SortingGroup>()->sortingLayerName(), "Highlight");
    EXPECT_EQ(top->layer(), 14);
    system->RemoveHighlight();
    EXPECT_EQ(top->GetComponent<SortingGroup>()->sortingLayerName(), "Floor");
    EXPECT_EQ(top->GetComponent<SortingGroup>()->sortingOrder(), 2);
    EXPECT_EQ(top->layer(), 9);
}

TEST_F(HighlightTest, TransparentAfterDarkStillBlocksUndimmed) {
    system->AddToHighlight(Get("Tent"), Type::Dark);
    Fade();
    // The second lift adds to the first and switches the blocker from alpha 1 to 0, while the
    // blocker stays active.
    system->AddToHighlight(Get("Rock"), Type::Transparent);
    Fade();
    EXPECT_TRUE(Blocker()->activeSelf());
    EXPECT_EQ(system->BlockerGroup()->alpha(), 0);
    EXPECT_TRUE(CanvasGroup::GroupsAllowRaycast(Blocker())) << "it still takes the touches";

    // A show during the fade-out keeps it.
    system->RemoveHighlight();
    // A third of the fade-out has passed, so its deactivation is still pending. The half second
    // that follows the new show runs past the point where the old fade would have ended, which
    // proves it was stopped.
    world.StepSeconds(0.1);
    system->ShowBlocker(Type::Dark);
    Fade();
    EXPECT_TRUE(Blocker()->activeSelf());
    EXPECT_FLOAT_EQ(system->BlockerGroup()->alpha(), 1);
}

TEST_F(HighlightTest, RecordsOfDestroyedObjectsArePassedOver) {
    GameObject* rock = Get("Rock");
    GameObject* tent = Get("Tent");
    system->AddToHighlight(rock, Type::Dark);
    system->AddToHighlight(tent, Type::Dark);
    // The rock was lifted first, so its record is visited first; the removal must get past it to
    // put the tent's layer back.
    Object::DestroyImmediate(rock);
    system->RemoveHighlight();
    EXPECT_EQ(tent->layer(), 9);
}

}  // namespace
