/*
 * Runs one stay of a tappable visitor, from Initialize to Leave. Hits, time and presence are kept
 * in _visit; the last tap and the stay timer both end in Leave, after which the behaviour hears
 * OnRepelled with false for taps and true for the timer. Holders are pooled, so Initialize has to
 * begin a new visit before health is told or the behaviour starts.
 */
#include "hotel/special/SpecialGuestController.h"

#include "core/patterns/EventBus.h"
#include "economy/characters/SpecialGuestData.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/guests/GuestVisuals.h"
#include "hotel/special/SpecialGuestActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/RenderReaders.h"
#include "shell/view/PoolManager.h"

NH_REGISTER_COMPONENT_AS(Wadewell::SpecialGuestController, "SpecialGuestController");

namespace Wadewell {

using Fennmoor::Nookhaven::SpecialGuestData;

// Null when the character data is absent or of another type; _visit is handed that null as it is.
SpecialGuestData* SpecialGuestController::CharacterData() const { return dynamic_cast<SpecialGuestData*>(_characterData.Get()); }

float SpecialGuestController::CurrentHealth() const { return _visit.Health(CharacterData()); }

void SpecialGuestController::Initialize(ZoneManager* currentZone) {
    _visit.Begin();
    BaseGuestController::Initialize(currentZone);
    HealthUpdated.Invoke(CurrentHealth());
    StartCoroutine(_visit.Timer([this] { return CharacterData(); }, [this] {
        Leave();
        if (SpecialGuestActions* actions = _actions.Get()) actions->OnRepelled(true);
    }));
    if (SpecialGuestActions* actions = _actions.Get()) actions->PreInitialize(this);
    if (_notifyOnSpawn)
        Fennmoor::Patterns::EventBus::EventBus::Instance().PublishEvent(
            this, Fennmoor::Nookhaven::Events::Gameplay::NewUnwantedComing(_characterData.Get()));
}

void SpecialGuestController::OnPointerDown(platform::PointerEventData&) {
    // A holder back in the pool takes no taps (a tap queued in the frame it left).
    if (!_visit.present) return;
    // The result is acted on only after HitReceived, so listeners hear the last tap while the
    // visitor is still active: with 3 hits to leave, they read a health of 0 before Leave runs.
    const bool repelled = _visit.Hit(CharacterData());
    if (_tintOnTap)
        if (GuestVisuals* visuals = Visuals()) visuals->ApplyTint(_tintColor, SpecialVisit::TintSeconds);
    HitReceived.Invoke();
    if (repelled) OnRepelled();
    SpecialVisit::PlayTapSound(_tapSfxName);
}

void SpecialGuestController::OnRepelled() {
    Leave();
    if (SpecialGuestActions* actions = _actions.Get()) actions->OnRepelled(false);
}

void SpecialGuestController::Leave() {
    // When End answers false, nothing below runs: the holder is not recycled again and Left is not
    // raised twice.
    if (!_visit.End(transform()->position(), _bigPuffParticlePrefab.Get())) return;
    // The holder goes back to the pool (deactivated), so the next visit of any visitor reuses it.
    if (GetComponent<RecycledObject>()) RecycleInstance();
    else gameObject()->SetActive(false);
    Left.Invoke();
    // Ends the stay timer started in Initialize, so it cannot run on into this holder's next
    // visit.
    StopAllCoroutines();
}

void SpecialGuestController::Deserialize(platform::SceneReader& r) {
    BaseGuestController::Deserialize(r);
    r.ReadEvent("Left", Left);
    r.ReadEvent("HitReceived", HitReceived);
    r.ReadEvent("HealthUpdated", HealthUpdated);
    r.Read("_notifyOnSpawn", _notifyOnSpawn);
    r.ReadAsset("_bigPuffParticlePrefab", _bigPuffParticlePrefab);
    r.Read("_tintOnTap", _tintOnTap);
    platform::ReadColor(r, "_tintColor", _tintColor);
    r.ReadRef("_actions", _actions);
    r.Read("_tapSfxName", _tapSfxName);
}

}  // namespace Wadewell
