#pragma once
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"

namespace Fennmoor::Nookhaven {

class IapProduct;

// A shop product and its promotional twin, for the promotion view.
//
// Content: {"type": "IapPromo", "_normalProduct": product path, "_promoProduct": product path}.
class IapPromo : public platform::Asset {
public:
    IapProduct* NormalProduct() const { return _normalProduct.Get(); }
    IapProduct* PromoProduct() const { return _promoProduct.Get(); }
    void Read(const platform::AssetReader& reader) override;

private:
    platform::Ref<IapProduct> _normalProduct;
    platform::Ref<IapProduct> _promoProduct;
};

}  // namespace Fennmoor::Nookhaven
