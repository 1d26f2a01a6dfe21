#pragma once
#include "core/patterns/EventBus.h"
#include "economy/products/CurrencyType.h"
#include "economy/rewards/RewardData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {

class MiniGameData;

// Where a minigame puts its camera and how much it shows.
struct MiniGameCameraSettings {
    platform::Vector3 Position;
    float Size = 5;
};

// The stage runner on a minigame's template: times the stages of one play and raises the events the
// game's screens follow. A play is a number of timed stages (the minigame's MaxStages); each stage's
// length follows the minigame's curve by stage index, plus the runner's additional seconds, and a stage
// whose time runs out fails. A concrete game derives from it: it loads each stage (OnNextStageLoad),
// says what a stage pays (GetStageReward), counts what the player collects and calls OnStageCompleted
// when the player succeeds. Collected currency becomes the play's final reward.
//
// Scene data of a concrete runner: "_camera" (path of a camera), "_cameraSettings": {"Position": [x, y, z],
// "Size": s}, "_rewardTextPrefab" (template path), "_rewardOffset" [x, y], "_aditionalDuration" (seconds),
// and the scene events StageFailed, StageCompleted, GameLoaded, StageLoaded, StageStarted,
// TargetAchieved, GameCompleted, PointsObtained, PointsCountChanged, StageCountChanged,
// TargetCountChanged.
class MiniGameRunner : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    // Raised every frame of a stage with the elapsed time over the stage's length.
    platform::Event<float> StageTimeUpdated;
    platform::SceneEvent<> StageFailed;
    platform::SceneEvent<> StageCompleted;
    platform::SceneEvent<> GameLoaded;
    platform::SceneEvent<> StageLoaded;
    platform::SceneEvent<> StageStarted;
    platform::SceneEvent<> TargetAchieved;
    platform::SceneEvent<> GameCompleted;
    platform::SceneEvent<RewardPayout> PointsObtained;
    platform::SceneEvent<CurrencyType, double> PointsCountChanged;
    // (stages started, stages of a play)
    platform::SceneEvent<int, int> StageCountChanged;
    // (achieved, target)
    platform::SceneEvent<int, int> TargetCountChanged;

    // The chance that a stage offers a hard-currency piece while the play is below its limit.
    static constexpr float HardCurrencyChance = 0.1f;

    // ---- the play ----
    // Takes the camera (a camera given replaces the runner's own and is placed; with none the runner's
    // own stays where it is), the minigame, draws the first stage's reward, then waits one frame.
    virtual platform::Routine Initialize(MiniGameData* minigame, platform::Camera* camera);
    // Stops all of the runner's routines.
    virtual void Stop();
    // Raises GameLoaded.
    virtual void OnGameLoaded();
    // The player succeeded: stops the runner's routines (the stage timer too), raises StageCompleted and,
    // after the last stage, GameCompleted.
    virtual void OnStageCompleted();
    // The stage's time ran out: as OnStageCompleted, with StageFailed.
    virtual void OnStageFailed();
    // Counts one more stage, raises StageCountChanged, starts the stage timer and raises StageStarted.
    virtual void StartStage();
    // The reward of the coming stage: 1 hard currency on one draw in ten while the play has collected
    // less hard currency than the minigame's limit, else a soft-currency payout of 0.
    virtual void CalculateStageReward();
    // Loads the game's next stage.
    virtual platform::Routine OnNextStageLoad() = 0;
    // What the current stage pays.
    virtual RewardPayout GetStageReward() = 0;

    // While stages remain: draws the stage's reward, runs the game's OnNextStageLoad to its end, then
    // raises StageLoaded.
    platform::Routine LoadNextStage();
    void UpdateTargetCountChanged(int achieved, int target);
    // The collected soft currency, then the collected hard currency, each when above 0.
    RewardData GetFinalReward() const;
    bool HasNextStage() const;

    // ---- state ----
    platform::Camera* Camera() const { return _camera.Get(); }
    Nookhaven::MiniGameData* MiniGameData() const { return _miniGameData.Get(); }
    const RewardPayout& StageReward() const { return _stageReward; }
    int Target() const { return _target; }
    void SetTarget(int value) { _target = value; }
    int Achieved() const { return _achieved; }
    // Raises TargetAchieved when the value rose.
    void SetAchieved(int value);
    float Elapsed() const { return _elapsed; }
    float NormalizedElapsed() const { return _normalizedElapsed; }
    int CurrentStage() const { return _currentStage; }
    double CollectedSoftCurrency() const { return _collectedSoftCurrency; }
    void SetCollectedSoftCurrency(double value) { _collectedSoftCurrency = value; }
    double CollectedHardCurrency() const { return _collectedHardCurrency; }
    void SetCollectedHardCurrency(double value) { _collectedHardCurrency = value; }
    const MiniGameCameraSettings& CameraSettings() const { return _cameraSettings; }
    platform::GameObjectTemplate* RewardTextPrefab() const { return _rewardTextPrefab.Get(); }
    platform::Vector2 RewardOffset() const { return _rewardOffset; }

    void Deserialize(platform::SceneReader& reader) override;

protected:
    // The length of the current stage: the minigame's curve at (stage count - 1), plus the additional
    // seconds.
    float StageLength() const;
    platform::Routine StageTimer();
    // Stops the routines, raises the stage's outcome and, after the last stage, GameCompleted.
    void EndStage(const platform::SceneEvent<>& outcome);
    void SetCamera();

    platform::Ref<platform::Camera> _camera;
    MiniGameCameraSettings _cameraSettings;
    platform::Ref<platform::GameObjectTemplate> _rewardTextPrefab;
    platform::Vector2 _rewardOffset;
    platform::Ref<Nookhaven::MiniGameData> _miniGameData;
    RewardPayout _stageReward;
    int _target = 0;
    int _achieved = 0;
    float _elapsed = 0;
    float _aditionalDuration = 0;
    float _normalizedElapsed = 0;
    double _collectedSoftCurrency = 0;
    double _collectedHardCurrency = 0;
    int _currentStage = 0;
};

}  // namespace Fennmoor::Nookhaven
