#include "economy/rewards/RewardsManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven {

namespace {
const char* ArrivalSound(CurrencyType type) {
    switch (type) {
        case CurrencyType::SoftCurrency: return "softCurrencyReceived_SFX";
        case CurrencyType::HardCurrency: return "hardCurrencyReceived_SFX";
        case CurrencyType::Reputation: return "Reputation_Received_SFX";
        case CurrencyType::AdTicket: return "adTicketReceived";
        default: return nullptr;
    }
}
}  // namespace

std::vector<double> RewardsManager::Pieces(double total) {
    const double whole = std::trunc(total);
    if (!(whole >= 1)) return {};
    const int steps = static_cast<int>(std::min(whole, 7.0));
    const double perStep = std::floor(total / steps);
    std::vector<double> pieces(steps, perStep);
    pieces.back() = total - perStep * (steps - 1);
    return pieces;
}

void RewardsManager::ClaimReward(double amount, CurrencyType currencyType, platform::Vector2 position, int multiplier) {
    if (position.sqrMagnitude() < 1e-10f) position = DefaultPosition();
    const std::vector<double> pieces = Pieces(static_cast<double>(multiplier) * amount);
    // Until the particle tool flies them, the pieces arrive at the pace they would leave.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const double share = pieces[i];
        Invoke([this, share, currencyType] { AddCurrencyCallback(share, currencyType); }, PieceInterval * static_cast<float>(i));
    }
}

void RewardsManager::AddCurrencyCallback(double amount, CurrencyType currencyType) {
    if (const char* sound = ArrivalSound(currencyType))
        if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByNameAndFolder("SFX", sound);
}

platform::Vector2 RewardsManager::DefaultPosition() const {
    if (!_defaultRewardPosition) return {};
    const platform::Vector3 p = _defaultRewardPosition->position();
    return {p.x, p.y};
}

void RewardsManager::Deserialize(platform::SceneReader& reader) {
    SceneSingleton::Deserialize(reader);
    reader.ReadRef("_defaultRewardPosition", _defaultRewardPosition);
}

NH_REGISTER_COMPONENT(RewardsManager);

}  // namespace Fennmoor::Nookhaven
