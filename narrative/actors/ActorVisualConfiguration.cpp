/*
 * Resolves an actor's visual configurations by name, id or part of a name. Reading the asset fills
 * the relation list and then builds two lookup maps from it; the lookups find a relation and pass
 * it to Load, which turns it into a resource path and fetches the data. The maps hold copies of
 * the relations, so a change to the list reaches name and id lookups only after Initialization
 * runs again, while the word search reads the list directly.
 */
#include "narrative/actors/ActorVisualConfiguration.h"

#include "platform/dialogue/Character.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"

namespace Brackenfold::NarrativeEngine::Scriptable {

using Data::CharacterVisualConfigurationData;

NH_REGISTER_ASSET(ActorVisualConfiguration);

void ActorVisualConfiguration::Read(const platform::AssetReader& reader) {
    reader.Read("characterName", characterName);
    reader.Read("character", character);
    reader.ReadRecords("configurationsData", configurationsData);
    Initialization();
}

platform::dialogue::Character* ActorVisualConfiguration::Character() const {
    // Without this check an index with no character set would match a live character whose name
    // text is empty.
    if (character.empty()) return nullptr;
    for (platform::dialogue::Character* c : platform::dialogue::Character::CachedCharacters())
        if (c->NameText() == character) return c;
    return nullptr;
}

void ActorVisualConfiguration::Initialization() {
    // try_emplace keeps existing entries, so without clearing, a rebuild would go on serving the
    // old relations.
    configurationsNameDataDictionary.clear();
    configurationsIdDataDictionary.clear();
    for (const VisualConfigurationRelation& relation : configurationsData) configurationsNameDataDictionary.try_emplace(relation.configName, relation);
    for (const VisualConfigurationRelation& relation : configurationsData) configurationsIdDataDictionary.try_emplace(relation.configId, relation);
}

CharacterVisualConfigurationData* ActorVisualConfiguration::Load(const VisualConfigurationRelation& relation) const {
    // For an asset named "Nora" and a configuration "Winter" the path is
    // "ActorConfigurationsData/Nora/Winter", so renaming the asset also moves where its data is
    // looked for.
    const std::string path = std::string(configRoute) + "/" + Name() + "/" + relation.configName;
    platform::Asset* asset = platform::Resources::Load(path);
    // The cast gives null both for a missing asset and for one of another type; the uncast pointer
    // is kept so that the warning can tell the two apart.
    auto* data = dynamic_cast<CharacterVisualConfigurationData*>(asset);
    if (!data)
        platform::Log::Warning("[ActorVisualConfiguration] The configuration \"" + relation.configName + "\" of " + Name() +
                               (asset ? " is not configuration data at \"" : " has no data at \"") + path + "\"; it is skipped.");
    return data;
}

CharacterVisualConfigurationData* ActorVisualConfiguration::GetDataByName(std::string_view dataName) const {
    auto it = configurationsNameDataDictionary.find(std::string(dataName));
    return it == configurationsNameDataDictionary.end() ? nullptr : Load(it->second);
}

CharacterVisualConfigurationData* ActorVisualConfiguration::GetDataById(int32_t id) const {
    auto it = configurationsIdDataDictionary.find(id);
    return it == configurationsIdDataDictionary.end() ? nullptr : Load(it->second);
}

std::vector<CharacterVisualConfigurationData*> ActorVisualConfiguration::GetCharacterVisualConfigList() const {
    // Goes by folder and ignores the relations, so it can return data that the name and id lookups
    // do not know.
    return platform::Resources::LoadAll<CharacterVisualConfigurationData>(std::string(configRoute) + "/" + Name());
}

std::vector<CharacterVisualConfigurationData*> ActorVisualConfiguration::GetConfigurationSetByNameIncidences(std::string_view word) const {
    std::vector<CharacterVisualConfigurationData*> found;
    // An empty word is found in any string and would otherwise load the actor's whole set.
    if (word.empty()) return found;
    const std::string wanted = platform::ToUpperInvariant(word);
    for (const VisualConfigurationRelation& relation : configurationsData) {
        if (platform::ToUpperInvariant(relation.configName).find(wanted) == std::string::npos) continue;
        // Relations without data are skipped with Load's warning, so the result holds no nulls but
        // can be shorter than the number of matching names.
        if (CharacterVisualConfigurationData* data = Load(relation)) found.push_back(data);
    }
    return found;
}

}  // namespace Brackenfold::NarrativeEngine::Scriptable
