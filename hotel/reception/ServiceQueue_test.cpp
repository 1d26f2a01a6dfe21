#include "hotel/reception/ServiceQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/characters/CharacterData.h"
#include "economy/products/ProductTestSupport.h"
#include "hotel/guests/GuestController.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlacesManager.h"
#include "hotel/reception/WelcomeGate.h"
#include "hotel/zones/ZoneTestSupport.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::Nookhaven::CharacterData;
using Response = Wadewell::ServiceQueue::AttentionResponse;
using Wadewell::GuestController;
using Wadewell::ServiceQueue;

namespace {

// A reception at (10, 5) with four queue spots one unit apart, the attention spot one unit before them,
// its places (one tent for one guest, open), a gate, and Rita, the receptionist manager.
struct ServiceQueueTest : ::testing::Test {
    testkit::World world;
    ServiceQueue* queue = nullptr;
    Wadewell::Place* tent = nullptr;
    CharacterData* rita = nullptr;
    std::vector<std::string> events;

    ServiceQueueTest() {
        world.AddAsset("Sprites/Bell", R"({"type":"Sprite","rect":[0,0,8,8]})");
        world.AddAsset("Sprites/Open", R"({"type":"Sprite","rect":[0,0,8,8]})");
        world.AddAsset("Sprites/Closed", R"({"type":"Sprite","rect":[0,0,8,8]})");
        const std::string record = producttest::Id('d', 1);
        world.AddAsset("Staff/Rita", R"({"type":"CharacterData","_unlockData":{"_saveGUID":")" + record +
                                         R"(","_inventoryName":"Staff","_inventoryItemName":"Rita"}})");
        producttest::Content().Inventory("Staff", {"Rita"}).Record(record, "Characters", "Rita").Wallets().Install(world);
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        rita = Resources::Load<CharacterData>("Staff/Rita");
        rita->Initialize();
        Load(true);
    }

    // A fresh reception scene, its places asking for the player's tap or not.
    void Load(bool requiresInteraction) {
        const std::string scene = requiresInteraction ? "Reception" : "ReceptionWithoutTaps";
        world.AddAsset("Scenes/" + scene, R"({"objects":[
            {"name":"Reception","transform":{"position":[10,5,0]},"components":[{"type":"ServiceQueue",
                "_queueSpots":[[0,0],[1,0],[2,0],[3,0]],"_attentionSpot":[-1,0],"_serviceIcon":"Sprites/Bell",
                "_places":"./Places","_gate":"Gate","_manager":"Staff/Rita"}],
             "children":[{"name":"Places","components":[{"type":"PlacesManager","_places":["./Tent"],"_requiresInteraction":)" +
                                                   std::string(requiresInteraction ? "true" : "false") + R"(}],
                 "children":[{"name":"Tent","components":[{"type":"Place","_isUnlocked":true,"_useFurnitureAsCapacitySource":false,
                     "_maxCapacity":1,"_spots":["./Spot"]}],"children":[{"name":"Spot"}]}]}]},
            {"name":"Gate","components":[{"type":"WelcomeGate"}],"children":[{"name":"Door","components":[
                {"type":"SpriteRenderer"},{"type":"GateController","_renderer":".","_openSprite":"Sprites/Open",
                 "_closedSprite":"Sprites/Closed"}]}]}]})");
        SceneManager::LoadSceneNow(scene);
        world.Step();  // the places start listening to each other
        queue = GameObject::Find("Reception")->GetComponent<ServiceQueue>();
        tent = GameObject::Find("Reception/Places/Tent")->GetComponent<Wadewell::Place>();
        events.clear();
        queue->VisitorAdded.AddListener([this](Wadewell::IZoneGuest* g) {
            events.push_back("VisitorAdded " + Wadewell::ZoneGuestObject(g)->Name());
        });
        queue->CountChanged.AddListener([this] { events.push_back("CountChanged"); });
        queue->TurnChanged.AddListener([this](int64_t turn) { events.push_back("TurnChanged " + std::to_string(turn)); });
        queue->VisitorAttended.AddListener([this] { events.push_back("VisitorAttended"); });
        queue->AttentionRequested.AddListener([this](GuestController* g) { events.push_back("AttentionRequested " + g->gameObject()->Name()); });
    }

    static GuestController* NewGuest(const std::string& name) { return GameObject::Create(name)->AddComponent<GuestController>(); }
    // Joins the queue and takes a ticket, as a guest entering its waiting state does.
    int64_t Join(GuestController* guest) {
        queue->AddToUnorderedQueue(guest);
        return queue->RequestTurn(guest);
    }
    Sprite* DoorSprite() const { return GameObject::Find("Gate/Door")->GetComponent<SpriteRenderer>()->sprite(); }
};

}  // namespace

TEST_F(ServiceQueueTest, FourSpotsTakeFourTicketsInOrderAndTheLineMovesUpOneTurnAtATime) {
    EXPECT_EQ(queue->QueueLimit(), 4u);
    EXPECT_EQ(queue->AttentionSpot(), Vector3(9, 5, 0));
    std::vector<GuestController*> guests;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(queue->HasAvailableSpace());
        guests.push_back(NewGuest("Guest" + std::to_string(i)));
        EXPECT_EQ(Join(guests.back()), i);
    }
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 2),
              (std::vector<std::string>{"CountChanged", "VisitorAdded Guest0"}));  // counted, then admitted
    EXPECT_FALSE(queue->HasAvailableSpace());  // a fifth guest finds no room
    EXPECT_EQ(queue->CurrentCount(), 4u);
    EXPECT_EQ(queue->CurrentTurn(), 0);
    // The holder of the current turn stands at the attention spot; the others on spot (ticket - turn).
    struct Case {
        int64_t ticket;
        Vector3 spot;
    } line[] = {{1, {11, 5, 0}}, {2, {12, 5, 0}}, {3, {13, 5, 0}}};
    for (const Case& c : line) EXPECT_EQ(queue->GetPositionByTurn(c.ticket), c.spot) << c.ticket;

    events.clear();
    queue->LeaveQueue(guests[0]);
    EXPECT_EQ(events, (std::vector<std::string>{"TurnChanged 1", "CountChanged"}));
    EXPECT_EQ(queue->CurrentTurn(), 1);
    EXPECT_TRUE(queue->HasAvailableSpace());
    EXPECT_EQ(queue->GetPositionByTurn(3), Vector3(12, 5, 0));  // one spot forward
    EXPECT_EQ(queue->GetPositionByTurn(2), Vector3(11, 5, 0));
    // The remaining guests keep the tickets from the current turn on, in arrival order.
    ASSERT_EQ(queue->UnorderedQueue().size(), 3u);
    EXPECT_EQ(queue->UnorderedQueue()[0].GetObject(), guests[1]);
    EXPECT_EQ(Join(NewGuest("Guest4")), 4);
}

// A guest scared out of the line gives its place up wherever it stands: the line behind moves up, the
// next ticket is one lower, and the front leaves as a guest let through does.
TEST_F(ServiceQueueTest, AGuestLeavingTheLineFromAnyPlaceMovesTheLineUpAndKeepsTheTickets) {
    testkit::LogCapture log;
    std::vector<GuestController*> guests;
    for (int i = 0; i < 4; ++i) {
        guests.push_back(NewGuest("Guest" + std::to_string(i)));
        Join(guests.back());
    }
    std::vector<int64_t> tickets{0, 1, 2, 3};  // as the waiting guests keep them
    queue->TicketGivenUp.AddListener([this, &tickets](int64_t given) {
        events.push_back("TicketGivenUp " + std::to_string(given));
        for (int64_t& t : tickets)
            if (t > given) --t;
    });
    events.clear();

    // From the middle: ticket 1 is given up, 2 and 3 move up to 1 and 2; the turn stays, nobody passes the gate.
    EXPECT_TRUE(queue->LeaveLine(guests[1], 1));
    EXPECT_EQ(events, (std::vector<std::string>{"TicketGivenUp 1", "TurnChanged 0", "CountChanged"}));
    EXPECT_EQ(queue->CurrentCount(), 3u);
    EXPECT_EQ(queue->CurrentTurn(), 0);
    EXPECT_EQ(tickets[2], 1);
    EXPECT_EQ(tickets[3], 2);
    EXPECT_EQ(queue->GetPositionByTurn(tickets[3]), Vector3(12, 5, 0));
    // The next guest takes the ticket after the last one held, and stands on the next spot.
    GuestController* late = NewGuest("Late");
    EXPECT_EQ(Join(late), 3);
    EXPECT_EQ(queue->GetPositionByTurn(3), Vector3(13, 5, 0));

    // From the front: as LeaveQueue, the turn moves on by one and the balloon waiting there is gone.
    queue->SetManager(nullptr);
    ASSERT_EQ(queue->RequestAttention(guests[0], {}), Response::Wait);
    events.clear();
    EXPECT_TRUE(queue->LeaveLine(guests[0], 0));
    EXPECT_EQ(events, (std::vector<std::string>{"TurnChanged 1", "CountChanged"}));
    EXPECT_EQ(queue->CurrentGuestWaiting(), nullptr);
    EXPECT_EQ(queue->CurrentTurn(), 1);
    EXPECT_EQ(queue->UnorderedQueue().front().GetObject(), guests[2]);

    // Out of the line already: refused, nothing moves.
    events.clear();
    EXPECT_FALSE(queue->LeaveLine(guests[1], 1));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(queue->CurrentCount(), 3u);
    EXPECT_TRUE(log.ContainsSubstring("Guest1 left the line of Reception without being in it"));
}

TEST_F(ServiceQueueTest, TheAttentionSpotLetsThroughMakesWaitOrShowsTheBalloon) {
    struct Case {
        const char* what;
        bool available, requiresInteraction, unlocked, inUse;
        Response response;
        std::vector<std::string> events;
    } cases[] = {
        // Rita is locked in the first three and unlocked from the fourth on.
        {"no free place", false, true, false, true, Response::NoAttention, {}},
        {"places that need no tap", true, false, false, false, Response::Go, {"VisitorAttended"}},
        {"a manager in use but locked", true, true, false, true, Response::Wait, {"AttentionRequested Guest"}},
        {"the manager at work", true, true, true, true, Response::Go, {"VisitorAttended"}},
        {"an unlocked manager not in use", true, true, true, false, Response::Wait, {"AttentionRequested Guest"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.requiresInteraction);
        tent->SetUnlocked(c.available);
        if (c.unlocked) rita->SetUnlocked();
        ASSERT_EQ(rita->UnlockData().IsUnlocked(), c.unlocked);
        rita->UseData().SetIsInUse(c.inUse);
        GuestController* guest = NewGuest("Guest");
        Join(guest);
        events.clear();
        int answered = 0;
        EXPECT_EQ(queue->RequestAttention(guest, [&](GuestController*) { ++answered; }), c.response);
        EXPECT_EQ(events, c.events);
        const bool waits = c.response == Response::Wait;
        EXPECT_EQ(queue->CurrentGuestWaiting(), waits ? guest : nullptr);
        EXPECT_EQ(guest->IsRequestingInteraction(), waits);
        EXPECT_EQ(answered, 0);
        queue->LeaveQueue(guest);
        EXPECT_EQ(queue->CurrentGuestWaiting(), nullptr);
    }
}

TEST_F(ServiceQueueTest, AnAnsweredBalloonRunsTheGuestsHandlerOnce) {
    GuestController* guest = NewGuest("Guest");
    Join(guest);
    std::vector<GuestController*> answered;
    ASSERT_EQ(queue->RequestAttention(guest,
                                      [&](GuestController* g) {
                                          answered.push_back(g);
                                          queue->LeaveQueue(g);
                                      }),
              Response::Wait);
    EXPECT_EQ(guest->IsRequestingInteraction(), true);
    guest->OnBallonClicked();  // the player's tap
    EXPECT_EQ(answered, std::vector<GuestController*>{guest});
    EXPECT_FALSE(guest->IsRequestingInteraction());
    EXPECT_EQ(queue->CurrentTurn(), 1);
    EXPECT_EQ(queue->CurrentGuestWaiting(), nullptr);
}

TEST_F(ServiceQueueTest, PuttingTheManagerToWorkServesTheGuestWaitingInFront) {
    rita->SetUnlocked();
    GuestController* guest = NewGuest("Guest");
    Join(guest);
    int answered = 0;
    ASSERT_EQ(queue->RequestAttention(guest, [&](GuestController*) { ++answered; }), Response::Wait);
    rita->UseData().SetIsInUse(false);  // no change: nothing
    EXPECT_EQ(answered, 0);
    rita->UseData().SetIsInUse(true);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(guest->IsRequestingInteraction());
    // Its balloon answered, the guest is not served again when the manager is put to work once more.
    rita->UseData().SetIsInUse(false);
    rita->UseData().SetIsInUse(true);
    EXPECT_EQ(answered, 1);
    // And the next guests pass without a balloon.
    EXPECT_EQ(queue->RequestAttention(NewGuest("Next"), {}), Response::Go);
}

TEST_F(ServiceQueueTest, AFreedPlaceSendsTheLineToItsSpotsAgainAndTheFrontGuestAsksAgain) {
    for (int i = 0; i < 3; ++i) Join(NewGuest("Guest" + std::to_string(i)));
    queue->LeaveQueue(static_cast<GuestController*>(queue->UnorderedQueue()[0].GetObject()));
    tent->SetUnlocked(false);
    EXPECT_EQ(queue->RequestAttention(static_cast<GuestController*>(queue->UnorderedQueue()[0].GetObject()), {}),
              Response::NoAttention);
    EXPECT_EQ(queue->RequestAvailablePlace(), nullptr);
    events.clear();
    tent->SetUnlocked(true);
    EXPECT_EQ(events, (std::vector<std::string>{"TurnChanged 1", "CountChanged"}));  // the turn is unchanged
    EXPECT_EQ(queue->CurrentTurn(), 1);
    EXPECT_EQ(queue->RequestAvailablePlace(), tent);
}

TEST_F(ServiceQueueTest, MisuseIsLoggedAndKeepsTheTickets) {
    testkit::LogCapture log;
    GuestController* first = NewGuest("First");
    GuestController* second = NewGuest("Second");
    Join(first);
    Join(second);
    events.clear();

    // A guest that is not queued does not move the turn on.
    GuestController* stranger = NewGuest("Stranger");
    queue->LeaveQueue(stranger);
    queue->LeaveQueue(nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(queue->CurrentTurn(), 0);
    EXPECT_EQ(queue->CurrentCount(), 2u);
    EXPECT_TRUE(log.ContainsSubstring("Stranger is not in the queue of Reception; the turn stays at 0."));

    // A turn outside the spots waits at the nearest one.
    EXPECT_EQ(queue->GetPositionByTurn(9), Vector3(13, 5, 0));
    EXPECT_EQ(queue->GetPositionByTurn(-2), Vector3(10, 5, 0));
    EXPECT_TRUE(log.ContainsSubstring("Turn 9 is 9 places from the current turn 0 in Reception"));

    // Without a manager the reception asks for the tap; without places nobody passes.
    queue->SetManager(nullptr);
    EXPECT_EQ(queue->RequestAttention(first, {}), Response::Wait);
    queue->SetPlaces(nullptr);
    EXPECT_EQ(queue->RequestAttention(first, {}), Response::NoAttention);
    EXPECT_EQ(queue->RequestAvailablePlace(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Reception has no places manager"));
    // The old places no longer reach the queue.
    events.clear();
    tent->SetUnlocked(false);
    EXPECT_TRUE(events.empty());
}

TEST_F(ServiceQueueTest, TheGateOpensForItsDurationAndASecondPassStartsTheWaitOver) {
    auto* open = Resources::Load<Sprite>("Sprites/Open");
    auto* closed = Resources::Load<Sprite>("Sprites/Closed");
    GuestController* first = NewGuest("First");
    GuestController* second = NewGuest("Second");
    Join(first);
    Join(second);
    queue->LeaveQueue(first);
    EXPECT_EQ(DoorSprite(), open);
    world.Advance(TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(DoorSprite(), open);
    queue->LeaveQueue(second);  // opened again while open
    world.Advance(TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(DoorSprite(), open);
    world.Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(DoorSprite(), closed);
}

TEST(ServiceQueueZoneTest, AZoneWithFourSpotsAdmitsFourGuestsThroughItsQueueAndTurnsTheFifthAway) {
    testkit::World world;
    zonetest::BuildInn(world, {{"Main"}});  // four queue spots
    zonetest::LoadInn();
    Wadewell::ZoneManager* zone = zonetest::Manager("Main");
    ServiceQueue* queue = zone->ServiceQueue();
    for (int64_t ticket = 0; ticket < 4; ++ticket) {
        ASSERT_TRUE(zone->HasAvailableCapacity()) << ticket;
        GuestController* guest = GameObject::Create("Guest")->AddComponent<GuestController>();
        queue->AddToUnorderedQueue(guest);
        EXPECT_EQ(guest->CurrentZone(), zone);  // admitted by the time the call returns
        EXPECT_EQ(queue->RequestTurn(guest), ticket);
    }
    EXPECT_EQ(zone->GuestsInZoneCount(), 4);
    EXPECT_FALSE(zone->HasAvailableCapacity());
    EXPECT_EQ(queue->GetPositionByTurn(3), queue->ConvertSpotToWorld({3, 0, 0}));  // the fourth on spot index 3
}
