/*
 * Checks the place activities, the sleeping bubble, the tent, the river and the guest agent in
 * small scenes that a test world steps through time. ActivityTest builds a place with one activity
 * and times its wait between the started and finished events; RoomServiceTest adds recorders for
 * orders and statistics. A guest double notes its moves, poses and meals, and the last test puts a
 * real agent in its place. A guest has to be registered with an activity before performing it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/patterns/EventBus.h"
#include "economy/rewards/ProgressionServices.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/guests/GuestController.h"
#include "hotel/places/CampfireActivity.h"
#include "hotel/places/EatActivity.h"
#include "hotel/places/FishingActivity.h"
#include "hotel/places/LazyRiverPath.h"
#include "hotel/places/LazySpotActivity.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlaceGuest.h"
#include "hotel/places/PlacesTestSupport.h"
#include "hotel/places/SleepActivity.h"
#include "hotel/places/SleepingBalloon.h"
#include "hotel/places/SleepingSpot.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render2d/Spline.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Wadewell;
using Fennmoor::Nookhaven::NormalGuestData;
using Fennmoor::Nookhaven::ProgressionServices;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;
using Effect = NormalGuestData::Effect;

namespace {

// One activity "Act" of the given kind on the place "Place" (its main activity), with `spots` spots, an
// entry at (1, 0) and a performing position at (2, 0); `extra` adds fields, `objects` root objects.
struct ActivityTest : ::testing::Test {
    testkit::World world;
    // A fixed seed repeats the random draws, such as the river's starting progress, from run to
    // run.
    ActivityTest() { Random::InitState(11); }
    // Writes the scene as JSON, loads it and steps once, so the components have started when the
    // activity is returned. T may be the base PlaceActivity when the kind is known only by its
    // type name.
    template <typename T>
    T* Load(const std::string& type, const std::string& extra = "", int spots = 2, const std::string& objects = "") {
        std::string spotList, spotChildren;
        for (int i = 0; i < spots; ++i) {
            spotList += std::string(i ? "," : "") + "\"Place/Act/S" + std::to_string(i) + "\"";
            // Spots lie at x -1, -2 and so on, left of the entry and the performing position. The
            // campfire test relies on this to know which way its guest faces.
            spotChildren += ",{\"name\":\"S" + std::to_string(i) + "\",\"transform\":{\"position\":[" + std::to_string(-1 - i) + ",0,0]}}";
        }
        // The place itself has one spot, the entry, and the default capacity of 1. Tests with two
        // guests register them with the activity, which has its own spots. Text in `objects`
        // follows the place in the list, so it must begin with a comma.
        world.AddAsset("Scenes/Act", R"({"objects":[{"name":"Place","children":[{"name":"Act","children":[
            {"name":"Entry","transform":{"position":[1,0,0]}},{"name":"Pos","transform":{"position":[2,0,0]}})" + spotChildren +
                                         R"(],"components":[{"type":")" + type + R"(","_activityEntry":"Place/Act/Entry","_activityPosition":"Place/Act/Pos","_spots":[)" +
                                         spotList + "]" + extra + R"(}]}],"components":[{"type":"Place","_isUnlocked":true,
            "_useFurnitureAsCapacitySource":false,"_spots":["Place/Act/Entry"],"_mainActivity":"Place/Act"}]})" + objects + "]}");
        SceneManager::LoadSceneNow("Act");
        world.Step();
        return GameObject::Find("Place/Act")->GetComponent<T>();
    }
    // Registers and performs; returns the seconds until the activity told the guest's finish (-1: none
    // within `limit`).
    float TimeToFinish(PlaceActivity* activity, placetest::GuestDouble* guest, float limit = 20) {
        bool finished = false;
        // Both times stay at -1 until their event comes. Measuring from ActivityStarted leaves the
        // way to the spot out of the result.
        float started = -1, at = -1;
        auto s = activity->ActivityStarted.Subscribe([&](PlaceActivity*, IPlaceGuest* g) {
            if (g == guest) started = Time::time();
        });
        auto f = activity->ActivityFinished.Subscribe([&](PlaceActivity*, IPlaceGuest* g) {
            // The event names the guest it concerns, so a finish of another guest must not end the
            // measurement.
            if (g != guest) return;
            finished = true;
            at = Time::time();
        });
        EXPECT_NE(activity->RegisterGuest(guest), nullptr);
        activity->PerformActivity(guest);
        // Counts 60 steps to a second, so the default limit of 20 allows 1200 steps before giving
        // up.
        for (int i = 0; i < static_cast<int>(limit * 60) && !finished; ++i) world.Step();
        // The handlers capture local variables by reference and must be gone before this function
        // returns.
        activity->ActivityStarted.Unsubscribe(s);
        activity->ActivityFinished.Unsubscribe(f);
        return finished ? at - started : -1;
    }
};

}  // namespace

TEST_F(ActivityTest, WaitsLastTheDurationShortenedByTheGuestsSpeedAndNeverBelowZero) {
    struct Case {
        std::string kind;
        std::vector<std::pair<Effect, float>> effects;
        float seconds;
    };
    // The expected times follow 4 × (1 − effect): 0.25 gives 3 seconds, 0.5 gives 2, and 1.5 would
    // give -2, which is held at 0.
    const std::vector<Case> cases{
        {"FishingActivity", {}, 4},
        {"LazySpotAActivity", {}, 4},
        {"LazySpotBActivity", {}, 4},
        {"SleepActivity", {{Effect::IncreasedSleepingSpeed, 0.25f}}, 3},
        {"SleepActivity", {{Effect::IncreasedSleepingSpeed, 1.5f}}, 0},  // clamps at 0, not a fresh draw
        {"EatActivity", {{Effect::IncreasedEatingSpeed, 0.5f}}, 2},
    };
    for (const Case& c : cases) {
        // Loading the scene again for each case gives it a fresh activity with free spots.
        auto* activity = Load<PlaceActivity>(c.kind);
        ASSERT_NE(activity, nullptr) << c.kind;
        auto* guest = placetest::NewGuest();
        guest->effects = c.effects;
        struct Server {
            // Answers the order while it is being published, with no staff, so that the meal can
            // start without a room service in the scene. A named function gives the same pointer
            // for subscribing and unsubscribing.
            static void Serve(IEventPublisher*, const EatActivityAttentionRequested& m) { m.Callback(nullptr, nullptr, nullptr); }
        };
        EventBus::Instance().SubscribeListener<EatActivityAttentionRequested>(&Server::Serve);
        EXPECT_NEAR(TimeToFinish(activity, guest), c.seconds, 0.05) << c.kind;
        // The bus outlives the pass, so a listener left behind would still be there for the next
        // case.
        EventBus::Instance().UnsubscribeListener<EatActivityAttentionRequested>(&Server::Serve);
        EXPECT_EQ(guest->activity, nullptr) << c.kind;  // released
        EXPECT_EQ(activity->OccupiedCapacity(), 0) << c.kind;
    }
}

TEST_F(ActivityTest, TheKindsWalkAndPoseAsTheySay) {
    struct Case {
        std::string kind;
        std::vector<std::string> moves;
        std::vector<std::string> poses;
    };
    // The first move leads to the entry and the second onto the spot. A third one, which fishing
    // does not have, leads back to the entry. The closing Idle shows that finishing ends the pose.
    const std::vector<Case> cases{
        {"FishingActivity", {"path", "straight"}, {"Fishing", "Idle"}},
        {"LazySpotAActivity", {"path", "jump", "straight"}, {"Seating", "Idle"}},
        {"LazySpotBActivity", {"path", "straight", "straight"}, {"Resting", "Idle"}},
        {"SleepActivity", {"path", "straight", "straight"}, {"Sleeping", "Idle"}},
    };
    for (const Case& c : cases) {
        // Every kind gets the look direction, so the check below can show that sleeping does not
        // use it.
        auto* activity = Load<PlaceActivity>(c.kind, R"(,"_lookRight":true)");
        auto* guest = placetest::NewGuest();
        EXPECT_NEAR(TimeToFinish(activity, guest), 4, 0.05) << c.kind;
        EXPECT_EQ(guest->moves, c.moves) << c.kind;
        EXPECT_EQ(guest->poses, c.poses) << c.kind;
        const float endX = c.kind == "FishingActivity" ? 2.0f : 1.0f;  // the lazy spots and sleep walk back to the entry
        // Fishing ends at the performing position, x 2; the other kinds end at the entry, x 1.
        EXPECT_EQ(guest->transform()->position().x, endX) << c.kind;
        // The sleeper is the one that is not turned, although its scene data asks for it.
        EXPECT_EQ(guest->lookingRight, c.kind != "SleepActivity") << c.kind;
    }
}

TEST_F(ActivityTest, AScaredFisherStopsWaitingAndIsFreedAtOnce) {
    auto* fishing = Load<FishingActivity>("FishingActivity");
    auto* guest = placetest::NewGuest();
    int finishes = 0;
    fishing->ActivityFinished.Subscribe([&](PlaceActivity*, IPlaceGuest*) { ++finishes; });
    ASSERT_NE(fishing->RegisterGuest(guest), nullptr);
    fishing->PerformActivity(guest);
    EXPECT_EQ(guest->activity, fishing);
    // One second into a wait of four, so the forced finish falls in the middle of it.
    world.StepSeconds(1);
    EXPECT_TRUE(fishing->IsWaiting(guest));

    guest->scared = true;
    fishing->ForceFinishActivity(guest);
    // Told inside the call, without a step of the world.
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(fishing->IsWaiting(guest));
    EXPECT_EQ(guest->poses.back(), "Idle");
    EXPECT_EQ(guest->activity, nullptr);
    // Both spots of the default scene are free again.
    EXPECT_EQ(fishing->AvailableCapacity(), 2);
    // Goes past the moment when the full wait would have ended, so a timer left running would show
    // up as a second finish.
    world.StepSeconds(5);
    EXPECT_EQ(finishes, 1);  // the stopped wait tells nothing later
}

TEST_F(ActivityTest, AWalkThatEndsAfterAForcedFinishChangesNothing) {
    auto* lazy = Load<LazySpotBActivity>("LazySpotBActivity");
    auto* guest = placetest::NewGuest();
    // Moves now stay pending until Arrive is called, which lets the test choose what happens while
    // the guest is under way.
    guest->holdMoves = true;
    int started = 0, finishes = 0;
    lazy->ActivityStarted.Subscribe([&](PlaceActivity*, IPlaceGuest*) { ++started; });
    lazy->ActivityFinished.Subscribe([&](PlaceActivity*, IPlaceGuest*) { ++finishes; });
    ASSERT_NE(lazy->RegisterGuest(guest), nullptr);
    lazy->PerformActivity(guest);
    guest->Arrive();  // at the entry
    guest->Arrive();  // on the spot
    // The start is told once the guest has settled, after both moves.
    EXPECT_EQ(started, 1);
    // Just past the four-second wait. The walk back has been asked for but is held, so the finish
    // is still owed.
    world.StepSeconds(4.1);
    EXPECT_EQ(finishes, 0);  // walking back to the entry
    lazy->ForceFinishActivity(guest);
    // The forced finish does not wait for the pending walk.
    EXPECT_EQ(finishes, 1);
    guest->Arrive();  // the walk back ends after all
    // The late arrival runs the callback of a walk that no longer counts; a second finish here
    // would report the same visit twice.
    EXPECT_EQ(finishes, 1);

    // Scared on the way in: the guest never settles.
    auto* other = placetest::NewGuest("Other");
    other->holdMoves = true;
    ASSERT_NE(lazy->RegisterGuest(other), nullptr);
    lazy->PerformActivity(other);
    // Comes while the walk to the entry is still pending, before the guest has a pose or a wait.
    lazy->ForceFinishActivity(other);
    other->Arrive();
    // Had the late arrival gone on with the visit, a second move onto the spot would be listed.
    EXPECT_EQ(other->moves, std::vector<std::string>{"path"});
    EXPECT_EQ(started, 1);
    // One finish for each of the two guests, including the one that never started.
    EXPECT_EQ(finishes, 2);
}

TEST_F(ActivityTest, TheCampfireToastsBurnsAndEatsTheMarshmallowBeforeItsWait) {
    // The fire stands at x 0 and both spots at negative x, so the checks hold whichever spot is
    // drawn.
    auto* campfire = Load<CampfireActivity>("CampfireActivity", R"(,"_firePosition":"Fire")", 2,
                                            R"(,{"name":"Fire","transform":{"position":[0,0,0]}})");
    auto* guest = placetest::NewGuest();
    const float seconds = TimeToFinish(campfire, guest);
    // A single move: the guest goes to its own spot and does not walk back to the entry
    // afterwards.
    EXPECT_EQ(guest->moves, std::vector<std::string>{"path"});
    EXPECT_LT(guest->transform()->position().x, 0);  // its own spot, left of the fire
    EXPECT_TRUE(guest->lookingRight);              // so it faces right
    // The order matters here: toasting, burning and eating come before the wait, and Idle closes
    // the visit.
    EXPECT_EQ(guest->poses, (std::vector<std::string>{"AtCampfire", "MarshmallowBurning", "Eating", "Idle"}));
    EXPECT_EQ(guest->meals.size(), 1u);
    // One meal was shown, and no staff member served it.
    EXPECT_EQ(guest->servers, std::vector<Fennmoor::Nookhaven::CharacterData*>{nullptr});
    // The time runs from ActivityStarted, so about 4 seconds means that the marshmallow steps
    // happened before that event.
    EXPECT_NEAR(seconds, 4, 0.05);  // the timed wait starts after the marshmallow

    // Scared while toasting: the campfire routine stops with the activity.
    auto* other = placetest::NewGuest("Other");
    ASSERT_NE(campfire->RegisterGuest(other), nullptr);
    campfire->PerformActivity(other);
    // Two seconds is still within the toasting, as the missing burning pose below shows.
    world.StepSeconds(2);
    campfire->ForceFinishActivity(other);
    // Long enough for the rest of the routine to show itself: a routine still running would add
    // burning and eating after Idle.
    world.StepSeconds(10);
    EXPECT_EQ(other->poses, (std::vector<std::string>{"AtCampfire", "Idle"}));
}

// ---- room service ----

namespace {
// Kept outside the fixture because the listener is a plain function and has no object to write to.
// The fixture empties it for each test.
std::vector<std::pair<IEventPublisher*, EatActivityAttentionRequested>> gOrders;
void OnOrder(IEventPublisher* publisher, const EatActivityAttentionRequested& m) { gOrders.emplace_back(publisher, m); }
// Sums the amounts by name; the persistent ones get a prefix, so the two kinds cannot be mixed up.
std::map<std::string, double> gStatistics;

struct RoomServiceTest : ActivityTest {
    RoomServiceTest() {
        gOrders.clear();
        gStatistics.clear();
        // Three services stay null and the two counting functions are replaced by recorders. The
        // second also has to return a value, and gives back the amount it was handed.
        ProgressionServices::Install({nullptr, nullptr, nullptr, [](const std::string& n, double a) { gStatistics[n] += a; },
                                      [](const std::string& n, double a) {
                                          gStatistics["persistent " + n] += a;
                                          return a;
                                      }});
        EventBus::Instance().SubscribeListener<EatActivityAttentionRequested>(&OnOrder);
    }
    // The bus and the installed services outlast the fixture, so both are put back for the tests
    // that follow.
    ~RoomServiceTest() override {
        EventBus::Instance().UnsubscribeListener<EatActivityAttentionRequested>(&OnOrder);
        ProgressionServices::Install({});
    }
};
}  // namespace

TEST_F(RoomServiceTest, AnOrderIsCountedPublishedAndAcceptedOnce) {
    // With interaction required, the order waits for the tap on the balloon instead of going out
    // with PerformActivity.
    auto* eat = Load<EatActivity>("EatActivity", R"(,"_requiresInteraction":true)");
    auto* guest = placetest::NewGuest();
    ASSERT_NE(eat->RegisterGuest(guest), nullptr);
    // Taken after registering, so it shows later whether performing or eating moved the guest.
    const Vector3 before = guest->transform()->position();
    eat->PerformActivity(guest);
    EXPECT_TRUE(guest->balloonShown);  // waits for a tap
    EXPECT_TRUE(gOrders.empty());
    guest->Tap();
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(gOrders.size(), 1u);
    EXPECT_EQ(gOrders[0].first, static_cast<IEventPublisher*>(eat));
    EXPECT_EQ(gOrders[0].second.Guest, guest->Controller());
    // Comparing the whole map also catches a name that should not be counted and an order counted
    // twice.
    EXPECT_EQ(gStatistics, (std::map<std::string, double>{{"TakeOrders", 1},
                                                          {"FeverTakeOrders", 1},
                                                          {"persistent AchievementRoomService", 1},
                                                          {"persistent DailyRoomService", 1}}));

    auto* staff = reinterpret_cast<Fennmoor::Nookhaven::CharacterData*>(0x10);  // only passed through
    gOrders[0].second.Callback(nullptr, nullptr, staff);
    // If the second answer were taken, there would be two meals, and a null server after the staff
    // member.
    gOrders[0].second.Callback(nullptr, nullptr, nullptr);  // answered again: ignored
    EXPECT_EQ(guest->meals.size(), 1u);
    EXPECT_EQ(guest->servers, std::vector<Fennmoor::Nookhaven::CharacterData*>{staff});
    EXPECT_EQ(guest->transform()->position(), before);  // eats where it sits
    EXPECT_TRUE(guest->moves.empty());
    // Just past the four-second meal. Without the consecutive effect the guest is then released
    // and nothing more is ordered.
    world.StepSeconds(4.1);
    EXPECT_EQ(guest->activity, nullptr);
    EXPECT_EQ(gOrders.size(), 1u);
}

TEST_F(RoomServiceTest, ConsecutiveRoomServiceOrdersUntilTheBillHasThatManyMeals) {
    // An effect of 2 leads to two meals. An effect of 0 still leads to one, since the first order
    // does not depend on it.
    for (const auto& [effect, meals] : std::vector<std::pair<float, size_t>>{{2, 2}, {0, 1}}) {
        gOrders.clear();
        auto* eat = Load<EatActivity>("EatActivity");
        auto* guest = placetest::NewGuest();
        guest->effects = {{Effect::ConsecutiveRoomService, effect}};
        int finishes = 0;
        eat->ActivityFinished.Subscribe([&](PlaceActivity*, IPlaceGuest*) { ++finishes; });
        ASSERT_NE(eat->RegisterGuest(guest), nullptr);
        eat->PerformActivity(guest);
        // The list grows while the loop runs: finishing a meal can publish the next order. The cap
        // of 5 ends the loop should the activity keep ordering.
        for (size_t served = 0; served < gOrders.size() && served < 5; ++served) {
            gOrders[served].second.Callback(nullptr, nullptr, nullptr);
            // Lets the meal end, so that a follow-up order is in the list before the loop looks at
            // its size again.
            world.StepSeconds(4.1);
        }
        EXPECT_EQ(guest->meals.size(), meals) << "effect " << effect;
        EXPECT_EQ(gOrders.size(), meals) << "effect " << effect;
        // The finish is told once, after the last meal, not once per meal.
        EXPECT_EQ(finishes, 1) << "effect " << effect;
    }

    // Served at once, inside the order: the second meal's wait is the guest's recorded one, so scaring
    // the guest stops it.
    {
        struct AtOnce {
            // Calls back before the publish returns, so the second meal begins while the activity
            // is still placing its order.
            static void Serve(IEventPublisher*, const EatActivityAttentionRequested& m) { m.Callback(nullptr, nullptr, nullptr); }
        };
        EventBus::Instance().SubscribeListener<EatActivityAttentionRequested>(&AtOnce::Serve);
        auto* eat = Load<EatActivity>("EatActivity");
        auto* guest = placetest::NewGuest();
        guest->effects = {{Effect::ConsecutiveRoomService, 2}};
        int finishes = 0;
        eat->ActivityFinished.Subscribe([&](PlaceActivity*, IPlaceGuest*) { ++finishes; });
        ASSERT_NE(eat->RegisterGuest(guest), nullptr);
        eat->PerformActivity(guest);
        // The first meal ends at 4 seconds; the second is ordered and served within the same
        // moment, leaving its wait barely begun.
        world.StepSeconds(4.1);
        EXPECT_EQ(guest->meals.size(), 2u);
        // Shows that the nested start left its own wait on record and that the outer call did not
        // overwrite or clear it.
        EXPECT_TRUE(eat->IsWaiting(guest));
        eat->ForceFinishActivity(guest);
        EXPECT_FALSE(eat->IsWaiting(guest));
        // Outlasts the second meal, so a wait that was not stopped would tell another finish.
        world.StepSeconds(5);
        EXPECT_EQ(finishes, 1);
        EventBus::Instance().UnsubscribeListener<EatActivityAttentionRequested>(&AtOnce::Serve);
    }

    // A forced finish never orders again.
    gOrders.clear();
    auto* eat = Load<EatActivity>("EatActivity");
    auto* guest = placetest::NewGuest();
    // Two meals short of the effect after the first, so a normal finish would order again.
    guest->effects = {{Effect::ConsecutiveRoomService, 3}};
    ASSERT_NE(eat->RegisterGuest(guest), nullptr);
    eat->PerformActivity(guest);
    gOrders[0].second.Callback(nullptr, nullptr, nullptr);
    eat->ForceFinishActivity(guest);
    // The forced finish came during the first meal and left the order count alone.
    EXPECT_EQ(gOrders.size(), 1u);
    EXPECT_EQ(guest->activity, nullptr);
    // An answer that comes after the guest left is not served.
    testkit::LogCapture logs;
    auto* late = placetest::NewGuest("Late");
    ASSERT_NE(eat->RegisterGuest(late), nullptr);
    eat->PerformActivity(late);
    // The previous guest's order is still in the list, so the late guest's is the second, at index
    // 1.
    ASSERT_EQ(gOrders.size(), 2u);
    eat->ForceFinishActivity(late);
    // The callback outlives the visit: room service may answer after the guest has gone, and the
    // activity must then refuse and log it.
    gOrders[1].second.Callback(nullptr, nullptr, nullptr);
    EXPECT_TRUE(late->meals.empty());
    EXPECT_TRUE(logs.Contains("[EatActivity] Act was served for a guest that left it; the meal is not given."));
}

// ---- the sleeping place ----

namespace {
// Begins with a comma because Load appends it after the place. Two icons give the bubble two
// slots, and its body scales between 0 and 1 in 0.2 seconds either way.
const std::string kBubble = R"(,{"name":"Bubble","components":[{"type":"SleepingBalloon","_icons":["Bubble/I0","Bubble/I1"],
    "_tweenGroup":"Bubble","_centerPosition":[0,1],"_leftPosition":[-0.5,1],"_rightPosition":[0.5,1]},
    {"type":"TweenGroup","tweeners":["./Body"]}],
    "children":[{"name":"Body","components":[{"type":"TweenUtilities","tweens":[{"tweenType":0,"initialValue":[0,0,0],
      "endValue":[1,1,1],"tweenDuration":0.2,"tweenDurationReverse":0.2}]}]},
    {"name":"I0","components":[{"type":"SpriteRenderer"}]},{"name":"I1","components":[{"type":"SpriteRenderer"}]}]})";

// Icons may be inactive, so they are found through the bubble.
SpriteRenderer* Icon(int i) {
    return GameObject::Find("Bubble")->transform()->Find("I" + std::to_string(i))->gameObject()->GetComponent<SpriteRenderer>();
}
}  // namespace

TEST_F(ActivityTest, TheSleepingBubbleLaysOutItsSleepers) {
    // Loads the scene for the bubble's sake; the guests below are handed to the bubble directly,
    // not through the activity.
    Load<SleepActivity>("SleepActivity", "", 2, kBubble);
    auto* bubble = GameObject::Find("Bubble")->GetComponent<SleepingBalloon>();
    Transform* body = GameObject::Find("Bubble/Body")->transform();
    EXPECT_EQ(body->localScale(), Vector3(0, 0, 0));  // hidden at start
    EXPECT_FALSE(Icon(0)->gameObject()->activeSelf());
    EXPECT_EQ(Icon(0)->transform()->localScale(), Vector3(0, 0, 0));

    auto* a = placetest::NewGuest("A");
    auto* b = placetest::NewGuest("B");
    bubble->AddGuest(a);
    // Longer than the body's tween of 0.2 seconds, so the checks see settled values.
    world.StepSeconds(0.3);
    EXPECT_EQ(bubble->IconOf(a), Icon(0));
    EXPECT_TRUE(Icon(0)->gameObject()->activeSelf());
    EXPECT_EQ(body->localScale(), Vector3(1, 1, 1));
    // A lone sleeper takes the centre position at scale 0.5.
    EXPECT_EQ(Icon(0)->transform()->localPosition(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(Icon(0)->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(Icon(0)->color().a, 1);

    bubble->AddGuest(b);
    world.StepSeconds(0.3);
    // With two sleepers the newcomer goes to the right position, the earlier one moves to the
    // left, and both shrink to 0.36.
    EXPECT_EQ(Icon(1)->transform()->localPosition(), Vector3(0.5f, 1, 0));
    EXPECT_FLOAT_EQ(Icon(1)->transform()->localScale().x, 0.36f);
    EXPECT_EQ(Icon(0)->transform()->localPosition(), Vector3(-0.5f, 1, 0));
    EXPECT_FLOAT_EQ(Icon(0)->transform()->localScale().x, 0.36f);

    auto* c = placetest::NewGuest("C");
    bubble->AddGuest(c);  // no slot left: no icon
    EXPECT_EQ(bubble->IconOf(c), nullptr);
    // Removing a guest that never got an icon must leave the two sleepers as they are.
    bubble->RemoveGuest(c);

    bubble->RemoveGuest(a);
    world.StepSeconds(0.3);
    // The icon of the guest that left shrinks and fades out, while the other returns to the centre
    // and its larger scale.
    EXPECT_FLOAT_EQ(Icon(0)->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(Icon(0)->color().a, 0);
    EXPECT_EQ(Icon(1)->transform()->localPosition(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(Icon(1)->transform()->localScale().x, 0.5f);
    // The bubble stays up as long as one sleeper remains.
    EXPECT_EQ(body->localScale(), Vector3(1, 1, 1));

    bubble->RemoveGuest(b);
    world.StepSeconds(0.3);
    EXPECT_EQ(body->localScale(), Vector3(0, 0, 0));  // the last one left: hidden
    // Guest c was turned away while both slots were taken, and now gets an icon.
    bubble->AddGuest(c);                               // the freed slots serve again
    EXPECT_NE(bubble->IconOf(c), nullptr);
}

TEST_F(ActivityTest, TheTentClosesOverSleepersAndAgainWhenOneRemains) {
    world.AddAsset("Sprites/Open", R"({"type":"Sprite","rect":[0,0,4,4]})");
    world.AddAsset("Sprites/Closed", R"({"type":"Sprite","rect":[0,0,4,4]})");
    world.AddAsset("Prefabs/Tent", R"({"type":"Template","root":{"name":"Tent","components":[{"type":"SpriteRenderer"},
        {"type":"SleepingSpot","_renderer":".","_openSprite":"Sprites/Open","_closedSprite":"Sprites/Closed"}]}})");
    auto* sleep = Load<SleepActivity>("SleepActivity", "", 2);
    // The tent comes with the furniture's visual, under the activity.
    GameObject* visual = Instantiate(Resources::Load<GameObjectTemplate>("Prefabs/Tent"), sleep->transform());
    ASSERT_NE(visual, nullptr);
    auto* spot = visual->GetComponent<SleepingSpot>();

    auto* a = placetest::NewGuest("A");
    auto* b = placetest::NewGuest("B");
    // Shortens the sleep from 4 seconds to 2, so b wakes while a still has 2 seconds to go.
    b->effects = {{Effect::IncreasedSleepingSpeed, 0.5f}};  // wakes first
    for (auto* g : {a, b}) {
        ASSERT_NE(sleep->RegisterGuest(g), nullptr);
        sleep->PerformActivity(g);
    }
    // Closed without a step of the world, as soon as the guests have settled.
    EXPECT_FALSE(spot->IsOpen());
    // Ends at 2.1 seconds, after the tent has opened for b and closed again over a.
    world.StepSeconds(2.1);  // b wakes: the tent opens, b leaves, and a sleeps on in a closed tent
    EXPECT_EQ(b->activity, nullptr);
    EXPECT_FALSE(spot->IsOpen());
    // Ends at 4.1 seconds, past a's full sleep of 4.
    world.StepSeconds(2);  // a wakes: nobody remains, the tent stays open
    EXPECT_EQ(a->activity, nullptr);
    EXPECT_TRUE(spot->IsOpen());

    // A new tent visual while someone sleeps is closed.
    ASSERT_NE(sleep->RegisterGuest(a), nullptr);
    // Opened by hand, so that the closed tent seen below can only come from the skin change.
    spot->OpenTent();
    // Called by name, as the method is not reached through the class's C++ interface here. The
    // assertion also fails if no such method is registered.
    ASSERT_TRUE(ComponentRegistry::InvokeMethod(*sleep, "OnSkinChanged", static_cast<Object*>(visual)));
    EXPECT_FALSE(spot->IsOpen());
}

// ---- the river ----

TEST_F(ActivityTest, TheRiverPutsOutABoatPerLevelValueSpreadAroundTheLoop) {
    // At level 0 the value is 3, so three boats go out; the last value, 6, is more than the five
    // boats built below.
    placetest::InstallFurniture(world, {{.name = "River", .skins = 2, .levelValues = {3, 4, 6}}});
    auto* river = placetest::LoadFurniture("River");
    std::string boats, boatPaths;
    for (int i = 0; i < 5; ++i) {
        boats += std::string(i ? "," : "") + "{\"name\":\"B" + std::to_string(i) + "\"}";
        boatPaths += std::string(i ? "," : "") + "\"River/B" + std::to_string(i) + "\"";
    }
    // The path is a closed square with sides of 4 and straight edges. The river stands at x 10,
    // away from the path object, so its offset shows in the boats' positions.
    world.AddAsset("Scenes/River", R"({"objects":[{"name":"Path","components":[{"type":"SplineContainer","spline":{"closed":true,"linear":true,
        "knots":[[0,0,0],[4,0,0],[4,4,0],[0,4,0]]}}]},
        {"name":"River","transform":{"position":[10,0,0]},"children":[)" + boats + R"(],"components":[{"type":"LazyRiverPath",
        "_furniture":"Furniture/River","_splineContainer":"Path","_speedByLevel":[0.1,0.25],"_boats":[)" + boatPaths + "]}]}]}");
    SceneManager::LoadSceneNow("River");
    world.Step();
    auto* path = GameObject::Find("River")->GetComponent<LazyRiverPath>();
    auto boat = [](int i) { return GameObject::Find("River")->transform()->Find("B" + std::to_string(i))->gameObject(); };
    ASSERT_EQ(path->ActiveBoats(), 3);
    // Three boats out means steps of a third of the loop.
    EXPECT_FLOAT_EQ(path->Offsets()[1], 1.0f / 3);
    EXPECT_FLOAT_EQ(path->Offsets()[2], 2.0f / 3);
    EXPECT_TRUE(boat(2)->activeSelf());
    EXPECT_FALSE(boat(3)->activeSelf());
    EXPECT_FALSE(boat(4)->activeSelf());
    EXPECT_FLOAT_EQ(path->Speed(), 0.1f);

    // Each boat sits at its share of the loop past the progress, moved by the river's position.
    const Spline& spline = GameObject::Find("Path")->GetComponent<SplineContainer>()->spline;
    for (int i = 0; i < 3; ++i) {
        // The same sum as in PlaceBoats, wrapped the same way: 0.8 plus 2/3 becomes about 0.467.
        float t = path->Progress() + path->Offsets()[static_cast<size_t>(i)];
        t -= std::floor(t);
        const Vector3 expected = spline.EvaluatePosition(t) + Vector3(10, 0, 0);
        EXPECT_NEAR(boat(i)->transform()->position().x, expected.x, 1e-4) << i;
        EXPECT_NEAR(boat(i)->transform()->position().y, expected.y, 1e-4) << i;
    }
    const float before = path->Progress();
    world.StepSeconds(1);
    float moved = path->Progress() - before;
    // The progress may pass the end of the loop during this second: from 0.95 to 0.05 the
    // difference is -0.9, and adding 1 gives the 0.1 that was travelled.
    if (moved < 0) moved += 1;
    EXPECT_NEAR(moved, 0.1f, 0.01f);

    // Past the speed table the last speed holds; the level values out: 6 > 5 boats puts all five out.
    placetest::OwnSkins(river, 2);
    // Holds without a step, because the level change itself updates the boats.
    EXPECT_EQ(path->ActiveBoats(), 5);
    // Level 2 is past the two-entry table, so the last speed, at index 1, applies.
    EXPECT_FLOAT_EQ(path->Speed(), 0.25f);
    // The spacing follows the level value of 6, not the five boats, which leaves the sixth share
    // of the loop empty.
    EXPECT_FLOAT_EQ(path->Offsets()[4], 4.0f / 6);
    world.Step();
    EXPECT_TRUE(boat(4)->activeSelf());
}

// ---- the guest agent at places ----

TEST_F(ActivityTest, AScaredGuestAgentLetsGoOfItsActivityAndPlace) {
    auto* eat = Load<EatActivity>("EatActivity");
    Place* place = GameObject::Find("Place")->GetComponent<Place>();
    auto* agent = GameObject::Create("Agent")->AddComponent<GuestController>();
    // The agent's side towards places. Asking again has to give the same object, since places and
    // activities compare guests by pointer.
    PlaceGuest* guest = PlaceGuest::Of(agent);
    EXPECT_EQ(PlaceGuest::Of(agent), guest);  // one per guest
    EXPECT_EQ(guest->Controller(), agent);

    std::vector<GuestController*> ordered;
    struct Orders {
        // A class inside a function cannot have static data members, so the static pointer lives
        // in a function. Through it the captureless listener reaches the test's local list.
        static std::vector<GuestController*>*& Sink() {
            static std::vector<GuestController*>* sink = nullptr;
            return sink;
        }
        static void On(IEventPublisher*, const EatActivityAttentionRequested& m) { Sink()->push_back(m.Guest); }
    };
    Orders::Sink() = &ordered;
    EventBus::Instance().SubscribeListener<EatActivityAttentionRequested>(&Orders::On);
    int finishes = 0;
    eat->ActivityFinished.Subscribe([&](PlaceActivity*, IPlaceGuest* g) {
        EXPECT_EQ(g, guest);
        ++finishes;
    });

    // The agent is registered with both the place and its activity, two separate holds that being
    // scared must end.
    ASSERT_NE(place->RegisterGuest(guest), nullptr);
    EXPECT_EQ(agent->CurrentPlace(), place);
    ASSERT_NE(eat->RegisterGuest(guest), nullptr);
    eat->PerformActivity(guest);
    EXPECT_EQ(agent->CurrentActivity(), eat);
    EXPECT_EQ(ordered, std::vector<GuestController*>{agent});  // the order names the agent

    // The one call that frees the agent: the test itself releases nothing, so the checks below
    // depend on what the agent does when scared.
    agent->SetScared();
    EventBus::Instance().UnsubscribeListener<EatActivityAttentionRequested>(&Orders::On);
    // The finish is told once, although both the activity and the place are let go.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(agent->CurrentActivity(), nullptr);
    EXPECT_EQ(agent->CurrentPlace(), nullptr);
    EXPECT_FALSE(place->HasGuests());
    EXPECT_EQ(eat->OccupiedCapacity(), 0);

    // Without a state machine that completes zones the dock's request is logged.
    testkit::LogCapture logs;
    // The agent was created bare, so the request has nothing to act on; it must end in a log entry
    // rather than a crash.
    guest->SetStateCompleteZone();
    EXPECT_TRUE(logs.Contains("[PlaceGuest] Agent has no state machine that completes a zone."));
}
