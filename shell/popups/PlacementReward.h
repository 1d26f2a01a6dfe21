#pragma once
#include <string>
#include <utility>

namespace Brackenfold::CentrilizedManager {

// What a rewarded video paid: the placement it was shown for, the reward's name and its amount.
struct PlacementReward {
    std::string PlacementName;
    std::string Type;
    double Amount = 0;

    PlacementReward() = default;
    PlacementReward(std::string placementName, std::string type, int amount)
        : PlacementName(std::move(placementName)), Type(std::move(type)), Amount(amount) {}
};

}  // namespace Brackenfold::CentrilizedManager
