#pragma once
#include <string>

#include "core/patterns/EventBus.h"
#include "core/patterns/SceneSingleton.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/products/CurrencyType.h"
#include "platform/system/Event.h"

namespace Brackenfold::VuvodFramework {
class VariableBase;
}

namespace Fennmoor::Nookhaven {

// The owner of the player's money: the three saved wallets (soft currency, hard currency, ad tickets)
// and their add, spend and change events. A persistent scene singleton, created on first use when no
// scene holds one. Reputation, the player level and the derived figures join it with the catalog.
class EconomyManager : public Framework::Utilities::Patterns::SceneSingleton<EconomyManager>,
                       public Patterns::EventBus::IEventPublisher {
public:
    // Addresses of the wallet variables (GUID text or "Collection:Variable").
    std::string _softCurrencyVar = "Economy:SoftCurrency";
    std::string _hardCurrencyVar = "Economy:HardCurrency";
    std::string _adTicketVar = "Economy:AdTicket";

    double SoftCurrency();
    double HardCurrency();
    double AdTicket();

    // Subscribing calls the listener at once with the current amount.
    platform::EventHandle SubscribeSoftCurrencyChanged(std::function<void(double)> listener);
    platform::EventHandle SubscribeHardCurrencyChanged(std::function<void(double)> listener);
    platform::EventHandle SubscribeAdTicketChanged(std::function<void(double)> listener);
    platform::Event<double> SoftCurrencyChanged;
    platform::Event<double> HardCurrencyChanged;
    platform::Event<double> AdTicketChanged;
    platform::Event<double> CurrencyChanged;

    // The amount is rounded half to even to a whole number; negative amounts subtract.
    void AddCurrency(double amount, CurrencyType currencyType);
    void SubstractCurrency(double amount, CurrencyType currencyType) { AddCurrency(-amount, currencyType); }
    bool HasEnoughCurrency(double amount, CurrencyType currencyType);
    double GetMissingAmount(double amount, CurrencyType currencyType);
    // Pays when the funds suffice (and plays the spend sound); else publishes PurchaseFailed.
    bool SpendCurrency(double amount, CurrencyType currencyType);

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }

private:
    Brackenfold::VuvodFramework::VariableBase* Wallet(CurrencyType type);
    platform::Event<double>* WalletEvent(CurrencyType type);
    std::optional<double> Held(CurrencyType type);
    void SetWallet(CurrencyType type, double value);
};

}  // namespace Fennmoor::Nookhaven
