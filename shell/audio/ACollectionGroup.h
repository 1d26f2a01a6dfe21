#pragma once
#include <string>
#include <string_view>

namespace Brackenfold::AudioManagement {

// The two audio channels the game drives. A value's name is at once a mixer track (group), the mixer's
// exposed volume parameter and the stored-preference key of the player's level.
enum class ACollectionGroup { SFX = 0, MUSIC = 1 };

// Only a key of the clip-collection manager's dictionary.
enum class ACollectionType { Miaus = 0, SFX = 1 };

inline std::string ToString(ACollectionGroup group) { return group == ACollectionGroup::MUSIC ? "MUSIC" : "SFX"; }

}  // namespace Brackenfold::AudioManagement
