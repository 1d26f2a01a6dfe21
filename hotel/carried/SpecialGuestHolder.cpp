/*
 * Ties a guest holder to the bookkeeping in _visit: Initialize begins the visit and starts its
 * timer, taps count hits, and Leave ends it. The timer and the last hit both finish in Leave,
 * which goes ahead only when _visit.End returns true.
 */
#include "hotel/carried/SpecialGuestHolder.h"

#include "economy/characters/SpecialGuestData.h"
#include "hotel/guests/GuestVisuals.h"
#include "hotel/special/SpecialGuestActions.h"
#include "hotel/staff/TuftkinAnimator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(SpecialGuestHolder);

// Null both when nothing is held and when the held guest is of another kind.
SpecialGuestData* SpecialGuestHolder::Guest() const { return dynamic_cast<SpecialGuestData*>(_guest); }

platform::SpriteRenderer* SpecialGuestHolder::BodyRenderer() const {
    TuftkinAnimator* animator = Animator();
    return animator ? animator->SpriteRenderer() : nullptr;
}

void SpecialGuestHolder::Initialize(CharacterData* guest) {
    // Begun before anything reads the visit, so the health told below is counted from cleared
    // hits.
    _visit.Begin();
    GuestHolder::Initialize(guest);
    HealthUpdated.Invoke(CurrentHealth());
    // When the stay runs out the holder leaves by itself; its behaviour is not told.
    StartCoroutine(_visit.Timer([this] { return Guest(); }, [this] { Leave(); }));
    if (Wadewell::SpecialGuestActions* actions = _actions.Get()) actions->PreInitialize(nullptr);
}

void SpecialGuestHolder::OnPointerDown(platform::PointerEventData&) {
    // A holder that left takes no taps (a tap queued in the frame it left).
    if (!_visit.present) return;
    const bool repelled = _visit.Hit(Guest());
    if (_tintOnTap) Wadewell::FlashTint(BodyRenderer(), _tintColor, Wadewell::SpecialVisit::TintSeconds);
    HitReceived.Invoke();
    // Acted on only after HitReceived, so its listeners run before leaving deactivates the holder.
    if (repelled) OnRepelled();
    Wadewell::SpecialVisit::PlayTapSound(_tapSfxName);
}

void SpecialGuestHolder::OnRepelled() {
    // The flash just started by the tap runs on this renderer. It is killed before Leave, because
    // deactivating the holder unloads the figure and the renderer could no longer be looked up.
    if (platform::SpriteRenderer* body = BodyRenderer()) platform::Tweens::Kill(body);
    Leave();
    if (Wadewell::SpecialGuestActions* actions = _actions.Get()) actions->OnRepelled(false);
}

void SpecialGuestHolder::Leave() {
    // When End returns false nothing below runs, so Left is not raised.
    if (!_visit.End(transform()->position(), _bigPuffParticlePrefab.Get())) return;
    // Disabled, the holder unloads its figure and, when pooled, goes back to the pool.
    gameObject()->SetActive(false);
    Left.Invoke();
    // Comes last because the stay's timer, itself one of these coroutines, may be what called
    // Leave.
    StopAllCoroutines();
}

void SpecialGuestHolder::Deserialize(platform::SceneReader& reader) {
    GuestHolder::Deserialize(reader);
    reader.ReadEvent("Left", Left);
    reader.ReadEvent("HitReceived", HitReceived);
    reader.ReadEvent("HealthUpdated", HealthUpdated);
    reader.ReadAsset("_bigPuffParticlePrefab", _bigPuffParticlePrefab);
    reader.Read("_tintOnTap", _tintOnTap);
    platform::ReadColor(reader, "_tintColor", _tintColor);
    reader.ReadRef("_actions", _actions);
    reader.Read("_tapSfxName", _tapSfxName);
}

}  // namespace Fennmoor::Nookhaven
