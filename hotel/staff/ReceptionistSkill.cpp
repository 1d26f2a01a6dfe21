/*
 * Answers guests' food orders, with a staff member when one can come and directly otherwise. Order
 * events arrive at OnEatActivityAttentionRequested, which either calls the message's callback
 * itself or hands over to AttendWithStaff and the StaffWorking coroutine. Separately, AcceptOrders
 * polls the zone's places between StartExecution and StopExecution and clicks the balloon of
 * guests who are asking. Both paths share the list of attended guests, which keeps a guest from
 * being taken twice while a staff member is with them.
 */
#include "hotel/staff/ReceptionistSkill.h"

#include <algorithm>

#include "core/patterns/EventBus.h"
#include "economy/characters/CharacterData.h"
#include "economy/zones/ZoneData.h"
#include "hotel/food/FoodServiceController.h"
#include "hotel/guests/GuestController.h"
#include "hotel/guests/GuestVisuals.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlacesManager.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/staff/PlaceStaffServiceController.h"
#include "hotel/staff/StaffHolder.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "shell/view/PoolManager.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(ReceptionistSkill);

using Patterns::EventBus::EventBus;
using Wadewell::GuestController;
using Wadewell::Gameplay::PlaceStaffServiceController;
using Wadewell::Gameplay::StaffHolder;

namespace {
StaffTeamController* Team() {
    if (!HotelController::IsInstanceAvailable()) return nullptr;
    auto* workers = HotelController::Instance()->WorkersController();
    return workers ? workers->StaffTeamController() : nullptr;
}
// Yields null when the guest's current place is absent or not a Wadewell::Place, or when its staff
// controller is of another type; the caller then serves without staff.
PlaceStaffServiceController* StationOf(GuestController* guest) {
    auto* place = dynamic_cast<Wadewell::Place*>(guest->CurrentPlace());
    return place ? dynamic_cast<PlaceStaffServiceController*>(place->StaffController()) : nullptr;
}
}  // namespace

void ReceptionistSkill::Start() {
    // Subscribing comes before the zone lookup, so orders are still answered when the lookup fails
    // and Start returns early.
    Listen(EventBus::Instance().Messages<EatActivityAttentionRequested>(), this, &ReceptionistSkill::OnEatActivityAttentionRequested);
    if (HotelController::IsInstanceAvailable()) _zone = HotelController::Instance()->GetZoneManager(_zoneTarget.Get());
    if (!_zone) {
        platform::Log::Error("[ReceptionistSkill] No zone manager is found for " + (_zoneTarget ? _zoneTarget->Name() : std::string("an unset zone")) +
                             "; the skill takes no orders by itself.");
        return;
    }
    Wadewell::ServiceQueue* queue = _zone->ServiceQueue();
    Wadewell::PlacesManager* places = queue ? queue->Places() : nullptr;
    if (!places) return;
    // The places are collected once, here. If the zone, its queue or the queue's places are
    // missing, the list stays empty and AcceptOrders finds nobody to click.
    for (Wadewell::Place* place : places->Places()) _places.emplace_back(place);
}

void ReceptionistSkill::StartExecution() {
    // A second start while the loop runs is ignored, so two loops never poll the same guests.
    if (_acceptOrdersRoutine.Running()) return;
    _acceptOrdersRoutine = StartCoroutine(AcceptOrders());
}

void ReceptionistSkill::StopExecution() {
    // Only the polling loop stops; a StaffWorking coroutine already under way is a separate one
    // and finishes its visit.
    if (_acceptOrdersRoutine.Valid()) StopCoroutine(_acceptOrdersRoutine);
    _acceptOrdersRoutine = {};
}

RecipeData* ReceptionistSkill::DrawRecipe(GuestController* guest) const {
    Wadewell::ZoneManager* zone = guest->CurrentZone();
    FoodServiceController* food = HotelController::IsInstanceAvailable() ? HotelController::Instance()->FoodServiceController() : nullptr;
    if (!food) {
        platform::Log::Error("[ReceptionistSkill] The hotel has no food service; the order is answered without a dish.");
        return nullptr;
    }
    // A guest without a zone still gets a draw, with null passed as the zone data. Callers have to
    // accept a null recipe, as the branch above returns one.
    return food->GetFoodRecipe(zone ? zone->ZoneData() : nullptr);
}

bool ReceptionistSkill::IsAttended(const GuestController* guest) const {
    return std::any_of(_attendedGuestsByStaff.begin(), _attendedGuestsByStaff.end(),
                       [guest](const platform::Ref<GuestController>& g) { return g.Get() == guest; });
}

void ReceptionistSkill::OnEatActivityAttentionRequested(Patterns::EventBus::IEventPublisher*, const EatActivityAttentionRequested& message) {
    GuestController* guest = message.Guest;
    if (!guest) return;
    // A guest with no place, or a place with no station, is served at once without staff.
    StaffTeamController* team = Team();
    PlaceStaffServiceController* station = StationOf(guest);
    if (team && station && team->HasAvailableStaff() && station->CanGiveService()) {
        AttendWithStaff(guest, message);
        return;
    }
    RecipeData* recipe = DrawRecipe(guest);
    // The null third argument tells the callback that no staff member brought the dish;
    // StaffWorking passes the member's data there instead.
    if (message.Callback) message.Callback(guest, recipe, nullptr);
}

void ReceptionistSkill::AttendWithStaff(GuestController* guest, const EatActivityAttentionRequested& message) {
    if (!guest || IsAttended(guest)) return;
    StaffTeamController* team = Team();
    StaffHolder* staff = team ? team->GetAvailableActiveStaff(guest) : nullptr;
    if (!staff) return;
    // The guest is listed before the coroutine starts, so a repeated request is turned away by
    // IsAttended until StaffWorking removes the entry.
    _attendedGuestsByStaff.emplace_back(guest);
    StartCoroutine(StaffWorking(platform::Ref<GuestController>(guest), platform::Ref<StaffHolder>(staff), message));
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references to the caller's arguments would dangle after the wait.
platform::Routine ReceptionistSkill::StaffWorking(platform::Ref<GuestController> guest, platform::Ref<StaffHolder> staff,
                                                  EatActivityAttentionRequested message) {
    staff->SetWorking();
    const platform::Vector3 at = guest->transform()->position();
    Wadewell::GuestVisuals* visuals = guest->Visuals();
    const bool lookingRight = !visuals || visuals->IsLookingRight();
    // The member stands on the side the guest faces, slightly lower: for a guest at (2, 1) that is
    // (2.6, 0.6) facing right and (1.4, 0.6) facing left. A guest without visuals counts as facing
    // right.
    staff->transform()->SetPosition({at.x + (lookingRight ? 0.6f : -0.6f), at.y - 0.4f, at.z});
    const platform::Vector3 standing = staff->transform()->position();
    if (_puffParticlePrefab)
        PoolManager::Instance()->SpawnTemporalObject({standing.x, standing.y + 0.3f}, _puffParticlePrefab->Name(), _puffParticlePrefab.Get(), 0.6f);
    RecipeData* recipe = DrawRecipe(guest.Get());
    if (message.Callback) message.Callback(guest.Get(), recipe, staff->StaffData());
    co_await platform::WaitForSeconds{1.f};
    // The member may have been destroyed during the one-second wait, so the reference is tested
    // again before progress is added and the member is sent back.
    if (staff) {
        if (CharacterData* data = staff->StaffData()) data->UpgradeData().SetCurrentProgress(data->UpgradeData().CurrentProgress() + 1);
        staff->ReturnToRestingSpot();
    }
    // This runs even when the staff member is gone, otherwise the guest would stay marked as
    // attended. Entries whose guest no longer exists are dropped as well.
    std::erase_if(_attendedGuestsByStaff, [&guest](const platform::Ref<GuestController>& g) { return !g || g == guest; });
}

platform::Routine ReceptionistSkill::AcceptOrders() {
    while (true) {
        // Over a copy of each place's guests: a guest that left meanwhile is skipped.
        const std::vector<platform::Ref<Wadewell::Place>> places = _places;
        for (const auto& place : places) {
            if (!place) continue;
            // The references are gathered before any waiting, because the place's own guest list
            // can change while this coroutine is suspended.
            std::vector<platform::Ref<GuestController>> guests;
            for (Wadewell::IPlaceGuest* guest : place->CurrentGuest())
                if (guest && guest->Controller()) guests.emplace_back(guest->Controller());
            for (const auto& guest : guests) {
                // Earlier clicks in this pass each waited 0.2 seconds, so the guest may have
                // vanished or moved to another place since the list was built.
                if (!guest || dynamic_cast<Wadewell::Place*>(guest->CurrentPlace()) != place.Get()) continue;
                if (!guest->IsRequestingInteraction() || IsAttended(guest.Get())) continue;
                guest->OnBallonClicked();
                co_await platform::WaitForSeconds{0.2f};
            }
        }
        // This wait makes every pass suspend at least once; without it, a pass with nobody asking
        // would loop forever inside one frame. With three guests clicked, a pass takes about 0.8
        // seconds.
        co_await platform::WaitForSeconds{0.2f};
    }
}

void ReceptionistSkill::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_puffParticlePrefab", _puffParticlePrefab);
    // Start looks up the zone manager by this asset, so it has to be read first.
    reader.ReadAsset("_zoneTarget", _zoneTarget);
}

}  // namespace Fennmoor::Nookhaven
