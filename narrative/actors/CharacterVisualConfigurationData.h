#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "narrative/actors/BodyConfigMask.h"
#include "platform/engine/Asset.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/Vector.h"

namespace Brackenfold::VuvodFramework {
class ProductObject;
}

namespace Brackenfold::NarrativeEngine {

// A colour as authored, 0 to 1 a channel. An omitted channel is 1, so an omitted colour leaves the sprite as drawn.
struct SerializableColor {
    float R = 1, G = 1, B = 1, A = 1;
    platform::Color GetColor() const { return platform::Color(R, G, B, A); }
    void Read(const platform::AssetReader& reader);
};

// A further sprite put under a chunk's target. An omitted scale is 1, 1, 1.
struct VisualConfigurationExtraObject {
    platform::Ref<platform::Sprite> sprite;
    int32_t sortingOrder = 0;
    platform::Vector3 positionOffSet;
    platform::Vector3 rotationOffset;  // Euler angles, degrees
    platform::Vector3 localScale{1, 1, 1};
    SerializableColor color;
    void Read(const platform::AssetReader& reader);
};

// What a configuration sets on one of the actor's child sprites, named by `targetSceneObjectName`.
struct VisualConfigurationChunkData {
    std::string targetSceneObjectName;
    platform::Ref<platform::Sprite> sprite;
    SerializableColor color;
    bool enabled = true;
    int32_t sortingOrder = 0;
    platform::Vector3 positionOffSet;
    platform::Vector3 rotationOffset;  // Euler angles, degrees
    platform::Vector3 localScale{1, 1, 1};
    std::vector<VisualConfigurationExtraObject> extraObjects;
    void Read(const platform::AssetReader& reader);
};

// The configuration a store product stands for. The product is named by its index in the trading catalog
// (products live in the catalog); -1 is none for both.
struct ProductVisualConfiguration {
    int32_t configId = -1;
    int32_t product = -1;
    // The product of the trading catalog, or null.
    VuvodFramework::ProductObject* Product() const;
    void Read(const platform::AssetReader& reader);
};

// A configuration of an actor by name and id.
struct VisualConfigurationRelation {
    std::string configName;
    int32_t configId = 0;
    VisualConfigurationRelation() = default;
    VisualConfigurationRelation(std::string name, int32_t id) : configName(std::move(name)), configId(id) {}
    void Read(const platform::AssetReader& reader);
};

}  // namespace Brackenfold::NarrativeEngine

namespace Brackenfold::NarrativeEngine::Data {

// One visual configuration: what it influences and the sprites it sets. Lies at
// "ActorConfigurationsData/<actor's index asset>/<configuration name>".
class CharacterVisualConfigurationData : public platform::Asset {
public:
    int32_t id = 0;
    BodyConfigMask influence{};
    std::string configurationName;
    std::string uniqueId;
    std::string tag;
    std::vector<VisualConfigurationChunkData> configurationChunks;

    CharacterVisualConfigurationData() = default;
    CharacterVisualConfigurationData(int32_t id_, std::string name, std::vector<VisualConfigurationChunkData> chunks)
        : id(id_), configurationName(std::move(name)), configurationChunks(std::move(chunks)) {}

    void Read(const platform::AssetReader& reader) override;
};

}  // namespace Brackenfold::NarrativeEngine::Data
