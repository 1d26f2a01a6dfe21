/*
 * Runs one guest's sleep as a chain of callbacks: arrival at the sleeping position closes the
 * tent, puts the guest to sleep and starts the timed wait, and FinishActivity undoes these steps.
 * The tent and the balloon are both optional, so a missing one skips its visuals while the sleep
 * itself goes on. PlaceActivity supplies the walking, the waiting and the occupancy count.
 */
#include "hotel/places/SleepActivity.h"

#include "hotel/places/SleepingBalloon.h"
#include "hotel/places/SleepingSpot.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(SleepActivity);
namespace {
void RegisterSleepActivityMethods() {
    platform::ComponentRegistry::RegisterMethod("SleepActivity", "OnSkinChanged", &SleepActivity::OnSkinChanged);
}
}  // namespace
NH_STATIC_INIT(RegisterSleepActivityMethods);

using Fennmoor::Nookhaven::NormalGuestData;

// Looked up at each use rather than kept, since a skin change can bring a new tent visual.
SleepingSpot* SleepActivity::Tent() const { return GetComponentInChildren<SleepingSpot>(true); }

void SleepActivity::PerformActivity(IPlaceGuest* guest) {
    BeginPerform(guest);
    GoToActivityPosition(guest, false, [this, guest] {
        if (SleepingSpot* tent = Tent()) tent->CloseTent();
        guest->SetSleeping();
        if (_balloon) _balloon->AddGuest(guest);
        WaitToFinish(guest, false, Shortened(Duration(), guest->GetEffectValue(NormalGuestData::Effect::IncreasedSleepingSpeed)));
    });
}

void SleepActivity::FinishActivity(IPlaceGuest* guest, bool isForced) {
    if (SleepingSpot* tent = Tent()) tent->OpenTent();
    if (_balloon) _balloon->RemoveGuest(guest);
    guest->SetIdle();
    if (isForced) {
        // A forced finish skips the walk back, so the finish is raised within this call instead of
        // on arrival.
        AfterWaking(guest);
        return;
    }
    GoBackToEntry(guest, [this, guest] { AfterWaking(guest); });
}

void SleepActivity::AfterWaking(IPlaceGuest* guest) {
    RaiseFinishedActivity(guest);
    if (OccupiedCapacity() == 1)
        if (SleepingSpot* tent = Tent()) tent->CloseTent();
}

void SleepActivity::OnSkinChanged(platform::GameObject* visual) {
    if (!visual || OccupiedCapacity() == 0) return;
    if (auto* tent = visual->GetComponentInChildren<SleepingSpot>(true)) tent->CloseTent();
}

void SleepActivity::Deserialize(platform::SceneReader& reader) {
    PlaceActivity::Deserialize(reader);
    reader.ReadRef("_balloon", _balloon);
}

}  // namespace Wadewell
