#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "narrative/actors/CharacterVisualConfigurationData.h"
#include "platform/engine/Asset.h"

namespace platform::dialogue {
class Character;
}

namespace Brackenfold::NarrativeEngine::Scriptable {

// One actor's index of visual configurations: their names and ids, each configuration's data lying at
// "ActorConfigurationsData/<this asset's name>/<configuration name>" and loaded at every lookup.
// The actor is named by `characterName` and by its dialogue character (`character`: the character's name
// text, as the dialogue lines name their speakers).
class ActorVisualConfiguration : public platform::Asset {
public:
    static constexpr std::string_view configRoute = "ActorConfigurationsData";

    std::string characterName;
    std::string character;
    std::vector<VisualConfigurationRelation> configurationsData;

    const std::vector<VisualConfigurationRelation>& ConfigurationsNames() const { return configurationsData; }
    // The live dialogue character this index serves (the first, in creation order, with that name text), or null.
    platform::dialogue::Character* Character() const;

    // Builds the name and id indexes (the first relation of a name or an id wins). Reading the asset builds
    // them; a caller that changes the relations builds them again.
    void Initialization();
    // The configuration's data, or null when the index lacks it or nothing of that type lies at its path.
    Data::CharacterVisualConfigurationData* GetDataByName(std::string_view dataName) const;
    Data::CharacterVisualConfigurationData* GetDataById(int32_t id) const;
    // Every configuration data asset under this index's folder, by path order.
    std::vector<Data::CharacterVisualConfigurationData*> GetCharacterVisualConfigList() const;
    // The configurations whose names contain the word, ignoring letter case, in relation order; none for an
    // empty word.
    std::vector<Data::CharacterVisualConfigurationData*> GetConfigurationSetByNameIncidences(std::string_view word) const;

    void Read(const platform::AssetReader& reader) override;

private:
    Data::CharacterVisualConfigurationData* Load(const VisualConfigurationRelation& relation) const;
    std::unordered_map<std::string, VisualConfigurationRelation> configurationsNameDataDictionary;
    std::unordered_map<int32_t, VisualConfigurationRelation> configurationsIdDataDictionary;
};

}  // namespace Brackenfold::NarrativeEngine::Scriptable
