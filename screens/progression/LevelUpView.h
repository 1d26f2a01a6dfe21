#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

namespace Fennmoor::Nookhaven {
class RewardData;
}
namespace Fennmoor::Nookhaven::Gameplay {
class ProgressionData;
}

namespace Fennmoor::Nookhaven::View {

class RewardableView;

// The level-up popup: each level-up adds its level's reward to the pending ones, shows their sums per
// currency and the latest level, and one claim pays them all. The pending levels are stored (preference
// "PendingLevelRewards"), so rewards not claimed before the app ends are presented again at the next start
// and paid once.
//
// Scene data: {"type": "LevelUpView", "_screen": path of the popup (its name is the popup's name),
// "_txtCurrentLevel", "_rewardableView": paths}. The popup's claim button binds "OnClaimClicked".
class LevelUpView : public platform::Behaviour {
public:
    static constexpr const char* PendingKey = "PendingLevelRewards";

    void OnLevelUpdated(Gameplay::ProgressionData& progression);
    void SetRewards();
    void OnClaimClicked();
    const std::vector<const RewardData*>& PendingRewards() const { return _pendingRewards; }
    const RewardData* FinalReward() const { return _finalReward.get(); }

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Subscribe();
    void Present(int level);
    void StorePending() const;
    static std::vector<int> StoredPending();

    platform::Ref<platform::GameObject> _screen;
    platform::Ref<platform::TextGraphic> _txtCurrentLevel;
    platform::Ref<RewardableView> _rewardableView;
    std::vector<const RewardData*> _pendingRewards;
    std::vector<int> _pendingLevels;
    std::unique_ptr<RewardData> _finalReward;
};

}  // namespace Fennmoor::Nookhaven::View
