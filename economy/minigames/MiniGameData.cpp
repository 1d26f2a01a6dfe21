/*
 * Runs the life of a minigame around one saved date, the time of the last play. Initialize joins
 * the target zone and derives the cooldown's state from that date; Rush ends the cooldown and
 * moves the date back, so that both agree after a restart. The game object is loaded
 * asynchronously and held by a weak reference, with one instance kept at a time. Zone features are
 * found by casting the target zone to the interface needed.
 */
#include "economy/minigames/MiniGameData.h"

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "economy/cooldowns/Cooldown.h"
#include "economy/minigames/IMiniGameZone.h"
#include "economy/minigames/MiniGameRunner.h"
#include "economy/products/UnlockData.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/GameObject.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Log.h"
#include "platform/system/TimeSpan.h"

namespace Fennmoor::Nookhaven {

using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;

NH_REGISTER_ASSET(MiniGameData);

MiniGameData::MiniGameData() = default;

MiniGameData::~MiniGameData() = default;

// An empty name is not looked up at all and ends in the same logged null as an unknown one.
VariableBase* MiniGameData::LastTimePlayedSave() const {
    VariableBase* v = _lastTimePlayedVar.empty() ? nullptr : SaveManager::GetPersistentVariableBase(_lastTimePlayedVar);
    if (!v)
        platform::Log::Error("[MiniGameData] The last-played variable \"" + _lastTimePlayedVar + "\" of the minigame \"" + _id +
                             "\" is not defined.");
    return v;
}

platform::DateTime MiniGameData::LastTimePlayed() {
    VariableBase* v = LastTimePlayedSave();
    if (!v) return platform::DateTime::MinValue();
    // The stored value may not convert to a date. MinValue then stands for a play long ago, so
    // Initialize finds the cooldown over and the minigame can be played.
    try {
        return v->GetValue<platform::DateTime>();
    } catch (const std::exception& e) {
        platform::Log::Error("[MiniGameData] The last-played time of the minigame \"" + _id + "\" does not read as a date: " +
                             e.what());
        return platform::DateTime::MinValue();
    }
}

void MiniGameData::SetLastTimePlayed(platform::DateTime value) {
    if (VariableBase* v = LastTimePlayedSave()) v->SetValue(value);
}

bool MiniGameData::IsUnlocked() const {
    // The zone is held as a plain asset, so the cast yields null both without a zone and for an
    // asset that is not unlockable; either way the minigame counts as locked.
    auto* zone = dynamic_cast<IUnlockable*>(_targetZone.Get());
    return zone && zone->UnlockData().IsUnlocked();
}

// Before Initialize there is no cooldown and the answer is false, so readiness then rests on the
// zone alone.
bool MiniGameData::IsCooling() const { return _cooldown && _cooldown->IsCooling(); }

IMiniGameZone* MiniGameData::ZoneHolder() const { return dynamic_cast<IMiniGameZone*>(_targetZone.Get()); }

void MiniGameData::Initialize() {
    // A missing zone is logged but does not stop the setup: the cooldown below is still built.
    if (IMiniGameZone* zone = ZoneHolder()) zone->AddMinigame(this);
    else platform::Log::Error("[MiniGameData] The minigame \"" + _id + "\" has no target zone to join.", Name());

    auto cooldown = std::make_shared<Nookhaven::Cooldown>(_id, nullptr);
    // Attached before it is initialized, so a status change raised during its Initialize would
    // already reach OnCooldownChanged.
    SetCooldown(cooldown);
    const platform::DateTime lastPlayed = LastTimePlayed();
    const double sincePlayed = (platform::DateTime::UtcNow() - lastPlayed).TotalSeconds();
    // With 300 seconds, a play 120 seconds ago gives Cooling and one exactly 300 seconds ago gives
    // Idle. A last play dated in the future gives a negative time and counts as Cooling.
    const CooldownState state = sincePlayed < _cooldownDurationSeconds ? CooldownState::Cooling : CooldownState::Idle;
    cooldown->Initialize(state, lastPlayed.Ticks(), _cooldownDurationSeconds, nullptr);
}

void MiniGameData::SetCooldown(std::shared_ptr<Nookhaven::Cooldown> cooldown) {
    // Dropped here: a cooldown that is replaced is no longer followed.
    _cooldownChanged.Reset();
    _cooldown = std::move(cooldown);
    if (_cooldown)
        _cooldownChanged = _cooldown->StatusChanged.Subscribe(
            [ref = platform::Ref<MiniGameData>(this)](Nookhaven::Cooldown& c) {
                // The handler holds a Ref and not the bare pointer, so it does nothing once the
                // minigame is gone.
                if (ref) ref->OnCooldownChanged(c);
            });
}

void MiniGameData::OnCooldownChanged(Nookhaven::Cooldown& cooldown) {
    // Only Finished is acted on. If the move to Idle raises StatusChanged in turn, that call fails
    // this test and the chain ends.
    if (cooldown.Status() == CooldownState::Finished && _cooldown && !_cooldown->IsCooling())
        _cooldown->ChangeState(CooldownState::Idle);
}

void MiniGameData::OnZoneSelected() {
    // A locked minigame keeps its flag, so the badge is still wanted when the zone is seen after
    // unlocking.
    if (IsUnlocked()) _shouldShowNotification = false;
}

void MiniGameData::Rush() {
    if (_cooldown) _cooldown->CompleteCooldown();
    else platform::Log::Error("[MiniGameData] The minigame \"" + _id + "\" was rushed before it was initialized.", Name());
    // The extra second puts the date clearly outside the cooldown: with 300 seconds it lies 301
    // seconds back, and Initialize's "less than" test gives Idle. The date is written even when
    // there was no cooldown to complete.
    SetLastTimePlayed(platform::DateTime::UtcNow() - platform::TimeSpan::FromSeconds(_cooldownDurationSeconds + 1.0));
}

void MiniGameData::LoadGameContainer() {
    auto handle = _gamePrefab.InstantiateAsync();
    // The load may finish after the minigame is gone, so the callback captures a Ref and tests it
    // before touching any member. The failure message above that test names no id for the same
    // reason.
    handle.OnCompleted([ref = platform::Ref<MiniGameData>(this)](platform::AsyncOperationHandle<platform::GameObject> done) {
        platform::GameObject* instance = done.Succeeded() ? done.Result() : nullptr;
        if (!instance) {
            platform::Log::Error("[MiniGameData] The game template of a minigame did not load.");
            return;
        }
        if (!ref) {
            // The minigame went away while its game loaded: nobody would release the game.
            platform::Addressables::ReleaseInstance(instance);
            return;
        }
        // The earlier instance is released before the reference is overwritten; otherwise nothing
        // here could release it any more. If two loads overlap, the one that finishes last stays.
        ref->UnloadMinigame();
        ref->_minigameInstance = instance;
        // A template without a runner is still kept as the instance, but nothing is started on it.
        if (auto* runner = instance->GetComponent<MiniGameRunner>())
            runner->StartCoroutine(runner->Initialize(ref.Get(), nullptr));
    });
}

void MiniGameData::UnloadMinigame() {
    if (platform::GameObject* instance = _minigameInstance.Get()) platform::Addressables::ReleaseInstance(instance);
    // Cleared so that a second call finds nothing and does not release the same instance twice.
    _minigameInstance.Reset();
}

platform::GameObject* MiniGameData::MinigameInstance() const { return _minigameInstance.Get(); }

void MiniGameData::SetFinalReward(const RewardData& reward, platform::Vector2 position) {
    _finalReward = reward;
    _rewardPosition = position;
}

void MiniGameData::SetDrawableData(const Data::DrawableData& value) {
    _drawableData = value;
    // Listeners get a pointer to this minigame's own copy, not to the caller's value, and are told
    // even when the new data equals the old.
    _drawableChanged.Raise(&_drawableData);
}

platform::Object* MiniGameData::Owner() { return _targetZone.Get(); }

void MiniGameData::SetOwner(platform::Object*) {
    platform::Log::Error("[MiniGameData] The owner of the minigame \"" + _id + "\" is its target zone and cannot be set.", Name());
}

void MiniGameData::Read(const platform::AssetReader& r) {
    r.Read("_id", _id);
    r.Read("_lastTimePlayedVar", _lastTimePlayedVar);
    r.Read("_description", _description);
    r.Read("_miniGameScreen", _miniGameScreen);
    r.ReadRecord("_drawableData", [this](const platform::AssetReader& d) { _drawableData.Read(d); });
    r.ReadRecord("_nameData", [this](const platform::AssetReader& n) { _nameData.Read(n); });
    // The reference is replaced only when the content gives a key, because the key is read into a
    // local first.
    if (std::string key; r.Read("_gamePrefab", key)) _gamePrefab = platform::AssetReferenceGameObject(key);
    r.Read("_cooldownDurationSeconds", _cooldownDurationSeconds);
    r.ReadAsset("_targetZone", _targetZone);
    r.Read("_musicTrack", _musicTrack);
    r.Read("_musicVariant", _musicVariant);
    r.Read("_maxStages", _maxStages);
    platform::ReadCurve(r, "_stageDuration", _stageDuration);
    r.Read("_hardCurrencyLimit", _hardCurrencyLimit);
    r.Read("_softCurrencyMultiplier", _softCurrencyMultiplier);
    r.Read("_rewardedAd", _rewardedAd);
    r.Read("_cooldownAd", _cooldownAd);
    r.Read("_interstitialAd", _interstitialAd);
    r.Read("_rushScreenName", _rushScreenName);
    platform::ReadSprite(r, "_rushHeaderIcon", _rushHeaderIcon);
    r.Read("_shouldShowNotification", _shouldShowNotification);
}

}  // namespace Fennmoor::Nookhaven
