#include "economy/rewards/RewardsManager.h"

#include <algorithm>
#include <cmath>

#include "core/inventory/InventoryItemData.h"
#include "core/save/SaveManager.h"
#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/currencies/EconomyMessages.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/ParticleController.h"

namespace Fennmoor::Nookhaven {

namespace {
using Target = Brackenfold::Particles::ParticleController::eParticleTarget;

// How a currency flies: the index of its particle image, its counter and its arrival sound.
struct ParticleKind {
    int sprite;  // -1: the particle keeps its last image
    Target target;
    const char* sound;
};

ParticleKind KindOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::SoftCurrency: return {0, Target::coins, "softCurrencyReceived_SFX"};
        case CurrencyType::HardCurrency: return {1, Target::gems, "hardCurrencyReceived_SFX"};
        case CurrencyType::Reputation: return {2, Target::storeCoins, "Reputation_Received_SFX"};
        case CurrencyType::AdTicket: return {3, Target::iapStoreCoins, "adTicketReceived"};
        default: return {-1, Target::coins, nullptr};
    }
}
}  // namespace

std::vector<double> RewardsManager::Pieces(double total) {
    const double whole = std::trunc(total);
    if (!(whole >= 1)) return {};
    const int steps = static_cast<int>(std::min(whole, static_cast<double>(MaxPieces)));
    const double perStep = std::floor(total / steps);
    std::vector<double> pieces(steps, perStep);
    pieces.back() = total - perStep * (steps - 1);
    return pieces;
}

void RewardsManager::ClaimReward(double amount, CurrencyType currencyType, platform::Vector2 position, int multiplier) {
    if (position.sqrMagnitude() < 1e-10f) position = DefaultPosition();
    const ParticleKind kind = KindOf(currencyType);
    if (currencyType == CurrencyType::AdTicket)
        Patterns::EventBus::EventBus::Instance().PublishEvent(this, AdTicketRewardTriggered{});
    std::vector<double> pieces = Pieces(static_cast<double>(multiplier) * amount);
    if (pieces.empty()) return;

    auto claim = std::make_shared<Claim>();
    claim->currencyType = currencyType;
    claim->shares = std::move(pieces);
    claim->due = platform::Time::timeAsDouble();
    _claims.push_back(claim);

    auto* particles = Vuvod::ParticleController();
    if (!particles || !particles->isActiveAndEnabled()) return;  // paced by Update instead
    // With the particle tool, each landing pays the claim's next share. A landing after the manager went
    // away pays nothing: the manager paid the remainder as it went.
    claim->due = INFINITY;  // not paced: the landings pay
    platform::Sprite* sprite = nullptr;
    if (kind.sprite >= 0 && kind.sprite < static_cast<int>(particles->ParticleSprites.size()))
        sprite = particles->ParticleSprites[static_cast<size_t>(kind.sprite)];
    platform::Ref<RewardsManager> self(this);
    std::weak_ptr<Claim> weak = claim;
    auto land = [self, weak] {
        auto c = weak.lock();
        if (self && c) self->PayNext(*c);
    };
    particles->SpawnBunch(static_cast<int>(claim->shares.size()), {position.x, position.y, 0}, sprite, kind.target,
                          PieceInterval, land, land, nullptr);
}

void RewardsManager::ClaimReward(const RewardData& reward, platform::Vector2 position, bool claimConsumables, int multiplier) {
    if (claimConsumables) {
        for (const RewardPayout& payout : reward.Payouts())
            ClaimReward(GetRewardAmount(payout), payout.CurrencyType, position, multiplier);
        // The guest kinds a reward names are traces only.
        for (GuestType kind : {reward.UnlockedGuest(), reward.UnlockedGuest2()}) {
            if (kind == GuestType::Normal) platform::Log::Error("Reward normal");
            else if (kind == GuestType::Special) platform::Log::Error("Reward special");
            else if (kind == GuestType::Unwanted) platform::Log::Error("Reward unwanted");
        }
    }
    // The unlockables, on every claim: what is owned already is not granted twice.
    if (SpecialGuestData* special = reward.SpecialGuest(); special && !special->UnlockData().IsUnlocked())
        special->SetUnlocked();
    // A shop product or level reward that names a manager gives it: the price is not taken for nothing.
    if (CharacterData* manager = reward.UnlockedManager(); manager && !manager->UnlockData().IsUnlocked())
        manager->SetUnlocked();
    if (FurnitureSkinBundle* bundle = reward.SkinBundle(); bundle && !bundle->IsPurchased()) bundle->SetUnlocked();
    if (NormalGuestData* guest = reward.NormalGuest(); guest && !guest->UnlockData().IsUnlocked()) guest->SetUnlocked();
    if (FurnitureSkinData* fish = reward.UnlockedFish(); fish && reward.IsNewFish()) {
        const bool wasLocked = !fish->UnlockData().IsUnlocked();
        if (auto* furniture = dynamic_cast<FurnitureData*>(fish->Owner())) {
            if (!furniture->CurrentSkin()) furniture->SetCurrentSkin(fish);
            else fish->SetUnlocked();
        }
        // Sent once, when this claim unlocked the fish (a level reward is applied again at every start).
        if (wasLocked && fish->UnlockData().IsUnlocked()) {
            auto* item = fish->UnlockData().ItemData();
            Brackenfold::CentrilizedManager::AnalyticsSink::SendEvent(
                "FishUnlocked", {{"UserDay", ProgressionServices::CurrentDay()},
                                 {"UserSession", ProgressionServices::CurrentSession()},
                                 {"ProductId", item ? item->DataName() : std::string()}});
        }
    }
}

void RewardsManager::PayNext(Claim& claim) {
    if (claim.paid >= claim.shares.size()) return;
    const double share = claim.shares[claim.paid++];
    claim.due += PieceInterval;
    // The claim is forgotten before the credit, so that a listener of the wallet sees it settled.
    std::shared_ptr<Claim> keep;
    if (claim.paid == claim.shares.size())
        for (auto& c : _claims)
            if (c.get() == &claim) keep = c;
    if (keep) Forget(keep);
    AddCurrencyCallback(share, claim.currencyType);
}

void RewardsManager::Forget(const std::shared_ptr<Claim>& claim) { std::erase(_claims, claim); }

size_t RewardsManager::PendingPieces() const {
    size_t n = 0;
    for (const auto& c : _claims) n += c->shares.size() - c->paid;
    return n;
}

void RewardsManager::Update() {
    // Claims made without the particle tool: one share per interval, the first on the next frame.
    const double now = platform::Time::timeAsDouble();
    auto claims = _claims;
    for (auto& c : claims)
        while (c->paid < c->shares.size() && c->due <= now + 1e-9) PayNext(*c);
}

void RewardsManager::PayRemainders() {
    auto claims = std::move(_claims);
    _claims.clear();
    bool paid = false;
    for (auto& c : claims)
        while (c->paid < c->shares.size()) {
            AddCurrencyCallback(c->shares[c->paid++], c->currencyType);
            paid = true;
        }
    // This happens as the app pauses or quits: the save goes out with it, whichever of the app's pause
    // handlers ran first.
    if (paid && Brackenfold::VuvodFramework::SaveController::Dirty()) {
        Brackenfold::VuvodFramework::SaveManager::Serialize();
        platform::Preferences::Save();
    }
}

void RewardsManager::OnApplicationPause(bool paused) {
    if (paused) PayRemainders();
}
void RewardsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) PayRemainders();
}
void RewardsManager::OnApplicationQuit() { PayRemainders(); }
void RewardsManager::OnDestroy() {
    PayRemainders();
    SceneSingleton::OnDestroy();
}

void RewardsManager::AddCurrencyCallback(double amount, CurrencyType currencyType) {
    EconomyManager::Instance()->AddCurrency(amount, currencyType);
    if (const char* sound = KindOf(currencyType).sound)
        if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByNameAndFolder("SFX", sound);
}

double RewardsManager::GetRewardAmount(const RewardPayout& payout) {
    if (payout.CurrencyType != CurrencyType::SoftCurrency || !payout.IsDynamic) return payout.Amount;
    const double amount = EconomyManager::TipsPerMinute() * payout.Amount;
    return payout.Limit > 0 ? std::min(amount, payout.Limit) : amount;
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
