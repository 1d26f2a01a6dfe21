#pragma once
// Shared by the minigame tests: a zone that holds minigames, a runner whose stages only wait, and the
// minigame assets they play.
#include <string>
#include <vector>

#include "economy/minigames/IMiniGameZone.h"
#include "economy/minigames/MiniGameData.h"
#include "economy/minigames/MiniGameRunner.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/UnlockData.h"
#include "platform/engine/Asset.h"

namespace minigames_test {

// A zone product as far as a minigame sees it: unlockable, listing its minigames.
class TestZone : public platform::Asset,
                 public Fennmoor::Nookhaven::IUnlockable,
                 public Fennmoor::Nookhaven::IMiniGameZone {
public:
    std::vector<Fennmoor::Nookhaven::MiniGameData*> minigames;
    Fennmoor::Nookhaven::Data::UnlockData unlock;

    Fennmoor::Nookhaven::Data::UnlockData& UnlockData() override { return unlock; }
    void SetUnlockData(const Fennmoor::Nookhaven::Data::UnlockData& value) override { unlock = value; }
    void SetUnlocked() override { unlock.SetUnlocked(); }
    void AddMinigame(Fennmoor::Nookhaven::MiniGameData* minigame) override { minigames.push_back(minigame); }
};

// Stages that load in one frame and pay the drawn stage reward.
class WaitingRunner : public Fennmoor::Nookhaven::MiniGameRunner {
public:
    int loads = 0;
    platform::Routine OnNextStageLoad() override {
        ++loads;
        co_await platform::NextFrame{};
    }
    Fennmoor::Nookhaven::RewardPayout GetStageReward() override { return StageReward(); }
    void SetAdditionalDuration(float seconds) { _aditionalDuration = seconds; }
};

// A minigame of `stages` stages lasting 2 s, 3 s, ... (one second more each), on the towel game's
// saved variable.
inline std::string MiniGameAsset(int stages = 10, const std::string& extra = "") {
    return R"({"type": "MiniGameData", "_id": "Laundry", "_lastTimePlayedVar": "MiniGames:TowelFoldingLastPlayed",
        "_gamePrefab": "Test/LaundryGame", "_maxStages": )" +
           std::to_string(stages) +
           R"(, "_stageDuration": {"keys": [{"time": 0, "value": 2, "outTangent": 1}, {"time": 100, "value": 102, "inTangent": 1}]})" +
           extra + "}";
}

}  // namespace minigames_test
