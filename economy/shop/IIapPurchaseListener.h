#pragma once

namespace platform::sdk {
struct StoreProduct;
}

namespace Fennmoor::Nookhaven {

class IapProduct;

// Told of every completed store purchase, after the buyer's own callback.
class IIapPurchaseListener {
public:
    virtual ~IIapPurchaseListener() = default;
    virtual void OnPurchaseCompleted(const platform::sdk::StoreProduct& storeProduct, IapProduct* product) = 0;
};

}  // namespace Fennmoor::Nookhaven
