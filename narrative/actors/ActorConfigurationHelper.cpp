/*
 * Serves actor lookups from two hash maps, one by actor name and one by character name text, that
 * are filled together from a single load of the index assets. The maps live in one static state
 * shared by all callers: a lookup builds them through Init when needed, and Reset empties the
 * state so that the next lookup loads the assets again.
 */
#include "narrative/actors/ActorConfigurationHelper.h"

#include <vector>

#include "platform/dialogue/Character.h"
#include "platform/engine/Resources.h"

namespace Brackenfold::NarrativeEngine::Utils {

using Scriptable::ActorVisualConfiguration;

namespace {

using IndexMap = std::unordered_map<std::string, platform::Ref<ActorVisualConfiguration>>;

// An absent map means not built yet, an empty one means built with nothing found. Lookups build
// only when the map is absent, so a folder without indexes is not loaded again at each lookup,
// while a direct call to Init does try again.
struct Maps {
    std::optional<IndexMap> actorsConfigurations;  // actor name -> index
    std::optional<IndexMap> actorConfigurations;   // dialogue character's name text -> index
};

Maps& State() {
    static Maps maps;
    return maps;
}

ActorVisualConfiguration* Find(const std::optional<IndexMap>& map, const std::string& key) {
    if (!map) return nullptr;
    auto it = map->find(key);
    return it == map->end() ? nullptr : it->second.Get();
}

}  // namespace

void ActorConfigurationHelper::Init() {
    Maps& maps = State();
    if (maps.actorsConfigurations && maps.actorConfigurations && !maps.actorsConfigurations->empty() &&
        !maps.actorConfigurations->empty())
        return;
    maps.actorsConfigurations.emplace();
    maps.actorConfigurations.emplace();
    // Resources gives the folder in path order; the first index for a name or a character keeps it.
    for (ActorVisualConfiguration* index : platform::Resources::LoadAll<ActorVisualConfiguration>(resourcesRoute)) {
        // An index that lacks one of its two names is left out of that map only and can still be
        // found by the other.
        if (!index->characterName.empty()) maps.actorsConfigurations->try_emplace(index->characterName, index);
        if (!index->character.empty()) maps.actorConfigurations->try_emplace(index->character, index);
    }
}

ActorVisualConfiguration* ActorConfigurationHelper::GetConfigurationForActor(std::string_view actorName) {
    if (!State().actorConfigurations) Init();
    return Find(State().actorsConfigurations, std::string(actorName));
}

ActorVisualConfiguration* ActorConfigurationHelper::GetConfigurationForActor(const platform::dialogue::Character* character) {
    if (!State().actorConfigurations) Init();
    return character ? Find(State().actorConfigurations, character->NameText()) : nullptr;
}

void ActorConfigurationHelper::Reset() { State() = Maps{}; }

}  // namespace Brackenfold::NarrativeEngine::Utils
