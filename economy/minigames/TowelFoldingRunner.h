#pragma once
#include "economy/minigames/MiniGameRunner.h"

namespace Fennmoor::Nookhaven {

// The laundry-room minigame: every stage piles up towels to fold before the stage's time runs out, one
// more than the stage before. Each fold is a tap (OnFold). A stage folded in time pays its coins (and,
// now and then, a gem); the next stage loads after each stage, folded or not, until the play's stages are
// done, and then the collected currency is paid as the final reward from the reward origin.
//
// Scene data: the runner's fields, and "_baseTowels" (towels of the first stage), "_coinsPerTowel",
// "_rewardOrigin" [x, y] (screen point the final reward flies from).
class TowelFoldingRunner : public MiniGameRunner {
public:
    platform::Routine Initialize(Nookhaven::MiniGameData* minigame, platform::Camera* camera) override;
    void OnStageCompleted() override;
    void OnStageFailed() override;
    platform::Routine OnNextStageLoad() override;
    // The drawn gem when the stage offers one, else the stage's coins.
    RewardPayout GetStageReward() override;

    // One towel folded; the last of the pile completes the stage. Nothing while no stage runs.
    void OnFold();
    bool StageRunning() const { return _stageRunning; }
    bool Played() const { return _played; }

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine NextStage();
    void AfterStage();
    void Collect(const RewardPayout& payout);

    int _baseTowels = 3;
    double _coinsPerTowel = 5;
    platform::Vector2 _rewardOrigin;
    bool _stageRunning = false;
    bool _played = false;
};

}  // namespace Fennmoor::Nookhaven
