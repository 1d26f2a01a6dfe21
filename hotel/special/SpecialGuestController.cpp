#include "hotel/special/SpecialGuestController.h"

#include "core/patterns/EventBus.h"
#include "economy/characters/SpecialGuestData.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/guests/GuestVisuals.h"
#include "hotel/special/SpecialGuestActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Log.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/PoolManager.h"

NH_REGISTER_COMPONENT_AS(Wadewell::SpecialGuestController, "SpecialGuestController");

namespace Wadewell {

using Fennmoor::Nookhaven::SpecialGuestData;

namespace {
constexpr float kTintSeconds = 0.15f;
constexpr float kPuffSeconds = 0.5f;
}  // namespace

SpecialGuestData* SpecialGuestController::CharacterData() const { return dynamic_cast<SpecialGuestData*>(_characterData.Get()); }

float SpecialGuestController::CurrentHealth() const {
    SpecialGuestData* data = CharacterData();
    const int hits = data ? data->HitsToLeave() : 0;
    if (hits <= 0) return 1;
    return 1.0f - static_cast<float>(_currentHits) / static_cast<float>(hits);
}

void SpecialGuestController::Initialize(ZoneManager* currentZone) {
    _timeExceeded = false;
    _startingTime = platform::Time::realtimeSinceStartup();
    _currentHits = 0;
    _present = true;
    BaseGuestController::Initialize(currentZone);
    HealthUpdated.Invoke(CurrentHealth());
    StartCoroutine(AutomaticStop());
    if (SpecialGuestActions* actions = _actions.Get()) actions->PreInitialize(this);
    if (_notifyOnSpawn)
        Fennmoor::Patterns::EventBus::EventBus::Instance().PublishEvent(
            this, Fennmoor::Nookhaven::Events::Gameplay::NewUnwantedComing(_characterData.Get()));
}

platform::Routine SpecialGuestController::AutomaticStop() {
    SpecialGuestData* data = CharacterData();
    const float duration = data ? data->ActiveDuration() : 0;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
    _timeExceeded = true;
    data = CharacterData();
    if (data && data->AutoRepel()) {
        Leave();
        if (SpecialGuestActions* actions = _actions.Get()) actions->OnRepelled(true);
    }
}

void SpecialGuestController::OnPointerDown(platform::PointerEventData&) {
    // A holder back in the pool takes no taps (a tap queued in the frame it left).
    if (!_present) return;
    _currentHits += 1;
    if (_tintOnTap)
        if (GuestVisuals* visuals = Visuals()) visuals->ApplyTint(_tintColor, kTintSeconds);
    HitReceived.Invoke();
    SpecialGuestData* data = CharacterData();
    if (data && data->RepelWhenHitsLimitExceeded() && _currentHits >= data->HitsToLeave()) OnRepelled();
    if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByNameAndFolder("SFX", _tapSfxName);
}

void SpecialGuestController::OnRepelled() {
    Leave();
    if (SpecialGuestActions* actions = _actions.Get()) actions->OnRepelled(false);
}

void SpecialGuestController::Leave() {
    if (!_present) return;
    _present = false;
    if (PoolManager::IsInstanceAvailable() && _bigPuffParticlePrefab) {
        const platform::Vector3 at = transform()->position();
        PoolManager::Instance()->SpawnTemporalObject({at.x, at.y}, _bigPuffParticlePrefab->Name(), _bigPuffParticlePrefab.Get(), kPuffSeconds);
    }
    // The holder goes back to the pool (deactivated), so the next visit of any visitor reuses it.
    if (GetComponent<RecycledObject>()) RecycleInstance();
    else gameObject()->SetActive(false);
    Left.Invoke();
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
