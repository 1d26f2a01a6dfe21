#include "economy/shop/IapProduct.h"

#include "platform/engine/AssetReader.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(IapProduct);

void IapProduct::Read(const platform::AssetReader& r) {
    r.ReadRecord("_nameData", [this](const platform::AssetReader& n) { _nameData.Read(n); });
    r.ReadRecord("_purchaseData", [this](const platform::AssetReader& p) { _purchaseData.Read(p); });
}

}  // namespace Fennmoor::Nookhaven
