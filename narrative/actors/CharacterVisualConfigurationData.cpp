/*
 * Fills the visual configuration records from authored assets and resolves a store product by its
 * catalog index. Reading goes downwards: the asset reads its own fields and hands each chunk its
 * record, and a chunk does the same for its colour and extra objects. A key that is absent leaves
 * the member's default in place, so the defaults in the header are part of the format.
 */
#include "narrative/actors/CharacterVisualConfigurationData.h"

#include "economy/stores/TradingManager.h"
#include "economy/stores/TradingObject.h"
#include "platform/engine/AssetReader.h"
#include "platform/render2d/RenderReaders.h"

namespace Brackenfold::NarrativeEngine {

void SerializableColor::Read(const platform::AssetReader& reader) {
    reader.Read("R", R);
    reader.Read("G", G);
    reader.Read("B", B);
    reader.Read("A", A);
}

namespace {
// The channels lie in a nested "color" record, not beside the sprite's other keys. Chunks and
// extra objects share this helper so that both keep the same layout.
void ReadColorRecord(const platform::AssetReader& reader, SerializableColor& color) {
    reader.ReadRecord("color", [&color](const platform::AssetReader& r) { color.Read(r); });
}
}  // namespace

void VisualConfigurationExtraObject::Read(const platform::AssetReader& reader) {
    platform::ReadSprite(reader, "sprite", sprite);
    reader.Read("sortingOrder", sortingOrder);
    reader.Read("positionOffSet", positionOffSet);
    reader.Read("rotationOffset", rotationOffset);
    reader.Read("localScale", localScale);
    ReadColorRecord(reader, color);
}

void VisualConfigurationChunkData::Read(const platform::AssetReader& reader) {
    reader.Read("targetSceneObjectName", targetSceneObjectName);
    platform::ReadSprite(reader, "sprite", sprite);
    ReadColorRecord(reader, color);
    reader.Read("enabled", enabled);
    reader.Read("sortingOrder", sortingOrder);
    reader.Read("positionOffSet", positionOffSet);
    reader.Read("rotationOffset", rotationOffset);
    reader.Read("localScale", localScale);
    reader.ReadRecords("extraObjects", extraObjects);
}

void ProductVisualConfiguration::Read(const platform::AssetReader& reader) {
    reader.Read("configId", configId);
    reader.Read("product", product);
}

// Looks the product up on every call and keeps no pointer. A negative index returns null before
// the catalog is asked for, and a missing catalog gives null too, so callers must check the
// result.
VuvodFramework::ProductObject* ProductVisualConfiguration::Product() const {
    if (product < 0) return nullptr;
    VuvodFramework::TradingObject* catalog = VuvodFramework::TradingManager::tradingObject();
    return catalog ? catalog->GetProduct(product) : nullptr;
}

void VisualConfigurationRelation::Read(const platform::AssetReader& reader) {
    reader.Read("configName", configName);
    reader.Read("configId", configId);
}

}  // namespace Brackenfold::NarrativeEngine

namespace Brackenfold::NarrativeEngine::Data {

NH_REGISTER_ASSET(CharacterVisualConfigurationData);

void CharacterVisualConfigurationData::Read(const platform::AssetReader& reader) {
    reader.Read("id", id);
    // Authored as the number of the mask: 4096 reads as ClothHat.
    reader.Read("influence", influence);
    reader.Read("configurationName", configurationName);
    reader.Read("uniqueId", uniqueId);
    reader.Read("tag", tag);
    reader.ReadRecords("configurationChunks", configurationChunks);
}

}  // namespace Brackenfold::NarrativeEngine::Data
