/*
 * Plays the towel game from start to payment without outside calls other than the folds.
 * Initialize starts the first stage, folds complete it or the timer fails it, and AfterStage
 * either loads the next one or pays the collected currency. A flag marks the time in which folds
 * count, and it is off while a stage loads and after the play.
 */
#include "economy/minigames/TowelFoldingRunner.h"

#include "economy/minigames/MiniGameData.h"
#include "economy/rewards/RewardsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Convert.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(TowelFoldingRunner);
NH_STATIC_INIT(+[] { platform::ComponentRegistry::RegisterMethod("TowelFoldingRunner", "OnFold", &TowelFoldingRunner::OnFold); });

platform::Routine TowelFoldingRunner::Initialize(Nookhaven::MiniGameData* minigame, platform::Camera* camera) {
    co_await MiniGameRunner::Initialize(minigame, camera);
    OnGameLoaded();
    StartCoroutine(NextStage());
}

platform::Routine TowelFoldingRunner::NextStage() {
    co_await LoadNextStage();
    // Set before StartStage, because a stage of no length fails inside that call and clears the
    // flag again.
    _stageRunning = true;
    StartStage();
}

platform::Routine TowelFoldingRunner::OnNextStageLoad() {
    // The count goes up only in StartStage, so the first stage gets the base number and each later
    // one a towel more.
    SetTarget(_baseTowels + CurrentStage());
    _achieved = 0;
    UpdateTargetCountChanged(Achieved(), Target());
    co_await platform::NextFrame{};
}

RewardPayout TowelFoldingRunner::GetStageReward() {
    if (StageReward().CurrencyType == CurrencyType::HardCurrency) return StageReward();
    const double multiplier = MiniGameData() ? MiniGameData()->SoftCurrencyMultiplier() : 1;
    // Pays by the stage's target, so later stages pay more. Halves round to the even number: 2.5
    // gives 2 and 3.5 gives 4.
    return RewardPayout(CurrencyType::SoftCurrency, platform::RoundHalfEven(_coinsPerTowel * Target() * multiplier));
}

void TowelFoldingRunner::OnFold() {
    if (!_stageRunning) return;
    SetAchieved(Achieved() + 1);
    UpdateTargetCountChanged(Achieved(), Target());
    if (Achieved() < Target()) return;
    // Collected before completing, since completing may pay the final reward or load the next
    // stage, which changes the reward and the target.
    Collect(GetStageReward());
    OnStageCompleted();
}

void TowelFoldingRunner::Collect(const RewardPayout& payout) {
    if (payout.CurrencyType == CurrencyType::HardCurrency) {
        SetCollectedHardCurrency(CollectedHardCurrency() + payout.Amount);
        PointsCountChanged.Invoke(CurrencyType::HardCurrency, CollectedHardCurrency());
    } else {
        SetCollectedSoftCurrency(CollectedSoftCurrency() + payout.Amount);
        PointsCountChanged.Invoke(CurrencyType::SoftCurrency, CollectedSoftCurrency());
    }
    PointsObtained.Invoke(payout);
}

void TowelFoldingRunner::OnStageCompleted() {
    _stageRunning = false;
    MiniGameRunner::OnStageCompleted();
    // Has to follow the base call, which stops all routines and would stop the next stage's load
    // as well.
    AfterStage();
}

void TowelFoldingRunner::OnStageFailed() {
    _stageRunning = false;
    MiniGameRunner::OnStageFailed();
    AfterStage();
}

void TowelFoldingRunner::AfterStage() {
    if (HasNextStage()) {
        StartCoroutine(NextStage());
        return;
    }
    if (_played) return;
    // Set before the claim, so that the reward of a play is claimed once.
    _played = true;
    const RewardData reward = GetFinalReward();
    if (MiniGameData()) MiniGameData()->SetFinalReward(reward, _rewardOrigin);
    RewardsManager::Instance()->ClaimReward(reward, _rewardOrigin, true, 1);
}

void TowelFoldingRunner::Deserialize(platform::SceneReader& r) {
    MiniGameRunner::Deserialize(r);
    r.Read("_baseTowels", _baseTowels);
    r.Read("_coinsPerTowel", _coinsPerTowel);
    r.Read("_rewardOrigin", _rewardOrigin);
}

}  // namespace Fennmoor::Nookhaven
