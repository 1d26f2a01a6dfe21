#include "economy/currencies/EconomyManager.h"

#include <cmath>

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven {
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;

NH_REGISTER_COMPONENT(EconomyManager);

VariableBase* EconomyManager::Wallet(CurrencyType type) {
    const std::string* address = type == CurrencyType::SoftCurrency ? &_softCurrencyVar
                                 : type == CurrencyType::HardCurrency ? &_hardCurrencyVar
                                 : type == CurrencyType::AdTicket     ? &_adTicketVar
                                                                      : nullptr;
    if (!address) return nullptr;
    VariableBase* v = SaveManager::GetPersistentVariableBase(*address);
    if (!v) platform::Log::Error("[EconomyManager] The wallet variable \"" + *address + "\" is not defined.");
    return v;
}

platform::Event<double>* EconomyManager::WalletEvent(CurrencyType type) {
    switch (type) {
        case CurrencyType::SoftCurrency: return &SoftCurrencyChanged;
        case CurrencyType::HardCurrency: return &HardCurrencyChanged;
        case CurrencyType::AdTicket: return &AdTicketChanged;
        default: return nullptr;
    }
}

std::optional<double> EconomyManager::Held(CurrencyType type) {
    VariableBase* v = Wallet(type);
    if (!v) return std::nullopt;
    return v->GetValue<double>();
}

double EconomyManager::SoftCurrency() { return Held(CurrencyType::SoftCurrency).value_or(0); }
double EconomyManager::HardCurrency() { return Held(CurrencyType::HardCurrency).value_or(0); }
double EconomyManager::AdTicket() { return Held(CurrencyType::AdTicket).value_or(0); }

platform::EventHandle EconomyManager::SubscribeSoftCurrencyChanged(std::function<void(double)> l) {
    return SoftCurrencyChanged.SubscribeAndCall(std::move(l), SoftCurrency());
}
platform::EventHandle EconomyManager::SubscribeHardCurrencyChanged(std::function<void(double)> l) {
    return HardCurrencyChanged.SubscribeAndCall(std::move(l), HardCurrency());
}
platform::EventHandle EconomyManager::SubscribeAdTicketChanged(std::function<void(double)> l) {
    return AdTicketChanged.SubscribeAndCall(std::move(l), AdTicket());
}

void EconomyManager::SetWallet(CurrencyType type, double value) {
    VariableBase* v = Wallet(type);
    if (!v || v->GetValue<double>() == value) return;
    v->SetValue(value);
    if (auto* e = WalletEvent(type)) e->Raise(value);
    CurrencyChanged.Raise(value);
}

void EconomyManager::AddCurrency(double amount, CurrencyType type) {
    if (!WalletEvent(type)) {
        platform::Log::Error("Type not supported");
        return;
    }
    if (auto held = Held(type)) SetWallet(type, std::nearbyint(amount) + *held);
}

// Kinds without a wallet hold nothing.
bool EconomyManager::HasEnoughCurrency(double amount, CurrencyType type) {
    auto held = Held(type);
    return held && amount <= *held;
}

double EconomyManager::GetMissingAmount(double amount, CurrencyType type) {
    auto held = Held(type);
    return held ? amount - *held : 0;
}

bool EconomyManager::SpendCurrency(double amount, CurrencyType type) {
    if (!HasEnoughCurrency(amount, type)) {
        Patterns::EventBus::EventBus::Instance().PublishEvent(this, PurchaseFailed{type, amount});
        return false;
    }
    AddCurrency(-amount, type);
    const char* sound = type == CurrencyType::AdTicket       ? "adTicketSpent"
                        : type == CurrencyType::HardCurrency ? "hardCurrencySpent_SFX"
                        : type == CurrencyType::SoftCurrency ? "softCurrencySpent_SFX"
                                                             : nullptr;
    if (!sound) platform::Log::Error("Type not supported");
    else if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByNameAndFolder("SFX", sound);
    return true;
}

void EconomyManager::Deserialize(platform::SceneReader& r) {
    SceneSingleton::Deserialize(r);
    r.Read("_softCurrencyVar", _softCurrencyVar);
    r.Read("_hardCurrencyVar", _hardCurrencyVar);
    r.Read("_adTicketVar", _adTicketVar);
}

}  // namespace Fennmoor::Nookhaven
