/*
 * Fills a character's pose sprites from authored content by handing each key and its member to one
 * shared reader; a further pose needs a member, a getter and a line in Read.
 */
#include "economy/characters/CharacterDrawableData.h"

#include "economy/products/ProductRecords.h"
#include "platform/engine/AssetReader.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(CharacterDrawableData);

void CharacterDrawableData::Read(const platform::AssetReader& r) {
    Data::ReadAssetReference(r, "_idle", _idle);
    Data::ReadAssetReference(r, "_happy", _happy);
    Data::ReadAssetReference(r, "_greeting", _greeting);
    Data::ReadAssetReference(r, "_sleeping", _sleeping);
    Data::ReadAssetReference(r, "_running1", _running1);
    Data::ReadAssetReference(r, "_running2", _running2);
    Data::ReadAssetReference(r, "_eating", _eating);
}

}  // namespace Fennmoor::Nookhaven
