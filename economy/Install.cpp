#include "economy/Install.h"

#include "economy/rewards/RewardsManager.h"
#include "economy/stores/TradingManager.h"
#include "platform/engine/Engine.h"
#include "shell/popups/RewardPayout.h"

// The economy has no frame service of its own. It fills the shell's reward payout and registers the
// resets every new world starts with, in the order they run.
void InstallEconomy() {
    using Fennmoor::Nookhaven::RewardsManager;
    // The reward popups pay their hard currency through the rewards manager.
    Brackenfold::CentrilizedManager::RewardPayout::Install([](double amount, platform::Vector2 position, int multiplier) {
        RewardsManager::Instance()->ClaimReward(amount, Fennmoor::Nookhaven::CurrencyType::HardCurrency, position, multiplier);
    });
    platform::Engine::RegisterWorldSetup("TradingManager", [](platform::Engine&) { Brackenfold::VuvodFramework::TradingManager::Reset(); });
    Fennmoor::Nookhaven::InstallTipsCounters();
}
