/*
 * Keeps the list of active staff and the map of their holders in step with each member's use
 * state. A hire sets the member in use, which comes back through OnStaffUseChanged; that either
 * refuses it at the limit or calls AddActiveStaff, which makes the holder and then raises
 * StaffEnabled. Leaving use runs the other way: StaffDisabled first, then the list entry and the
 * holder go. Initialize has to come first, because the members are read from the catalog it
 * stores.
 */
#include "hotel/staff/StaffTeamController.h"

#include <algorithm>
#include <limits>

#include "core/patterns/EventBus.h"
#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/zones/ProductsCatalogData.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/events/ViewEvents.h"
#include "hotel/guests/GuestController.h"
#include "hotel/places/Place.h"
#include "hotel/staff/PlaceStaffServiceController.h"
#include "hotel/staff/StaffHolder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "shell/localization/Localization.h"
#include "shell/view/PoolManager.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(StaffTeamController);

using Patterns::EventBus::EventBus;
using Wadewell::Gameplay::PlaceStaffServiceController;
using Wadewell::Gameplay::StaffHolder;

namespace {
// Null when the guest, its place or the place's station is missing. A non-null result therefore
// also proves that the guest is not null.
PlaceStaffServiceController* StationOfGuest(Wadewell::GuestController* guest) {
    auto* place = guest ? dynamic_cast<Wadewell::Place*>(guest->CurrentPlace()) : nullptr;
    return place ? dynamic_cast<PlaceStaffServiceController*>(place->StaffController()) : nullptr;
}
// Ignores z and skips the square root, which does not change which of two distances is smaller: an
// offset of (3, 4) gives 25 instead of 5.
float SquaredDistance2D(platform::Vector3 a, platform::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
float TipShare(CharacterData* staff) {
    auto* level = staff->UpgradeData().GetCurrentLevelData();
    return level ? level->SkillData().Percentage() : 0.f;
}
}  // namespace

// Built afresh from the catalog on each call; products that are not characters are skipped, and
// before Initialize the result is empty.
std::vector<CharacterData*> StaffTeamController::Members() const {
    std::vector<CharacterData*> out;
    if (!_staffCatalog) return out;
    for (ICatalogable* item : _staffCatalog->Products())
        if (auto* character = dynamic_cast<CharacterData*>(item)) out.push_back(character);
    return out;
}

// Counts unlocked members, not active ones, so taking the sole hire out of use does not bring the
// first price back.
double StaffTeamController::StaffCost() const { return GetUnlockedStaffCount() == 0 ? _firstStaffCost : _defaultStaffCost; }

void StaffTeamController::Initialize(ProductsCatalogData* staffCatalog) {
    _staffCatalog = staffCatalog;
    platform::Ref<StaffTeamController> team(this);
    // The price source holds a reference it tests on each call, and answers 0 when the team no
    // longer resolves.
    EconomyManager::SetStaffCostSource([team] { return team ? team->StaffCost() : 0.0; });
    for (CharacterData* staff : Members()) {
        // Locked members are listened to as well, so a later hire reaches OnStaffUseChanged
        // without further setup.
        Listen(staff->UseStateChanged, [this](CharacterData& s) { OnStaffUseChanged(s); });
        if (staff->UnlockData().IsUnlocked() && staff->UseData().IsInUse()) AddActiveStaff(staff);
    }
}

void StaffTeamController::OnDestroy() {
    EconomyManager::SetStaffCostSource({});
}

int StaffTeamController::GetUnlockedStaffCount() const {
    int count = 0;
    for (CharacterData* staff : Members())
        if (staff->UnlockData().IsUnlocked()) ++count;
    return count;
}

bool StaffTeamController::HasStaffToUnlock() const {
    for (CharacterData* staff : Members())
        if (!staff->UnlockData().IsUnlocked()) return true;
    return false;
}

CharacterData* StaffTeamController::GetRandomLockedStaff() const {
    std::vector<CharacterData*> locked;
    for (CharacterData* staff : Members())
        if (!staff->UnlockData().IsUnlocked()) locked.push_back(staff);
    if (locked.empty()) return nullptr;
    const int count = static_cast<int>(locked.size());
    // The clamp guards the index against a replaced draw: with three locked members, a draw of 7
    // picks index 2.
    const int index = std::clamp(_draw ? _draw(count) : platform::Random::Range(0, count), 0, count - 1);
    return locked[static_cast<size_t>(index)];
}

void StaffTeamController::UnlockStaff(CharacterData* staff) {
    if (!staff) return;
    staff->SetUnlocked();
    // Room is checked before the member is set in use, so a hire at the limit causes no refusal
    // message. With five active the sixth goes to work; with six the next one is just unlocked.
    // The statistics count the hire either way.
    if (GetActiveStaffCount() <= MaxActiveStaff - 1) staff->SetUsing(true, true);
    ProgressionServices::ReportStatistic("RecruitStaff", 1);
    ProgressionServices::ReportPersistentStatistic("AchievementHireStaff", 1);
}

void StaffTeamController::UnlockStaff(const std::string& id) {
    for (CharacterData* staff : Members()) {
        if (staff->UnlockData().InventoryItemName() != id) continue;
        // A member that is already hired is left alone, so the hire is not reported to the
        // statistics twice.
        if (!staff->UnlockData().IsUnlocked()) UnlockStaff(staff);
        return;
    }
}

// Makes the holder before raising the event, because listeners look it up. The limit is not
// checked here; OnStaffUseChanged does that.
void StaffTeamController::AddActiveStaff(CharacterData* staff) {
    CreateStaffVisuals(staff);
    if (std::find(_activeStaff.begin(), _activeStaff.end(), staff) == _activeStaff.end()) _activeStaff.push_back(staff);
    StaffEnabled.Raise(*staff);
}

StaffHolder* StaffTeamController::FindStaffHolder(const CharacterData* staff) const {
    auto it = _staffHolders.find(staff);
    return it == _staffHolders.end() ? nullptr : it->second.Get();
}

StaffHolder* StaffTeamController::CreateStaffVisuals(CharacterData* staff) {
    if (StaffHolder* holder = FindStaffHolder(staff)) return holder;
    if (!_visualContainerPrefab) {
        platform::Log::Error("[StaffTeamController] No holder template is set; " + staff->Name() + " has no figure in the inn.");
        return nullptr;
    }
    platform::GameObject* object = PoolManager::Instance()->GetRecycledObject(_visualContainerPrefab->Name(), _visualContainerPrefab.Get(), nullptr);
    auto* holder = object ? object->GetComponent<StaffHolder>() : nullptr;
    if (!holder) {
        platform::Log::Error("[StaffTeamController] The holder template holds no StaffHolder.");
        return nullptr;
    }
    object->transform()->SetPosition({100, 100, 100});
    object->transform()->SetParent(transform(), true);
    holder->Initialize(staff);
    // Stored after everything above succeeded, so a failed attempt leaves no entry and the next
    // call tries again.
    _staffHolders[staff] = platform::Ref<StaffHolder>(holder);
    return holder;
}

void StaffTeamController::UnloadStaffVisuals(CharacterData* staff) {
    auto it = _staffHolders.find(staff);
    if (it == _staffHolders.end()) return;
    if (StaffHolder* holder = it->second.Get())
        if (auto* recycled = holder->GetComponent<RecycledObject>()) recycled->Recycle();
    _staffHolders.erase(it);
}

StaffHolder* StaffTeamController::GetStaffHolder(CharacterData* staff) {
    StaffHolder* holder = CreateStaffVisuals(staff);
    if (holder) holder->gameObject()->SetActive(true);
    return holder;
}

bool StaffTeamController::HasAvailableStaff() const {
    for (CharacterData* staff : _activeStaff)
        if (StaffHolder* holder = FindStaffHolder(staff); holder && !holder->IsWorking()) return true;
    return false;
}

StaffHolder* StaffTeamController::GetAvailableActiveStaff(Wadewell::GuestController* guestTarget) {
    PlaceStaffServiceController* station = StationOfGuest(guestTarget);
    if (!station) return nullptr;
    // Reading the guest is fine here, since a station was found through it.
    const platform::Vector3 at = guestTarget->transform()->position();
    // Finds the closest free member that passes the given filter; starting from infinity lets the
    // first candidate in.
    auto nearest = [&](auto&& accept) {
        StaffHolder* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (CharacterData* staff : _activeStaff) {
            StaffHolder* holder = FindStaffHolder(staff);
            if (!holder || holder->IsWorking() || !accept(holder)) continue;
            // The later one wins a tie.
            const float distance = SquaredDistance2D(holder->transform()->position(), at);
            if (distance <= bestDistance) {
                best = holder;
                bestDistance = distance;
            }
        }
        return best;
    };
    if (StaffHolder* here = nearest([station](StaffHolder* h) { return h->CurrentPlace() == station; })) return here;
    // Room matters from here on: a member already at the station holds a spot, one from elsewhere
    // needs a new one.
    if (!station->IsAvailable()) return nullptr;
    StaffHolder* found = nearest([](StaffHolder*) { return true; });
    if (!found) return nullptr;
    // The old spot is freed before the new one is taken. The member is not marked as working here,
    // so until the caller does that, it can be picked again.
    if (PlaceStaffServiceController* from = found->CurrentPlace()) from->ReleaseStaff(found);
    station->RegisterStaff(found);
    return found;
}

float StaffTeamController::GetTopStaffTip() const {
    float top = 0;
    for (CharacterData* staff : _activeStaff) top = std::max(top, TipShare(staff));
    return top;
}

float StaffTeamController::GetAverageStaffTip() const {
    // Avoids dividing by zero when nobody is active.
    if (_activeStaff.empty()) return 0;
    float sum = 0;
    for (CharacterData* staff : _activeStaff) sum += TipShare(staff);
    return sum / static_cast<float>(_activeStaff.size());
}

void StaffTeamController::PutStaffToRest(CharacterData* staff) { std::erase(_workingStaff, staff); }

void StaffTeamController::OnStaffUseChanged(CharacterData& staff) {
    if (staff.UseData().IsInUse()) {
        const bool present = std::find(_activeStaff.begin(), _activeStaff.end(), &staff) != _activeStaff.end();
        if (GetActiveStaffCount() > MaxActiveStaff - 1 || present) {
            // Switching the member off again re-enters this method through the else branch. A
            // seventh member thus raises StaffDisabled and publishes a count of 6, then the outer
            // call sends the message and publishes 6 once more.
            staff.SetUsing(false, true);
            EventBus::Instance().PublishEvent(this, Events::View::CentralMessageRequested(Lexmere::Localization::Get("InfoTxtAlertStaffsWorking")));
        } else {
            AddActiveStaff(&staff);
        }
    } else {
        // Raised while the holder is still in the map, so listeners can find it and free its spot;
        // unloading first would leave them nothing to release.
        StaffDisabled.Raise(staff);
        std::erase(_activeStaff, &staff);
        UnloadStaffVisuals(&staff);
    }
    EventBus::Instance().PublishEvent(this, Events::Gameplay::StaffCountChanged(GetActiveStaffCount()));
}

void StaffTeamController::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_visualContainerPrefab", _visualContainerPrefab);
    reader.Read("_firstStaffCost", _firstStaffCost);
    reader.Read("_defaultStaffCost", _defaultStaffCost);
    reader.Read("_consecutiveStaffCost", _consecutiveStaffCost);
}

}  // namespace Fennmoor::Nookhaven
