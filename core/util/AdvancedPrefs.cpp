/*
 * Passes flags through integer preferences; a stored 2 reads as false even when the default is
 * true.
 */
#include "core/util/AdvancedPrefs.h"

#include "platform/engine/Preferences.h"

namespace ZQV_Framework {

void AdvancedPrefs::SetBool(std::string_view key, bool value) { platform::Preferences::SetInt(key, value ? 1 : 0); }

bool AdvancedPrefs::GetBool(std::string_view key, bool defaultValue) {
    return platform::Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace ZQV_Framework
