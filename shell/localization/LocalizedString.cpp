/*
 * Looks the key up on each call; without arguments, placeholders such as {0} stay as written.
 */
#include "shell/localization/LocalizedString.h"

#include "shell/localization/Localization.h"

namespace Lexmere {

std::string LocalizedString::Text() const {
    return parameters.empty() ? Localization::Get(key) : Localization::GetFormat(key, parameters);
}

}  // namespace Lexmere
