/*
 * Carries one play through its stages: Initialize takes the minigame, LoadNextStage prepares a
 * stage, StartStage counts and times it, and EndStage closes it as completed or failed. The stage
 * count is the shared state: the stage's length, the check for a next stage and the end of the
 * game are all read from it. Loading does not start a stage, so the caller has to call StartStage
 * after LoadNextStage has ended.
 */
#include "economy/minigames/MiniGameRunner.h"

#include "economy/minigames/MiniGameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Random.h"

namespace Fennmoor::Nookhaven {

platform::Routine MiniGameRunner::Initialize(Nookhaven::MiniGameData* minigame, platform::Camera* camera) {
    if (camera) {
        _camera = camera;
        SetCamera();
    }
    // Has to be set before the draw, which reads the hard-currency limit from it. Without a
    // minigame the limit is 0 and the draw gives soft currency.
    _miniGameData = minigame;
    CalculateStageReward();
    co_await platform::NextFrame{};
}

void MiniGameRunner::SetCamera() {
    platform::Camera* camera = _camera.Get();
    if (!camera) return;
    camera->transform()->SetPosition(_cameraSettings.Position);
    camera->orthographicSize = _cameraSettings.Size;
    camera->gameObject()->SetActive(true);
}

void MiniGameRunner::Stop() { StopAllCoroutines(); }

void MiniGameRunner::OnGameLoaded() { GameLoaded.Invoke(); }

void MiniGameRunner::OnStageCompleted() { EndStage(StageCompleted); }

void MiniGameRunner::OnStageFailed() { EndStage(StageFailed); }

void MiniGameRunner::EndStage(const platform::SceneEvent<>& outcome) {
    // Stopping comes before the event, so the timer cannot fail a completed stage, and routines
    // that listeners start in response are left running.
    StopAllCoroutines();
    outcome.Invoke();
    // A failed last stage ends the game just as a completed one does. With 10 stages this is
    // raised once the count is 10.
    if (_miniGameData && _currentStage >= _miniGameData->MaxStages()) GameCompleted.Invoke();
}

void MiniGameRunner::StartStage() {
    ++_currentStage;
    StageCountChanged.Invoke(_currentStage, _miniGameData ? _miniGameData->MaxStages() : 0);
    _elapsed = 0;
    _normalizedElapsed = 0;
    // The timer runs up to its first wait inside this call. A stage of no length therefore raises
    // StageFailed before StageStarted.
    StartCoroutine(StageTimer());
    StageStarted.Invoke();
}

float MiniGameRunner::StageLength() const {
    // The count is already raised when the timer asks, so stage 1 reads the curve at 0 and stage
    // 10 at 9.
    const float curve = _miniGameData ? _miniGameData->StageDuration().Evaluate(static_cast<float>(_currentStage - 1)) : 0;
    return curve + _aditionalDuration;
}

platform::Routine MiniGameRunner::StageTimer() {
    // Read once for the whole stage, so a change to the additional seconds counts from the next
    // stage on.
    const float length = StageLength();
    _elapsed = 0;
    // A length of 0 or less skips the loop, which also keeps the division below from dividing by
    // 0.
    while (_elapsed < length) {
        co_await platform::NextFrame{};
        _elapsed += platform::Time::unscaledDeltaTime();
        // The last value can pass 1: with frames of 0.3 s and a length of 2 s it is 2.1 / 2 =
        // 1.05.
        _normalizedElapsed = _elapsed / length;
        StageTimeUpdated.Raise(_normalizedElapsed);
    }
    OnStageFailed();
}

void MiniGameRunner::CalculateStageReward() {
    const double limit = _miniGameData ? _miniGameData->HardCurrencyLimit() : 0;
    // The random value is drawn before the limit is looked at, so each call uses up one draw even
    // when the limit is reached.
    const bool piece = platform::Random::Value() < HardCurrencyChance && _collectedHardCurrency < limit;
    _stageReward = piece ? RewardPayout(CurrencyType::HardCurrency, 1) : RewardPayout(CurrencyType::SoftCurrency, 0);
}

platform::Routine MiniGameRunner::LoadNextStage() {
    if (!HasNextStage()) co_return;
    // Drawn before the game's load, so OnNextStageLoad can already read the stage's reward. For
    // the first stage it replaces the draw made in Initialize.
    CalculateStageReward();
    co_await OnNextStageLoad();
    StageLoaded.Invoke();
}

bool MiniGameRunner::HasNextStage() const { return _miniGameData && _currentStage < _miniGameData->MaxStages(); }

void MiniGameRunner::SetAchieved(int value) {
    // Compared with the old value before it is overwritten. Listeners are called afterwards and
    // read the new one; the target itself plays no part.
    const bool rose = value > _achieved;
    _achieved = value;
    if (rose) TargetAchieved.Invoke();
}

void MiniGameRunner::UpdateTargetCountChanged(int achieved, int target) { TargetCountChanged.Invoke(achieved, target); }

RewardData MiniGameRunner::GetFinalReward() const {
    RewardData reward;
    if (_collectedSoftCurrency > 0) reward.Payouts().emplace_back(CurrencyType::SoftCurrency, _collectedSoftCurrency);
    if (_collectedHardCurrency > 0) reward.Payouts().emplace_back(CurrencyType::HardCurrency, _collectedHardCurrency);
    return reward;
}

void MiniGameRunner::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_camera", _camera);
    r.ReadRecord("_cameraSettings", [this](platform::SceneReader& c) {
        c.Read("Position", _cameraSettings.Position);
        c.Read("Size", _cameraSettings.Size);
    });
    r.ReadAsset("_rewardTextPrefab", _rewardTextPrefab);
    r.Read("_rewardOffset", _rewardOffset);
    // The key is spelled as the scene data spells it, so both have to change together.
    r.Read("_aditionalDuration", _aditionalDuration);
    r.ReadEvent("StageFailed", StageFailed);
    r.ReadEvent("StageCompleted", StageCompleted);
    r.ReadEvent("GameLoaded", GameLoaded);
    r.ReadEvent("StageLoaded", StageLoaded);
    r.ReadEvent("StageStarted", StageStarted);
    r.ReadEvent("TargetAchieved", TargetAchieved);
    r.ReadEvent("GameCompleted", GameCompleted);
    r.ReadEvent("PointsObtained", PointsObtained);
    r.ReadEvent("PointsCountChanged", PointsCountChanged);
    r.ReadEvent("StageCountChanged", StageCountChanged);
    r.ReadEvent("TargetCountChanged", TargetCountChanged);
}

}  // namespace Fennmoor::Nookhaven
