/*
 * Fills a product's records from the nested objects of its asset and its bundle from an asset
 * path, and tells subscribers when the drawable is replaced.
 */
#include "economy/products/GameProduct.h"

#include "economy/shop/IapProduct.h"
#include "platform/engine/AssetReader.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(GameProduct);

void GameProduct::SetDrawableData(const Data::DrawableData& value) {
    _drawableData = value;
    // Raised after the store and with the member's address, not that of `value`, so the pointer
    // stays good after the caller's record is gone.
    _drawableChanged.Raise(&_drawableData);
}

void GameProduct::SetBundle(IapProduct* bundle) { _bundle = bundle; }

void GameProduct::Read(const platform::AssetReader& r) {
    r.ReadRecord("_nameData", [this](const platform::AssetReader& n) { _nameData.Read(n); });
    r.ReadRecord("_drawableData", [this](const platform::AssetReader& d) { _drawableData.Read(d); });
    r.ReadRecord("_purchaseData", [this](const platform::AssetReader& p) { _purchaseData.Read(p); });
    r.ReadRecord("_reputationData", [this](const platform::AssetReader& p) { _reputationData.Read(p); });
    r.ReadAsset("_bundle", _bundle);
}

}  // namespace Fennmoor::Nookhaven
