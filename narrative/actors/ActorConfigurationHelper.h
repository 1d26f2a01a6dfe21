#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "narrative/actors/ActorVisualConfiguration.h"

namespace platform::dialogue {
class Character;
}

namespace Brackenfold::NarrativeEngine::Utils {

// Finds an actor's configuration index (the ActorVisualConfiguration assets under "ActorConfigurations/") by
// the actor's name or by its dialogue character. The first index loaded for a name or a character serves it.
class ActorConfigurationHelper {
public:
    static constexpr std::string_view resourcesRoute = "ActorConfigurations/";
    static constexpr std::string_view fileDirectoryPath = "Resources/";

    // Builds both maps from the index assets, unless both exist and hold an entry each.
    static void Init();
    // The index of that actor name, or null. The maps are built at the first lookup (while the character
    // map does not exist).
    static Scriptable::ActorVisualConfiguration* GetConfigurationForActor(std::string_view actorName);
    // The index of that dialogue character (by its name text), or null.
    static Scriptable::ActorVisualConfiguration* GetConfigurationForActor(const platform::dialogue::Character* character);

    // Forgets both maps (each new world).
    static void Reset();
};

}  // namespace Brackenfold::NarrativeEngine::Utils
