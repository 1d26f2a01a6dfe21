#include "economy/rewards/RewardsManager.h"

#include <algorithm>
#include <cmath>

#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/SceneReader.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/popups/RewardPayout.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/ParticleController.h"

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
    if (pieces.empty()) return;
    // With the particle tool, the pieces fly to their counter and are credited as they arrive; the tool
    // pays what is still in flight when the app pauses or quits.
    if (auto* particles = Vuvod::ParticleController(); particles && particles->isActiveAndEnabled()) {
        using Target = Brackenfold::Particles::ParticleController::eParticleTarget;
        const Target target = currencyType == CurrencyType::HardCurrency ? Target::gems
                              : currencyType == CurrencyType::Reputation ? Target::storeCoins
                              : currencyType == CurrencyType::AdTicket   ? Target::iapStoreCoins
                                                                         : Target::coins;
        platform::Ref<RewardsManager> self(this);
        const double share = pieces.front(), last = pieces.back();
        auto credit = [self, currencyType](double amount) {
            if (self) self->AddCurrencyCallback(amount, currencyType);
            else EconomyManager::Instance()->AddCurrency(amount, currencyType);
        };
        particles->SpawnBunch(static_cast<int>(pieces.size()), {position.x, position.y, 0}, nullptr, target, PieceInterval,
                              [credit, last] { credit(last); }, [credit, share] { credit(share); }, nullptr);
        return;
    }
    // Without it, the pieces arrive at the pace they would leave, the first on the next frame.
    const double now = platform::Time::timeAsDouble();
    for (size_t i = 0; i < pieces.size(); ++i)
        _pending.push_back({pieces[i], currencyType, now + PieceInterval * static_cast<double>(i)});
}

void RewardsManager::Update() { PayDue(false); }
void RewardsManager::OnApplicationPause(bool paused) {
    if (paused) PayDue(true);
}
void RewardsManager::OnApplicationQuit() { PayDue(true); }
void RewardsManager::OnDestroy() {
    PayDue(true);
    SceneSingleton::OnDestroy();
}

void RewardsManager::PayDue(bool all) {
    const double now = platform::Time::timeAsDouble();
    bool paid = false;
    while (!_pending.empty() && (all || _pending.front().due <= now + 1e-9)) {
        Piece p = _pending.front();
        _pending.erase(_pending.begin());
        AddCurrencyCallback(p.amount, p.currencyType);
        paid = true;
    }
    // Paying everything happens as the app pauses or quits: the save goes out with it, whichever of the
    // app's pause handlers ran first.
    if (all && paid && Brackenfold::VuvodFramework::SaveController::Dirty()) {
        Brackenfold::VuvodFramework::SaveManager::Serialize();
        platform::Preferences::Save();
    }
}

void RewardsManager::AddCurrencyCallback(double amount, CurrencyType currencyType) {
    EconomyManager::Instance()->AddCurrency(amount, currencyType);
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
// The reward popups pay their hard currency here.
NH_STATIC_INIT([] {
    Brackenfold::CentrilizedManager::RewardPayout::Install([](double amount, platform::Vector2 position, int multiplier) {
        RewardsManager::Instance()->ClaimReward(amount, CurrencyType::HardCurrency, position, multiplier);
    });
});

}  // namespace Fennmoor::Nookhaven
