/*
 * Drives a real ServiceQueue and a QueueCountUpdater in a small loaded scene and checks the
 * balloon through its scales, sprite, text and colour. One test follows the line from empty to
 * full and back to empty, so each part starts from the state the one before it left.
 */
#include "hotel/reception/QueueCountUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotel/guests/GuestController.h"
#include "hotel/reception/ServiceQueue.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using namespace platform;
using Wadewell::GuestController;
using Wadewell::ServiceQueue;

namespace {

// A queue of three spots and its count balloon: the count scales from 0 to 1 to show (and back to
// hide), its bounce scales from 1.5 down to 1; green text on the "room" sprite, red on the "full" one.
struct QueueCountUpdaterTest : ::testing::Test {
    testkit::World world;
    ServiceQueue* queue = nullptr;
    GameObject* count = nullptr;
    GameObject* bounce = nullptr;
    Sprite* room = nullptr;
    Sprite* full = nullptr;

    QueueCountUpdaterTest() {
        // Two assets alike in content, told apart by pointer, which is how Balloon() is compared.
        world.AddAsset("Sprites/Room", R"({"type":"Sprite","rect":[0,0,8,8]})");
        world.AddAsset("Sprites/Full", R"({"type":"Sprite","rect":[0,0,8,8]})");
        world.AddAsset("Scenes/Counter", R"({"objects":[
            {"name":"Reception","components":[{"type":"ServiceQueue","_queueSpots":[[0,0],[1,0],[2,0]]}]},
            {"name":"Balloon","components":[{"type":"QueueCountUpdater","_queue":"Reception","_tween":"./Count",
                "_bounceTween":"./Count/Bounce","_countContainer":"./Count","_txtCount":"./Count/Bounce/Text",
                "_balloon":"./Count/Image","_availableSpaceSprite":"Sprites/Room","_fullSprite":"Sprites/Full",
                "_avaialableColor":[0,1,0,1],"_fullColor":[1,0,0,1]}],
             "children":[{"name":"Count","components":[{"type":"TweenUtilities","tweens":[{"tweenType":0,
                    "initialValue":[0,0,1],"endValue":[1,1,1],"tweenDuration":0.1,"tweenDurationReverse":0.1}]}],
                "children":[{"name":"Image","components":[{"type":"Image"}]},
                    {"name":"Bounce","components":[{"type":"TweenUtilities","tweens":[{"tweenType":0,
                        "initialValue":[1.5,1.5,1],"endValue":[1,1,1],"tweenDuration":0.1}]}],
                     "children":[{"name":"Text","components":[{"type":"Text"}]}]}]}]}]})");
        // The sprites and the scene must be added before this load, and the lookups below need the
        // objects it makes.
        SceneManager::LoadSceneNow("Counter");
        queue = GameObject::Find("Reception")->GetComponent<ServiceQueue>();
        count = GameObject::Find("Balloon/Count");
        bounce = GameObject::Find("Balloon/Count/Bounce");
        room = Resources::Load<Sprite>("Sprites/Room");
        full = Resources::Load<Sprite>("Sprites/Full");
    }

    // Three times the length of the 0.1 s tweens, so that they have ended before a scale is read.
    void Settle() { world.StepSeconds(0.3); }
    float Shown() const { return count->transform()->localScale().x; }
    // The bounce has just been started: it begins at 1.5.
    bool Bounced() const { return bounce->transform()->localScale().x == 1.5f; }
    // platform::Text is spelled out because inside the fixture Text names this method.
    std::string Text() const { return GameObject::Find("Balloon/Count/Bounce/Text")->GetComponent<platform::Text>()->text(); }
    Color TextColor() const { return GameObject::Find("Balloon/Count/Bounce/Text")->GetComponent<platform::Text>()->color(); }
    Sprite* Balloon() const { return GameObject::Find("Balloon/Count/Image")->GetComponent<Image>()->sprite(); }
};

}  // namespace

TEST_F(QueueCountUpdaterTest, HiddenWhileEmptyShownOnTheFirstGuestBouncingOnEachNewOneAndFullAtTheLimit) {
    world.Step();  // start: the empty queue hides the balloon, which begins as showing
    Settle();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Text(), "0");
    EXPECT_EQ(Balloon(), room);
    // An empty count while hidden hides nothing again.
    count->transform()->SetLocalScale({1, 1, 1});
    // Fired by hand with the count still 0: a second hide would pull the scale set above back to
    // 0, so a scale of 1 shows that none ran.
    queue->CountChanged.Invoke();
    Settle();
    EXPECT_EQ(Shown(), 1);
    // Back to hidden, so that the 1 expected after the first guest comes from the show tween and
    // not from the scale set by hand.
    count->transform()->SetLocalScale({0, 0, 1});

    std::vector<GuestController*> guests;
    struct Step {
        const char* what;
        bool bounced;
        const char* text;
        bool isFull;
    } joins[] = {{"the first guest shows the count", false, "1", false},
                 {"a second bounces", true, "2", false},
                 {"the third bounces and fills the line", true, "3", true}};
    for (const Step& s : joins) {
        SCOPED_TRACE(s.what);
        guests.push_back(GameObject::Create("Guest")->AddComponent<GuestController>());
        queue->AddToUnorderedQueue(guests.back());
        // Read before any time passes, since a settled bounce rests at 1 and would look as if it
        // never ran.
        EXPECT_EQ(Bounced(), s.bounced);
        Settle();
        EXPECT_EQ(Shown(), 1);
        EXPECT_TRUE(count->activeSelf());
        EXPECT_EQ(Text(), s.text);
        // With three spots, counts of 1 and 2 leave space and 3 does not.
        EXPECT_EQ(Balloon(), s.isFull ? full : room);
        EXPECT_EQ(TextColor(), s.isFull ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
    }

    // Fewer guests do not bounce; the last one to leave hides the count.
    queue->LeaveQueue(guests[0]);
    // From 3 to 2 the count falls, so the bounce scale still rests at 1 from the last settling.
    EXPECT_FALSE(Bounced());
    Settle();
    EXPECT_EQ(Balloon(), room);
    EXPECT_EQ(Text(), "2");
    // No settling between these two: the count passes through 1 without a tween, and the hide
    // starts when it reaches 0.
    queue->LeaveQueue(guests[1]);
    queue->LeaveQueue(guests[2]);
    Settle();
    EXPECT_EQ(Shown(), 0);
    // The text is rewritten also on the event that hides the count.
    EXPECT_EQ(Text(), "0");
}
