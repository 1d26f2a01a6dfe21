#pragma once
#include "economy/products/ProductRecords.h"
#include "platform/engine/Asset.h"

namespace Fennmoor::Nookhaven {

// A shop product: an offer that sells a reward (furniture skins among it). Its least form: the name and
// price of the offer, on offer at all times. The shop's rules (time windows, cooldowns, what is already
// purchased) and claiming join it with the shop catalog.
//
// Content: {"type": "IapProduct", "_nameData": {...}, "_purchaseData": {...}}.
class IapProduct : public platform::Asset, public INameable, public IPurchaseable {
public:
    Data::NameData& NameData() override { return _nameData; }
    void SetNameData(const Data::NameData& value) override { _nameData = value; }
    Data::PurchaseData& PurchaseData() override { return _purchaseData; }
    void SetPurchaseData(const Data::PurchaseData& value) override { _purchaseData = value; }

    // Whether the offer can be taken now.
    virtual bool IsAvailable() const { return true; }

    void Read(const platform::AssetReader& reader) override;

private:
    Data::NameData _nameData;
    Data::PurchaseData _purchaseData;
};

}  // namespace Fennmoor::Nookhaven
