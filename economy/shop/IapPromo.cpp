/*
 * Registers the asset type that pairs two shop products and loads both references from its content
 * by key.
 */
#include "economy/shop/IapPromo.h"

#include "economy/shop/IapProduct.h"
#include "platform/engine/AssetReader.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(IapPromo);

void IapPromo::Read(const platform::AssetReader& r) {
    r.ReadAsset("_normalProduct", _normalProduct);
    r.ReadAsset("_promoProduct", _promoProduct);
}

}  // namespace Fennmoor::Nookhaven
